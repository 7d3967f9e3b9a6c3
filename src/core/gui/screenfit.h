#pragma once
// Windows kept on the screen: a window taller than the screen would hide its
// bottom, and with it its status bar and its last lines.
#include <QRect>

class QWidget;

namespace norv {

// The window, frame included, made no larger than `area` and moved within it;
// a window that fits where it stands stays there.
void FitWithin(QWidget& window, const QRect& area);
// FitWithin the free area of the window's screen (the task bars left out).
void FitOnScreen(QWidget& window);

}  // namespace norv
