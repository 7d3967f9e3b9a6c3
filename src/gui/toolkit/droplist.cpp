/*
 * Shows a value outside the list's entries as the placeholder text, with no entry selected.
 */
#include "gui/toolkit/droplist.h"

namespace norv {

DropList::DropList(QWidget* parent) : QComboBox(parent) { setEditable(false); }

void DropList::SetValue(const QString& text) {
  const int index = findText(text, Qt::MatchExactly);
  if (index >= 0) {
    setCurrentIndex(index);
    setPlaceholderText(QString());
  } else {
    setPlaceholderText(text);
    setCurrentIndex(-1);
  }
}

// With no entry selected, the placeholder holds the value SetValue was given.
QString DropList::Value() const { return currentIndex() >= 0 ? currentText() : placeholderText(); }

}  // namespace norv
