/*
 * Turns plain text into QTF paragraphs in the fixed-pitch face at a given height. Each character
 * that QTF could read as code is escaped so that it prints as itself.
 */
#include "outputs/textprint.h"

#include "core/textutil.h"

namespace norv {

namespace {

// Every printable ASCII character that is not a letter or digit, such as '[' or '&', gets a
// backquote before it.
bool IsAsciiMark(unsigned char c) {
  const bool alphanumeric =
      (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return c > ' ' && c < 0x80 && !alphanumeric;
}

// `lineFeeds` true: the text of a selection, whose line feeds break the
// paragraph and whose other control characters mean nothing.
std::string EscapePrintText(const std::string& text, bool lineFeeds) {
  std::string out;
  for (unsigned char c : text) {
    if (lineFeeds && c == '\n') {
      out += '&';
      continue;
    }
    // In a selection, control characters other than the line feed are dropped, tabs included. In a
    // file line they pass through unchanged.
    if (lineFeeds && c < ' ') continue;
    if (IsAsciiMark(c)) out += '`';
    out += static_cast<char>(c);
  }
  return out;
}

// Opens a paragraph but does not close it: a height of 79 gives "[s0;C+79 ", and the text follows.
std::string Prefix(int height) { return "[s0;C+" + std::to_string(height) + " "; }

}  // namespace

// A fractional height follows the same steps, for example 9.5 gives 2.5 * 10 + 59 = 84.
int PrintTextHeight(double fontHeight) { return static_cast<int>((fontHeight - 7) * 10 + 59); }

std::vector<std::string> PrintFileParagraphs(const std::string& text, int height) {
  std::vector<std::string> paragraphs;
  for (const std::string& line : SplitLines(text))
    paragraphs.push_back(Prefix(height) + EscapePrintText(line, false));
  return paragraphs;
}

std::string PrintSelectionQtf(const std::string& selection, int height) {
  return Prefix(height) + EscapePrintText(selection, true);
}

}  // namespace norv
