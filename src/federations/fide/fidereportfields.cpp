/*
 * Builds the values the FIDE rating report dialog opens with, and turns the values the arbiter
 * leaves into the header values of the report. FromTournament copies the tournament's texts,
 * shortens the limited fields with Fit, clamps the player count and names the pairing system.
 * HeaderValues then hands the fields back in record order for TrfRecords to write.
 */
#include "federations/fide/fidereportfields.h"

#include <algorithm>

#include "core/format.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

std::string FideReportFields::TournamentType(PairingSystem system, const std::string& engineName) {
  using P = PairingSystem;
  const std::string swiss = TrfRecords::kSwissSystemType;
  // This check runs before the switch, so a value outside the known codes still yields the plain
  // Swiss type.
  if (!IsPairingSystemCode(CodeOf(system))) return swiss;
  switch (system) {
    case P::SwissDubov:
      return "Individual: Swiss-System (Dubov)";
    case P::SingleRoundRobin:
      return "Individual: Round Robin";
    case P::SwissUSCF:
      return "Individual: Swiss-System (USCF)";
    case P::DoubleRoundRobin:
      return "Individual: Double Round Robin";
    case P::AmalfiRating:
      return "Individual: Amalfi Swiss (rating)";
    case P::SwissLim:
      return "Individual: Swiss-System (Lim)";
    case P::AmalfiColor:
      return "Individual: Amalfi Swiss (color)";
    case P::SwissDutch:
      return "Individual: Swiss-System (Dutch)";
    case P::ExternalEngine:
      // The external engine keeps the Swiss type and adds its name in parentheses: an engine named
      // X gives the Swiss text followed by " (X)".
      return swiss + " (" + engineName + ")";
    // No name of their own in the report.
    case P::SwissNorv:
    case P::SwissGroup:
      return swiss;
  }
  return swiss;
}

std::string FideReportFields::Fit(const std::string& text, int length) {
  // The max comes before the cast, so a length of -5 becomes 0 and gives an empty text instead of
  // a wrapped size_t.
  return Utf8Left(text, static_cast<size_t>(std::max(length, 0)));
}

FideReportFields FideReportFields::FromTournament(const Tournament& t, const PlayerTable& players) {
  const int dots = static_cast<int>(DateStyle::DotsDayFirst);
  FideReportFields f;
  f.tournamentName = t.tournamentName;
  f.city = t.city;
  f.federation = Fit(t.hostfed, kFederationLength);
  f.startDate = Fit(Tournament::FormatDate(t.begin, dots), kDateLength);
  f.endDate = Fit(Tournament::FormatDate(t.end, dots), kDateLength);
  // A count of 1200 becomes 999, and a negative count becomes 0.
  f.totalPlayers = std::clamp(t.numplayers, kMinCount, kMaxCount);
  // RatedPlayers gets the clamped total, not t.numplayers.
  f.ratedPlayers = TrfRecords::RatedPlayers(players, f.totalPlayers);
  f.tournamentType = TournamentType(t.system, t.pluginName);
  f.chiefArbiter = t.arbiter;
  // The time control is never taken from the tournament; the arbiter replaces the placeholder in
  // the dialog.
  f.timeControl = TrfRecords::kTimeControlPlaceholder;
  return f;
}

TrfRecords::HeaderValues FideReportFields::HeaderValues() const {
  return {tournamentName,
          city,
          federation,
          startDate,
          endDate,
          std::to_string(totalPlayers),
          std::to_string(ratedPlayers),
          tournamentType,
          chiefArbiter,
          deputyArbiters,
          timeControl};
}

}  // namespace norv
