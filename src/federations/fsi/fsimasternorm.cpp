/*
 * Tests the national master norm from the rounds, the games played over the board and the player's
 * record. Listed puts the federation and title checks before Made, which needs enough games, the
 * performance and the opponents' average.
 */
#include "federations/fsi/fsimasternorm.h"

#include "core/format.h"
#include "core/playerrecord.h"

namespace norv {

namespace {
constexpr int kRoundsOfEightGames = 9;
constexpr int kRoundsOfSevenGames = 8;
constexpr int kFewestRounds = 7;
constexpr size_t kProvinceCodeLength = 2;
}  // namespace

bool FsiMasterNorm::GamesEnough(int rounds, int games) {
  if (rounds >= kRoundsOfEightGames) return games >= 8;
  if (rounds == kRoundsOfSevenGames) return games >= 7;
  // Below 8 rounds, only exactly 7 rounds with all 7 games played qualify, so 6 rounds never do.
  return rounds == kFewestRounds && games == 7;
}

bool FsiMasterNorm::Made(const PlayerRecord& p, int rounds, int games) {
  return GamesEnough(rounds, games) && p.PerformanceRating > kPerformanceAbove &&
         p.aroPlayed >= kLowestAverage;
}

bool FsiMasterNorm::IsItalian(const std::string& federation) {
  return federation == "ITA" || Utf8Length(federation) == kProvinceCodeLength;
}

bool FsiMasterNorm::Listed(const PlayerRecord& p, int rounds, int games) {
  return IsItalian(p.country) && p.titleCode <= kHighestCodeWithoutTitle && Made(p, rounds, games);
}

}  // namespace norv
