// The grade calculator: the two formulas on each side of their boundaries, and
// what a result field shows while its input holds no number.
#include "federations/ecf/ecfgrades.h"

#include <gtest/gtest.h>

using namespace norv;

TEST(EcfGradesTest, GradesToEloOnBothSidesOfTheBoundary) {
  const struct {
    int grade, elo;
  } cases[] = {{215, 2325}, {216, 2328}, {-10, 1200}, {0, 1250}, {100, 1750}};
  for (const auto& c : cases) EXPECT_EQ(EcfGrades::GradeToElo(c.grade), c.elo) << c.grade;
}

TEST(EcfGradesTest, EloToGradesDroppingTheRemainder) {
  const struct {
    int elo, grade;
  } cases[] = {{1249, 0},   {1250, 0},   {1254, 0}, {1255, 1},  {2324, 214},
               {2325, 215}, {2328, 216}, {-50, 0},  {2000, 150}};
  for (const auto& c : cases) EXPECT_EQ(EcfGrades::EloToGrade(c.elo), c.grade) << c.elo;
}

TEST(EcfGradesTest, AResultFieldIsEmptyWhileItsInputHoldsNoNumber) {
  EXPECT_EQ(EcfGrades::GradeToEloText("215"), "2325");
  EXPECT_EQ(EcfGrades::GradeToEloText("-10"), "1200");
  EXPECT_EQ(EcfGrades::EloToGradeText("2325"), "215");
  for (const char* text : {"", "-", "12a", "100000", "-100000"}) {
    EXPECT_EQ(EcfGrades::GradeToEloText(text), "") << text;
    EXPECT_EQ(EcfGrades::EloToGradeText(text), "") << text;
  }
  EXPECT_EQ(EcfGrades::EloToGradeText("99999"), "12424");
}
