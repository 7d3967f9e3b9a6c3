#pragma once
// Title norms: from round 3 every player's norm performances for the norms his
// sex and title still leave open, written to "fidenorm.txt" with the list of the
// norms being made, and handed to the norm finder.
#include <optional>
#include <vector>

#include "core/normfinderrow.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// From round 3: "fidenorm.txt" with every player's norm performances and the list
// of the norms being made; gives the rows of the norm finder. Nothing before round 3.
std::optional<std::vector<NormFinderRow>> WriteFideNorms(const Tournament& t,
                                                         const PlayerTable& players);

}  // namespace norv
