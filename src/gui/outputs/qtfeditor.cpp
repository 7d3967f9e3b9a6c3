#include "gui/outputs/qtfeditor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextTable>
#include <QUrl>

#include "core/atomicfile.h"
#include "core/paths.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "gui/outputs/documentprint.h"
#include "gui/toolkit/qtfdocument.h"
#include "gui/toolkit/qtfwriter.h"

namespace norv {

namespace {
// Text without codes of its own: a sans-serif face of 10 points. Named, not
// hinted: every text of the document inherits a kind of face, and where a
// named face is not installed a sans-serif kind would replace the Times-like
// face found for "Times New Roman" by a wide sans-serif one, whose figures no
// longer fit the narrow columns of the lists.
QFont DocumentFont() {
  QFont font;
  font.setFamilies(QtfFaceFamilies(QString::fromLatin1(kQtfSansFace[0])));
  font.setPointSizeF(10);
  return font;
}
// The cell that starts at (row, column) after or before the given cell, read
// row by row; cells merged into another are passed over. Null past the end.
QTextTableCell NeighbourCell(const QTextTable& table, const QTextTableCell& cell, bool forward) {
  const int columns = table.columns();
  int index = cell.row() * columns + cell.column();
  const int end = table.rows() * columns;
  for (index += forward ? cell.columnSpan() : -1; index >= 0 && index < end;
       index += forward ? 1 : -1) {
    const QTextTableCell next = table.cellAt(index / columns, index % columns);
    if (next.row() * columns + next.column() == index) return next;
  }
  return {};
}

}  // namespace

QStringList QtfEditor::LocalFiles(const QMimeData* data) {
  QStringList paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

QtfEditor::QtfEditor(QSizeF pageDots, QWidget* parent) : QTextEdit(parent), pageDots_(pageDots) {
  setFont(DocumentFont());
  document()->setDefaultFont(DocumentFont());
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  // A scroll bar that came with a long document would narrow the view and have
  // the whole document laid out again; shown always, it never changes the width.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setLineWrapColumnOrWidth(static_cast<int>(QtfDotsToPixels(static_cast<int>(pageDots.width()))));
  connect(this, &QTextEdit::currentCharFormatChanged, this, &QtfEditor::DropCellAlignment);
}

// Typed in an empty table cell, text would take the cell's vertical alignment,
// which moves no letter and which QTF has no code for.
void QtfEditor::DropCellAlignment(QTextCharFormat format) {
  const auto a = format.verticalAlignment();
  if (a == QTextCharFormat::AlignNormal || a == QTextCharFormat::AlignSuperScript ||
      a == QTextCharFormat::AlignSubScript)
    return;
  format.clearProperty(QTextFormat::TextVerticalAlignment);
  setCurrentCharFormat(format);
}

bool QtfEditor::LoadFile(const std::string& path, const QtfReadProgress& progress) {
  std::string qtf;
  if (FolderExists(path) || !ReadWholeFile(path, qtf, FileKind::Document).done) return false;
  SetQtf(qtf, progress);
  return true;
}

void QtfEditor::SetQtf(const std::string& qtf, const QtfReadProgress& progress) {
  // The view holds no cursor while the text goes in, as Qt's own setters do: a
  // cursor would go along with the text to its end, and putting it back at the
  // start would have the document laid out whole before its first screen
  // shows. A document is shown from its top.
  setTextCursor(QTextCursor());
  if (QtfToDocument(qtf, *document(), progress) == QtfRead::TooLarge)
    Dialogs().Exclamation(Tr(kQtfTooLargeText));
  setTextCursor(QTextCursor(document()));
  document()->setModified(false);
}

std::string QtfEditor::Qtf() const { return DocumentToQtf(*document()); }

bool QtfEditor::SaveFile(const std::string& path, ReadersLimit readers) const {
  return WriteFileAtomic(path, Qtf(), Durability::Data, readers).done;
}

void QtfEditor::PrintPreview(const QString& title) {
  DocumentPrint::ShowPreview(*document(), pageDots_, title, this);
}

void QtfEditor::keyPressEvent(QKeyEvent* event) {
  const bool plain = !(event->modifiers() & ~Qt::ShiftModifier);
  const bool tab = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
  const bool backTab = event->key() == Qt::Key_Backtab ||
                       (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
  if (plain && (tab || backTab) && !isReadOnly() && MoveToCell(tab)) return;
  QTextEdit::keyPressEvent(event);
}

bool QtfEditor::MoveToCell(bool forward) {
  QTextCursor cursor = textCursor();
  QTextTable* table = cursor.currentTable();
  if (!table) return false;
  QTextTableCell next = NeighbourCell(*table, table->cellAt(cursor), forward);
  // A long table is read in pieces (QtfTableContinued): the next piece's first
  // cell, the piece before's last.
  if (QTextTable* piece = forward ? QtfTableContinuation(*table) : QtfTableContinued(*table);
      !next.isValid() && piece) {
    table = piece;
    next = forward ? piece->cellAt(0, 0) : piece->cellAt(piece->rows() - 1, piece->columns() - 1);
  }
  if (!next.isValid() && !forward) return true;  // the first cell stays
  if (!next.isValid()) {
    cursor.beginEditBlock();  // one step to undo
    table->appendRows(1);
    QtfDrawGrid(*table, table->rows() - 1);  // a row like the one above, and the grid's lines
    cursor.endEditBlock();
    next = table->cellAt(table->rows() - 1, 0);
  }
  // The cell's text selected, ready to be typed over.
  cursor = next.firstCursorPosition();
  cursor.setPosition(next.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  return true;
}

bool QtfEditor::canInsertFromMimeData(const QMimeData* source) const {
  return !LocalFiles(source).isEmpty() || QTextEdit::canInsertFromMimeData(source);
}

void QtfEditor::insertFromMimeData(const QMimeData* source) {
  const QStringList files = LocalFiles(source);
  if (files.isEmpty()) {
    QTextEdit::insertFromMimeData(source);
    return;
  }
  emit filesDropped(files);
}

}  // namespace norv
