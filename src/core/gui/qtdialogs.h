/*
 * Implements the UserDialogs interface with Qt, taking each message as QTF text. A parent widget,
 * null by default, is stored at construction and can be replaced with SetParent between calls.
 */
#pragma once
// The Qt face of UserDialogs: message boxes and file choosers.
#include <QWidget>

#include "core/userdialogs.h"

namespace norv {

class QtDialogs : public UserDialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void Exclamation(const std::string& qtf) override;
  void Information(const std::string& qtf) override;
  bool YesNo(const std::string& qtf) override;
  int Prompt(const std::string& title, const std::string& image, const std::string& qtf,
             const std::vector<std::string>& buttons) override;
  std::string ChooseOpenFile(const std::string& title, const std::string& folder,
                             const std::string& patterns) override;
  std::string ChooseSaveFile(const std::string& title, const std::string& folder,
                             const std::string& patterns) override;

 private:
  // Not owned: the class never deletes it, and it may be null.
  QWidget* parent_;
};

}  // namespace norv
