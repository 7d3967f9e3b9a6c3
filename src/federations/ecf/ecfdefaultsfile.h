#pragma once
// "ecfdefault.txt" in the tournament folder: the ECF report's fields as last
// written, each followed by '#', on one line without a line end.
#include <string>
#include <vector>

#include "federations/ecf/ecfreportfield.h"

namespace norv {

class EcfDefaultsFile {
 public:
  static constexpr const char* kFileName = "ecfdefault.txt";

  // The values of the file's first line: every piece, empty ones too, that a
  // '#' ends (so a line cut short gives the values before the cut); none when
  // the file cannot be read.
  static std::vector<std::string> Read(const std::string& folder);
  static std::string Text(const EcfReportValues& values);
};

}  // namespace norv
