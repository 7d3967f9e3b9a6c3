/*
 * Collects the ids of players in one status by scanning ids 1..numplayers, so both lists come out
 * in id order; the scan stops at kMaxPlayerId even when numplayers is larger.
 */
#include "pairing/engines/roundplayers.h"

#include <algorithm>

#include "core/playerrecord.h"

namespace norv {

namespace {

std::vector<int> PlayersWith(const PlayerTable& players, int numplayers, Availability status) {
  std::vector<int> ids;
  for (int id = 1; id <= std::min(numplayers, kMaxPlayerId); ++id)
    if (players[id].status == status) ids.push_back(id);
  return ids;
}

}  // namespace

std::vector<int> AvailablePlayerIds(const PlayerTable& players, int numplayers) {
  return PlayersWith(players, numplayers, Availability::Available);
}

std::vector<int> HalfPointByeIds(const PlayerTable& players, int numplayers) {
  return PlayersWith(players, numplayers, Availability::HalfPointBye);
}

}  // namespace norv
