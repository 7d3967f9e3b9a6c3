#include "federations/fide/fidereportfields.h"

#include <algorithm>

#include "core/format.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

namespace {

struct SystemType {
  PairingSystem system;
  const char* text;
};
// Systems 3 and 11 have no name of their own in the report; the engine's name is added apart.
constexpr SystemType kSystemTypes[] = {
    {PairingSystem::SwissDubov, "Individual: Swiss-System (Dubov)"},
    {PairingSystem::SingleRoundRobin, "Individual: Round Robin"},
    {PairingSystem::SwissUSCF, "Individual: Swiss-System (USCF)"},
    {PairingSystem::DoubleRoundRobin, "Individual: Double Round Robin"},
    {PairingSystem::AmalfiRating, "Individual: Amalfi Swiss (rating)"},
    {PairingSystem::SwissLim, "Individual: Swiss-System (Lim)"},
    {PairingSystem::AmalfiColor, "Individual: Amalfi Swiss (color)"},
    {PairingSystem::SwissDutch, "Individual: Swiss-System (Dutch)"},
};

}  // namespace

std::string FideReportFields::TournamentType(PairingSystem system, const std::string& engineName) {
  if (system == PairingSystem::ExternalEngine)
    return std::string(TrfRecords::kSwissSystemType) + " (" + engineName + ")";
  for (const SystemType& s : kSystemTypes)
    if (s.system == system) return s.text;
  return TrfRecords::kSwissSystemType;
}

std::string FideReportFields::Fit(const std::string& text, int length) {
  return Utf8Left(text, static_cast<size_t>(std::max(length, 0)));
}

FideReportFields FideReportFields::FromTournament(const Tournament& t) {
  const int dots = static_cast<int>(DateStyle::DotsDayFirst);
  FideReportFields f;
  f.tournamentName = t.tournamentName;
  f.city = t.city;
  f.federation = Fit(t.hostfed, kFederationLength);
  f.startDate = Fit(Tournament::FormatDate(t.begin, dots), kDateLength);
  f.endDate = Fit(Tournament::FormatDate(t.end, dots), kDateLength);
  f.totalPlayers = std::clamp(t.numplayers, kMinCount, kMaxCount);
  f.ratedPlayers = TrfRecords::RatedPlayers(thePlayers, f.totalPlayers);
  f.tournamentType = TournamentType(t.system, t.pluginName);
  f.chiefArbiter = t.arbiter;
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
