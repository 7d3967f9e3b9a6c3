#pragma once
// The Italian regions and their provinces, as the championship lists know them.
#include <string>
#include <vector>

namespace norv {

class FsiRegions {
 public:
  // The region of a province code, compared exactly (callers upper-case it);
  // "-" for a code of no region.
  static std::string RegionOfProvince(const std::string& province);
  // The 21 region names in the order the regional dialog offers them.
  static const std::vector<std::string>& Names();
  static bool IsRegion(const std::string& name);
};

}  // namespace norv
