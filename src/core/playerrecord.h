#pragma once
// One registered player; thePlayers holds 1000 of them, indexed by player id.
#include <array>
#include <string>

#include "core/playertable.h"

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

class PlayerRecord {
 public:
  PlayerRecord() = default;

  // The PlayerTitle code of a title text (exact, case-sensitive match), else 0.
  int TitleCode() const;
  static int TitleCode(const std::string& title);
  // Every standings value 0, as before a tournament's first round.
  void ClearStandings();

  // Registration data.
  std::string name = "BYE";
  std::string country = "---";
  std::string birthday = "00.00.00";
  std::string gender = "m";
  int idfide = 0;
  int rtgfide = 0;
  std::string idnat = "0";
  int rtgnat = 0;
  int kcoeff = 0;
  int titleCode = 0;
  std::string title = "--";
  Availability status = Availability::Available;

  // The rating the pairing, the ids and the standings go by (PairingRatingOf),
  // and the user group of "groups.txt" that the groups dialog and the group
  // standings show. The pairing copies what it needs into a table of its own.
  int pairingRating = 0;
  int group = 1;

  // Standings values, recomputed after every change of results, never saved.
  float score = 0;
  float aroPlayed = 0;
  float averageRatingOpp = 0;
  float sonnebornBerger = 0;
  float buchholzCut1 = 0;
  float buchholzMedian = 0;
  float buchholzTotal = 0;
  float cumulative = 0;
  float RatingChange = 0;
  float mostBlacks = 0;
  float mostWins = 0;
  float PerformanceRating = 0;
  float pmss = 0;
  float sumDiffPartial = 0;
};

// The pairing rating: the FIDE rating when isfide is set (the national one when
// that is 0), otherwise the national rating (the FIDE one when that is 0).
int PairingRatingOf(const PlayerRecord& p, bool isfide);

struct PlayerTable : std::array<PlayerRecord, kPlayerRecords> {};

}  // namespace norv
