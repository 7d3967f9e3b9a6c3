#pragma once
// "ECFResults.txt": the report of a tournament to the ECF. The event details as
// typed in the report dialog, the registered players, and every game played
// (won, lost or drawn over the board) once, from its lower player id, with that
// player's score and colour. Fields and table lines end with '#'; lines with LF.
#include <string>

#include "core/playertable.h"
#include "federations/ecf/ecfreportfield.h"

namespace norv {

class Tournament;

class EcfResultsFile {
 public:
  static constexpr const char* kFileName = "ECFResults.txt";

  // The whole file from the dialog's field texts and the players and rounds of
  // the tournament.
  static std::string Text(const EcfReportValues& values, const Tournament& t,
                          const PlayerTable& players);

 private:
  static std::string EventDetails(const EcfReportValues& values);
  static std::string PlayerList(const Tournament& t, const PlayerTable& players);
  static std::string MatchResults(const Tournament& t);
  static std::string GameLine(const Tournament& t, int player, int round);
};

}  // namespace norv
