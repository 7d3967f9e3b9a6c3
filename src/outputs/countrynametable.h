#pragma once
// The country names of the large badges, by FIDE federation code.
#include <map>
#include <string>

namespace norv {

constexpr int kCountryNameEntries = 150;

// Federation code (three capital letters) to the country's name in capitals.
// Looked up by exact match: a code typed in lower case is not found.
const std::map<std::string, std::string>& CountryNameTable();

}  // namespace norv
