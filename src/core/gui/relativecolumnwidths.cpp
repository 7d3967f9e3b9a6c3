/*
 * Sizes a table's visible columns in proportion to fixed weights whenever the table's viewport is
 * resized. The constructor parents the object to the table, so it lives as long as the table. It
 * also installs the object as the viewport's event filter. Apply asks Widths for pixel widths and
 * sets each shown column. Widths alternates Shares and HoldAtMinimum until no shown column falls
 * below its minimum.
 */
#include "core/gui/relativecolumnwidths.h"

#include <QEvent>
#include <QTableView>
#include <algorithm>

namespace norv {

RelativeColumnWidths::RelativeColumnWidths(QTableView* table, std::vector<int> widths)
    : QObject(table), table_(table), widths_(std::move(widths)), minimums_(widths_.size(), 0) {
  table->viewport()->installEventFilter(this);
  Apply();
}

bool RelativeColumnWidths::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) Apply();
  // Returning false lets the viewport handle the resize as well.
  return false;
}

void RelativeColumnWidths::Apply() {
  const std::vector<int> widths = Widths(table_->viewport()->width());
  for (size_t i = 0; i < widths.size(); ++i)
    if (Shown(i)) table_->setColumnWidth(static_cast<int>(i), widths[i]);
}

void RelativeColumnWidths::SetMinimum(int column, int pixels) {
  if (column < 0 || column >= static_cast<int>(minimums_.size())) return;
  minimums_[column] = pixels;
  Apply();
}

bool RelativeColumnWidths::Shown(size_t column) const {
  return !table_->isColumnHidden(static_cast<int>(column));
}

// Together the columns fit the list: one whose share would fall below its
// minimum keeps the minimum, and the others share what is left.
std::vector<int> RelativeColumnWidths::Widths(int total) const {
  // Example: weights {1,1,2}, minimums {0,150,0}, 400 px. The first pass gives 100, 100, 200, and
  // column 1 is held. The second pass shares the remaining 250 among weights 3: 83, 150, 166.
  std::vector<bool> atMinimum(widths_.size(), false);
  std::vector<int> widths = Shares(total, atMinimum);
  while (HoldAtMinimum(widths, atMinimum)) widths = Shares(total, atMinimum);
  return widths;
}

std::vector<int> RelativeColumnWidths::Shares(int total, const std::vector<bool>& atMinimum) const {
  int sum = 0, rest = total;
  for (size_t i = 0; i < widths_.size(); ++i) {
    if (!Shown(i)) continue;
    if (atMinimum[i])
      rest -= minimums_[i];
    else
      sum += widths_[i];
  }
  std::vector<int> widths(widths_.size(), 0);
  for (size_t i = 0; i < widths_.size(); ++i)
    widths[i] = atMinimum[i] || sum == 0 ? minimums_[i] : std::max(rest, 0) * widths_[i] / sum;
  return widths;
}

bool RelativeColumnWidths::HoldAtMinimum(const std::vector<int>& widths,
                                         std::vector<bool>& atMinimum) const {
  bool held = false;
  for (size_t i = 0; i < widths_.size(); ++i) {
    if (!Shown(i) || atMinimum[i] || widths[i] >= minimums_[i]) continue;
    atMinimum[i] = true;
    held = true;
  }
  return held;
}

}  // namespace norv
