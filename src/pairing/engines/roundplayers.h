#pragma once
// Who takes part in the round being paired, as every pairing route reads it from
// the players' status.
#include <vector>

#include "core/playertable.h"

namespace norv {

// Players 1..numplayers who are available (status "1"), in id order.
std::vector<int> AvailablePlayerIds(const PlayerTable& players, int numplayers);
// Players 1..numplayers who asked for a half-point bye (empty status), in id order.
std::vector<int> HalfPointByeIds(const PlayerTable& players, int numplayers);

}  // namespace norv
