// The scan for many keywords at once: every keyword a text holds is found once,
// keywords inside others and overlapping ones included, whatever the text; the
// same with the table of moves and, for keyword sets too large for it, step by
// step through the trie.
#include "core/keywordscanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace norv;

namespace {

std::vector<int> Found(KeywordScanner& scanner, const std::string& text) {
  std::vector<int> found;
  scanner.Find(text, found);
  return found;
}

}  // namespace

TEST(KeywordScannerTest, FindsEachKeywordOnceInTheOrderItsFirstOccurrenceEnds) {
  const std::vector<std::string> keywords = {"12345;", "2345;", "45;", "ROSSI", "ROSSINI",
                                             "",       "ANNA",  "NNA", "ROSSI"};
  struct Case {
    const char* text;
    std::vector<int> found;
  };
  const Case cases[] = {
      // A key and every key it ends with, longest first.
      {"x12345;y", {0, 1, 2}},
      {"112345;", {0, 1, 2}},
      {"2345;12345;45;", {1, 2, 0}},
      // One inside another and overlapping ones; the repeated keyword under its first index.
      {"ROSSINI ANNA", {3, 4, 6, 7}},
      {"ROSSANNA ROSSI ROSSI", {6, 7, 3}},
      {"rossi anna", {}},
      {"", {}},
      // Found once however often it occurs.
      {"45;45;45;45;", {2}},
  };
  for (const size_t maxMoves : {KeywordScanner::kMaxMoves, size_t{0}}) {
    KeywordScanner scanner(keywords, maxMoves);
    for (const Case& c : cases) EXPECT_EQ(Found(scanner, c.text), c.found) << c.text << maxMoves;
  }
}

// Against the plain search of each keyword, on random texts of a small
// alphabet where keywords overlap all the time.
TEST(KeywordScannerTest, AgreesWithASearchOfEachKeyword) {
  std::mt19937 random(7);
  const auto text = [&](size_t length) {
    std::string s;
    for (size_t i = 0; i < length; ++i) s += "ab;1"[random() % 4];
    return s;
  };
  std::vector<std::string> keywords;
  for (int k = 0; k < 40; ++k) keywords.push_back(text(1 + random() % 5));
  KeywordScanner table(keywords), steps(keywords, 0);
  for (int round = 0; round < 300; ++round) {
    const std::string t = text(random() % 60);
    std::vector<int> expected;
    for (size_t k = 0; k < keywords.size(); ++k) {
      const bool first = std::find(keywords.begin(), keywords.end(), keywords[k]) ==
                         keywords.begin() + static_cast<long>(k);
      if (first && t.find(keywords[k]) != std::string::npos)
        expected.push_back(static_cast<int>(k));
    }
    for (KeywordScanner* scanner : {&table, &steps}) {
      std::vector<int> found = Found(*scanner, t);
      std::sort(found.begin(), found.end());
      EXPECT_EQ(found, expected) << t;
    }
  }
}
