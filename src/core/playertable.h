#pragma once
// The table of the players, indexed by player id, for code that hands it on
// without reading a record: the record itself is in core/playerrecord.h.
#include <array>

namespace norv {

constexpr int kMaxPlayerId = 999;
constexpr int kPlayerRecords = kMaxPlayerId + 1;

class PlayerRecord;
using PlayerTable = std::array<PlayerRecord, kPlayerRecords>;
extern PlayerTable thePlayers;

}  // namespace norv
