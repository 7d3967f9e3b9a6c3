/*
 * Text helpers for the file readers: splitting, trimming and case mapping over ASCII bytes only,
 * lenient and strict number parsing through strtoll and strtod, and a filter that strips control
 * and bidirectional characters from UTF-8 text. None keeps state between calls.
 */
#include "core/textutil.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace norv {

// Always gives at least one field: "" gives {""}, "a,,b" gives a, an empty field and b, and a
// trailing separator adds an empty last field.
std::vector<std::string> SplitKeepEmpty(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string field;
  for (char c : text) {
    if (c == sep) {
      out.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  out.push_back(field);
  return out;
}

// ",a,,b," gives {a, b}; an empty text gives no parts.
std::vector<std::string> SplitSkipEmpty(const std::string& text, char sep) {
  std::vector<std::string> out;
  for (std::string& part : SplitKeepEmpty(text, sep))
    if (!part.empty()) out.push_back(std::move(part));
  return out;
}

// Also splits at CR and LF; a run of blanks counts once, so an empty or all-blank text gives no
// fields.
std::vector<std::string> SplitBlanks(const std::string& text) {
  std::vector<std::string> out;
  std::string field;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (!field.empty()) out.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.empty()) out.push_back(field);
  return out;
}

static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string TrimLeft(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

std::string TrimRight(const std::string& text) {
  size_t n = text.size();
  while (n > 0 && IsBlank(text[n - 1])) --n;
  return text.substr(0, n);
}

std::string Trim(const std::string& text) { return TrimLeft(TrimRight(text)); }

// A CR is dropped only right before an LF or at the very end; one elsewhere stays. "a\n" gives {a}
// and "a\n\n" gives {a, ""}, since only a final empty line is left out.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int ParseIntLenient(const std::string& text) {
  const long long v = ParseLongLenient(text);
  // Example: "99999999999" gives INT_MAX.
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

long long ParseLongLenient(const std::string& text) {
  const char* s = text.c_str();
  while (*s == ' ' || *s == '\t') ++s;
  errno = 0;
  char* end = nullptr;
  // Takes an optional sign and stops at the first non-digit: "12abc" gives 12, and "abc" leaves
  // end at s and gives 0. Out of range, strtoll returns LLONG_MAX or LLONG_MIN.
  const long long v = std::strtoll(s, &end, 10);
  return end == s ? 0 : v;
}

double ParseDoubleLenient(const std::string& text) {
  const char* s = text.c_str();
  while (*s == ' ' || *s == '\t') ++s;
  char* end = nullptr;
  double v = std::strtod(s, &end);
  if (end == s) return 0;
  return v;
}

bool ParseIntStrict(const std::string& text, int& value) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(t.c_str(), &end, 10);
  // Rejects trailing text, overflow and values beyond int, and leaves `value` unchanged on
  // failure. " +42 " gives 42; "4 2" fails.
  if (*end != '\0' || errno == ERANGE || v > INT_MAX || v < INT_MIN) return false;
  value = static_cast<int>(v);
  return true;
}

std::string ToLower(const std::string& text) {
  std::string out = text;
  // Only ASCII letters change; bytes 0x80 and above, as in UTF-8, pass through unchanged.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool IsAsciiAlnum(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string ToUpper(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string DropControlCharacters(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\t') || c == 0x7F) continue;
    // U+202A..U+202E are E2 80 AA..AE, U+2066..U+2069 are E2 81 A6..A9.
    if (c == 0xE2 && i + 2 < text.size()) {
      const unsigned char b = static_cast<unsigned char>(text[i + 1]);
      const unsigned char d = static_cast<unsigned char>(text[i + 2]);
      if ((b == 0x80 && d >= 0xAA && d <= 0xAE) || (b == 0x81 && d >= 0xA6 && d <= 0xA9)) {
        // Skips the two trailing bytes, and the loop's increment skips the lead byte. A sequence
        // cut short at the end of the text is kept.
        i += 2;
        continue;
      }
    }
    out += static_cast<char>(c);
  }
  return out;
}

bool StringContains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace norv
