#pragma once
// The file the tournament export writes: a tournament file whose registration
// is open, holding the chosen players in the narrow player layout (name cut to
// 25, country to 3) and no round tables.
#include <string>
#include <vector>

#include "core/playertable.h"
#include "core/tournamentheader.h"

namespace norv {

class TournamentExportFile {
 public:
  // The settings lines of `settings`, the count, the column header and one line
  // per id of `ids`, in their order.
  static std::string Text(const TournamentHeader& settings, const PlayerTable& players,
                          const std::vector<int>& ids);
};

}  // namespace norv
