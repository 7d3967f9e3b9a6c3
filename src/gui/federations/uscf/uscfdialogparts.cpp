/*
 * Factory functions for the widgets of the USCF dialogs. Each one creates a widget owned by
 * `parent`, names it from a Latin-1 string and adds a tooltip when one is given. The integer field
 * is the text field plus a digits-only validator. AddUscfRows pairs a translated label with each
 * field in a grid. The UscfText and ShowUscfText overloads convert between std::string and the
 * widgets; the header's binding templates call them.
 */
#include "gui/federations/uscf/uscfdialogparts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "gui/toolkit/droplist.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {
// A null tip leaves the widget with no tooltip. Tip text is read as UTF-8.
void SetTip(QWidget* widget, const char* tip) {
  if (tip) widget->setToolTip(QString::fromUtf8(tip));
}
}  // namespace

QLineEdit* NewUscfTextField(QWidget* parent, const char* name, int maxLength, const char* tip) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // A maxLength of zero or less leaves QLineEdit's default limit in place.
  if (maxLength > 0) edit->setMaxLength(maxLength);
  SetTip(edit, tip);
  return edit;
}

QLineEdit* NewUscfIntegerField(QWidget* parent, const char* name, int digits, const char* tip) {
  // The digit count is also the field's maximum length.
  QLineEdit* edit = NewUscfTextField(parent, name, digits, tip);
  // For digits 6 the pattern is [0-9]{0,6}: up to six digits, no sign, and empty is accepted. The
  // validator is parented to the edit, so it is deleted with the edit.
  edit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), edit));
  return edit;
}

DropList* NewUscfLetterList(QWidget* parent, const char* name, std::span<const char* const> letters,
                            const char* tip) {
  auto* list = new DropList(parent);
  list->setObjectName(QString::fromLatin1(name));
  for (const char* letter : letters) list->addItem(QString::fromLatin1(letter));
  SetTip(list, tip);
  return list;
}

QPushButton* NewUscfButton(QWidget* parent, const char* name, const char* text, const char* tip) {
  auto* button = new QPushButton(QtrLabel(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  SetTip(button, tip);
  return button;
}

void AddUscfRows(QGridLayout* grid, std::initializer_list<UscfFormRow> rows) {
  for (const UscfFormRow& r : rows) {
    // The label is parented to the field's parent. It sits at (row, column), and the field sits at
    // column + 1 spanning `span` columns. For example, {1, 2, "Rating System", edit2} puts the
    // label in column 2 and the field in column 3.
    grid->addWidget(new QLabel(QtrLabel(r.label), r.field->parentWidget()), r.row, r.column);
    grid->addWidget(r.field, r.row, r.column + 1, 1, r.span);
  }
  // Columns 1 and 3 hold the fields that follow labels in columns 0 and 2, so only the fields
  // widen with the dialog.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
}

QLabel* NewUscfHeading(QWidget* parent, const char* text) {
  auto* heading = new QLabel(QtrLabel(text), parent);
  heading->setStyleSheet(QStringLiteral("color: rgb(0, 128, 255); font-size: 16pt;"));
  return heading;
}

QFrame* NewUscfFrameLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// std::string values are treated as UTF-8 in both directions.
QString UscfText(const std::string& text) { return QString::fromStdString(text); }
std::string UscfText(const QLineEdit* edit) { return edit->text().toStdString(); }
std::string UscfText(const DropList* list) { return list->Value().toStdString(); }
void ShowUscfText(QLineEdit* edit, const std::string& text) { edit->setText(UscfText(text)); }
void ShowUscfText(DropList* list, const std::string& text) { list->SetValue(UscfText(text)); }

}  // namespace norv
