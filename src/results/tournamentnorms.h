#pragma once
// Title norms: from round 3 every player's norm performances for the norms his
// sex and title still leave open, written to "fidenorm.txt" with the list of the
// norms being made, and handed to the norm finder.
#include <optional>
#include <vector>

#include "core/normfinderrow.h"
#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// The rows of the norm finder, and the outcome of their file: the rows stand
// without the file.
struct [[nodiscard]] NormsWritten {
  std::optional<std::vector<NormFinderRow>> rows;
  Outcome file;
};

// From round 3: "fidenorm.txt" with every player's norm performances and the list
// of the norms being made (refused, with its message, when it could not be
// written); gives the rows of the norm finder. Nothing before round 3.
NormsWritten WriteFideNorms(const Tournament& t, const PlayerTable& players);

}  // namespace norv
