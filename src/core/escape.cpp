/*
 * Per-format escapers for outside text. Each walks the bytes once and passes a byte through,
 * replaces it with the format's escape, blanks it, or drops it.
 */
#include "core/escape.h"

#include <cstdio>
#include <cstring>

namespace norv {

std::string EscapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string EscapeJsString(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\'':
        out += "\\'";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '<':
        out += "\\x3C";
        break;  // no "</script>" inside a string
      default:
        // Other control bytes become a backslash-x and two hex digits, e.g. byte 0x09 is written
        // \x09.
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string EscapeQtf(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // Bytes 0x80 and up pass unchanged, so UTF-8 letters stay whole. The strchr call is guarded
    // against 0 because it would match the string's terminator.
    const bool plain = c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == ' ' ||
                       (c != 0 && std::strchr(".,;!?%()/<>#", c) != nullptr);
    if (plain) {
      out += static_cast<char>(c);
    } else if (c >= 0x20) {  // control bytes mean nothing in QTF
      out += '`';
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string EscapePgnTag(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\r' || c == '\n') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::string EscapeXml(const std::string& text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Tab, LF and CR become numeric references such as &#10;, so an attribute keeps them. Other
    // bytes below 0x20 are dropped, and the rest go through EscapeHtml one at a time.
    if (c == '\t' || c == '\n' || c == '\r')
      out += "&#" + std::to_string(u) + ";";
    else if (u >= 0x20)
      out += EscapeHtml(std::string(1, c));
  }
  return out;
}

namespace {
// The field separator of a file format (none: '\n') and the line ends become blanks.
std::string BlankOutSeparators(const std::string& text, char separator) {
  std::string out = text;
  for (char& c : out)
    if (c == separator || c == '\r' || c == '\n') c = ' ';
  return out;
}
}  // namespace

std::string CleanField(const std::string& text) { return BlankOutSeparators(text, ';'); }

std::string CleanLine(const std::string& text) { return BlankOutSeparators(text, '\n'); }

std::string EcfField(const std::string& text) { return BlankOutSeparators(text, '#'); }

std::string CleanTabField(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace norv
