/*
 * Paged converts a page size in dots to pixels and cuts the document into QtfPages. Print paints
 * the requested range of those pages onto a QPrinter: it scales each page, repeats pages when the
 * printer makes no copies itself, and stops on Cancel. ShowPreview builds the pages, then either
 * hands them to the test hook or runs QPrintPreviewDialog, whose paint requests call Print. The
 * hook is a function-local static, created on first use.
 */
#include "gui/outputs/documentprint.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "gui/outputs/waitprogress.h"
#include "gui/toolkit/qtfdocument.h"

namespace norv {

namespace {

// The pages to paint, from 0: the printer's range, or all.
std::pair<int, int> PageRange(const QPrinter& printer, int count) {
  // A fromPage of 0 means no range was chosen: for 5 pages the result is {0, 4}. A range of 2 to 9
  // on 5 pages gives {1, 4}.
  if (printer.fromPage() <= 0) return {0, count - 1};
  return {printer.fromPage() - 1, std::min(printer.toPage(), count) - 1};
}

}  // namespace

DocumentPrint::Preview& DocumentPrint::PreviewHook() {
  static Preview hook;
  return hook;
}

std::unique_ptr<QtfPages> DocumentPrint::Paged(const QTextDocument& document, QSizeF pageDots) {
  return std::make_unique<QtfPages>(document,
                                    QSizeF(QtfDotsToPixels(static_cast<int>(pageDots.width())),
                                           QtfDotsToPixels(static_cast<int>(pageDots.height()))));
}

bool DocumentPrint::Print(const QtfPages& pages, QPrinter& printer, const QString& title,
                          QWidget* parent) {
  const auto [first, last] = PageRange(printer, pages.Count());
  QPainter painter(&printer);
  // When the painter cannot start, the function still returns true; only a cancel returns false.
  if (!painter.isActive()) return true;
  // Maps the pages' pixel size onto the printer's page size.
  painter.scale(printer.width() / pages.PageSize().width(),
                printer.height() / pages.PageSize().height());
  // The progress counts the pages in the range; for pages {1, 4} that is 4.
  WaitProgress progress(title, last + 1 - first, parent);
  // Printers that make no copies of their own get each page as often as asked.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  for (int page = first; page <= last; ++page) {
    // The progress is given the page's offset within the range; false means the person cancelled.
    if (!progress.Reached(page - first)) {
      printer.abort();
      return false;
    }
    for (int copy = 0; copy < copies; ++copy) {
      // A new page comes before every page except the first one painted, so the output has no
      // blank first sheet. With pages 0 to 1 and two copies: 0, new, 0, new, 1, new, 1.
      if (page > first || copy > 0) printer.newPage();
      pages.Paint(painter, page);
    }
  }
  return true;
}

bool DocumentPrint::Print(const QTextDocument& document, QSizeF pageDots, QPrinter& printer) {
  return Print(*Paged(document, pageDots), printer);
}

void DocumentPrint::ShowPreview(const QTextDocument& document, QSizeF pageDots,
                                const QString& title, QWidget* parent) {
  // The pages live until exec returns, which the lambda's reference relies on.
  const std::unique_ptr<QtfPages> pages = Paged(document, pageDots);
  if (PreviewHook()) {
    PreviewHook()(*pages, title);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  // Without a printer the preview's print button writes a PDF file.
  if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(title);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&pages, &title, &preview](QPrinter* p) { Print(*pages, *p, title, &preview); });
  preview.exec();
}

}  // namespace norv
