#include "gui/outputs/qtfedits.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <vector>

#include "gui/toolkit/qtfdocument.h"

namespace norv {

namespace {

std::vector<QTextBlock> SelectedBlocks(const QTextCursor& cursor) {
  const QTextDocument* doc = cursor.document();
  const QTextBlock last = doc->findBlock(cursor.selectionEnd());
  std::vector<QTextBlock> blocks;
  for (QTextBlock b = doc->findBlock(cursor.selectionStart()); b.isValid(); b = b.next()) {
    blocks.push_back(b);
    if (b == last) break;
  }
  return blocks;
}

QTextFrame* FrameOf(const QTextBlock& block) { return QTextCursor(block).currentFrame(); }

// The list of the level that the items just above the paragraph hold, in its
// frame; none when a shallower item or anything else comes first.
QTextList* ListAbove(const QTextBlock& block, int level) {
  QTextFrame* frame = FrameOf(block);
  for (QTextBlock b = block.previous(); b.isValid() && b.textList(); b = b.previous()) {
    const int above = b.textList()->format().indent();
    if (FrameOf(b) != frame || above < level) return nullptr;
    if (above == level) return b.textList();
  }
  return nullptr;
}

// Into the list of its level above it when that has the style, else a list of its own.
void JoinList(const QTextBlock& block, const QTextListFormat& format) {
  QTextList* list = ListAbove(block, format.indent());
  if (list && list->format().style() == format.style())
    list->add(block);
  else
    QTextCursor(block).createList(format);
}

// Out of its list, with the indent it had of its own: Qt would add the list's.
void LeaveList(const QTextBlock& block) {
  const int own = block.blockFormat().indent();
  block.textList()->remove(block);
  QTextBlockFormat f = block.blockFormat();
  f.setIndent(own);
  QTextCursor(block).setBlockFormat(f);
}

// A level deeper or back: into the list of that level above it, whatever its
// style, as a nested list returns to its parent; a new list keeps the style.
void MoveItem(const QTextBlock& block, int steps) {
  QTextListFormat format = block.textList()->format();
  LeaveList(block);
  format.setIndent(format.indent() + steps);
  if (format.indent() < 1) return;
  if (const QTextList* list = ListAbove(block, format.indent())) format = list->format();
  JoinList(block, format);
}

// The margin moves by steps; indent levels the paragraph has (Qt gives one to
// an item that Enter takes out of its list) become margin on the way.
void ShiftMargin(const QTextBlock& block, int steps) {
  QTextBlockFormat f = block.blockFormat();
  const double step = block.document()->indentWidth();
  f.setLeftMargin(std::max(0.0, f.leftMargin() + (f.indent() + steps) * step));
  f.setIndent(0);
  QTextCursor(block).setBlockFormat(f);
}

// An item at the level it had, or at the first; indent levels of its own go,
// the list's level places it.
void MakeItem(const QTextBlock& block, QTextListFormat::Style style) {
  QTextListFormat format;
  format.setStyle(style);
  format.setIndent(1);
  if (const QTextList* list = block.textList()) {
    format.setIndent(list->format().indent());
    LeaveList(block);
  }
  QTextBlockFormat own = block.blockFormat();
  own.setIndent(0);
  QTextCursor(block).setBlockFormat(own);
  JoinList(block, format);
}

// A table of the columns as the reader makes one, to copy its formats from.
std::unique_ptr<QTextDocument> ModelTable(int columns) {
  std::string widths = "1";
  for (int c = 1; c < columns; ++c) widths += ":1";
  return QtfDocument("{{" + widths + " }}");
}

// A stretch of the selection in one character format.
struct Piece {
  int start, end;
  QTextCharFormat format;
};

std::vector<Piece> SelectedPieces(const QTextCursor& cursor) {
  std::vector<Piece> pieces;
  for (const QTextBlock& b : SelectedBlocks(cursor))
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int start = std::max(f.position(), cursor.selectionStart());
      const int end = std::min(f.position() + f.length(), cursor.selectionEnd());
      if (start < end) pieces.push_back({start, end, f.charFormat()});
    }
  return pieces;
}

}  // namespace

void IndentParagraphs(QTextCursor cursor, int steps) {
  cursor.beginEditBlock();
  for (const QTextBlock& b : SelectedBlocks(cursor)) {
    if (b.textList())
      MoveItem(b, steps);
    else
      ShiftMargin(b, steps);
  }
  cursor.endEditBlock();
}

void ToggleList(QTextCursor cursor, QTextListFormat::Style style) {
  const std::vector<QTextBlock> blocks = SelectedBlocks(cursor);
  const QTextList* first = blocks.front().textList();
  const bool off = first && first->format().style() == style;
  cursor.beginEditBlock();
  for (const QTextBlock& b : blocks) {
    if (!off)
      MakeItem(b, style);
    else if (b.textList())
      LeaveList(b);
  }
  cursor.endEditBlock();
}

void InsertTable(QTextCursor& cursor, int rows, int columns) {
  const auto model = ModelTable(columns);
  const QTextTable* made = qobject_cast<QTextTable*>(model->rootFrame()->childFrames().front());
  const QTextTableCellFormat cellFormat = made->cellAt(0, 0).format().toTableCellFormat();
  cursor.beginEditBlock();
  QTextTable* table = cursor.insertTable(rows, columns, made->format());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) table->cellAt(r, c).setFormat(cellFormat);
  QtfDrawGrid(*table);  // each cell the lines of its place
  cursor.endEditBlock();
  cursor = table->cellAt(0, 0).firstCursorPosition();
}

void ClearBackground(QTextEdit& editor) {
  QTextCursor cursor = editor.textCursor();
  if (!cursor.hasSelection()) {
    QTextCharFormat f = editor.currentCharFormat();
    f.clearBackground();
    editor.setCurrentCharFormat(f);
    return;
  }
  // Format by format: a merge can set a background but never take one off.
  std::vector<Piece> pieces = SelectedPieces(cursor);
  cursor.beginEditBlock();
  for (Piece& p : pieces) {
    QTextCursor range(editor.document());
    range.setPosition(p.start);
    range.setPosition(p.end, QTextCursor::KeepAnchor);
    p.format.clearBackground();
    range.setCharFormat(p.format);
  }
  cursor.endEditBlock();
}

}  // namespace norv
