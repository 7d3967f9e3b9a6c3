#pragma once
// Conversion between ECF grades and FIDE Elo ratings, both ways, in int
// arithmetic (the divisions drop the remainder).
#include <string>

namespace norv {

class EcfGrades {
 public:
  // The largest grade or Elo, in absolute value, that the calculator takes: far
  // inside what its arithmetic can hold.
  static constexpr int kLimit = 99999;

  static int GradeToElo(int grade);
  static int EloToGrade(int elo);

  // What a result field shows for the text of its input field: the converted
  // number, or nothing while the input holds no number within the limit.
  static std::string GradeToEloText(const std::string& gradeText);
  static std::string EloToGradeText(const std::string& eloText);

  // A whole number within the limit.
  [[nodiscard]] static bool ReadInput(const std::string& text, int& value);
};

}  // namespace norv
