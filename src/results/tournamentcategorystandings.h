#pragma once
// The standings split into sections: "rankcat.txt" by title category and
// "rankgroup.txt" by the user groups of the multisection Swiss.
#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// "rankcat.txt": the standings of players 1..count by title category.
Outcome WriteCategoryStandings(const Tournament& t, const PlayerTable& players, int count);
// "rankgroup.txt": by the user groups of "groups.txt", which it stores in each
// player's group (nothing is written while that file is missing). Refused with
// the file's damage when it cannot be read; failed when the ranking could not be
// written (told by its writer).
Outcome WriteGroupStandings(const Tournament& t, PlayerTable& players);

}  // namespace norv
