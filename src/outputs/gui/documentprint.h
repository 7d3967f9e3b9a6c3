#pragma once
// Printing a rich-text document: laid out on pages of a size given in dots
// (600 to the inch) and shown in Qt's print preview, from which the person
// prints, to a PDF file when no printer is installed.
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace norv {

class DocumentPrint {
 public:
  // What the preview shows in place of Qt's dialog; tests set it.
  using Preview = std::function<void(const QTextDocument& paged, const QString& title)>;
  static Preview& PreviewHook();

  // A copy of the document laid out on the pages.
  static std::unique_ptr<QTextDocument> Paged(const QTextDocument& document, QSizeF pageDots);
  static void Print(const QTextDocument& document, QSizeF pageDots, QPrinter& printer);
  static void ShowPreview(const QTextDocument& document, QSizeF pageDots, const QString& title,
                          QWidget* parent);
};

}  // namespace norv
