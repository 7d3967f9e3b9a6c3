#pragma once
// One registered player; a PlayerTable holds 1000 of them, indexed by player id.
#include <array>
#include <cassert>
#include <cstddef>
#include <string>

#include "core/playercodes.h"
#include "core/playertable.h"

namespace norv {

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
  FideId idfide = 0;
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

// Every id that indexes it was bounded where it was read (a file, a pairing, a
// list): one past the table is the caller's fault, never silently another record.
struct PlayerTable : std::array<PlayerRecord, kPlayerRecords> {
  PlayerRecord& operator[](size_t id) {
    assert(id < kPlayerRecords);
    return std::array<PlayerRecord, kPlayerRecords>::operator[](id);
  }
  const PlayerRecord& operator[](size_t id) const {
    assert(id < kPlayerRecords);
    return std::array<PlayerRecord, kPlayerRecords>::operator[](id);
  }
};

}  // namespace norv
