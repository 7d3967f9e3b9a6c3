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
// The window, frame included, centred over `owner` (a frame too), then kept
// within `area`: a window of its own opens where the arbiter is looking.
void PlaceOver(QWidget& window, const QRect& owner, const QRect& area);
// PlaceOver the owner's window on the free area of the owner's screen; with no
// owner, FitOnScreen.
void PlaceOverOwner(QWidget& window, const QWidget* owner);

}  // namespace norv
