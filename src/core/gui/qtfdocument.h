#pragma once
// Reader of QTF, the rich-text markup of the program's messages and documents,
// into a QTextDocument: paragraphs and their alignment, margins and spacing;
// bold, italic, underline, strikeout, super- and subscript; sizes, faces and
// colours; escapes, hard spaces, tabs and Unicode characters. Codes it does not
// know are skipped, never an error; a missing ']' is tolerated.
#include <QColor>
#include <QTextDocument>
#include <memory>
#include <string>

namespace norv {

// Replaces the document's content by the QTF text.
void QtfToDocument(const std::string& qtf, QTextDocument& document);
std::unique_ptr<QTextDocument> QtfDocument(const std::string& qtf);
// QTF as HTML, for labels and other widgets that take rich text.
QString QtfToHtml(const std::string& qtf);
// A QTF colour code: a digit, "(r.g.b)", "(n)", or a colour letter. Reads from
// qtf[pos] on and moves pos past the code; an invalid colour for "N" or an
// unknown code.
QColor ReadQtfColor(const std::string& qtf, size_t& pos);

}  // namespace norv
