/*
 * Reads and writes a tournament folder's memo: a text file with CR LF line ends on disk, held with
 * LF in memory, and limited to kMaxBytes as written. A second file holds the round the memo is
 * for. Save checks the round and the length before writing either file. It sets the tournament's
 * memoRound only after both writes succeed, and IsDue compares that round with the current one.
 */
#include "core/memostore.h"

#include <filesystem>
#include <utility>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"

namespace norv {

namespace {
// The size of the text in the file: each line end written as CR LF.
size_t FileBytes(const std::string& text) {
  // "a\nb" is 3 bytes in memory and 4 in the file.
  size_t bytes = text.size();
  for (char c : text)
    if (c == '\n') ++bytes;
  return bytes;
}

// Kilobytes, rounded up: a memo a byte too long does not read as within the bound.
int KiloBytes(size_t bytes) { return static_cast<int>((bytes + 1023) / 1024); }

int MaxKiloBytes() { return KiloBytes(MemoStore::kMaxBytes); }
}  // namespace

std::string MemoStore::ReadText(const std::string& folder) {
  std::string text;
  (void)Read(folder, text);  // a memo too long reads as none, as a missing one
  return text;
}

Outcome MemoStore::Read(const std::string& folder, std::string& text) {
  text.clear();
  const std::string path = folder + kTextFile;
  std::string raw;
  if (!ReadWholeFile(path, raw, FileKind::Memo).done) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A file over the bound is refused with a message. Any other read failure, including a missing
    // file or an unreadable size, reads as no memo.
    if (ec || size <= kMaxBytes) return Outcome::Done();  // missing: no memo
    return Outcome::Refused(
        TrFormat("The memo in %s holds %d KB, more than a memo may hold (%d KB):&it is not shown, "
                 "and Done replaces it",
                 EscapeQtf(path).c_str(), KiloBytes(size), MaxKiloBytes()));
  }
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    // Only a CR directly before LF is dropped; a lone CR is kept.
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text += raw[i];
  }
  return Outcome::Done();
}

Outcome MemoStore::CheckLength(const std::string& text) {
  const size_t bytes = FileBytes(text);
  if (bytes <= kMaxBytes) return Outcome::Done();
  return Outcome::Refused(TrFormat("The memo is too long to be kept: %d KB, at most %d KB",
                                   KiloBytes(bytes), MaxKiloBytes()));
}

bool MemoStore::IsValidRound(const std::string& roundText) {
  // An empty round means the memo is tied to no round.
  if (roundText.empty()) return true;
  // One or two digits with a value of at least 1, so "0" and "00" are refused.
  if (roundText.size() > 2) return false;
  for (char c : roundText)
    if (c < '0' || c > '9') return false;
  return ParseIntLenient(roundText) >= 1;
}

Outcome MemoStore::Save(Tournament& t, const std::string& folder, const std::string& text,
                        const std::string& roundText) {
  // An invalid round fails with no message.
  if (!IsValidRound(roundText)) return Outcome::Failed();
  if (Outcome checked = CheckLength(text); !checked.done) return checked;
  std::string file;
  for (char c : text) {
    // A CR before each LF, matching FileBytes.
    if (c == '\n') file += '\r';
    file += c;
  }
  const std::pair<const char*, const std::string*> files[] = {{kTextFile, &file},
                                                              {kRoundFile, &roundText}};
  for (const auto& [name, contents] : files) {
    if (const Outcome written =
            WriteFileAtomic(folder + name, *contents, Durability::Data, t.readers);
        !written.done)
      return Outcome::Refused(Tr("Error writing the memo file") + "&" +
                              EscapeQtf(FileAndReason(folder + name, written.text)));
  }
  // An empty round is stored as 0, which IsDue never treats as due.
  t.memoRound = roundText.empty() ? 0 : ParseIntLenient(roundText);
  return Outcome::Done();
}

bool MemoStore::IsDue(const Tournament& t) {
  // With memoRound 5, the memo is due while the current round is 4.
  return t.memoRound != 0 && t.currentRound + 1 == t.memoRound;
}

}  // namespace norv
