#pragma once
// The pair lists "*.man": line 1 the number of pairs, then one pair a line, the
// white id and the black id separated by blanks (0 as the black id: the BYE).
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

struct ManPair {
  int white = 0;
  int black = 0;
  bool operator==(const ManPair&) const = default;
};

class ManFile {
 public:
  enum class Style {
    Plain,   // "%d    %d", lines ended by LF (natpair, pairs<round>.man)
    Manual,  // "%3d  %3d", lines ended by CR LF (the manual pairing dialog)
  };
  enum class ReadResult {
    Pairs,    // the file held pairs; they are in `pairs`
    NoPairs,  // count 0 or not a number: the file holds no pairs
    Missing,  // no file stands at the path
    Invalid,  // refused with a message; `pairs` untouched
  };

  static std::string Text(const std::vector<ManPair>& pairs, Style style);
  // Writes with the readers' limit of the tournament the pairs are of. Refused
  // when the file could not be written, the refusal's text the bare reason (as
  // WriteFileAtomic gives it) for the caller to put beside the path.
  static Outcome Write(const std::string& path, const std::vector<ManPair>& pairs, Style style,
                       ReadersLimit readers);

  // Reads and checks a pair list for a tournament of `numPlayers` players whose
  // table holds `maxBoards` boards: every id within 0..numPlayers, no player
  // twice, nobody paired with himself, the count within the table and matched by
  // its lines. A bad file leaves `pairs` as it was; `error` says what is wrong
  // when the result is Invalid (told by Refusal).
  [[nodiscard]] static ReadResult Read(const std::string& path, int numPlayers, int maxBoards,
                                       std::vector<ManPair>& pairs, std::string& error);
  // The refusal of the list of `path` for the reason `error`.
  static Outcome Refusal(const std::string& path, const std::string& error);
  // The same on a text; `error` says what is wrong when the result is Invalid.
  [[nodiscard]] static ReadResult Parse(const std::string& text, int numPlayers, int maxBoards,
                                        std::vector<ManPair>& pairs, std::string& error);
};

// The boards of a round of the table in use, as stored now, in board order.
std::vector<ManPair> PairsOfRound(const Tournament& t, int round);
// Stores the pairs as the boards of the round, in order, each open; a pair with
// id 0 on either side is the BYE of the other player (his id, 0, the bye's
// full point).
void StorePairsOfRound(Tournament& t, int round, const std::vector<ManPair>& pairs);
// What keeps the pairs from being a round now: "" when every player in them
// is available, else which one is not.
std::string UnavailablePlayerIn(const PlayerTable& players, const std::vector<ManPair>& pairs);

}  // namespace norv
