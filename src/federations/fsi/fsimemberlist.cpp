#include "federations/fsi/fsimemberlist.h"

#include <algorithm>

#include "core/playerrecord.h"
#include "core/textutil.h"

namespace norv {

bool FsiMemberList::Fits(const std::string& reply) {
  size_t entries = 0;
  for (size_t start = 0; start < reply.size();) {
    const size_t end = std::min(reply.find('<', start), reply.size());
    if (end - start > kMaxEntryBytes) return false;
    if (end > start && ++entries > kMaxEntries) return false;
    start = end + 1;
  }
  return true;
}

// The server's control bytes (ESC, BEL, NUL...) are no part of an entry: they
// would reach the log file and the dialog.
FsiMemberList::FsiMemberList(const std::string& reply)
    : entries_(SplitSkipEmpty(DropControlCharacters(reply), '<')) {}

int FsiMemberList::MatchKey(const std::string& key, std::vector<std::string>& out) const {
  const size_t before = out.size();
  for (const std::string& entry : entries_)
    if (StringContains(entry, key)) out.push_back(entry);
  return static_cast<int>(out.size() - before);
}

int FsiMemberList::MatchName(const std::string& first, const std::string& second,
                             std::vector<std::string>& out) const {
  const std::string a = ToUpper(first), b = ToUpper(second);
  const size_t before = out.size();
  for (const std::string& entry : entries_)
    if (StringContains(entry, a) && StringContains(entry, b)) out.push_back(entry);
  return static_cast<int>(out.size() - before);
}

std::vector<std::string> FsiMemberList::Matches(const PlayerRecord& p) const {
  std::vector<std::string> found;
  if (ParseIntLenient(p.idnat) >= 1) {
    MatchKey(p.idnat + ";", found);
    return found;
  }
  const std::vector<std::string> words = SplitSkipEmpty(p.name, ' ');
  const std::string first = words.empty() ? "" : TrimLeft(words[0]);
  if (first.empty()) return found;  // no word to look for
  MatchName(first, words.size() > 1 ? TrimRight(words[1]) : "", found);
  return found;
}

}  // namespace norv
