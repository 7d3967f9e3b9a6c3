#include "outputs/gui/qtfeditor.h"

#include <QMimeData>
#include <QUrl>

#include "core/atomicfile.h"
#include "core/gui/qtfdocument.h"
#include "core/gui/qtfwriter.h"
#include "core/paths.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "outputs/gui/documentprint.h"

namespace norv {

namespace {
// Text without codes of its own: a sans-serif face of 10 points.
QFont DocumentFont() {
  QFont font(QString::fromLatin1(kQtfSansFace[0]));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(10);
  return font;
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

bool QtfEditor::LoadFile(const std::string& path) {
  std::string qtf;
  if (FolderExists(path) || !ReadWholeFile(path, qtf, FileKind::Document)) return false;
  SetQtf(qtf);
  return true;
}

void QtfEditor::SetQtf(const std::string& qtf) {
  if (!QtfToDocument(qtf, *document())) Dialogs().Exclamation(Tr(kQtfTooLargeText));
  // The view's cursor went along with the text put in: a document is shown from its top.
  moveCursor(QTextCursor::Start);
  document()->setModified(false);
}

std::string QtfEditor::Qtf() const { return DocumentToQtf(*document()); }

bool QtfEditor::SaveFile(const std::string& path, std::string* error) const {
  return WriteFileAtomic(path, Qtf(), error);
}

void QtfEditor::PrintPreview(const QString& title) {
  DocumentPrint::ShowPreview(*document(), pageDots_, title, this);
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
