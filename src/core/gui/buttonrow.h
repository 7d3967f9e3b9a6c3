#pragma once
// The row of buttons at the foot of a dialog, pushed to the right.
#include <initializer_list>

class QHBoxLayout;
class QPushButton;

namespace norv {

QHBoxLayout* ButtonRowAtRight(std::initializer_list<QPushButton*> buttons);

}  // namespace norv
