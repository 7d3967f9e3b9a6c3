#pragma once
// One row of the norm finder: a player and his norm performances for GM, IM, WGM
// and WIM (in that order; 0 where not computed or not reached by the rules).
#include <array>
#include <string>

namespace norv {

struct NormFinderRow {
  int id = 0;
  std::string name, title, federation;
  int rating = 0;
  std::array<int, 4> norms{};  // by NormType
};

}  // namespace norv
