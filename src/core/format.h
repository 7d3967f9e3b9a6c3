#pragma once
// printf-style layouts. Widths and precisions of %s count characters, not bytes,
// and never split a UTF-8 sequence; every other conversion is snprintf's own,
// so ASCII output is byte for byte what printf would give. Locale-free: numbers
// always use '.' (the program sets LC_NUMERIC to "C").
#include <cstdarg>
#include <string>
#include <string_view>

namespace norv {

std::string StrFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The same with the arguments in a va_list.
std::string VStrFormat(const char* fmt, va_list ap);
// The same appended to `out`: a report of many lines is written into one text.
void AppendFormat(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// A number in its plain decimal form: at most ten significant digits, no
// trailing zeros, no point for a whole number (1, 0.5, 1.5, 3).
std::string PlainNumber(double value);

// Number of characters (UTF-8 code points) of a text.
size_t Utf8Length(std::string_view text);
// The first `count` characters of a text, never cutting a sequence.
std::string Utf8Left(const std::string& text, size_t count);
// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// Latin-1 bytes as UTF-8.
std::string Latin1ToUtf8(const std::string& text);

}  // namespace norv
