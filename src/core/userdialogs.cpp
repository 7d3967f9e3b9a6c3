/*
 * Keeps the one UserDialogs the program speaks through and turns outcomes and refusals into boxes.
 * When nothing is installed it falls back to a silent one that shows nothing, says No, takes the
 * last button of a prompt and chooses no file.
 */
#include "core/userdialogs.h"

#include "core/reportfiles.h"
#include "core/translation.h"

namespace norv {

namespace {
class SilentDialogs : public UserDialogs {
 public:
  void Exclamation(const std::string&) override {}
  void Information(const std::string&) override {}
  bool YesNo(const std::string&) override { return false; }
  int Prompt(const std::string&, const std::string&, const std::string&,
             const std::vector<std::string>& buttons) override {
    // The last button's 1-based number, as Esc would give; 0 when there are no buttons.
    return static_cast<int>(buttons.size());
  }
  std::string ChooseOpenFile(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  std::string ChooseSaveFile(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
};

SilentDialogs gSilent;
UserDialogs* gDialogs = &gSilent;
}  // namespace

UserDialogs& Dialogs() { return *gDialogs; }
void SetDialogs(UserDialogs* dialogs) { gDialogs = dialogs ? dialogs : &gSilent; }

bool Refuse(const std::string& text) {
  Dialogs().Exclamation(Tr(text));
  return false;
}

bool Show(const Outcome& outcome) {
  switch (outcome.box) {
    case OutcomeBox::None:
      break;
    case OutcomeBox::Exclamation:
      Dialogs().Exclamation(outcome.text);
      break;
    case OutcomeBox::Information:
      Dialogs().Information(outcome.text);
      break;
  }
  return outcome.done;
}

std::string Show(const TextAndPageWritten& written) {
  (void)Show(written.text.outcome);
  (void)Show(written.page);
  return written.text.path;
}

}  // namespace norv
