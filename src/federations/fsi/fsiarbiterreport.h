#pragma once
// The papers every tournament sends to the Italian federation: the arbiter's
// report "Verbale_<file name>.txt" with its lists of the players, and the list
// of the players who joined the federation at the tournament, "NuoviIscritti.txt".
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/reportfiles.h"

namespace norv {

class Tournament;

class FsiArbiterReport {
 public:
  static constexpr const char* kNewMembersFileName = "NuoviIscritti.txt";
  // The fee of the federation per participant, in euro.
  static constexpr int kFeePerPlayer = 8;

  static std::string ReportText(const Tournament& t, const PlayerTable& players);
  static std::string ReportPath(const Tournament& t);
  static std::string NewMembersText(const Tournament& t, const PlayerTable& players);

  // "Verbale FSI": writes the report, even without players; done with the
  // notice "Fatto!". Failed, after one message, when it could not be written.
  static Outcome WriteReport(const Tournament& t, const PlayerTable& players);
  // "Elenco nuovi iscritti", asked first: refused for a tournament without players.
  static Outcome CheckNewMembers(const Tournament& t);
  // Then writes the list. The path written; "" when CheckNewMembers refused
  // (failed, told there), or refused when it could not be written.
  static WrittenFile WriteNewMembers(const Tournament& t, const PlayerTable& players);
};

}  // namespace norv
