/*
 * Folds capitals to small letters by the table's simple lower-case ranges for Latin, Greek and
 * Cyrillic. FoldCase scans those ranges for one code point. FoldCaseKeepingLength rewrites UTF-8
 * using a table built once from FoldCase for code points below U+0800, with a word-at-a-time path
 * for ASCII runs. Letters of three or more bytes, and those whose small letter would need a
 * different byte count, pass unchanged, so the output is always exactly as long as the input.
 */
#include "core/casefold.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace norv {

namespace {

// Which code points of a range are capitals: all, or every second one from an
// even or an odd first.
enum class Capitals { All, Even, Odd };

// Each capital in the range folds by adding delta. Even and Odd ranges alternate capital and small
// letter, so 0x100 folds to 0x101, and 0x101 is left as it is.
struct CaseRange {
  char32_t first, last;
  int delta;  // from the capital to its small letter
  Capitals capitals;
};

// The capitals of the blocks that names are written in, with their small
// letters (the Unicode simple lower-case mapping).
constexpr CaseRange kCaseRanges[] = {
    // Basic Latin and Latin-1
    {0x41, 0x5A, 32, Capitals::All},
    {0xC0, 0xD6, 32, Capitals::All},
    {0xD8, 0xDE, 32, Capitals::All},
    // Latin Extended-A
    {0x100, 0x12F, 1, Capitals::Even},
    {0x130, 0x130, 0x69 - 0x130, Capitals::All},
    {0x132, 0x137, 1, Capitals::Even},
    {0x139, 0x148, 1, Capitals::Odd},
    {0x14A, 0x177, 1, Capitals::Even},
    {0x178, 0x178, 0xFF - 0x178, Capitals::All},
    {0x179, 0x17E, 1, Capitals::Odd},
    // Latin Extended-B
    {0x181, 0x181, 0x253 - 0x181, Capitals::All},
    {0x182, 0x185, 1, Capitals::Even},
    {0x186, 0x186, 0x254 - 0x186, Capitals::All},
    {0x187, 0x187, 1, Capitals::All},
    {0x189, 0x18A, 0x256 - 0x189, Capitals::All},
    {0x18B, 0x18B, 1, Capitals::All},
    {0x18E, 0x18E, 0x1DD - 0x18E, Capitals::All},
    {0x18F, 0x18F, 0x259 - 0x18F, Capitals::All},
    {0x190, 0x190, 0x25B - 0x190, Capitals::All},
    {0x191, 0x191, 1, Capitals::All},
    {0x193, 0x193, 0x260 - 0x193, Capitals::All},
    {0x194, 0x194, 0x263 - 0x194, Capitals::All},
    {0x196, 0x196, 0x269 - 0x196, Capitals::All},
    {0x197, 0x197, 0x268 - 0x197, Capitals::All},
    {0x198, 0x198, 1, Capitals::All},
    {0x19C, 0x19C, 0x26F - 0x19C, Capitals::All},
    {0x19D, 0x19D, 0x272 - 0x19D, Capitals::All},
    {0x19F, 0x19F, 0x275 - 0x19F, Capitals::All},
    {0x1A0, 0x1A5, 1, Capitals::Even},
    {0x1A6, 0x1A6, 0x280 - 0x1A6, Capitals::All},
    {0x1A7, 0x1A7, 1, Capitals::All},
    {0x1A9, 0x1A9, 0x283 - 0x1A9, Capitals::All},
    {0x1AC, 0x1AC, 1, Capitals::All},
    {0x1AE, 0x1AE, 0x288 - 0x1AE, Capitals::All},
    {0x1AF, 0x1AF, 1, Capitals::All},
    {0x1B1, 0x1B2, 0x28A - 0x1B1, Capitals::All},
    {0x1B3, 0x1B5, 1, Capitals::Odd},
    {0x1B7, 0x1B7, 0x292 - 0x1B7, Capitals::All},
    {0x1B8, 0x1B8, 1, Capitals::All},
    {0x1BC, 0x1BC, 1, Capitals::All},
    {0x1C4, 0x1C4, 2, Capitals::All},
    {0x1C5, 0x1C5, 1, Capitals::All},
    {0x1C7, 0x1C7, 2, Capitals::All},
    {0x1C8, 0x1C8, 1, Capitals::All},
    {0x1CA, 0x1CA, 2, Capitals::All},
    {0x1CB, 0x1DC, 1, Capitals::Odd},
    {0x1DE, 0x1EF, 1, Capitals::Even},
    {0x1F1, 0x1F1, 2, Capitals::All},
    {0x1F2, 0x1F2, 1, Capitals::All},
    {0x1F4, 0x1F4, 1, Capitals::All},
    {0x1F6, 0x1F6, 0x195 - 0x1F6, Capitals::All},
    {0x1F7, 0x1F7, 0x1BF - 0x1F7, Capitals::All},
    {0x1F8, 0x21F, 1, Capitals::Even},
    {0x220, 0x220, 0x19E - 0x220, Capitals::All},
    {0x222, 0x233, 1, Capitals::Even},
    {0x23A, 0x23A, 0x2C65 - 0x23A, Capitals::All},
    {0x23B, 0x23B, 1, Capitals::All},
    {0x23D, 0x23D, 0x19A - 0x23D, Capitals::All},
    {0x23E, 0x23E, 0x2C66 - 0x23E, Capitals::All},
    {0x241, 0x241, 1, Capitals::All},
    {0x243, 0x243, 0x180 - 0x243, Capitals::All},
    {0x244, 0x244, 0x289 - 0x244, Capitals::All},
    {0x245, 0x245, 0x28C - 0x245, Capitals::All},
    {0x246, 0x24F, 1, Capitals::Even},
    // Greek (the final sigma folds to σ)
    {0x370, 0x373, 1, Capitals::Even},
    {0x376, 0x376, 1, Capitals::All},
    {0x37F, 0x37F, 0x3F3 - 0x37F, Capitals::All},
    {0x386, 0x386, 0x3AC - 0x386, Capitals::All},
    {0x388, 0x38A, 0x3AD - 0x388, Capitals::All},
    {0x38C, 0x38C, 0x3CC - 0x38C, Capitals::All},
    {0x38E, 0x38F, 0x3CD - 0x38E, Capitals::All},
    {0x391, 0x3A1, 32, Capitals::All},
    {0x3A3, 0x3AB, 32, Capitals::All},
    {0x3C2, 0x3C2, 1, Capitals::All},
    {0x3CF, 0x3CF, 0x3D7 - 0x3CF, Capitals::All},
    {0x3D8, 0x3EF, 1, Capitals::Even},
    {0x3F4, 0x3F4, 0x3B8 - 0x3F4, Capitals::All},
    {0x3F7, 0x3F7, 1, Capitals::All},
    {0x3F9, 0x3F9, 0x3F2 - 0x3F9, Capitals::All},
    {0x3FA, 0x3FA, 1, Capitals::All},
    {0x3FD, 0x3FF, 0x37B - 0x3FD, Capitals::All},
    // Cyrillic and its supplement
    {0x400, 0x40F, 80, Capitals::All},
    {0x410, 0x42F, 32, Capitals::All},
    {0x460, 0x481, 1, Capitals::Even},
    {0x48A, 0x4BF, 1, Capitals::Even},
    {0x4C0, 0x4C0, 0x4CF - 0x4C0, Capitals::All},
    {0x4C1, 0x4CE, 1, Capitals::Odd},
    {0x4D0, 0x52F, 1, Capitals::Even},
};

// In an Odd range the odd code points are the capitals: in 0x139..0x148, 0x139 folds to 0x13A,
// while 0x13A matches no capital and is left alone.
bool IsCapitalOf(const CaseRange& r, char32_t c) {
  if (c < r.first || c > r.last) return false;
  if (r.capitals == Capitals::All) return true;
  return (c % 2 == 0) == (r.capitals == Capitals::Even);
}

// Every letter of one or two bytes in UTF-8 (up to U+07FF), folded where the
// small letter has the same length.
struct FoldTable {
  std::array<char16_t, 0x800> folded{};
  FoldTable() {
    for (char32_t c = 0; c < 0x800; ++c) {
      const char32_t f = FoldCase(c);
      // A fold is kept only if the UTF-8 byte count stays the same. U+0130 folds to 'i' (0x69),
      // which is one byte instead of two, so the table keeps U+0130 as it is.
      const bool sameLength = (c < 0x80) == (f < 0x80) && f < 0x800;
      folded[c] = static_cast<char16_t>(sameLength ? f : c);
    }
  }
};

}  // namespace

// Ranges are scanned in order and the first match wins; small letters and code points in no range
// come back unchanged.
char32_t FoldCase(char32_t c) {
  for (const CaseRange& r : kCaseRanges)
    if (IsCapitalOf(r, c)) return static_cast<char32_t>(static_cast<int>(c) + r.delta);
  return c;
}

std::string FoldCaseKeepingLength(std::string_view text) {
  std::string out(text.size(), '\0');
  FoldCaseKeepingLength(text, out.data());
  return out;
}

// `out` must have room for text.size() bytes, since each input byte yields exactly one output
// byte.
void FoldCaseKeepingLength(std::string_view text, char* out) {
  static const FoldTable table;
  constexpr uint64_t kOnes = 0x0101010101010101ULL, kHighBits = 0x8080808080808080ULL;
  const char* in = text.data();
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    uint64_t word = 0;
    // Taken only when eight bytes remain and none of them has its high bit set.
    if (i + 8 <= n && (std::memcpy(&word, in + i, 8), (word & kHighBits) == 0)) {
      // Eight ASCII bytes at once: the high bit of a byte from 'A' on, and not
      // past 'Z', becomes the 0x20 that turns it small.
      const uint64_t fromA = word + kOnes * (0x80 - 'A');
      const uint64_t pastZ = word + kOnes * (0x80 - 'Z' - 1);
      // For 'A' (0x41), fromA's byte is 0x80 and pastZ's is 0x66, so 0x80>>2 = 0x20 is or'ed in,
      // giving 'a'. For 'a' (0x61) both sums have the high bit set, so nothing changes. No sum
      // exceeds 0xBE, so no carry crosses into the next byte.
      word |= (fromA & ~pastZ & kHighBits) >> 2;
      std::memcpy(out + i, &word, 8);
      i += 8;
      continue;
    }
    const auto lead = static_cast<unsigned char>(in[i]);
    const auto next = i + 1 < n ? static_cast<unsigned char>(in[i + 1]) : 0;
    // Anything that is not a two-byte lead followed by a continuation byte goes out one byte at a
    // time, and only ASCII is folded. Overlong leads 0xC0 and 0xC1, leads of three or more bytes,
    // and stray continuation bytes are copied as they are.
    if (lead < 0x80 || lead < 0xC2 || lead > 0xDF || (next & 0xC0) != 0x80) {
      out[i] = static_cast<char>(lead < 0x80 ? table.folded[lead] : lead);
      ++i;
      continue;
    }
    // Rebuilds the code point from the lead's five bits and the continuation's six, folds it, and
    // encodes it again in two bytes. 'À' (C3 80) is 0xC0, which folds to 0xE0 and becomes C3 A0.
    const char16_t f = table.folded[((lead & 0x1Fu) << 6) | (next & 0x3Fu)];
    out[i] = static_cast<char>(0xC0 | (f >> 6));
    out[i + 1] = static_cast<char>(0x80 | (f & 0x3F));
    i += 2;
  }
}

}  // namespace norv
