// The reader's lists: the paragraphs written as list items made items of lists again.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <algorithm>
#include <cmath>

#include "gui/toolkit/qtfreaderparts.h"

namespace norv::qtfread {

namespace {

// The list a marker stands for: a bullet, or a number and a point.
QTextListFormat::Style MarkerStyle(const QString& marker) {
  for (const QtfBullet& b : kQtfBullets)
    if (marker == QString::fromUtf8(b.marker)) return b.style;
  if (!marker.endsWith(QLatin1Char('.'))) return QTextListFormat::ListStyleUndefined;
  const QString number = marker.chopped(1);
  const bool digits = !number.isEmpty() && std::all_of(number.begin(), number.end(),
                                                       [](QChar c) { return c.isDigit(); });
  return digits ? QTextListFormat::ListDecimal : QTextListFormat::ListStyleUndefined;
}

ListItem ReadListItem(const QTextBlock& block, double step) {
  const QTextBlockFormat f = block.blockFormat();
  if (f.textIndent() >= 0) return {};
  const QString text = block.text();
  const int tab = static_cast<int>(text.indexOf(QLatin1Char('\t')));
  if (tab <= 0) return {};
  const QTextListFormat::Style style = MarkerStyle(text.left(tab));
  if (style == QTextListFormat::ListStyleUndefined) return {};
  return {style, std::max(1, static_cast<int>(std::lround(f.leftMargin() / step))), tab + 1};
}

}  // namespace

// Runs of list items in a frame make lists, one for each level and style, a
// deeper run nested in the one above; anything else between ends them.
void QtfReader::MakeLists() {
  std::vector<QTextList*> open;  // by level
  QTextFrame* frame = nullptr;
  for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
    const ListItem item = ReadListItem(b, doc_.indentWidth());
    if (item.level == 0) {
      open.clear();
      continue;
    }
    QTextCursor c(b);
    if (c.currentFrame() != frame) open.clear();
    frame = c.currentFrame();
    MakeItem(c, item, open);
  }
}

// The marker goes, the hang and the levels' indent with it; the list of the
// level takes the paragraph, or a new one does.
void QtfReader::MakeItem(QTextCursor& c, const ListItem& item, std::vector<QTextList*>& open) {
  const QTextBlock block = c.block();
  c.setPosition(block.position() + item.marker, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  QTextBlockFormat f = block.blockFormat();
  f.setLeftMargin(std::max(0.0, f.leftMargin() - item.level * doc_.indentWidth()));
  f.setTextIndent(0);
  c.setBlockFormat(f);
  open.resize(item.level);
  QTextList*& list = open.back();
  if (list && list->format().style() == item.style) {
    list->add(block);
    return;
  }
  QTextListFormat format;
  format.setStyle(item.style);
  format.setIndent(item.level);
  list = c.createList(format);
}

}  // namespace norv::qtfread
