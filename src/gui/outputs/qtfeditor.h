#pragma once
// The rich-text editor of QTF documents, shared by the output tab and the
// document windows: it shows the document at the width of its page, reads and
// writes QTF files, previews the print, and hands dropped files to its window
// instead of pasting their names.
#include <QSizeF>
#include <QStringList>
#include <QTextEdit>
#include <string>

#include "core/readerslimit.h"
#include "gui/toolkit/qtfdocument.h"

namespace norv {

// The page on which the QTF outputs are laid out and printed, in dots: the
// output tab and the document windows show a file at the same widths.
inline constexpr QSizeF kQtfOutputPage(4750, 6074);

class QtfEditor : public QTextEdit {
  Q_OBJECT
 public:
  // The page, in dots, on which the document is laid out when printed.
  explicit QtfEditor(QSizeF pageDots, QWidget* parent = nullptr);

  // Reads a QTF file and clears the modified flag; false, with the document
  // left as it was, when the file cannot be read. The reading tells the
  // progress given, which may stop it and leave the document empty.
  [[nodiscard]] bool LoadFile(const std::string& path, const QtfReadProgress& progress = {});
  // Shows the QTF text; one too large for the views leaves the document empty
  // and says so.
  void SetQtf(const std::string& qtf, const QtfReadProgress& progress = {});
  std::string Qtf() const;
  // Writes the document as QTF over the file, with the readers' limit of the
  // tournament it belongs to; false when it fails.
  [[nodiscard]] bool SaveFile(const std::string& path, ReadersLimit readers) const;
  void PrintPreview(const QString& title);
  // The local files a drop or a paste carries.
  static QStringList LocalFiles(const QMimeData* data);

 signals:
  void filesDropped(const QStringList& paths);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void DropCellAlignment(QTextCharFormat format);
  // Tab and Shift+Tab in a table: the next or the previous cell, as the rich-text
  // editors do; Tab in the last cell adds a row. False outside a table.
  bool MoveToCell(bool forward);
  QSizeF pageDots_;
};

}  // namespace norv
