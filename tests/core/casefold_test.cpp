// Case folding for the searches: the capitals of Latin, Greek and Cyrillic, and
// texts that keep their length in bytes.
#include "core/casefold.h"

#include <gtest/gtest.h>

using namespace norv;

TEST(CaseFoldTest, CapitalsOfEachBlockFoldToTheirSmallLetters) {
  struct Case {
    char32_t capital, small;
  };
  const Case cases[] = {
      {U'A', U'a'}, {U'Z', U'z'}, {U'À', U'à'}, {U'Þ', U'þ'}, {U'Ā', U'ā'}, {U'Č', U'č'},
      {U'Ł', U'ł'}, {U'Ň', U'ň'}, {U'Ő', U'ő'}, {U'Ş', U'ş'}, {U'Ÿ', U'ÿ'}, {U'Ž', U'ž'},
      {U'Ə', U'ə'}, {U'Ǆ', U'ǆ'}, {U'ǅ', U'ǆ'}, {U'Ǎ', U'ǎ'}, {U'Ǜ', U'ǜ'}, {U'Ș', U'ș'},
      {U'Ț', U'ț'}, {U'Ɓ', U'ɓ'}, {U'Ƴ', U'ƴ'}, {U'İ', U'i'}, {U'Ά', U'ά'}, {U'Ώ', U'ώ'},
      {U'Α', U'α'}, {U'Ω', U'ω'}, {U'Σ', U'σ'}, {U'ς', U'σ'}, {U'Ё', U'ё'}, {U'Ђ', U'ђ'},
      {U'А', U'а'}, {U'Я', U'я'}, {U'Ѣ', U'ѣ'}, {U'Ґ', U'ґ'}, {U'Ӂ', U'ӂ'}, {U'Ӏ', U'ӏ'},
      {U'Ә', U'ә'}, {U'Ԥ', U'ԥ'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldCase(c.capital), c.small) << static_cast<unsigned>(c.capital);
    EXPECT_EQ(FoldCase(c.small), c.small) << "a small letter stays";
  }
  for (char32_t other : {U'×', U'ß', U'ı', U'µ', U'1', U'€'})
    EXPECT_EQ(FoldCase(other), other) << static_cast<unsigned>(other);
}

TEST(CaseFoldTest, TextsKeepTheirLengthInBytes) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case cases[] = {
      {"DVOŘÁK, TOMÁŠ", "dvořák, tomáš"},
      {"ŁUKASIEWICZ ȘTEFAN", "łukasiewicz ștefan"},
      {"КОВАЛЁВ, ИВАН", "ковалёв, иван"},
      {"ΠΑΠΑΔΟΠΟΥΛΟΣ Παπαδόπουλος", "παπαδοπουλοσ παπαδόπουλοσ"},
      // İ's small letter is one byte: it stays; so do bytes that are not UTF-8.
      {"İSTANBUL", "İstanbul"},
      {"AB\xC3\xff\xC4", "ab\xC3\xff\xC4"},
      // Long runs of ASCII, their edges and letters of two bytes across every
      // place of a run of eight.
      {"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[`az{~\x7f"
       "0123456789",
       "@abcdefghijklmnopqrstuvwxyz[`az{~\x7f"
       "0123456789"},
      {"ABCDEFGÀÉÎÕÜÇÑŁABCDEFGH MÜLLER, JÜRGEN ŽIŽKA",
       "abcdefgàéîõüçñłabcdefgh müller, jürgen žižka"},
      {"ABCDEFG\xC3", "abcdefg\xC3"},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldCaseKeepingLength(c.text), c.folded) << c.text;
}
