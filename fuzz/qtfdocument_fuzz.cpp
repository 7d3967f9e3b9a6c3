// Fuzzes the QTF reader as the output tab, the document windows and the message
// boxes use it: any bytes read into a document that lays out on the pages of a
// print and writes back as QTF, without a crash, a sanitizer report or a layout
// without end (libFuzzer's time-out); and what the writer makes reads back into a
// document that writes the same again.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui/toolkit/qtfdocument.h"
#include "gui/toolkit/qtfpages.h"
#include "gui/toolkit/qtfwriter.h"

using namespace norv;

namespace {
// The output tab's page, 4750 x 6074 dots.
const QSizeF kPage(QtfDotsToPixels(4750), QtfDotsToPixels(6074));
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The layout needs the fonts of a GUI application; no display is used.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int count = *argc;
  static QGuiApplication application(count, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string qtf(reinterpret_cast<const char*>(data), size);
  const auto document = QtfDocument(qtf);
  const QtfPages pages(*document, kPage);
  if (pages.Count() < 1 || pages.Document().size().height() <= 0) std::abort();
  const std::string written = DocumentToQtf(*document);
  if (DocumentToQtf(*QtfDocument(written)) != written) std::abort();  // our own output changed
  return 0;
}
