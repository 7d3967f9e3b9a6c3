#pragma once
// The Qt face of UserDialogs: message boxes and file choosers.
#include <QWidget>

#include "core/userdialogs.h"

class QFileDialog;

namespace norv {

// A file selector opened at a size whose list shows its columns whole, the
// names taking what the size, type and date leave; within the screen. Its
// sizes and dates read as the language chosen at start writes them.
void SizeFileDialog(QFileDialog& dialog);
// A folder chosen in such a selector; empty when cancelled.
QString ChooseFolder(QWidget* parent, const QString& title, const QString& start);

// While one lives, the boxes and file selectors open over `window` instead of
// the window QtDialogs was given: a document window's questions stay with it.
class DialogOwner {
 public:
  explicit DialogOwner(QWidget* window);
  ~DialogOwner();
  DialogOwner(const DialogOwner&) = delete;
  DialogOwner& operator=(const DialogOwner&) = delete;

 private:
  QWidget* previous_;
};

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
  QWidget* Parent() const;
  QWidget* parent_;
};

}  // namespace norv
