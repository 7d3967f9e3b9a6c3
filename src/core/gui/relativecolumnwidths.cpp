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
  return false;
}

void RelativeColumnWidths::Apply() {
  int sum = 0;
  for (size_t i = 0; i < widths_.size(); ++i)
    if (!table_->isColumnHidden(static_cast<int>(i))) sum += widths_[i];
  if (sum == 0) return;
  const int total = table_->viewport()->width();
  for (size_t i = 0; i < widths_.size(); ++i)
    if (!table_->isColumnHidden(static_cast<int>(i)))
      table_->setColumnWidth(static_cast<int>(i), std::max(minimums_[i], total * widths_[i] / sum));
}

void RelativeColumnWidths::SetMinimum(int column, int pixels) {
  if (column < 0 || column >= static_cast<int>(minimums_.size())) return;
  minimums_[column] = pixels;
  Apply();
}

}  // namespace norv
