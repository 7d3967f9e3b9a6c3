/*
 * Recomputes each player's standings values from the per-round result, colour and opponent tables,
 * and writes them into the player records. ComputeStandings bounds the player and round counts to
 * the layout, then runs three passes in a fixed order. FirstPass writes score, cumulative score,
 * counts and opponent rating averages, and also fills a vector of adjusted scores. BuchholzPass
 * and SonnebornBergerPass only read that vector, so they must run after FirstPass. Rating changes,
 * performance ratings and the sum of floater differences are then stored in the same records.
 * EcfGameGrade gives one game's grade from both players' grades and the result.
 */
#include "results/tournamentstandings.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <vector>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/roundaccess.h"
#include "core/tournament.h"
#include "results/tournamentratings.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

// Turns the enum into the integer codes that t.Result returns, so the switches below can use them
// as case labels.
constexpr int Code(PlayerResult r) { return static_cast<int>(r); }
constexpr int kLoss = Code(PlayerResult::Loss);
constexpr int kWin = Code(PlayerResult::Win);
constexpr int kDraw = Code(PlayerResult::Draw);
constexpr int kWinForfeit = Code(PlayerResult::WinForfeit);
constexpr int kLossForfeit = Code(PlayerResult::LossForfeit);
constexpr int kRests = Code(PlayerResult::Rests);
constexpr int kHalfNoGame = Code(PlayerResult::HalfNoGame);
constexpr int kHalfNoTieBreak = Code(PlayerResult::HalfNoTieBreak);

// Score, cumulative, counts, opponents' ratings and the adjusted score (the score
// with every unplayed round counted as a draw, which is what a player gives to
// the Buchholz and Sonneborn-Berger of others).
void FirstPass(const Tournament& t, PlayerTable& table, int players, int rounds,
               std::vector<double>& adjusted) {
  const bool swiss = t.isSwissLayout;
  const double W = t.win;
  const double D = t.draw;
  for (int i = 1; i <= players; ++i) {
    PlayerRecord& p = table[i];
    double score = 0, adj = 0, running = 0, cumulative = 0, ratedSum = 0, allSum = 0;
    int played = 0, wins = 0, blacks = 0;
    for (int k = 1; k <= rounds; ++k) {
      const int o = OpponentAt(t, i, k);
      const int res = t.Result(i, k);
      // A played game adds the opponent's rating to both sums. An unplayed round adds the player's
      // own rating to allSum only. For example, games against 2000 and 1800 plus one bye with an
      // own rating of 1900 give aroPlayed 1900 and averageRatingOpp (2000+1800+1900)/3 = 1900.
      if (IsPlayedGame(t, i, k)) {
        ratedSum += table[o].pairingRating;
        allSum += table[o].pairingRating;
        ++played;
      } else {
        allSum += p.pairingRating;
      }
      if (t.Color(i, k) == -1) ++blacks;
      // Cumulative and the counts follow the same rules in both layouts.
      switch (res) {
        // Cumulative adds the running score after each counted round. With W=1 and D=0.5, a win, a
        // loss and a draw give running scores of 1, 1 and 1.5, so cumulative is 3.5. Codes not
        // listed, such as Rests, add nothing. Only an over-the-board win counts in mostWins.
        case kWin:
          running += W;
          cumulative += running;
          ++wins;
          break;
        case kDraw:
        case kHalfNoGame:
          running += D;
          cumulative += running;
          break;
        case kWinForfeit:
          running += W;
          cumulative += running;
          break;
        case kLoss:
        case kLossForfeit:
        case kHalfNoTieBreak:
          cumulative += running;
          break;
        default:
          break;
      }
      // The score counts what was earned, while adj counts unplayed outcomes as draws. A forfeit
      // win gives W to the score but only D to adj. A forfeit loss gives 0 and D.
      switch (res) {
        case kWin:
          score += W;
          adj += W;
          break;
        case kDraw:
        case kHalfNoGame:
          score += D;
          adj += D;
          break;
        case kWinForfeit:
          score += W;
          adj += D;
          break;
        case kLossForfeit:
          adj += D;
          break;
        // Counted as a draw for the adjusted score in both layouts.
        case kHalfNoTieBreak:
          score += D;
          adj += D;
          break;
        case kLoss:
          if (swiss && o == 0) adj += D;  // absent and unpaired
          break;
        default:
          break;
      }
    }
    p.score = static_cast<float>(score);
    p.cumulative = static_cast<float>(cumulative);
    p.mostWins = static_cast<float>(wins);
    p.mostBlacks = static_cast<float>(blacks);
    // Both averages are guarded against division by zero, so a player with no played games or no
    // rounds gets 0.
    p.aroPlayed = played > 0 ? static_cast<float>(ratedSum / played) : 0.0f;
    p.averageRatingOpp = rounds > 0 ? static_cast<float>(allSum / rounds) : 0.0f;
    adjusted[i] = adj;
  }
}

void BuchholzPass(const Tournament& t, PlayerTable& table, int players, int rounds,
                  const std::vector<double>& adjusted) {
  const bool swiss = t.isSwissLayout;
  for (int i = 1; i <= players; ++i) {
    // Low starts at 10000 so that the first value added replaces it. If nothing is added, the sum
    // stays 0 and both cut values come out 0.
    double sum = 0, low = 10000.0, high = 0;
    auto add = [&](double v) {
      sum += v;
      low = std::min(low, v);
      high = std::max(high, v);
    };
    for (int k = 1; k <= rounds; ++k) {
      const int o = OpponentAt(t, i, k);
      const int res = t.Result(i, k);
      if (IsPlayedGame(t, i, k)) {
        add(adjusted[o]);
      } else if (swiss) {
        // In the Swiss layout, an unpaired round with a result code from 0 to 7 counts the
        // player's own adjusted score, as if against a virtual opponent.
        if (o == 0 && res >= 0 && res <= 7)
          add(adjusted[i]);
        else if (res == kHalfNoTieBreak)
          low = 0;  // a half point without tie-break is always the one cut
      } else if ((o != 0 && res > kDraw) || (o == 0 && res != kRests)) {
        add(adjusted[i]);  // a round-robin forfeit or unplayed round counts the own score
      }
    }
    PlayerRecord& p = table[i];
    p.buchholzTotal = static_cast<float>(sum);
    // Cut1 drops the lowest value, and the median drops both the lowest and the highest. For
    // values 3, 4.5 and 2, the sum is 9.5, Cut1 is 7.5 and the median is 3. A negative difference
    // becomes 0.
    p.buchholzCut1 = static_cast<float>(sum > low ? sum - low : 0);
    p.buchholzMedian = static_cast<float>(sum - low > high ? sum - low - high : 0);
  }
}

void SonnebornBergerPass(const Tournament& t, PlayerTable& table, int players, int rounds,
                         const std::vector<double>& adjusted) {
  const bool swiss = t.isSwissLayout;
  for (int i = 1; i <= players; ++i) {
    double sb = 0;
    for (int k = 1; k <= rounds; ++k) {
      const int o = OpponentAt(t, i, k);
      const int res = t.Result(i, k);
      // A win adds the opponent's whole adjusted score and a draw adds half of it. In the Swiss
      // layout, other paired results add nothing.
      if (o != 0) {
        if (res == kWin)
          sb += adjusted[o];
        else if (res == kDraw)
          sb += adjusted[o] / 2;
        else if (!swiss && res > kDraw && res != kRests && res != kHalfNoTieBreak)
          sb += adjusted[i] / 2;  // a round-robin forfeit counts the own adjusted score
      } else if (swiss && res >= 0 && res <= 7) {
        // A Swiss unpaired round with a code from 0 to 7 adds half of the player's own adjusted
        // score.
        sb += adjusted[i] / 2;
      }
    }
    table[i].sonnebornBerger = static_cast<float>(sb);
  }
}

void ComputeStandingsValues(const Tournament& t, PlayerTable& table, int players, int rounds) {
  // Bounded by the caller to the layout: the passes index by player and round.
  assert(players >= 0 && players <= LayoutMaxPlayer(t) && rounds >= 0 && rounds <= t.MaxRound());
  // The vector is indexed by player id from 1, and FirstPass never fills index 0.
  std::vector<double> adjusted(kPlayerRecords, 0.0);
  FirstPass(t, table, players, rounds, adjusted);
  BuchholzPass(t, table, players, rounds, adjusted);
  SonnebornBergerPass(t, table, players, rounds, adjusted);
}

// What the standings and the site print in the performance column: the
// grading performance when the tournament uses national grades.
void StorePerformanceRatings(const Tournament& t, PlayerTable& table, int players) {
  // National grades use GradingPerformance; otherwise PerformanceRating is used.
  for (int i = 1; i <= players; ++i)
    table[i].PerformanceRating = static_cast<float>(
        t.isNationalGrades ? GradingPerformance(t, table, i) : PerformanceRating(t, table, i));
}

}  // namespace

int ComputeStandings(const Tournament& t, PlayerTable& table, int roundCount) {
  const int players = LayoutPlayers(t);
  // The requested round count is bounded by LayoutRounds before any pass indexes by round.
  roundCount = LayoutRounds(t, roundCount);
  ComputeStandingsValues(t, table, players, roundCount);
  // Runs after the values pass, so rating changes see this call's scores.
  ComputeRatingChanges(t, table, players);
  StorePerformanceRatings(t, table, players);
  ComputeSumDiffPartial(t, table, roundCount, players);
  return players;
}

void ComputeSumDiffPartial(const Tournament& t, PlayerTable& table, int roundCount, int players) {
  roundCount = LayoutRounds(t, roundCount);
  // Clamped here because callers may invoke this directly with an unchecked count.
  players = std::clamp(players, 0, LayoutMaxPlayer(t));
  for (int i = 1; i <= players; ++i) {
    long long sum = 0;
    // For each round, adds the player's own floater value minus the opponent's, summed in 64 bits.
    for (int k = 1; k <= roundCount; ++k)
      sum += static_cast<long long>(t.Floater(i, k)) - t.Floater(OpponentAt(t, i, k), k);
    table[i].sumDiffPartial = static_cast<float>(sum);
  }
}

int EcfGameGrade(int ownGrade, int opponentGrade, int result) {
  // In 64 bits, so that no grade can overflow the arithmetic.
  long long g = opponentGrade;
  // The opponent's grade is first held within 40 of the player's own grade. A result of 0 then
  // subtracts 50, a result of 1 adds 50, and any other result leaves the clamped grade. For
  // example, own 150, opponent 200 and result 1 give 190 + 50 = 240. Own 150, opponent 120 and
  // result 0 give 70.
  if (g < ownGrade - 40LL) g = ownGrade - 40LL;
  if (g > ownGrade + 40LL) g = ownGrade + 40LL;
  if (result == 0) g -= 50;
  if (result == 1) g += 50;
  return static_cast<int>(std::clamp<long long>(g, INT_MIN, INT_MAX));
}

}  // namespace norv
