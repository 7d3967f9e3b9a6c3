#pragma once
// The national rating file "<file name>.elo" that the arbiter sends to the
// Italian federation: six header lines, then one line per player with the
// national coding of each round. Lines end with CR LF.
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"

namespace norv {

class Tournament;

class FsiEloFile {
 public:
  static constexpr const char* kExtension = ".elo";

  // The rounds the file covers: those whose results are applied. A round that
  // waits for its results would otherwise read as lost without play.
  static int ReportedRounds(const Tournament& t);
  // The players tied for first place keep their rating: a negative change of
  // theirs becomes 0 in `players`, until the next standings update.
  static void KeepLeadersRating(PlayerTable& players, const std::vector<int>& standingsOrder);
  // The whole file; `normPlayers` gets the ids of the players listed for the
  // national master norm, in id order.
  static std::string Text(const Tournament& t, const PlayerTable& players,
                          const std::vector<int>& standingsOrder, std::vector<int>& normPlayers);
  static std::string Path(const Tournament& t);
  // The message naming the players of the norm; "" when there is none.
  static std::string NormMessage(const PlayerTable& players, const std::vector<int>& normPlayers);
  // Keeps the leaders' rating, replaces the file and names the norms in a
  // warning. Nothing without players. Failed, after one message, when it could
  // not be written.
  static Outcome Write(const Tournament& t, PlayerTable& players);
};

// One round of a player in the FSI national rating file: 1 when a game was
// played over the board, and the result digit (1 win, 2 loss, 3 draw).
struct FsiResultPair {
  int played = 0;
  int digit = 2;
};
// The pair of a PlayerResult; no opponent means no game played.
FsiResultPair FsiResultCode(int result, int opponent);
// "<file name>.elo" in the tournament folder over the rounds whose results are
// applied, done with a warning naming the national master norms; the leaders keep
// their rating in `players`. Failed, after one message, when it could not be written.
Outcome WriteEloFile(const Tournament& t, PlayerTable& players);

}  // namespace norv
