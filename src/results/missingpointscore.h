#pragma once
// The Missing Point Score: every pair of players who never met gets an estimated
// result from the chains of games that connect them (a player who beat or drew
// someone who beat or drew the other, and so on), so that each player has a
// result against every other. Points are counted in half points: 2 a win, 1 a
// draw, 0 a loss. The computation keeps its matrices on the heap and writes its
// reasoning into a log text.
#include <string>
#include <vector>

#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// One player's sums, in half points.
struct MpsScore {
  float real = 0;    // from played games
  float bye = 0;     // from rounds without an opponent
  float nogame = 0;  // 2 for every round without an opponent that brought points
  float total = 0;   // played and estimated results, and the byes
  float mp = 0;      // the estimated results and the nogame points
  // The Missing Point Score in points.
  float Pmss() const { return (total - nogame) / 2; }
};

class MissingPointScore {
 public:
  static constexpr int kMaxPlayers = 200;

  // A square table of players 0..n; row and column 0 are not used.
  class Matrix {
   public:
    Matrix(int n, int value) : size_(n + 1), cells_(static_cast<size_t>(size_) * size_, value) {}
    int& operator()(int i, int j) { return cells_[static_cast<size_t>(i) * size_ + j]; }
    int operator()(int i, int j) const { return cells_[static_cast<size_t>(i) * size_ + j]; }

   private:
    int size_;
    std::vector<int> cells_;
  };

  // The estimated result of a pair i, j that never met: the log's text and the
  // half points of each.
  struct Estimate {
    const char* logged;
    int forI;
    int forJ;
  };
  // x: the chain from i to j is 2 with a win in it, 1 with draws only, 0 when
  // there is none; y the same from j to i; li and lj their intermediate players.
  static Estimate EstimateOf(int x, int y, int li, int lj);

  // Players 1..players (at most kMaxPlayers) of `table` over rounds 1..rounds of the
  // layout in use.
  MissingPointScore(const Tournament& t, const PlayerTable& table, int players, int rounds);

  // Links, estimates and sums; the log holds the reasoning afterwards.
  void Run();
  const std::string& Log() const { return log_; }
  // Indexed by player id 0..players.
  const std::vector<MpsScore>& Scores() const { return scores_; }
  int Points(int i, int j) const { return points_(i, j); }

  // All-pairs shortest chains over players 1..n (-1 stands for no chain): the
  // distances become chain lengths, and intermediate(i, j) the player through
  // which the chain was last shortened, -1 for a direct link, 0 for none.
  static void MpsShortestPaths(Matrix& distance, Matrix& intermediate, int n);
  // The intermediate players of the chain from `from` to `to`, appended to the
  // path list in chain order (the caller empties it first).
  void MpsFindPath(const Matrix& intermediate, int n, int from, int to);
  void MpsTracePath(const Matrix& intermediate, int n, int from, int to);

 private:
  void AddPlayedGames(const Tournament& t, int rounds);
  void AddRoundWithoutOpponent(int j, int result);
  // Player j's game against o: a win links j to o, a draw too, a loss unlinks them.
  void AddGame(int j, int o, int result);
  void LogMatrices();
  // The chain from `from` to `to`: 2 when a game of it is a win, 1 when it holds
  // only draws, 0 when there is none; `length` gets its intermediate players.
  int ChainValue(const Matrix& intermediate, int from, int to, int& length);
  void EstimatePair(const Matrix& intermediate, int i, int j);
  void SumScores();
  void LogScores();

  int n_;
  std::vector<std::string> names_;
  Matrix adjacency_;
  Matrix points_;
  std::vector<MpsScore> scores_;
  std::vector<int> path_;
  std::string log_;
};

}  // namespace norv
