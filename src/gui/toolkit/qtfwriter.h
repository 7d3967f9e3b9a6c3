#pragma once
// Writer of a QTextDocument as QTF, the counterpart of the reader in
// qtfdocument.h: a document read from QTF, edited or not, is written so that it
// reads back to the same document (paragraphs and their formats, character
// formats, tables with their widths, borders, margins, spans and header rows,
// page breaks, PNG pictures, list items).
#include <QTextDocument>
#include <string>

namespace norv {

// The whole document in UTF-8, with the header of the default style.
std::string DocumentToQtf(const QTextDocument& document);

}  // namespace norv
