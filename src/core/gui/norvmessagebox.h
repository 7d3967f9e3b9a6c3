#pragma once
// The program's message box: a picture, the message rendered from QTF, and up
// to three buttons in the order given. Enter takes the first button; Esc and
// the close box take the last one. The box stays within the screen: a message
// taller than the screen leaves it scrolls.
#include <QDialog>
#include <QIcon>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace norv {

class NorvMessageBox : public QDialog {
  Q_OBJECT
 public:
  NorvMessageBox(QWidget* parent, const QString& title, const QIcon& picture,
                 const std::string& qtf, const std::vector<QString>& buttons);
  // Shows the box modally; the 1-based number of the button taken.
  int Run();
  const std::vector<QPushButton*>& Buttons() const { return buttons_; }
  QLabel* Message() const { return message_; }
  // Where the message scrolls when the screen cannot show it whole.
  QScrollArea* MessageArea() const { return area_; }

  void reject() override;

 private:
  std::vector<QPushButton*> buttons_;
  QLabel* message_ = nullptr;
  QScrollArea* area_ = nullptr;
};

}  // namespace norv
