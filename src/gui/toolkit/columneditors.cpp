/*
 * Builds small column editors: a buttonless spin box for integers from 0 up, a line edit of at
 * most nine characters, and a validator that strips the characters a C-style filter rejects.
 */
#include "gui/toolkit/columneditors.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>
#include <climits>

namespace norv {

QSpinBox* CreateEditIntCtrl(QWidget* parent) {
  auto* edit = new QSpinBox(parent);
  edit->setRange(0, INT_MAX);
  edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
  return edit;
}

QLineEdit* CreateEditString9Ctrl(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setMaxLength(9);
  return edit;
}

namespace {
class CharFilterValidator : public QValidator {
 public:
  CharFilterValidator(int (*filter)(int), QObject* parent) : QValidator(parent), filter_(filter) {}
  // Never rejects input: it drops each rejected character and moves the cursor back once per
  // dropped character before it, so "a1b" with the cursor at 3 and a digits-only filter becomes
  // "1" with the cursor at 1.
  State validate(QString& input, int& pos) const override {
    QString kept;
    int newPos = pos;
    for (int i = 0; i < input.size(); ++i) {
      const QChar c = input.at(i);
      if (filter_(c.unicode()) != 0)
        kept += c;
      else if (i < pos)
        --newPos;
    }
    input = kept;
    pos = newPos;
    return Acceptable;
  }

 private:
  int (*filter_)(int);
};
}  // namespace

void SetCharFilter(QLineEdit* edit, int (*filter)(int)) {
  // The validator is parented to the edit, which deletes it.
  edit->setValidator(new CharFilterValidator(filter, edit));
}

}  // namespace norv
