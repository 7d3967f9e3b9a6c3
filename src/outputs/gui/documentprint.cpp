/*
 * Lays a document out on pages of a given size, then prints it or shows it in a print preview.
 * Paged lays out a clone, so the caller's document keeps its own layout; page sizes come in QTF
 * dots and are turned into pixels. ShowPreview gives the paged document to PreviewHook when one is
 * set, and otherwise opens a modal preview dialog.
 */
#include "outputs/gui/documentprint.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/gui/qtfdocument.h"

namespace norv {

DocumentPrint::Preview& DocumentPrint::PreviewHook() {
  // One hook for the whole program, made on first use and empty until something assigns it.
  static Preview hook;
  return hook;
}

std::unique_ptr<QTextDocument> DocumentPrint::Paged(const QTextDocument& document,
                                                    QSizeF pageDots) {
  std::unique_ptr<QTextDocument> paged(document.clone());
  LayOutOnPages(*paged, QSizeF(QtfDotsToPixels(static_cast<int>(pageDots.width())),
                               QtfDotsToPixels(static_cast<int>(pageDots.height()))));
  return paged;
}

void DocumentPrint::Print(const QTextDocument& document, QSizeF pageDots, QPrinter& printer) {
  Paged(document, pageDots)->print(&printer);
}

void DocumentPrint::ShowPreview(const QTextDocument& document, QSizeF pageDots,
                                const QString& title, QWidget* parent) {
  // Declared before the dialog, so it outlives it: the paint lambda holds it by reference.
  const std::unique_ptr<QTextDocument> paged = Paged(document, pageDots);
  if (PreviewHook()) {
    PreviewHook()(*paged, title);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  // Without a printer the preview's print button writes a PDF file.
  if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(title);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paged](QPrinter* p) { paged->print(p); });
  // Blocks until the dialog closes, so the printer and the paged document stay alive for every
  // repaint.
  preview.exec();
}

}  // namespace norv
