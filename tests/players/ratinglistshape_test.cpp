// The whole-file check of a rating list, read a stretch at a time: wherever the
// stretches are cut, a text is judged as the whole of it is.
#include <gtest/gtest.h>

#include <string>

#include "players/ratinglistreader.h"

using namespace norv;

TEST(RatingListShapeTest, AListReadInStretchesIsJudgedAsAWhole) {
  const std::string fide = "90000011 Rossi, Marco   g  ITA 2512 1980\r\n";
  const std::string fsi = "BIANCHI ANNA;1850;;;SMR;;;   ;F\n";
  const struct Case {
    RatingListKind kind;
    std::string text;
    bool list;
  } cases[] = {
      {RatingListKind::FideList, fide + fide + fide, true},
      {RatingListKind::FideList, fide + "\n \r\n\t\n" + fide, false},   // mostly empty
      {RatingListKind::FideList, fide + "  \n" + fide + " ", true},     // half empty
      {RatingListKind::FideList, fide + "\n\n" + fide + "x", true},     // a last line unended
      {RatingListKind::FideList, fide + "\n\n" + fide + " \t", false},  // ... of blanks
      {RatingListKind::FideList, fide + std::string(1, '\0') + fide, false},
      {RatingListKind::FideList, "", true},
      {RatingListKind::FsiList, fsi + fsi, true},
      {RatingListKind::FsiList, fide + fide, false},  // no separator
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LooksLikeRatingList(c.kind, c.text, true), c.list);
    for (size_t stretch : {1, 2, 3, 7, 40}) {
      RatingListShape shape(c.kind);
      for (size_t at = 0; at < c.text.size(); at += stretch) shape.Add(c.text.substr(at, stretch));
      EXPECT_EQ(shape.LooksLikeList(), c.list) << "stretches of " << stretch;
    }
  }
}
