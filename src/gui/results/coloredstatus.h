#pragma once
// The cell display of the norm finder's four norm columns: a value that reaches
// its norm gets the norm's paper (red for GM and WGM, green for IM and WIM).
#include <QColor>
#include <QStyledItemDelegate>
#include <QVariant>

namespace norv {

class ColoredStatus : public QStyledItemDelegate {
 public:
  // The grid columns of the norms, in NormType order.
  static constexpr int kFirstNormColumn = 5;

  using QStyledItemDelegate::QStyledItemDelegate;
  // The paper of a cell: the norm's colour where the value (a number) reaches the
  // norm of its column; otherwise the paper it was given.
  static QColor Paper(int column, const QVariant& value, const QColor& paper);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace norv
