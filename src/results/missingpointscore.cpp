/*
 * Computes the Missing Point Score. The constructor records each player's games: a link in the
 * adjacency matrix when the last game was a win or a draw, half points in the points matrix, and
 * rounds without an opponent as bye points. Run logs both matrices, then runs a Floyd–Warshall
 * pass over a copy of the links to find the shortest chain between every pair. Each pair linked in
 * neither direction gets an estimate from its chains both ways, and the scores are then summed and
 * logged. The points matrix thus ends up holding real and estimated results, and the log text
 * grows with every step.
 */
#include "results/missingpointscore.h"

#include <algorithm>

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/roundaccess.h"

namespace norv {

namespace {

// kNoLink means no link in the adjacency and distance matrices. In the intermediate matrix it
// marks a direct link.
constexpr int kWin = 2;
constexpr int kDraw = 1;
constexpr int kNoLink = -1;

using Estimate = MissingPointScore::Estimate;

constexpr Estimate kWinOfI = {" 1-0\n\n", kWin, 0};
constexpr Estimate kWinOfJ = {" 0-1\n\n", 0, kWin};
constexpr Estimate kDrawn = {" 1/2-1/2\n\n", kDraw, kDraw};
// A pair with no chain that settles it still gets a draw; only the log marks it as not assigned.
constexpr Estimate kNotAssigned = {" not assigned\n\n 1/2-1/2\n\n", kDraw, kDraw};

// Converts half points to points, so 5 becomes " 2.5".
std::string Half(float halfPoints) { return StrFormat("%4.1f", halfPoints / 2); }

}  // namespace

Estimate MissingPointScore::EstimateOf(int x, int y, int li, int lj) {
  // A shorter winning chain decides; winning chains of equal length draw.
  if (x == kWin && y == kWin) return li == lj ? kDrawn : li < lj ? kWinOfI : kWinOfJ;
  // When only i has a winning chain, i wins unless j has a shorter chain of draws. For example,
  // x=2, li=3 against y=1, lj=1 gives a draw.
  if (x == kWin) return y == kDraw && li > lj ? kDrawn : kWinOfI;
  if (y == kWin) return x == kDraw && lj > li ? kDrawn : kWinOfJ;
  // Chains of draws only: a draw, told as decided only when both are equally long.
  return x == kDraw && y == kDraw && li == lj ? kDrawn : kNotAssigned;
}

// n_ is declared before the matrices, so they are sized with the clamped count. A negative player
// count gives an empty computation.
MissingPointScore::MissingPointScore(const Tournament& t, const PlayerTable& table, int players,
                                     int rounds)
    : n_(std::clamp(players, 0, kMaxPlayers)),
      adjacency_(n_, kNoLink),
      points_(n_, 0),
      scores_(static_cast<size_t>(n_) + 1) {
  // The diagonal is 0, not kNoLink, so the shortest-path pass sees each player reaching itself.
  for (int i = 0; i <= n_; ++i) adjacency_(i, i) = 0;
  // Index 0 is pushed too, so names_[id] is that player's name.
  for (int i = 0; i <= n_; ++i) names_.push_back(table[i].name);
  AddPlayedGames(t, rounds);
}

void MissingPointScore::AddPlayedGames(const Tournament& t, int rounds) {
  for (int j = 1; j <= n_; ++j)
    for (int r = 1; r <= LayoutRounds(t, rounds); ++r) {
      const int o = OpponentAt(t, j, r);
      // Opponent 0 means a round without a game. Every other round goes to AddGame, which drops
      // anything that is not a counted game.
      if (o == 0)
        AddRoundWithoutOpponent(j, t.Result(j, r));
      else
        AddGame(j, o, t.Result(j, r));
    }
}

void MissingPointScore::AddRoundWithoutOpponent(int j, int result) {
  // A point or half point without a game; such a round counts as a whole point.
  const bool point = result == static_cast<int>(PlayerResult::WinForfeit);
  const bool halfPoint = result == static_cast<int>(PlayerResult::HalfNoGame);
  if (!point && !halfPoint) return;
  // A forfeit win adds 2 bye half points and a half point without a game adds 1. Both add 2 to
  // nogame, which Pmss later subtracts from the total.
  scores_[j].bye += static_cast<float>(point ? kWin : kDraw);
  scores_[j].nogame += kWin;
}

void MissingPointScore::AddGame(int j, int o, int result) {
  // Forfeits and the like are no game; an opponent beyond the players counted neither.
  if (o > n_ || o == j || result < 0 || result > static_cast<int>(PlayerResult::Draw)) return;
  const int points = result == static_cast<int>(PlayerResult::Win)    ? kWin
                     : result == static_cast<int>(PlayerResult::Draw) ? kDraw
                                                                      : 0;
  // The last game between the two decides the link.
  adjacency_(j, o) = points > 0 ? 1 : kNoLink;
  // Each direction is stored separately; o's own cell against j is written when o's rounds are
  // read.
  points_(j, o) = points;
  scores_[j].real += static_cast<float>(points);
}

void MissingPointScore::MpsShortestPaths(Matrix& distance, Matrix& intermediate, int n) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) intermediate(i, j) = distance(i, j) >= 0 ? kNoLink : 0;
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        if (distance(i, k) < 0 || distance(k, j) < 0) continue;
        // Distances count links. For example, links 1→2 and 2→3 make distance(1,3) = 2 with
        // intermediate(1,3) = 2.
        const int through = distance(i, k) + distance(k, j);
        // Only a strictly shorter chain replaces one found before.
        if (distance(i, j) == kNoLink || distance(i, j) > through) {
          distance(i, j) = through;
          intermediate(i, j) = k;
        }
      }
}

void MissingPointScore::MpsFindPath(const Matrix& intermediate, int n, int from, int to) {
  // For the pairs Run estimates there is no direct link, so intermediate(from, to) is either 0 (no
  // chain) or a player the chain runs through.
  if (intermediate(from, to) != 0 && from != to) MpsTracePath(intermediate, n, from, to);
}

void MissingPointScore::MpsTracePath(const Matrix& intermediate, int n, int from, int to) {
  // A chain holds each player once at most, so the list never grows beyond n.
  for (int p = intermediate(from, to); p > 0 && path_.size() < static_cast<size_t>(n);
       p = intermediate(from, to)) {
    // The players between from and p come first, then p, and then the loop continues from p to the
    // end. For example, with intermediate(1,3)=2 and intermediate(1,2)=4 the path becomes 4, 2.
    MpsTracePath(intermediate, n, from, p);
    path_.push_back(p);
    from = p;
  }
}

int MissingPointScore::ChainValue(const Matrix& intermediate, int from, int to, int& length) {
  path_.clear();
  MpsFindPath(intermediate, n_, from, to);
  length = static_cast<int>(path_.size());
  if (path_.empty()) {
    log_ += StrFormat(" match [%3d,%3d] = no game\n", from, to);
    return 0;
  }
  std::vector<int> chain = {from};
  chain.insert(chain.end(), path_.begin(), path_.end());
  chain.push_back(to);
  log_ += StrFormat(" match [%3d,%3d] via game(s): ", from, to);
  // Every link is a win or a draw, so a chain is worth a draw unless one of its games is a win.
  int value = kDraw;
  for (size_t k = 0; k + 1 < chain.size(); ++k) {
    log_ += StrFormat("(%3d -%3d), ", chain[k], chain[k + 1]);
    if (points_(chain[k], chain[k + 1]) == kWin) value = kWin;
  }
  log_ += value == kWin ? "= 1-0\n" : "= 1/2-1/2\n";
  // This value is only temporary: EstimatePair overwrites both cells of the pair with the
  // estimate.
  points_(from, to) = value;
  return value;
}

void MissingPointScore::EstimatePair(const Matrix& intermediate, int i, int j) {
  int li = 0, lj = 0;
  const int x = ChainValue(intermediate, i, j, li);
  const int y = ChainValue(intermediate, j, i, lj);
  const Estimate e = EstimateOf(x, y, li, lj);
  log_ += StrFormat(" result [%3d,%3d] =", i, j) + e.logged;
  points_(i, j) = e.forI;
  points_(j, i) = e.forJ;
}

void MissingPointScore::LogMatrices() {
  log_ +=
      "adjacency matrix: -1=if no direct link between [i, j], 1=direct link [i,j], 0 for pair "
      "[i, i]\n";
  const auto rows = [this](const Matrix& m) {
    for (int i = 1; i <= n_; ++i) {
      for (int j = 1; j <= n_; ++j) log_ += StrFormat("%2d ", m(i, j));
      log_ += "\n";
    }
    log_ += "\n";
  };
  rows(adjacency_);
  log_ += "points matrix (cross table with real points: 2 for win and 1 for draw)";
  rows(points_);
}

void MissingPointScore::SumScores() {
  for (int i = 1; i <= n_; ++i) {
    MpsScore& s = scores_[i];
    float sum = 0;
    for (int k = 1; k <= n_; ++k) sum += static_cast<float>(points_(i, k));
    // For example, real 6, bye 2, nogame 2 and estimates of 3 give total 11 and mp 5, and 6 + 2 +
    // 5 - 2 = 11.
    s.total = sum + s.bye;
    // The estimated results, and the rounds without a game: so the log's line
    // real + bye + MP - nogame = total adds up for every player.
    s.mp = s.total - s.real - s.bye + s.nogame;
  }
}

void MissingPointScore::LogScores() {
  const auto equation = [this](int i) {
    const MpsScore& s = scores_[i];
    return ": " + Half(s.real) + " + " + Half(s.bye) + " + " + Half(s.mp) + " - " + Half(s.nogame) +
           " = " + Half(s.total) + "\n";
  };
  const auto name = [this](int i) { return StrFormat("%3d %-20.20s:", i, names_[i].c_str()); };
  log_ += "new point matrix with 'missing point'\n";
  for (int i = 1; i <= n_; ++i) {
    log_ += name(i);
    for (int k = 1; k <= n_; ++k) log_ += StrFormat("%2d", points_(i, k));
    log_ += equation(i);
  }
  log_ += "\n\n";
  for (int i = 1; i <= n_; ++i) log_ += name(i) + equation(i);
  log_ += "\n";
}

void MissingPointScore::Run() {
  LogMatrices();
  // The pass rewrites its matrices, so it works on a copy, and adjacency_ keeps only the direct
  // links that the loop below tests.
  Matrix distance = adjacency_;
  Matrix intermediate(n_, 0);
  MpsShortestPaths(distance, intermediate, n_);
  // Only pairs without a link either way are estimated; the estimates never become links.
  for (int i = 1; i <= n_; ++i)
    for (int j = i + 1; j <= n_; ++j)
      if (adjacency_(i, j) == kNoLink && adjacency_(j, i) == kNoLink)
        EstimatePair(intermediate, i, j);
  // Sums are taken only after every estimate is in points_.
  SumScores();
  LogScores();
}

}  // namespace norv
