#include "gui/toolkit/screenfit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace norv {

namespace {
// Where a span of `length` starting at `start` lies within [low, high].
int Within(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high + 1 - length));
}

// Beside its title a window's frame holds its icon and three buttons; a title
// without this room is cut short by the window manager.
constexpr int kTitleBarRoom = 120;

// The height of the window's title bar: its frame's top once shown, else the style's.
int TitleBarHeight(const QWidget& window) {
  const int frameTop = window.geometry().top() - window.frameGeometry().top();
  return frameTop > 0 ? frameTop : window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

}  // namespace

void FitWithin(QWidget& window, const QRect& area) {
  const QSize frame = window.frameGeometry().size() - window.size();
  window.resize(window.size().boundedTo(area.size() - frame));
  const QRect placed = window.frameGeometry();
  const QPoint corner(Within(placed.left(), placed.width(), area.left(), area.right()),
                      Within(placed.top(), placed.height(), area.top(), area.bottom()));
  if (corner != placed.topLeft()) window.move(corner);
}

void FitOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) FitWithin(window, screen->availableGeometry());
}

void PlaceOver(QWidget& window, const QRect& owner, const QRect& area) {
  QRect placed = window.frameGeometry();
  placed.moveCenter(owner.center());
  window.move(placed.topLeft());
  FitWithin(window, area);
}

void PlaceOverOwner(QWidget& window, const QWidget* owner) {
  const QWidget* top = owner ? owner->window() : nullptr;
  const QScreen* screen = top ? top->screen() : nullptr;
  if (!screen || !top->isVisible()) {
    FitOnScreen(window);
    return;
  }
  PlaceOver(window, top->frameGeometry(), screen->availableGeometry());
}

void CascadeFrom(QWidget& window, const QWidget& previous, const QRect& area) {
  const int step = std::max(TitleBarHeight(previous), 1);
  const QRect client = previous.geometry(), framed = previous.frameGeometry();
  // Not framed yet, the window is taken to get a frame like the previous one's.
  const QMargins frame(client.left() - framed.left(), client.top() - framed.top(),
                       framed.right() - client.right(), framed.bottom() - client.bottom());
  const QRect room = area.marginsRemoved(frame);
  QRect placed = QRect(client.topLeft() + QPoint(step, step), window.size()).intersected(room);
  if (placed.width() < window.width() / 2 || placed.height() < window.height() / 2)
    placed = QRect(room.topLeft(), window.size()).intersected(room);
  window.setGeometry(placed);
}

QSize RoomOnScreen(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  const QSize frame = window.frameGeometry().size() - window.size();
  const QSize room = screen->availableGeometry().size() - frame;
  // Not framed yet: the title bar the window will get.
  return frame.isNull() ? room - QSize(0, TitleBarHeight(window)) : room;
}

int WidthForTitle(const QWidget& window) {
  QFont bold = window.font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kTitleBarRoom;
}

}  // namespace norv
