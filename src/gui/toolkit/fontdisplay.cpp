/*
 * Draws list cells in one fixed-pitch font built at construction. paint fills the cell and draws
 * its display text, and sizeHint and TextWidth measure with the same font, so a column sized from
 * them fits its text.
 */
#include "gui/toolkit/fontdisplay.h"

#include <QPainter>

namespace norv {

FixedFontDisplay::FixedFontDisplay(int pixelHeight, bool bold, QObject* parent)
    : QStyledItemDelegate(parent) {
  // The families are tried in order; the style hint and fixed pitch guide the fallback when none
  // is installed.
  font_.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Courier"),
                     QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  font_.setStyleHint(QFont::TypeWriter);
  font_.setFixedPitch(true);
  font_.setPixelSize(pixelHeight);
  font_.setBold(bold);
}

void FixedFontDisplay::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  // Paper is the highlight when selected, else base or alternate base; a model background brush
  // overrides it only on unselected rows, and ink follows the same rule.
  QBrush paper = selected ? option.palette.highlight() : option.palette.base();
  if (!selected && (option.features & QStyleOptionViewItem::Alternate))
    paper = option.palette.alternateBase();
  const QVariant background = index.data(Qt::BackgroundRole);
  if (!selected && background.canConvert<QBrush>()) paper = background.value<QBrush>();
  QColor ink = selected ? option.palette.color(QPalette::HighlightedText)
                        : option.palette.color(QPalette::Text);
  const QVariant foreground = index.data(Qt::ForegroundRole);
  if (!selected && foreground.canConvert<QBrush>()) ink = foreground.value<QBrush>().color();

  // Saved and restored so the font and pen set here don't carry over to the next cell painted.
  painter->save();
  painter->fillRect(option.rect, paper);
  painter->setFont(font_);
  painter->setPen(ink);
  const QFontMetrics fm(font_);
  const QString text = index.data(Qt::DisplayRole).toString();
  // Centres the font's line: a 20-pixel cell and a 15-pixel font put the top 2 pixels down (5/2
  // rounds down), with the baseline one ascent lower.
  const int top = option.rect.top() + (option.rect.height() - fm.height()) / 2;
  painter->drawText(QPoint(option.rect.left() + 2, top + fm.ascent()), text);
  painter->restore();
}

QSize FixedFontDisplay::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  return {TextWidth(index.data(Qt::DisplayRole).toString()), QFontMetrics(font_).height() + 2};
}

int FixedFontDisplay::TextWidth(const QString& text) const {
  // Four pixels: the 2-pixel left margin of paint and as much on the right.
  return QFontMetrics(font_).horizontalAdvance(text) + 4;
}

}  // namespace norv
