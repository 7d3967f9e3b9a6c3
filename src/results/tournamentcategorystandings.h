#pragma once
// The standings split into sections: "rankcat.txt" by title category and
// "rankgroup.txt" by the user groups of the multisection Swiss.
#include "core/tournament.h"

namespace norv {

// "rankcat.txt": the standings by title category. "rankgroup.txt": by the user
// groups of "groups.txt" (nothing is written while that file is missing).
[[nodiscard]] bool WriteCategoryStandings(const Tournament& t, int players);
[[nodiscard]] bool WriteGroupStandings(const Tournament& t);

}  // namespace norv
