#pragma once
// UserDialogs that answer from a queue and record every message: the tests and
// the headless driver use it in place of message boxes.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/userdialogs.h"

namespace norv {

class ScriptedDialogs : public UserDialogs {
 public:
  enum class Kind { Exclamation, Information, Question, Prompt, OpenFile, SaveFile };
  struct Message {
    Kind kind;
    std::string text;  // as shown: translated QTF
    std::string title;
    std::vector<std::string> buttons;
    bool unanswered = false;  // no answer was queued: the last button was taken
  };

  // Queues the answer to the next question: "yes", "no", a button number, or a
  // text (a file name for the file choosers, a button label for prompts).
  void Answer(const std::string& answer) { answers_.push_back(answer); }
  // The file the next file chooser picks, taken before the answer queue.
  void SetNextFileChoice(const std::string& path) { nextFile_ = path; }
  bool HasPendingAnswers() const { return !answers_.empty(); }
  void ClearAnswers() { answers_.clear(); }

  // Runs as an exclamation or information box shows: a test looks at the window
  // while the person reads the message.
  std::function<void(const std::string& qtf)> whenShown;

  const std::vector<Message>& Messages() const { return messages_; }
  // Messages shown since the last call.
  std::vector<Message> TakeMessages();
  void Clear() { messages_.clear(); }

  void Exclamation(const std::string& qtf) override;
  void Information(const std::string& qtf) override;
  bool YesNo(const std::string& qtf) override;
  int Prompt(const std::string& title, const std::string& image, const std::string& qtf,
             const std::vector<std::string>& buttons) override;
  std::string ChooseOpenFile(const std::string& title, const std::string& folder,
                             const std::string& patterns) override;
  std::string ChooseSaveFile(const std::string& title, const std::string& folder,
                             const std::string& patterns) override;

  static const char* KindName(Kind kind);

 private:
  [[nodiscard]] bool NextAnswer(std::string& answer);
  [[nodiscard]] bool NextFile(std::string& path);
  std::deque<std::string> answers_;
  std::string nextFile_;
  std::vector<Message> messages_;
  size_t taken_ = 0;
};

}  // namespace norv
