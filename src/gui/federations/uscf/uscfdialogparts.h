#pragma once
// The pieces the USCF dialogs are built of: named fields with their limits and
// tips, the drop lists of letters, labelled rows, the buttons, the heading and
// the frame line; and the ties between a dialog's fields and the values they show.
#include <QString>
#include <initializer_list>
#include <span>
#include <string>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace norv {

class DropList;

// A text field; `maxLength` 0 takes any length. The tips are shown as written.
QLineEdit* NewUscfTextField(QWidget* parent, const char* name, int maxLength = 0,
                            const char* tip = nullptr);
// An integer field of at most `digits` digits.
QLineEdit* NewUscfIntegerField(QWidget* parent, const char* name, int digits,
                               const char* tip = nullptr);
// A drop list whose entries are the letters themselves, the first one selected.
DropList* NewUscfLetterList(QWidget* parent, const char* name, std::span<const char* const> letters,
                            const char* tip);
QPushButton* NewUscfButton(QWidget* parent, const char* name, const char* text,
                           const char* tip = nullptr);
// One row of a form: a translated label at (row, column) and its field beside
// it, spanning `span` columns.
struct UscfFormRow {
  int row;
  int column;
  const char* label;
  QWidget* field;
  int span = 1;
};
// The rows of a form laid out in `grid`, whose two field columns (1 and 3)
// take the width.
void AddUscfRows(QGridLayout* grid, std::initializer_list<UscfFormRow> rows);
// The heading at the top of a dialog, light blue and larger.
QLabel* NewUscfHeading(QWidget* parent, const char* text);
QFrame* NewUscfFrameLine(QWidget* parent);

QString UscfText(const std::string& text);
std::string UscfText(const QLineEdit* edit);
std::string UscfText(const DropList* list);
void ShowUscfText(QLineEdit* edit, const std::string& text);
void ShowUscfText(DropList* list, const std::string& text);

// A field of a dialog and the value of Fields it shows.
template <class Dialog, class Widget, class Fields>
struct UscfBinding {
  Widget* Dialog::*widget;
  std::string Fields::*value;
};

template <class Dialog, class Widget, class Fields, size_t N>
void ShowUscfValues(Dialog& dialog, const UscfBinding<Dialog, Widget, Fields> (&bindings)[N],
                    const Fields& fields) {
  for (const auto& b : bindings) ShowUscfText(dialog.*b.widget, fields.*b.value);
}

template <class Dialog, class Widget, class Fields, size_t N>
void ReadUscfValues(const Dialog& dialog, const UscfBinding<Dialog, Widget, Fields> (&bindings)[N],
                    Fields& fields) {
  for (const auto& b : bindings) fields.*b.value = UscfText(dialog.*b.widget);
}

}  // namespace norv
