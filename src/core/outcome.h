#pragma once
// What a piece of logic did, handed back for its caller to show: whether it was
// done and the message, if any, the person is told. The logic only says it; the
// command or the window shows it (Show in core/userdialogs), so the logic opens
// no box itself.
#include <string>
#include <utility>

namespace norv {

// The box a message is told in.
enum class OutcomeBox {
  None,         // nothing to tell
  Exclamation,  // a refusal, a failure or a warning
  Information,  // a plain notice
};

struct [[nodiscard]] Outcome {
  bool done = true;
  OutcomeBox box = OutcomeBox::None;
  std::string text;  // translated QTF; empty with OutcomeBox::None

  // Done, nothing to tell.
  static Outcome Done() { return {}; }
  // Not done, and nothing (more) to tell: there is no reason to give, or it was told already.
  static Outcome Failed() { return {false, OutcomeBox::None, {}}; }
  // Not done, for the reason told.
  static Outcome Refused(std::string text) {
    return {false, OutcomeBox::Exclamation, std::move(text)};
  }
  // Done, with something the person must heed.
  static Outcome Warning(std::string text) {
    return {true, OutcomeBox::Exclamation, std::move(text)};
  }
  // Done, with a notice.
  static Outcome Notice(std::string text) {
    return {true, OutcomeBox::Information, std::move(text)};
  }
};

}  // namespace norv
