#pragma once
// The table of the players, indexed by player id, for code that hands it on
// without reading a record: the record itself is in core/playerrecord.h.

namespace norv {

constexpr int kMaxPlayerId = 999;
constexpr int kPlayerRecords = kMaxPlayerId + 1;

// A class of its own rather than an alias of std::array: code that only hands
// the table on needs no definition of the record (binding a reference to an
// std::array instantiates it, and with it the record).
struct PlayerTable;

}  // namespace norv
