#include "core/memostore.h"

#include <utility>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"

namespace norv {

std::string MemoStore::ReadText(const std::string& folder) {
  std::string raw;
  if (!ReadWholeFile(folder + kTextFile, raw, FileKind::Memo)) return {};
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text += raw[i];
  }
  return text;
}

bool MemoStore::IsValidRound(const std::string& roundText) {
  if (roundText.empty()) return true;
  if (roundText.size() > 2) return false;
  for (char c : roundText)
    if (c < '0' || c > '9') return false;
  return ParseIntLenient(roundText) >= 1;
}

Outcome MemoStore::Save(Tournament& t, const std::string& folder, const std::string& text,
                        const std::string& roundText) {
  if (!IsValidRound(roundText)) return Outcome::Failed();
  std::string file;
  for (char c : text) {
    if (c == '\n') file += '\r';
    file += c;
  }
  const std::pair<const char*, const std::string*> files[] = {{kTextFile, &file},
                                                              {kRoundFile, &roundText}};
  for (const auto& [name, contents] : files) {
    std::string why;
    if (!WriteFileAtomic(folder + name, *contents, Durability::Data, t.readers, &why))
      return Outcome::Refused(Tr("Error writing the memo file") + "&" +
                              EscapeQtf(FileAndReason(folder + name, why)));
  }
  t.memoRound = roundText.empty() ? 0 : ParseIntLenient(roundText);
  return Outcome::Done();
}

bool MemoStore::IsDue(const Tournament& t) {
  return t.memoRound != 0 && t.currentRound + 1 == t.memoRound;
}

}  // namespace norv
