// The shared helpers: layouts, paths, the atomic writer, escaping, QTF text.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/base64.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/qtfplain.h"
#include "core/textutil.h"
#include "support/norvtest.h"

using namespace norv;

// A precision cuts a string, so "%8.8s" keeps 8 of 9 characters. "*" takes the width from the next
// argument, and "%%" writes one percent sign.
TEST(FormatTest, AsciiLayoutsMatchPrintf) {
  EXPECT_EQ(StrFormat("%-30.30s;", "Rossi, Mario"), "Rossi, Mario                  ;");
  EXPECT_EQ(StrFormat("%8.8s", "01.02.03"), "01.02.03");
  EXPECT_EQ(StrFormat("%8.8s", "123456789"), "12345678");
  // 2.25 is exact in binary, and "%4.1f" rounds that half to even, giving 2.2.
  EXPECT_EQ(StrFormat("%3d  %7d %4.1f %3.1f", 5, -12, 2.25, 0.5), "  5      -12  2.2 0.5");
  EXPECT_EQ(StrFormat("%d%03d%1d", 12, 3, 9), "120039");
  EXPECT_EQ(StrFormat("100%% %s", "done"), "100% done");
  EXPECT_EQ(StrFormat("%*d|%-*s|", 4, 7, 3, "a"), "   7|a  |");
  EXPECT_EQ(StrFormat("%ld %lld %u %x %c", 7L, 8LL, 9u, 255u, 'z'), "7 8 9 ff z");
}

// The numbers of the reports, written without snprintf where the layout
// allows: byte for byte what printf writes, halves rounded to even, a negative
// number that rounds to nothing keeping its sign, and the flags left to
// snprintf still honoured. AppendFormat writes the same after a text.
TEST(FormatTest, NumbersAreWrittenAsPrintfWritesThem) {
  // Each layout is tried with each value, and the result must match snprintf into the 512-byte
  // buffer. The flags, "%e" and "%g" are the layouts the text above says are left to snprintf.
  const char* const realLayouts[] = {"%4.1f", "%5.2f",  "%4.0f",  "%.0f", "%f",   "%-8.3f|",
                                     "%6.1f", "%+5.1f", "%05.1f", "%e",   "%.3g", "%12.6f"};
  // The values cover -0.0, exact halves such as 0.125, 2.5 and 3.5, and decimals stored just off
  // their written value such as 2.675 and 1.005. 1e300 under "%f" gives more than 300 digits,
  // which still fits the buffer.
  const double reals[] = {0.0,   -0.0,  0.05,   0.125,      0.25, 2.5,        3.5,    -0.04,
                          2.675, 1.005, 999.95, 1e11 + 0.5, 2e12, -1234.5678, 1e-300, 1e300};
  const char* const wholeLayouts[] = {"%d", "%3d", "%-4d|", "%03d", "%+d", "% d", "%.3d", "%x"};
  // INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit in an int literal.
  const int wholes[] = {0, 7, -7, 42, -1000, 2147483647, -2147483647 - 1};
  char expected[512];
  for (const char* layout : realLayouts) {
    for (const double v : reals) {
      std::snprintf(expected, sizeof expected, layout, v);
      EXPECT_EQ(StrFormat(layout, v), expected) << layout << " " << v;
      std::string appended = "x";
      // AppendFormat must keep the "x" already there and add the same text StrFormat gives.
      AppendFormat(appended, layout, v);
      EXPECT_EQ(appended, std::string("x") + expected) << layout << " " << v;
    }
  }
  for (const char* layout : wholeLayouts) {
    for (const int v : wholes) {
      std::snprintf(expected, sizeof expected, layout, v);
      EXPECT_EQ(StrFormat(layout, v), expected) << layout << " " << v;
    }
  }
  // Exact halves round to even: 0.25 to 0.2, 0.5 to 0, 1.5 to 2, and 0.125 to 0.12.
  EXPECT_EQ(StrFormat("%.1f %.0f %.0f %.2f", 0.25, 0.5, 1.5, 0.125), "0.2 0 2 0.12");
  // -0.04 at one decimal keeps its sign as -0.0. A negative width of -4 given through "*"
  // left-justifies in 4 columns.
  EXPECT_EQ(StrFormat("%.1f|%*d|%-*d|", -0.04, -4, 7, 3, 5), "-0.0|7   |5  |");
}

// Widths and precisions count UTF-8 characters rather than bytes. A width of 6 adds two spaces to
// the four letters, and "%.3s" keeps three letters, which is 6 bytes.
TEST(FormatTest, WidthsCountCharactersAndNeverSplitASequence) {
  const std::string cyrillic = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD";  // 4 letters, 8 bytes
  EXPECT_EQ(StrFormat("%-6s|", cyrillic.c_str()), cyrillic + "  |");
  EXPECT_EQ(StrFormat("%6s|", cyrillic.c_str()), "  " + cyrillic + "|");
  EXPECT_EQ(StrFormat("%.3s", cyrillic.c_str()), cyrillic.substr(0, 6));
  const std::string name30(30, 'x');
  std::string long31;
  for (int i = 0; i < 31; ++i) long31 += "\xC3\xA9";
  // 31 two-byte letters cut to 30 must stop between sequences, so the result is 30 characters long
  // and still valid UTF-8.
  EXPECT_EQ(Utf8Length(StrFormat("%-30.30s", long31.c_str())), 30u);
  EXPECT_TRUE(IsValidUtf8(StrFormat("%-30.30s", long31.c_str())));
}

TEST(FormatTest, Utf8Checks) {
  EXPECT_TRUE(IsValidUtf8("Caf\xC3\xA9"));
  // A Latin-1 byte on its own is not valid UTF-8, and neither is a lead byte with nothing after
  // it. Converting from Latin-1 turns that byte into two.
  EXPECT_FALSE(IsValidUtf8("Caf\xE9"));
  EXPECT_FALSE(IsValidUtf8("\xC3"));
  EXPECT_EQ(Latin1ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
}

TEST(PathsTest, OnlyPlainFileNamePartsAreAccepted) {
  // value_or("?") makes a rejected name show up as "?" in the comparison.
  EXPECT_EQ(PlainFileNamePart("ita").value_or("?"), "ita");
  EXPECT_EQ(PlainFileNamePart("big_ger.png").value_or("?"), "big_ger.png");
  // Empty names, "." and "..", either kind of path separator, and control bytes such as newline
  // and DEL are all rejected.
  for (const char* bad : {"", ".", "..", "../etc", "a/b", "a\\b", "x\ny", "\x7f"})
    EXPECT_FALSE(PlainFileNamePart(bad).has_value()) << bad;
  EXPECT_EQ(WithTrailingSeparator("/a/b"), "/a/b/");
  // Repeated trailing separators collapse into one.
  EXPECT_EQ(WithTrailingSeparator("/a/b//"), "/a/b/");
  EXPECT_EQ(FileStem("/x/open-NRV-3.bak"), "open-NRV-3");
  EXPECT_EQ(WithDefaultExtension("/x/badge", "qtf"), "/x/badge.qtf");
  // The extension is judged on the file name only, so the dot in folder "x.y" does not count. An
  // empty path stays empty.
  EXPECT_EQ(WithDefaultExtension("/x.y/list.txt", "qtf"), "/x.y/list.txt");
  EXPECT_EQ(WithDefaultExtension("", "qtf"), "");
}

// Each group of up to three bytes becomes four characters, and "=" fills out a short last group.
TEST(Base64Test, TheVectorsOfTheStandard) {
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(EncodeBase64(bytes), text) << bytes;
  // The length 6 is given so that the embedded NUL byte is encoded rather than ending the input.
  EXPECT_EQ(EncodeBase64(std::string("\x89PNG\xff\0", 6)), "iVBOR/8A");
}

using ReadWholeFileTest = NorvTest;

// The \r\n and NUL bytes must come back exactly. The text passed in is replaced only when the read
// is done.
TEST_F(ReadWholeFileTest, OnlyARegularFileIsRead) {
  const std::string file = TempFolder() + "groups.txt";
  std::ofstream(file, std::ios::binary) << std::string("1\r\n\0x", 5);
  std::string text = "before";
  ASSERT_TRUE(ReadWholeFile(file, text, FileKind::PlayerList).done);
  EXPECT_EQ(text, std::string("1\r\n\0x", 5));
  // Opening with trunc empties the file. An empty file still counts as read and leaves empty text.
  std::ofstream(file, std::ios::trunc);
  ASSERT_TRUE(ReadWholeFile(file, text, FileKind::PlayerList).done);
  EXPECT_EQ(text, "");

  // A FIFO without a writer would block a plain open; a folder or a device
  // would give no file's contents (a folder's size reads as 2^63 - 1).
  const std::string fifo = TempFolder() + "fifo";
  // mkfifo makes a named pipe that nothing writes to.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_directory(TempFolder() + "folder");
  for (const std::string& path :
       {TempFolder() + "folder", fifo, std::string("/dev/zero"), TempFolder() + "missing"}) {
    text = "kept";
    EXPECT_FALSE(ReadWholeFile(path, text, FileKind::RatingList).done) << path;
    EXPECT_EQ(text, "kept") << path;
    EXPECT_EQ(OpenRegularFile(path), -1) << path;
  }
  // The pipe exists but is not a regular file, so existing and being readable are separate checks.
  EXPECT_TRUE(PathExists(fifo));
  EXPECT_FALSE(PathExists(TempFolder() + "missing"));
}

TEST_F(ReadWholeFileTest, AFileLargerThanItsKindIsRefusedUnread) {
  // Sparse files: a byte over the bound is refused; at the bound it is read.
  const std::string file = TempFolder() + "f";
  std::ofstream(file).close();
  for (FileKind kind :
       {FileKind::Settings, FileKind::PlayerList, FileKind::Memo, FileKind::TournamentFile}) {
    const size_t bound = MaxFileBytes(kind);
    std::string text = "kept";
    std::filesystem::resize_file(file, bound + 1);
    // A file one byte over the bound is refused and its text kept. A file exactly at the bound is
    // read in full.
    EXPECT_FALSE(ReadWholeFile(file, text, kind).done) << bound;
    EXPECT_EQ(text, "kept");
    std::filesystem::resize_file(file, bound);
    EXPECT_TRUE(ReadWholeFile(file, text, kind).done) << bound;
    EXPECT_EQ(text.size(), bound);
  }
}

TEST(EscapeTest, EachFormatGetsItsOwnEscapes) {
  EXPECT_EQ(EscapeHtml("<b>R&D \"x\"</b>"), "&lt;b&gt;R&amp;D &quot;x&quot;&lt;/b&gt;");
  // Quotes, backslashes and newlines are escaped, and "<" becomes \x3C so the text cannot close a
  // script element.
  EXPECT_EQ(EscapeJsString("a'b\"c\\</script>\n"), "a\\'b\\\"c\\\\\\x3C/script>\\n");
  // A backquote escapes QTF's markup characters. Other punctuation and UTF-8 letters pass
  // unchanged.
  EXPECT_EQ(EscapeQtf("Rossi [GM] & co_1-0 @home"), "Rossi `[GM`] `& co`_1`-0 `@home");
  EXPECT_EQ(EscapeQtf("a.b,c;d!(e)/f<g>#h\xC3\xA9"), "a.b,c;d!(e)/f<g>#h\xC3\xA9");
  // In a PGN tag, quote and backslash get a backslash, and CR and LF each become a space.
  EXPECT_EQ(EscapePgnTag("A \"B\" \\ C\r\n"), "A \\\"B\\\" \\\\ C  ");
  // XML gets all five entities and numeric references for tab, CR and LF. Other control bytes such
  // as \x01 are dropped.
  EXPECT_EQ(EscapeXml("M\xC3\xBCller & <Co> \"x\" 'y'\t\r\n\x01z"),
            "M\xC3\xBCller &amp; &lt;Co&gt; &quot;x&quot; &#39;y&#39;&#9;&#13;&#10;z");
  // CleanField turns ";", CR and LF each into a space. CleanTabField turns tab, CR and LF into
  // spaces but keeps ";".
  EXPECT_EQ(CleanField("a;b\r\nc"), "a b  c");
  EXPECT_EQ(CleanTabField("a\tb;\r\nc"), "a b;  c");
}

TEST(QtfPlainTest, MarkupIsRemoved) {
  // Codes are dropped and each "&" paragraph break becomes the given separator. Escaped brackets
  // come out literally, and an unclosed block keeps its text.
  EXPECT_EQ(
      QtfPlainText("[s0;=*@6 All data not saved will be lost.&][s0;=*@6 Do you want to continue?]",
                   " | "),
      "All data not saved will be lost. | Do you want to continue?");
  EXPECT_EQ(QtfPlainText("Option available after the closure&of the registration", " | "),
            "Option available after the closure | of the registration");
  EXPECT_EQ(QtfPlainText("[* bold `[x`] and unclosed"), "bold [x] and unclosed");
}

TEST(TextUtilTest, SplittingAndNumbers) {
  // Empty fields are kept, including the one after a trailing ";", which gives four. Blank
  // splitting drops runs of spaces and tabs, and line splitting accepts both CRLF and LF.
  EXPECT_EQ(SplitKeepEmpty("a;;b;", ';'), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(SplitBlanks("  1  2\t3 "), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  // Leading blanks are skipped and reading stops at the first non-digit. No digits gives 0, and
  // overflow is held at INT_MAX.
  EXPECT_EQ(ParseIntLenient("  42x"), 42);
  EXPECT_EQ(ParseIntLenient("x"), 0);
  EXPECT_EQ(ParseIntLenient(""), 0);
  EXPECT_EQ(ParseIntLenient("99999999999"), 2147483647);
  int v = 0;
  // Blanks around the number are allowed, but trailing characters or empty text fail.
  EXPECT_TRUE(ParseIntStrict(" -7 ", v));
  EXPECT_EQ(v, -7);
  EXPECT_FALSE(ParseIntStrict("7a", v));
  EXPECT_FALSE(ParseIntStrict("", v));
}

TEST(TextUtilTest, ControlAndBidiCharactersAreDropped) {
  // Each case: text as typed or imported, text as kept.
  const std::pair<std::string, std::string> cases[] = {
      {"Rossi\tMario", "Rossi\tMario"},  // the tab stays
      {std::string("A\0B", 3), "AB"},
      {"A\x01\x1F\x7F"
       "B\r\n",
       "AB"},
      {"\xE2\x80\xAE"
       "Evil"
       "\xE2\x80\xAC",
       "Evil"},  // U+202E, U+202C
      {"\xE2\x81\xA6"
       "x"
       "\xE2\x81\xA9",
       "x"},                                                     // U+2066, U+2069
      {"\xE2\x80\xA9\xE2\x81\xA5", "\xE2\x80\xA9\xE2\x81\xA5"},  // U+2029, U+2065 stay
      {"\xD0\x98\xD0\xB2\xC3\xA9", "\xD0\x98\xD0\xB2\xC3\xA9"},  // letters stay
      {"\xE2\x80", "\xE2\x80"},                                  // a cut sequence is no override
  };
  // Each input must come out exactly as the second text of its pair.
  for (const auto& [in, kept] : cases) EXPECT_EQ(DropControlCharacters(in), kept);
}
