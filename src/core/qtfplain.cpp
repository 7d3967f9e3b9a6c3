/*
 * Walks the QTF text byte by byte with two states, literal and inCodes, dropping codes and control
 * bytes and keeping the text.
 */
#include "core/qtfplain.h"

namespace norv {

std::string QtfPlainText(const std::string& qtf, const std::string& lineBreak) {
  std::string out;
  bool inCodes = false;  // between '[' and the space that ends its codes
  bool literal = false;  // between two bytes of value 1
  for (size_t i = 0; i < qtf.size(); ++i) {
    const char c = qtf[i];
    // A zero byte ends the text, even when the string goes on past it.
    if (c == '\0') break;
    if (c == '\x01') {
      literal = !literal;
      continue;
    }
    if (literal) {
      out += c;
      continue;
    }
    if (inCodes) {
      if (c == ' ')
        inCodes = false;
      else if (c == ']')
        inCodes = false;  // "[codes]" without text
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x20) continue;
    switch (c) {
      case '`':
        // For example "`[" gives "[". A '`' at the very end gives nothing.
        if (i + 1 < qtf.size()) out += qtf[++i];
        break;
      case '[':
        inCodes = true;
        break;
      case ']':
        break;
      case '&':
        out += lineBreak;
        break;
      case '_':
        out += ' ';
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace norv
