#include "core/gui/screenfit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace norv {

namespace {
// Where a span of `length` starting at `start` lies within [low, high].
int Within(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high + 1 - length));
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

}  // namespace norv
