/*
 * Turns shared result codes into the texts the lists print, classifies player results as wins or
 * draws, splits date numbers and rounds values; nothing keeps state.
 */
#include "core/gamecodes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/format.h"

namespace norv {

// Digits 8 and 9 and any digit outside the cases share the default text.
std::string BoardResultDigitText(int digit) {
  switch (digit) {
    case 0:
      return "0 - 1";
    case 1:
      return "1 - 0";
    case 2:
      return "0F-0F";
    case 3:
      return "1F- 0";
    case 4:
      return "0 -1F";
    case 5:
      return "\xC2\xBD - \xC2\xBD";
    case 7:
      return " adj ";
    default:
      return " ... ";
  }
}

// Code 5 (Rests) and any unlisted code give an empty text; the black-side function below keeps the
// same set of codes.
std::string PlayerResultWhiteText(int code) {
  switch (code) {
    case 0:
      return "0 -";
    case 1:
      return "1 -";
    case 2:
      return "\xC2\xBD -";
    case 3:
      return "1F-";
    case 4:
      return "0F-";
    case 6:
      return "\xC2\xBD"
             "F-";
    case 8:
      return "\xC2\xBDT-";
    default:
      return "";
  }
}

std::string PlayerResultBlackText(int code) {
  switch (code) {
    case 0:
      return " 0";
    case 1:
      return " 1";
    case 2:
      return " \xC2\xBD";
    case 3:
      return "1F";
    case 4:
      return "0F";
    case 6:
      return "\xC2\xBD"
             "F";
    case 8:
      return "\xC2\xBDT";
    default:
      return "";
  }
}

bool PlayerResultIsWin(int code) { return code == 1 || code == 3; }
bool PlayerResultIsDraw(int code) { return code == 2 || code == 6 || code == 8; }

// Example: 150385 gives year2 85, month 3, day 15; a number up to 9998 carries no day or month, so
// both become 1.
void SplitDateNumber(int number, int& day, int& month, int& year2) {
  year2 = number % 100;
  if (number > 9998) {
    month = (number / 100) % 100;
    day = number / 10000;
  } else {
    day = 1;
    month = 1;
  }
}

int RoundToInt(double value) {
  if (!std::isfinite(value)) return 0;
  if (value < 0) return -RoundToInt(-value);  // symmetric: -2.46 -> -3
  // Beyond the range of the rating tables only the whole part is kept, within int.
  if (value >= 9999.95) return static_cast<int>(std::min(value, double{INT_MAX}));
  // The program's own formatting gives printf's digits without its cost.
  const std::string text = StrFormat("%6.1f", value);
  // "%6.1f" always leaves exactly one digit after the point.
  const char* point = std::strchr(text.c_str(), '.');
  if (!point) return static_cast<int>(value);
  // atoi skips the leading blanks and stops at the point: 9.96 prints as "  10.0", giving 10 with
  // decimal 0, while 2.46 prints as "   2.5" and becomes 3.
  const int whole = std::atoi(text.c_str());
  const char decimal = point[1];
  return whole + ((decimal > '4' && decimal <= '9') ? 1 : 0);
}

}  // namespace norv
