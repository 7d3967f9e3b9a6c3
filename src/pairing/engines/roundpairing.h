#pragma once
// What a Swiss engine gives back for one round: the boards, or why there are
// none. The dispatcher stores them in the round's tables.
#include <string>
#include <vector>

#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/pairingnotices.h"

namespace norv {

// A floater flag of the round for one player.
struct FloaterMark {
  int player = 0;
  int flag = 0;
  bool operator==(const FloaterMark&) const = default;
};

struct RoundPairing {
  bool paired = false;
  // Why not, when not paired: the notice the command shows.
  PairingNotice failure = PairingNotice::Impossible;
  // The user group the failure is about (its BYE); 0 for none.
  int failureGroup = 0;
  // What the failure found, told after its notice (a damaged line); empty for none.
  std::string failureDetail;
  // Boards 1.. in order, the first player as White until the colours are allocated.
  std::vector<PlayerPair> pairs;
  // The player who gets the BYE on the board after the pairs; 0 for none.
  int bye = 0;
  // The BYEs of the user groups with an odd number of players (GROUP system),
  // one board each after the pairs, in the order of the groups.
  std::vector<int> groupByes;
  // The players who asked for a half point without playing this round.
  std::vector<int> halfPointByes;
  // The floater flags of the round, in the order they are written.
  std::vector<FloaterMark> floaterMarks;
};

}  // namespace norv
