#pragma once
// What the small form dialogs share: their named edit fields, and their layout
// of a heading, the fields, then a rule and the buttons at the right.
#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace norv {

// An edit field named for the tests and the layout; `maxLength` 0 is no limit.
QLineEdit* NewNamedField(QWidget* parent, const char* name, int maxLength = 0);
// The field never narrower than it needs to show `sample` whole, in its own
// font with its frame and margins: a longer translated label beside it takes
// room from the dialog's width, not from the field.
void WideEnoughFor(QLineEdit* edit, const QString& sample);
// The row of buttons at the foot of a dialog, pushed to the right.
QHBoxLayout* ButtonRowAtRight(std::initializer_list<QPushButton*> buttons);
// The heading, the fields, room below them, a rule, then the buttons in their
// order at the right.
void LayOutForm(QDialog* dialog, QWidget* heading, QLayout* fields,
                std::initializer_list<QPushButton*> buttons);

}  // namespace norv
