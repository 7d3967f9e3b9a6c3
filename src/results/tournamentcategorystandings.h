#pragma once
// The standings split into sections: "rankcat.txt" by title category and
// "rankgroup.txt" by the user groups of the multisection Swiss.
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// "rankcat.txt": the standings of players 1..count by title category.
[[nodiscard]] bool WriteCategoryStandings(const Tournament& t, const PlayerTable& players,
                                          int count);
// "rankgroup.txt": by the user groups of "groups.txt", which it stores in each
// player's group (nothing is written while that file is missing).
[[nodiscard]] bool WriteGroupStandings(const Tournament& t, PlayerTable& players);

}  // namespace norv
