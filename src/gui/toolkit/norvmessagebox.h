#pragma once
// The program's message box: a picture, the message rendered from QTF, and up
// to three buttons in the order given. Enter takes the first button; Esc and
// the close box take the last one. The box stays within the screen: a message
// taller than the screen leaves it scrolls.
#include <QDialog>
#include <QIcon>
#include <string>
#include <vector>

class QAbstractScrollArea;
class QLabel;
class QListView;
class QPushButton;

namespace norv {

class NorvMessageBox : public QDialog {
  Q_OBJECT
 public:
  NorvMessageBox(QWidget* parent, const QString& title, const QIcon& picture,
                 const std::string& qtf, const std::vector<QString>& buttons);
  // Shows the box modally; the 1-based number of the button taken.
  int Run();
  const std::vector<QPushButton*>& Buttons() const { return buttons_; }
  // The message in a label; null for a message of more lines than any screen
  // shows (every duplicate name of 999 players), which LongMessage shows.
  QLabel* Message() const { return message_; }
  // The long message, in a view that reads and draws only the lines in sight;
  // null for any other.
  QListView* LongMessage() const { return longMessage_; }
  // Where the message scrolls when the screen cannot show it whole.
  QAbstractScrollArea* MessageArea() const { return area_; }

  void reject() override;

 private:
  // The message in its label, or in the long message's view, in its area.
  QAbstractScrollArea* MakeMessage(const std::string& qtf);

  std::vector<QPushButton*> buttons_;
  QLabel* message_ = nullptr;
  QListView* longMessage_ = nullptr;
  QAbstractScrollArea* area_ = nullptr;
};

}  // namespace norv
