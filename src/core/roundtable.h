#pragma once
// A per-round table of ints addressed [row][round]. Column 0 is never used.
// Get/Set check their bounds so no index from a file or a pairing can write
// outside the table; `cells` is there for loops that already know their bounds.
#include <array>
#include <cstdint>

namespace norv {

template <int Rows, int Cols>
struct RoundTable {
  static constexpr int kRows = Rows;
  static constexpr int kCols = Cols;
  std::array<std::array<int32_t, Cols>, Rows> cells{};

  static bool InRange(int row, int col) { return row >= 0 && row < Rows && col >= 0 && col < Cols; }
  int Get(int row, int col) const { return InRange(row, col) ? cells[row][col] : 0; }
  bool Set(int row, int col, int value) {
    if (!InRange(row, col)) return false;
    cells[row][col] = value;
    return true;
  }
  void Clear() {
    for (auto& row : cells) row.fill(0);
  }
  void ClearColumn(int col) {
    if (col < 0 || col >= Cols) return;
    for (auto& row : cells) row[col] = 0;
  }
};

// The five per-round tables of one layout.
template <int PlayerRows, int BoardRows, int RoundCols>
struct LayoutTables {
  static constexpr int kMaxPlayer = PlayerRows - 1;
  static constexpr int kMaxBoard = BoardRows - 1;
  static constexpr int kMaxRound = RoundCols - 1;
  RoundTable<BoardRows, RoundCols> PairCodeTable;  // row 0: number of boards of the round
  RoundTable<PlayerRows, RoundCols> ResultTable;
  RoundTable<PlayerRows, RoundCols> ColorTable;     // 1 white, -1 black, 0 none
  RoundTable<PlayerRows, RoundCols> OpponentTable;  // 0 none or BYE
  RoundTable<PlayerRows, RoundCols> FloaterTable;

  void Clear() {
    PairCodeTable.Clear();
    ResultTable.Clear();
    ColorTable.Clear();
    OpponentTable.Clear();
    FloaterTable.Clear();
  }
  void ClearRound(int round) {
    PairCodeTable.ClearColumn(round);
    ResultTable.ClearColumn(round);
    ColorTable.ClearColumn(round);
    OpponentTable.ClearColumn(round);
    FloaterTable.ClearColumn(round);
  }
};

// Swiss: ids 0..999, boards 0..999 (a board holds one player at least: a manual
// round may give several BYEs, and the user groups one BYE each), rounds 1..25.
using SwissLayout = LayoutTables<1000, 1000, 26>;
// Round robin: ids 0..23, boards 0..12, rounds 1..46.
using RoundRobinLayout = LayoutTables<24, 13, 47>;

// Rounds of either layout, indexed 1..46; index 0 is kept for a summary value.
constexpr int kRoundColumns = 47;
static_assert(kRoundColumns > RoundRobinLayout::kMaxRound &&
              kRoundColumns > SwissLayout::kMaxRound);

// One round of a player for the expected-score operations; both 0 without a played game.
struct ExpectedScoreEntry {
  double difference = 0;  // rating difference, already capped
  double expected = 0;    // the player's expected score of the game
};
using ExpectedScoreTable = std::array<ExpectedScoreEntry, kRoundColumns>;
using RoundInts = std::array<int, kRoundColumns>;

}  // namespace norv
