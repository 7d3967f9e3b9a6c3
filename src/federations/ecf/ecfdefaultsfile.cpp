/*
 * Reads and writes the one line of remembered ECF report values, each closed by '#'.
 */
#include "federations/ecf/ecfdefaultsfile.h"

#include "core/paths.h"
#include "core/textutil.h"

namespace norv {

std::vector<std::string> EcfDefaultsFile::Read(const std::string& folder) {
  std::string text;
  if (!ReadWholeFile(folder + kFileName, text, FileKind::Settings).done) return {};
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.empty()) return {};
  std::vector<std::string> values = SplitKeepEmpty(lines.front(), '#');
  // For "A#B##" the pieces A, B, "" and "" lose the last, leaving A, B and one empty value.
  values.pop_back();  // the text after the last '#'
  return values;
}

std::string EcfDefaultsFile::Text(const EcfReportValues& values) {
  std::string text;
  for (const std::string& value : values) text += value + "#";
  return text;
}

}  // namespace norv
