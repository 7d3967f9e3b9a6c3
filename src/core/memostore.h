#pragma once
// The arbiter's memo: its text in "memo.txt" (lines joined by CR LF, nothing
// after the last) and its round in "memoround.txt", both in the tournament folder.
#include <cstddef>
#include <string>

#include "core/filekinds.h"
#include "core/outcome.h"

namespace norv {

class Tournament;

class MemoStore {
 public:
  static constexpr const char* kTextFile = "memo.txt";
  static constexpr const char* kRoundFile = "memoround.txt";

  // The most bytes "memo.txt" holds: what is saved is read back.
  static constexpr size_t kMaxBytes = MaxFileBytes(FileKind::Memo);

  // The memo text with '\n' between lines; empty when the file is missing.
  static std::string ReadText(const std::string& folder);
  // The same, refused (the text empty) when the file holds more than kMaxBytes.
  static Outcome Read(const std::string& folder, std::string& text);
  // A text too long to be saved: refused, with its size and the bound.
  static Outcome CheckLength(const std::string& text);
  // A round field is valid when empty or a number 1..99 of at most two digits.
  static bool IsValidRound(const std::string& roundText);
  // Writes both files into `folder` and sets the tournament's memoRound (0, due
  // for no round, when the field is empty). Failed, silently, when the round is
  // not valid; refused when the text is too long (CheckLength), or, naming the
  // file and why, when a file could not be written.
  static Outcome Save(Tournament& t, const std::string& folder, const std::string& text,
                      const std::string& roundText);
  // The memo is due before the pairing of its round: the memo button then shows
  // its "note" image rather than "noteblank".
  static bool IsDue(const Tournament& t);
};

}  // namespace norv
