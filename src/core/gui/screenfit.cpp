/*
 * Keeps windows within a screen area by shrinking them to fit and then shifting them inside it.
 * PlaceOver first centres a window over its owner and then applies the same fit.
 */
#include "core/gui/screenfit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace norv {

namespace {
// Where a span of `length` starting at `start` lies within [low, high].
int Within(int start, int length, int low, int high) {
  // Start 900, length 300, range 0..1079 gives 780; a span longer than the range starts at low.
  return std::max(low, std::min(start, high + 1 - length));
}
}  // namespace

void FitWithin(QWidget& window, const QRect& area) {
  // The size the window frame adds, taken from the area so that the frame fits as well.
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
  // With no owner, no screen or a hidden owner window, the window is only fitted to its own
  // screen.
  if (!screen || !top->isVisible()) {
    FitOnScreen(window);
    return;
  }
  PlaceOver(window, top->frameGeometry(), screen->availableGeometry());
}

}  // namespace norv
