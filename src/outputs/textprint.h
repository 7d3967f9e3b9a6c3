#pragma once
// The print of a text from the output tab: every line of a file, or the
// selected text, as QTF paragraphs in the fixed-pitch face at the height chosen
// in the tab's font-height field.
#include <string>
#include <vector>

namespace norv {

// The font-height value the tab starts with.
constexpr double kDefaultPrintFontHeight = 9;

// The text height in dots for the font-height value h: (h - 7) * 10 + 59,
// truncated (7 gives 59, 9 gives 79, 70 gives 689).
int PrintTextHeight(double fontHeight);
// One paragraph per line of the file's text (CR LF or LF), each
// "[s0;C+<height> " + the line with every ASCII mark behind a backquote;
// blanks and tabs stay as they are.
std::vector<std::string> PrintFileParagraphs(const std::string& text, int height);
// The selection as one such paragraph, where each line feed becomes "&" and
// every other control character is dropped.
std::string PrintSelectionQtf(const std::string& selection, int height);

}  // namespace norv
