#include "core/format.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace norv {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the sequence starting with c (1 for stray bytes).
size_t SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

void AppendFormatted(std::string& out, const char* spec, ...) {
  va_list ap;
  va_start(ap, spec);
  char buf[512];
  va_list copy;
  va_copy(copy, ap);
  int n = std::vsnprintf(buf, sizeof buf, spec, copy);
  va_end(copy);
  if (n >= 0 && static_cast<size_t>(n) < sizeof buf) {
    out.append(buf, static_cast<size_t>(n));
  } else if (n >= 0) {
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), spec, ap);
    big.resize(static_cast<size_t>(n));
    out += big;
  }
  va_end(ap);
}
}  // namespace

size_t Utf8Length(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string Utf8Left(const std::string& text, size_t count) {
  size_t i = 0, chars = 0;
  while (i < text.size() && chars < count) {
    size_t len = SequenceLength(static_cast<unsigned char>(text[i]));
    if (i + len > text.size()) len = text.size() - i;
    i += len;
    ++chars;
  }
  return text.substr(0, i);
}

bool IsValidUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len = SequenceLength(c);
    if (c >= 0x80 && len == 1) return false;
    if (c == 0xC0 || c == 0xC1 || c > 0xF4) return false;
    if (i + len > text.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
    i += len;
  }
  return true;
}

std::string Latin1ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string StrFormat(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string out = VStrFormat(fmt, ap);
  va_end(ap);
  return out;
}

std::string VStrFormat(const char* fmt, va_list ap) {
  std::string out;
  const char* p = fmt;
  while (*p) {
    if (*p != '%') {
      const char* q = std::strchr(p, '%');
      size_t n = q ? static_cast<size_t>(q - p) : std::strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    // Collect one conversion: flags, width, precision, length, type.
    const char* start = p++;
    bool left = false;
    while (*p && std::strchr("-+ #0", *p)) {
      if (*p == '-') left = true;
      ++p;
    }
    int width = -1, precision = -1;
    if (*p == '*') {
      width = va_arg(ap, int);
      if (width < 0) {
        left = true;
        width = -width;
      }
      ++p;
    } else if (*p >= '0' && *p <= '9') {
      width = 0;
      while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    }
    if (*p == '.') {
      ++p;
      precision = 0;
      if (*p == '*') {
        precision = va_arg(ap, int);
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
      }
    }
    std::string length;
    while (*p && std::strchr("hlLqjzt", *p)) length += *p++;
    const char type = *p ? *p++ : '\0';
    // The conversion without '*' so it can be handed to snprintf.
    std::string spec = "%";
    for (const char* f = start + 1; *f && std::strchr("-+ #0", *f); ++f) spec += *f;
    if (width >= 0) spec += std::to_string(width);
    if (precision >= 0) spec += "." + std::to_string(precision);
    spec += length;
    spec += type;
    switch (type) {
      case 's': {
        const char* s = va_arg(ap, const char*);
        std::string text = s ? s : "(null)";
        if (precision >= 0) text = Utf8Left(text, static_cast<size_t>(precision));
        size_t chars = Utf8Length(text);
        size_t pad = (width > 0 && chars < static_cast<size_t>(width)) ? width - chars : 0;
        if (!left) out.append(pad, ' ');
        out += text;
        if (left) out.append(pad, ' ');
        break;
      }
      case 'd':
      case 'i':
      case 'c':
        if (length == "l")
          AppendFormatted(out, spec.c_str(), va_arg(ap, long));
        else if (length == "ll" || length == "j" || length == "q")
          AppendFormatted(out, spec.c_str(), va_arg(ap, long long));
        else if (length == "z" || length == "t")
          AppendFormatted(out, spec.c_str(), va_arg(ap, long));
        else
          AppendFormatted(out, spec.c_str(), va_arg(ap, int));
        break;
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        if (length == "l")
          AppendFormatted(out, spec.c_str(), va_arg(ap, unsigned long));
        else if (length == "ll" || length == "j" || length == "q")
          AppendFormatted(out, spec.c_str(), va_arg(ap, unsigned long long));
        else if (length == "z" || length == "t")
          AppendFormatted(out, spec.c_str(), va_arg(ap, size_t));
        else
          AppendFormatted(out, spec.c_str(), va_arg(ap, unsigned));
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (length == "L")
          AppendFormatted(out, spec.c_str(), va_arg(ap, long double));
        else
          AppendFormatted(out, spec.c_str(), va_arg(ap, double));
        break;
      case 'p':
        AppendFormatted(out, spec.c_str(), va_arg(ap, void*));
        break;
      default:
        out.append(start, static_cast<size_t>(p - start));
        break;
    }
  }
  return out;
}

std::string PlainNumber(double value) { return StrFormat("%.10g", value); }

}  // namespace norv
