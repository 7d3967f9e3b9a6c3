/*
 * Dialogs that take their answers from a queue instead of a person, each call recorded as a
 * Message. The asking dialogs pull answers through NextAnswer, and the file choosers try the
 * one-off file choice first. When no answer is queued the message is marked unanswered and a
 * default is used: No for YesNo, the last button for Prompt and an empty path for the choosers.
 * TakeMessages returns only the messages recorded since its previous call.
 */
#include "support/scripteddialogs.h"

#include <cstdlib>

namespace norv {

bool ScriptedDialogs::NextAnswer(std::string& answer) {
  if (answers_.empty()) return false;
  answer = answers_.front();
  answers_.pop_front();
  return true;
}

bool ScriptedDialogs::NextFile(std::string& path) {
  if (!nextFile_.empty()) {
    path = nextFile_;
    // The one-off choice is cleared after use, so the next chooser goes back to the queue.
    nextFile_.clear();
    return true;
  }
  return NextAnswer(path);
}

std::vector<ScriptedDialogs::Message> ScriptedDialogs::TakeMessages() {
  // With 5 messages recorded and taken_ at 3, this returns the last 2 and sets taken_ to 5.
  std::vector<Message> out(messages_.begin() + static_cast<long>(taken_), messages_.end());
  taken_ = messages_.size();
  return out;
}

void ScriptedDialogs::Exclamation(const std::string& qtf) {
  // The callback runs before the message is recorded, so it sees only the earlier messages.
  if (whenShown) whenShown(qtf);
  messages_.push_back({Kind::Exclamation, qtf, {}, {}, false});
}

void ScriptedDialogs::Information(const std::string& qtf) {
  if (whenShown) whenShown(qtf);
  messages_.push_back({Kind::Information, qtf, {}, {}, false});
}

bool ScriptedDialogs::YesNo(const std::string& qtf) {
  Message m{Kind::Question, qtf, {}, {"Yes", "No"}, false};
  std::string a;
  bool yes = false;
  if (NextAnswer(a)) {
    // Any other answer, such as "no" or "0", counts as No.
    yes = (a == "yes" || a == "1" || a == "Yes");
  } else {
    m.unanswered = true;
  }
  messages_.push_back(m);
  return yes;
}

int ScriptedDialogs::Prompt(const std::string& title, const std::string&, const std::string& qtf,
                            const std::vector<std::string>& buttons) {
  Message m{Kind::Prompt, qtf, title, buttons, false};
  const int last = static_cast<int>(buttons.size());
  int choice = last;
  std::string a;
  if (NextAnswer(a)) {
    char* end = nullptr;
    long n = std::strtol(a.c_str(), &end, 10);
    // A number counts only when the whole text parses and falls in 1..last; "2x" or "0" goes on to
    // the checks below.
    if (end && *end == '\0' && n >= 1 && n <= last) {
      choice = static_cast<int>(n);
    } else if (a == "yes") {
      choice = 1;
    } else if (a == "no") {
      choice = last;
    } else {
      // When a label matches more than one button, the last of them wins; text that matches none
      // leaves the last button, and the message still counts as answered.
      for (int i = 0; i < last; ++i)
        if (buttons[i] == a) choice = i + 1;
    }
  } else {
    m.unanswered = true;
  }
  messages_.push_back(m);
  return choice;
}

std::string ScriptedDialogs::ChooseOpenFile(const std::string& title, const std::string&,
                                            const std::string&) {
  // The chooser's title serves as both the message text and its title.
  Message m{Kind::OpenFile, title, title, {}, false};
  std::string a;
  if (!NextFile(a)) m.unanswered = true;
  messages_.push_back(m);
  return a;
}

std::string ScriptedDialogs::ChooseSaveFile(const std::string& title, const std::string&,
                                            const std::string&) {
  Message m{Kind::SaveFile, title, title, {}, false};
  std::string a;
  if (!NextFile(a)) m.unanswered = true;
  messages_.push_back(m);
  return a;
}

const char* ScriptedDialogs::KindName(Kind kind) {
  switch (kind) {
    case Kind::Exclamation:
      return "exclamation";
    case Kind::Information:
      return "information";
    case Kind::Question:
      return "question";
    case Kind::Prompt:
      return "prompt";
    case Kind::OpenFile:
      return "open-file";
    case Kind::SaveFile:
      return "save-file";
  }
  return "?";
}

}  // namespace norv
