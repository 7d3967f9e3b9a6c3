#pragma once
// Windows kept on the screen: a window taller than the screen would hide its
// bottom, and with it its status bar and its last lines. Windows placed where
// the arbiter looks, and wide enough for their titles.
#include <QRect>
#include <QSize>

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
// The window a title bar's height down and right of `previous`, the window of
// its kind opened before it: both titles stay in sight. What would cross the
// area's edge is cut off; where too little would be left, the cascade starts
// again at the area's corner. Made before the window is shown.
void CascadeFrom(QWidget& window, const QWidget& previous, const QRect& area);
// The largest size of the window's client area on the free area of its screen,
// the frame taken as a title bar above it: a window no larger keeps its bottom
// (and the buttons there) in sight.
QSize RoomOnScreen(const QWidget& window);
// The width at which a window manager shows the window's title whole: the title
// in bold, and beside it the frame's icon and three buttons.
int WidthForTitle(const QWidget& window);

}  // namespace norv
