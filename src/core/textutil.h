#pragma once
// Small text helpers the readers of the program's files share.
#include <string>
#include <vector>

namespace norv {

// Splits at `sep`, keeping empty fields.
std::vector<std::string> SplitKeepEmpty(const std::string& text, char sep);
// Splits at `sep`, dropping empty parts.
std::vector<std::string> SplitSkipEmpty(const std::string& text, char sep);
// Splits at blanks and tabs, ignoring repeated ones.
std::vector<std::string> SplitBlanks(const std::string& text);
std::string TrimLeft(const std::string& text);
std::string TrimRight(const std::string& text);
std::string Trim(const std::string& text);
// Lines of a text; CR LF and LF both end a line; a last line without end counts.
std::vector<std::string> SplitLines(const std::string& text);
// Decimal int after leading blanks, with an optional sign; 0 without digits.
// Values beyond int are clamped.
int ParseIntLenient(const std::string& text);
// The same for a number beyond int, such as a FIDE id; clamped to long long.
long long ParseLongLenient(const std::string& text);
// Decimal number after leading blanks; 0 when there is none.
double ParseDoubleLenient(const std::string& text);
// Strict: the whole text (blanks around allowed) is an int.
[[nodiscard]] bool ParseIntStrict(const std::string& text, int& value);
// A letter a-z, A-Z or a digit 0-9, whatever the locale.
bool IsAsciiAlnum(unsigned char c);
std::string ToLower(const std::string& text);
std::string ToUpper(const std::string& text);
// The text without the characters that break the files and pages it reaches
// or scramble its display: the controls U+0000..U+001F (the tab excepted) and
// U+007F, and the bidirectional embeddings, overrides and isolates
// U+202A..U+202E and U+2066..U+2069. Outside text loses them as it enters.
std::string DropControlCharacters(const std::string& text);
// Whether `part` occurs in `text`, byte by byte (case-sensitive); an empty part
// occurs in every text.
bool StringContains(const std::string& text, const std::string& part);

}  // namespace norv
