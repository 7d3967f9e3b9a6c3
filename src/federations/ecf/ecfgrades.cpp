/*
 * Converts between grades and Elo along two straight lines that meet near grade 215 and Elo 2325,
 * and parses the calculator's input within plus or minus kLimit.
 */
#include "federations/ecf/ecfgrades.h"

#include "core/textutil.h"

namespace norv {

namespace {
// Below this grade and Elo the steeper, lower part of the scale applies.
constexpr int kHighestLowGrade = 215;
constexpr int kHighestLowElo = 2324;
constexpr int kLowestRatedElo = 1250;
}  // namespace

int EcfGrades::GradeToElo(int grade) {
  // Grade 100 gives 1750; grade 220 gives 2360.
  return grade <= kHighestLowGrade ? grade * 5 + 1250 : grade * 8 + 600;
}

int EcfGrades::EloToGrade(int elo) {
  // Elo 2000 gives 150 and 2400 gives 225; any Elo below 1250 gives grade 0.
  if (elo < kLowestRatedElo) return 0;
  return elo <= kHighestLowElo ? (elo - 1250) / 5 : (elo - 600) / 8;
}

bool EcfGrades::ReadInput(const std::string& text, int& value) {
  int read = 0;
  if (!ParseIntStrict(text, read) || read < -kLimit || read > kLimit) return false;
  // The value is left as it was whenever the text is refused.
  value = read;
  return true;
}

std::string EcfGrades::GradeToEloText(const std::string& gradeText) {
  int grade = 0;
  return ReadInput(gradeText, grade) ? std::to_string(GradeToElo(grade)) : std::string();
}

std::string EcfGrades::EloToGradeText(const std::string& eloText) {
  int elo = 0;
  return ReadInput(eloText, elo) ? std::to_string(EloToGrade(elo)) : std::string();
}

}  // namespace norv
