#pragma once
// How the commands and the windows speak to the person. The GUI installs its Qt implementation at
// start; tests and the driver install ScriptedDialogs. Texts arrive translated,
// in QTF markup (the caller passes them through Tr where the program translates).
#include <string>
#include <vector>

#include "core/outcome.h"

namespace norv {

struct TextAndPageWritten;

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // Error or refusal box.
  virtual void Exclamation(const std::string& qtf) = 0;
  virtual void Information(const std::string& qtf) = 0;
  // Yes/No box; No or closing the box gives false.
  virtual bool YesNo(const std::string& qtf) = 0;
  // Box with a title, an image of the image list and up to three buttons in the
  // given order. Gives the 1-based number of the button pressed; Esc and the
  // close box give the last button.
  virtual int Prompt(const std::string& title, const std::string& image, const std::string& qtf,
                     const std::vector<std::string>& buttons) = 0;
  // File selection; empty when cancelled. `patterns` like "*.nrv *.bak".
  virtual std::string ChooseOpenFile(const std::string& title, const std::string& folder,
                                     const std::string& patterns) = 0;
  virtual std::string ChooseSaveFile(const std::string& title, const std::string& folder,
                                     const std::string& patterns) = 0;
};

// The dialogs in force. Never null: before anything is installed, a silent
// implementation answers every question with its last button.
UserDialogs& Dialogs();
// Installs `dialogs` (not owned); null restores the silent one.
void SetDialogs(UserDialogs* dialogs);
// Tells a refused command's message, translated, in an exclamation box; always
// false, for the command to return.
bool Refuse(const std::string& text);
// Shows an outcome's message in its box (nothing when it has none); gives
// whether it was done, for the caller to go on or stop.
bool Show(const Outcome& outcome);
// Shows a text-and-page report's failures, the text's first; gives the text's
// path ("" when it was not written).
std::string Show(const TextAndPageWritten& written);

}  // namespace norv
