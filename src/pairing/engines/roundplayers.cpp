#include "pairing/engines/roundplayers.h"

#include <algorithm>

#include "core/playerrecord.h"

namespace norv {

namespace {

std::vector<int> PlayersWith(int numplayers, Availability status) {
  std::vector<int> ids;
  for (int id = 1; id <= std::min(numplayers, kMaxPlayerId); ++id)
    if (thePlayers[id].status == status) ids.push_back(id);
  return ids;
}

}  // namespace

std::vector<int> AvailablePlayerIds(int numplayers) {
  return PlayersWith(numplayers, Availability::Available);
}

std::vector<int> HalfPointByeIds(int numplayers) {
  return PlayersWith(numplayers, Availability::HalfPointBye);
}

}  // namespace norv
