// The print of a text from the output tab: the height of the text and how a
// file's lines and a selection become QTF paragraphs.
#include "outputs/textprint.h"

#include <gtest/gtest.h>

using namespace norv;

TEST(TextPrintTest, FontHeightGivesTheTextHeight) {
  const std::pair<double, int> cases[] = {{7, 59}, {9, 79}, {10, 89}, {70, 689}, {9.5, 84}};
  for (const auto& [height, dots] : cases) EXPECT_EQ(PrintTextHeight(height), dots) << height;
  EXPECT_EQ(PrintTextHeight(kDefaultPrintFontHeight), 79);
}

TEST(TextPrintTest, EachLineOfAFileIsAParagraphWithItsMarksEscaped) {
  const std::string text = "[a] & b c\r\n\tx = 1.5;\n\nÀ_`\n";
  EXPECT_EQ(PrintFileParagraphs(text, 79),
            (std::vector<std::string>{"[s0;C+79 `[a`] `& b c", "[s0;C+79 \tx `= 1`.5`;",
                                      "[s0;C+79 ", "[s0;C+79 À`_``"}));
  EXPECT_TRUE(PrintFileParagraphs("", 59).empty());
}

TEST(TextPrintTest, ASelectionIsOneParagraphBrokenAtItsLineFeeds) {
  EXPECT_EQ(PrintSelectionQtf("ab [c]\r\nd\te\x01\n", 89), "[s0;C+89 ab `[c`]&de&");
  EXPECT_EQ(PrintSelectionQtf("", 79), "[s0;C+79 ");
}
