#pragma once
// The values of the "Rating Report to FIDE" dialog, one per field, as the arbiter
// leaves them; the dialog opens with them prefilled from the tournament.
#include <string>

#include "core/gamecodes.h"
#include "core/playertable.h"
#include "core/trfrecords.h"

namespace norv {

class Tournament;

struct FideReportFields {
  // The longest texts the limited fields take, in characters.
  static constexpr int kFederationLength = 3;
  static constexpr int kDateLength = 10;
  // The count fields take 0 too: a tournament may have no FIDE-rated player.
  static constexpr int kMinCount = 0;
  static constexpr int kMaxCount = 999;

  std::string tournamentName;  // edit0
  std::string city;            // edit1
  std::string federation;      // edit2
  std::string startDate;       // edit3, dd.mm.yyyy
  std::string endDate;         // edit4
  int totalPlayers = 0;        // edit5
  int ratedPlayers = 0;        // edit6
  std::string tournamentType;  // edit7
  std::string chiefArbiter;    // edit8
  std::string deputyArbiters;  // edit9
  std::string timeControl;     // edit10

  // The values the dialog opens with: the tournament's texts and counts (the
  // FIDE-rated among `players`), the type of its pairing system and the
  // placeholder of the time control.
  static FideReportFields FromTournament(const Tournament& t, const PlayerTable& players);
  // "Individual: ..." for a pairing system; the external engine gives its name.
  static std::string TournamentType(PairingSystem system, const std::string& engineName);
  // A text as a field of `length` characters keeps it.
  static std::string Fit(const std::string& text, int length);
  // The values of the header records 012 to 122 (but 082), in record order.
  TrfRecords::HeaderValues HeaderValues() const;
};

}  // namespace norv
