#include "core/format.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace norv {

namespace {
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the sequence starting with c (1 for stray bytes).
size_t SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

// The bytes of the first `count` characters of a text.
size_t Utf8PrefixBytes(std::string_view text, size_t count) {
  size_t i = 0, chars = 0;
  while (i < text.size() && chars < count) {
    size_t len = SequenceLength(static_cast<unsigned char>(text[i]));
    if (i + len > text.size()) len = text.size() - i;
    i += len;
    ++chars;
  }
  return i;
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

// One conversion of a layout: its flags, width, precision, length and type.
struct Conversion {
  char flags[6] = {};
  bool left = false;
  bool zero = false;
  bool otherFlags = false;  // '+', ' ' or '#'
  int width = -1;
  int precision = -1;
  char length[3] = {};
  char type = '\0';
};

bool IsLength(const Conversion& c, const char* length) {
  return c.length[0] == length[0] && (length[0] == '\0' || c.length[1] == length[1]);
}

bool IsFlag(char ch) { return ch == '-' || ch == '0' || ch == '+' || ch == ' ' || ch == '#'; }
bool IsLengthLetter(char ch) {
  return ch == 'h' || ch == 'l' || ch == 'L' || ch == 'q' || ch == 'j' || ch == 'z' || ch == 't';
}

int StarOrNumber(const char*& p, va_list* ap) {
  if (*p == '*') {
    ++p;
    return va_arg(*ap, int);
  }
  int value = 0;
  while (*p >= '0' && *p <= '9') value = value * 10 + (*p++ - '0');
  return value;
}

// Reads the conversion that starts at p (its '%'), and the values of its '*'
// from ap; p is left after it. A negative width from '*' pads on the right, a
// negative precision counts as none, as in printf.
Conversion ParseConversion(const char*& p, va_list* ap) {
  Conversion c;
  size_t f = 0;
  for (++p; IsFlag(*p); ++p) {
    if (f + 1 < sizeof c.flags) c.flags[f++] = *p;
    c.left |= *p == '-';
    c.zero |= *p == '0';
    c.otherFlags |= *p != '-' && *p != '0';
  }
  const bool star = *p == '*';
  if (star || (*p >= '0' && *p <= '9')) c.width = StarOrNumber(p, ap);
  if (star && c.width < 0) {
    c.left = true;
    c.width = -c.width;
    c.flags[f] = '-';
  }
  if (*p == '.') c.precision = std::max(StarOrNumber(++p, ap), -1);
  for (size_t k = 0; IsLengthLetter(*p); ++p)
    if (k + 1 < sizeof c.length) c.length[k++] = *p;
  c.type = *p ? *p++ : '\0';
  return c;
}

// The conversion without '*', as snprintf takes it.
std::string SpecOf(const Conversion& c) {
  std::string spec = std::string("%") + c.flags;
  if (c.width > 0) spec += std::to_string(c.width);
  if (c.precision >= 0) spec += "." + std::to_string(c.precision);
  return spec + c.length + c.type;
}

template <class Value>
void AppendBySnprintf(std::string& out, const Conversion& c, Value value) {
  AppendFormatted(out, SpecOf(c).c_str(), value);
}

// Blanks before or after a text of `chars` characters, up to the width; a
// short field is put together first and appended at once.
void AppendPadded(std::string& out, std::string_view text, size_t chars, const Conversion& c) {
  const size_t pad = c.width > 0 && chars < static_cast<size_t>(c.width) ? c.width - chars : 0;
  char field[128];
  if (pad == 0 || pad + text.size() > sizeof field) {
    if (!c.left) out.append(pad, ' ');
    out.append(text.data(), text.size());
    if (c.left) out.append(pad, ' ');
    return;
  }
  char* blanks = c.left ? field + text.size() : field;
  std::memset(blanks, ' ', pad);
  std::memcpy(c.left ? field : field + pad, text.data(), text.size());
  out.append(field, pad + text.size());
}

void AppendText(std::string& out, const char* s, const Conversion& c) {
  std::string_view text = s ? s : "(null)";
  if (c.precision >= 0) text = text.substr(0, Utf8PrefixBytes(text, c.precision));
  AppendPadded(out, text, Utf8Length(text), c);
}

// A whole number in decimal as printf writes it; false for what it leaves to
// snprintf (a precision, the flags '+', ' ' and '#', zeros after a sign).
template <class Number>
bool AppendWhole(std::string& out, Number value, const Conversion& c) {
  bool negative = false;
  if constexpr (std::is_signed_v<Number>) negative = value < 0;
  if (c.otherFlags || c.precision >= 0 || (c.zero && (c.left || negative))) return false;
  char digits[24];
  const auto n =
      static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  if (c.zero && c.width > 0 && n < static_cast<size_t>(c.width)) out.append(c.width - n, '0');
  if (c.zero)
    out.append(digits, n);
  else
    AppendPadded(out, std::string_view(digits, n), n, c);
  return true;
}

// The digits of "%.<precision>f" for a number below 10^12 with at most six
// decimals, as printf rounds them (the exact binary value to the nearest, a tie
// to the even one), in whole numbers of 128 bits; 0 for any other number, and
// the length of the text otherwise.
size_t ExactFixedDigits(double value, int precision, char* out) {
  static constexpr uint64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (!(std::fabs(value) < 1e12) || precision > 6) return 0;
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
  if (exponent != 0) mantissa |= uint64_t{1} << 52;
  // value = mantissa / 2^shift; below 2^40, so the shift is at least 13.
  const int shift = exponent == 0 ? 1074 : 1075 - exponent;
  assert(shift >= 13);
  using Wide = unsigned __int128;
  const Wide scaled = static_cast<Wide>(mantissa) * kPowers[precision];
  uint64_t units = 0;  // value * 10^precision, rounded
  if (shift < 128) {
    units = static_cast<uint64_t>(scaled >> shift);
    const Wide rest = scaled - (static_cast<Wide>(units) << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (units & 1) != 0)) ++units;
  }
  char digits[24];
  auto n = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
  const size_t width = std::max(n, static_cast<size_t>(precision) + 1);
  char* p = out;
  if (std::signbit(value)) *p++ = '-';
  p = std::fill_n(p, width - n, '0');
  p = std::copy_n(digits, n, p);
  if (precision > 0) {
    std::copy_backward(p - precision, p, p + 1);
    p[-precision] = '.';
    ++p;
  }
  return static_cast<size_t>(p - out);
}

// "%f" of a finite number as printf writes it; to_chars gives printf's digits
// where the quick way does not serve.
bool AppendFixed(std::string& out, double value, const Conversion& c) {
  const int precision = c.precision < 0 ? 6 : c.precision;
  if (c.otherFlags || c.zero || !std::isfinite(value) || precision > 20) return false;
  char digits[340];
  size_t n = ExactFixedDigits(value, precision, digits);
  if (n == 0) {
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
    if (result.ec != std::errc()) return false;
    n = static_cast<size_t>(result.ptr - digits);
  }
  AppendPadded(out, std::string_view(digits, n), n, c);
  return true;
}

template <class Number>
void AppendNumber(std::string& out, Number value, const Conversion& c) {
  const bool decimal = c.type == 'd' || c.type == 'i' || c.type == 'u';
  if (!decimal || !AppendWhole(out, value, c)) AppendBySnprintf(out, c, value);
}

void AppendSigned(std::string& out, const Conversion& c, va_list* ap) {
  if (IsLength(c, "l") || IsLength(c, "z") || IsLength(c, "t"))
    AppendNumber(out, va_arg(*ap, long), c);
  else if (IsLength(c, "ll") || IsLength(c, "j") || IsLength(c, "q"))
    AppendNumber(out, va_arg(*ap, long long), c);
  else if (c.type == 'c' || c.length[0] == 'h')
    AppendBySnprintf(out, c, va_arg(*ap, int));  // a character, a short
  else
    AppendNumber(out, va_arg(*ap, int), c);
}

void AppendUnsigned(std::string& out, const Conversion& c, va_list* ap) {
  if (IsLength(c, "l") || IsLength(c, "z") || IsLength(c, "t"))
    AppendNumber(out, va_arg(*ap, unsigned long), c);
  else if (IsLength(c, "ll") || IsLength(c, "j") || IsLength(c, "q"))
    AppendNumber(out, va_arg(*ap, unsigned long long), c);
  else if (c.length[0] == 'h')
    AppendBySnprintf(out, c, va_arg(*ap, unsigned));
  else
    AppendNumber(out, va_arg(*ap, unsigned), c);
}

void AppendReal(std::string& out, const Conversion& c, va_list* ap) {
  if (IsLength(c, "L")) {
    AppendBySnprintf(out, c, va_arg(*ap, long double));
    return;
  }
  const double value = va_arg(*ap, double);
  const bool fixed = c.type == 'f' || c.type == 'F';
  if (!fixed || !AppendFixed(out, value, c)) AppendBySnprintf(out, c, value);
}

// The conversion that ran from `start` to `end`, its value taken from ap; an
// unknown type is copied as it stands.
void AppendConversion(std::string& out, const Conversion& c, const char* start, const char* end,
                      va_list* ap) {
  switch (c.type) {
    case 's':
      AppendText(out, va_arg(*ap, const char*), c);
      return;
    case 'd':
    case 'i':
    case 'c':
      AppendSigned(out, c, ap);
      return;
    case 'u':
    case 'x':
    case 'X':
    case 'o':
      AppendUnsigned(out, c, ap);
      return;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      AppendReal(out, c, ap);
      return;
    case 'p':
      AppendBySnprintf(out, c, va_arg(*ap, void*));
      return;
    default:
      out.append(start, static_cast<size_t>(end - start));
  }
}
}  // namespace

size_t Utf8Length(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string Utf8Left(const std::string& text, size_t count) {
  return text.substr(0, Utf8PrefixBytes(text, count));
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    // Eight ASCII bytes at a time: a rating list of hundreds of megabytes is
    // mostly ASCII.
    uint64_t word = 0;
    if (i + 8 <= text.size() && (std::memcpy(&word, text.data() + i, 8), (word & kHighBits) == 0)) {
      i += 8;
      continue;
    }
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

namespace {
// Text runs are copied whole; each conversion takes the quick way where it can
// and snprintf's otherwise.
void AppendVFormat(std::string& out, const char* fmt, va_list ap) {
  va_list args;
  va_copy(args, ap);
  for (const char* p = fmt; *p;) {
    const char* q = p;
    while (*q && *q != '%') ++q;
    out.append(p, static_cast<size_t>(q - p));
    p = q;
    if (!*p) break;
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    const char* start = p;
    const Conversion c = ParseConversion(p, &args);
    AppendConversion(out, c, start, p, &args);
  }
  va_end(args);
}
}  // namespace

std::string VStrFormat(const char* fmt, va_list ap) {
  std::string out;
  // Room for a line of a report at once, rather than growing it piece by piece.
  const size_t layout = std::strlen(fmt);
  if (layout > 8) out.reserve(2 * layout + 16);
  AppendVFormat(out, fmt, ap);
  return out;
}

void AppendFormat(std::string& out, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  AppendVFormat(out, fmt, ap);
  va_end(ap);
}

std::string PlainNumber(double value) { return StrFormat("%.10g", value); }

}  // namespace norv
