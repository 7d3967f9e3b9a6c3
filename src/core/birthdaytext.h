#pragma once
// A birthday as the player's texts hold it, and the eight characters the
// tournament file keeps of it. Two-digit years belong to the century that puts
// them at or before the tournament's year.
#include <string>

namespace norv {

class Tournament;

// The four-digit year of a two-digit one: the latest that is not after pivotYear.
int FullBirthYear(int twoDigitYear, int pivotYear);
// The year two-digit years are read against: the tournament's begin, else this year.
int BirthYearPivot(const Tournament& t);

// The tournament file keeps eight characters of a birthday. A longer date of
// day, month and four-digit year ("12.03.1980") is given with its year in two
// digits ("12.03.80") when they read back as the same year; blanks around the
// text are dropped. Any other text comes back as it is (the file cuts it).
std::string BirthdayInFileForm(const std::string& birthday, int pivotYear);

}  // namespace norv
