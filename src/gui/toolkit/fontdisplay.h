#pragma once
// List-cell displays in a fixed-pitch Courier face, so the columns of
// fixed-width texts stay aligned: the cell is filled with its paper colour and
// the text drawn 2 pixels from the left, centred vertically, never shortened.
#include <QFont>
#include <QStyledItemDelegate>

namespace norv {

class FixedFontDisplay : public QStyledItemDelegate {
 public:
  FixedFontDisplay(int pixelHeight, bool bold, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  const QFont& Font() const { return font_; }
  // The width of a cell showing `text` (its margins included).
  int TextWidth(const QString& text) const;

 private:
  QFont font_;
};

// Courier bold, 13 pixels high: the database frame's results and log counts.
class FontDisplay : public FixedFontDisplay {
 public:
  explicit FontDisplay(QObject* parent = nullptr) : FixedFontDisplay(13, true, parent) {}
};
// Courier bold, 14 pixels: the round manager's player cells.
class FontDisplay2 : public FixedFontDisplay {
 public:
  explicit FontDisplay2(QObject* parent = nullptr) : FixedFontDisplay(14, true, parent) {}
};
// Courier regular, 12 pixels: the lines of fixed-width rating lists.
class FontListDisplay : public FixedFontDisplay {
 public:
  explicit FontListDisplay(QObject* parent = nullptr) : FixedFontDisplay(12, false, parent) {}
};

}  // namespace norv
