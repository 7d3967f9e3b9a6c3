#pragma once
// Printing a rich-text document: cut into pages of a size given in dots (600 to
// the inch) and shown in Qt's print preview, from which the person prints, to a
// PDF file when no printer is installed. A print or preview whose pages take
// more than a second to paint shows their progress, with Cancel (WaitProgress).
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <functional>
#include <memory>

#include "gui/toolkit/qtfpages.h"

class QPrinter;
class QWidget;

namespace norv {

class DocumentPrint {
 public:
  // What the preview shows in place of Qt's dialog; tests set it.
  using Preview = std::function<void(const QtfPages& pages, const QString& title)>;
  static Preview& PreviewHook();

  // The document cut into pages; a document laid out at the page's width (a
  // view's) is not laid out again.
  static std::unique_ptr<QtfPages> Paged(const QTextDocument& document, QSizeF pageDots);
  // Paints the pages the printer asks for, each page scaled to the printer's.
  // False when the person cancelled.
  static bool Print(const QtfPages& pages, QPrinter& printer, const QString& title = QString(),
                    QWidget* parent = nullptr);
  static bool Print(const QTextDocument& document, QSizeF pageDots, QPrinter& printer);
  static void ShowPreview(const QTextDocument& document, QSizeF pageDots, const QString& title,
                          QWidget* parent);
};

}  // namespace norv
