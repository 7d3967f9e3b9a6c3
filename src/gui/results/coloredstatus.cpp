/*
 * Paints a norm cell's background in the norm's colour when its number reaches that norm's limit,
 * then draws the cell as usual. Paper holds the decision apart from painting, so it can be called
 * without a painter.
 */
#include "gui/results/coloredstatus.h"

#include <QPainter>

#include "results/ratingtables.h"

namespace norv {

QColor ColoredStatus::Paper(int column, const QVariant& value, const QColor& paper) {
  const int norm = column - kFirstNormColumn;
  // Columns outside the norm range keep the given paper. For example, column 7 gives norm 2, the
  // third norm in NormType order.
  if (norm < 0 || norm >= kNormTypes) return paper;
  bool isNumber = false;
  const int performance = value.toString().trimmed().toInt(&isNumber);
  // Text that is not a whole number, such as an empty cell, keeps the given paper.
  if (!isNumber || performance < NormLimits[norm]) return paper;
  const bool general =
      norm == static_cast<int>(NormType::GM) || norm == static_cast<int>(NormType::WGM);
  return general ? QColor(250, 100, 100) : QColor(0, 200, 0);
}

void ColoredStatus::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  const QColor given = option.palette.color(QPalette::Base);
  const QColor paper = Paper(index.column(), index.data(), given);
  // The rectangle is filled only when Paper chose a different colour.
  if (paper != given) painter->fillRect(option.rect, paper);
  QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace norv
