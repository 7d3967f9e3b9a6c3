/*
 * Builds a horizontal layout whose leading stretch pushes the given buttons, in order, to the
 * right.
 */
#include "core/gui/buttonrow.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace norv {

QHBoxLayout* ButtonRowAtRight(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}

}  // namespace norv
