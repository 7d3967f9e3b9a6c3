/*
 * Builds the parts of small form dialogs: named fields with an optional length limit, fields
 * widened to fit a sample text, and a vertical layout ending in a rule and right-aligned buttons.
 */
#include "gui/toolkit/formlayout.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norv {

QLineEdit* NewNamedField(QWidget* parent, const char* name, int maxLength) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  if (maxLength > 0) edit->setMaxLength(maxLength);
  return edit;
}

void WideEnoughFor(QLineEdit* edit, const QString& sample) {
  // The field's own size hint is 17 'x' wide plus its frame and margins; the
  // caret takes a pixel more.
  const QFontMetrics metrics = edit->fontMetrics();
  // Example: a 150-pixel hint with 7-pixel 'x' gives a frame of 150 - 119 = 31, so a 100-pixel
  // sample needs 132.
  const int frame = edit->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
  edit->setMinimumWidth(metrics.horizontalAdvance(sample) + frame + 1);
}

QHBoxLayout* ButtonRowAtRight(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  // The stretch before the buttons takes the spare width and pushes them to the right.
  row->addStretch(1);
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}

void LayOutForm(QDialog* dialog, QWidget* heading, QLayout* fields,
                std::initializer_list<QPushButton*> buttons) {
  auto* line = new QFrame(dialog);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* row = ButtonRowAtRight(buttons);
  // Built on the dialog, this becomes its layout; the stretch after the fields keeps the rule and
  // buttons at the foot.
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(heading);
  layout->addLayout(fields);
  layout->addStretch(1);
  layout->addWidget(line);
  layout->addLayout(row);
}

}  // namespace norv
