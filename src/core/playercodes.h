#pragma once
// The codes and bounds of a player's record, for code that needs them without
// the record: ratings, the K coefficient, the availability and the titles.
#include <string>

namespace norv {

// Ratings are four-digit numbers wherever they enter (lists, files, the form),
// so that every sum and difference of them stays small.
constexpr int kMaxRating = 9999;
constexpr int RatingInRange(int rating) {
  return rating < 0 ? 0 : (rating > kMaxRating ? kMaxRating : rating);
}

// The development coefficient K: what the form takes, and all that a file or a
// list may give, so that no rating change can overflow.
constexpr int kMaxKCoefficient = 100;
constexpr bool IsKCoefficient(int k) { return k >= 0 && k <= kMaxKCoefficient; }
constexpr int KCoefficientInRange(int k) {
  return k < 0 ? 0 : (k > kMaxKCoefficient ? kMaxKCoefficient : k);
}

// A FIDE id. FIDE gives new players ids of nine digits; room is kept for ten,
// which an int cannot hold. The form and the lists take ids up to kMaxFideId.
using FideId = long long;
constexpr int kFideIdDigits = 10;
constexpr FideId kMaxFideId = 9'999'999'999;

// Whether a player is paired in the next round. Stored as "1", "0" and "".
enum class Availability { Available, Absent, HalfPointBye };
// The stored text of an availability.
const char* AvailabilityCode(Availability a);
// "1" available, the empty text the half-point bye; any other text is not
// "1": not available, as "0".
Availability AvailabilityFromCode(const std::string& code);

// The title codes of the title texts, a higher code for a higher title: the
// FIDE titles, the national master and candidate master, then the national
// categories A (first) down to H. A text that names no title has code 0.
enum class PlayerTitle : int {
  None = 0,
  CategoryH = 1,
  CategoryG = 2,
  CategoryF = 3,
  CategoryE = 4,
  CategoryD = 5,
  CategoryC = 6,
  CategoryB = 7,
  CategoryA = 8,
  CandidateMaster = 9,
  Master = 10,
  Wfm = 11,
  Fm = 12,
  Wim = 14,
  Im = 16,
  Wgm = 18,
  Gm = 20,
};
constexpr int CodeOf(PlayerTitle title) { return static_cast<int>(title); }

}  // namespace norv
