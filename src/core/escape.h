#pragma once
// One escaping helper per format that outside text is written into.
#include <string>

namespace norv {

std::string EscapeHtml(const std::string& text);
// Inside a single- or double-quoted JavaScript string.
std::string EscapeJsString(const std::string& text);
// QTF: every ASCII character that is not always plain text gets a backquote;
// control bytes are dropped.
std::string EscapeQtf(const std::string& text);
// Inside a PGN tag value: backslash and double quote escaped, line ends dropped.
std::string EscapePgnTag(const std::string& text);
// Element text or a quoted attribute value of an XML file: markup characters as
// entities, tab and line ends as character references, other control bytes dropped.
std::string EscapeXml(const std::string& text);
// A field of the program's own ';'-separated files: ';', CR and LF become blanks.
std::string CleanField(const std::string& text);
// A text that is a whole line of a file: CR and LF become blanks.
std::string CleanLine(const std::string& text);
// A field of an ECF results file, whose fields and lines '#' ends: '#', CR and LF become blanks.
std::string EcfField(const std::string& text);
// A value of a tab-separated file: tab, CR and LF become blanks.
std::string CleanTabField(const std::string& text);

}  // namespace norv
