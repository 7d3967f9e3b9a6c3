#pragma once
// The Hort system of sharing prize money: players who finish on equal points keep
// half of the prize of their own place and share the other half of the prizes of
// all their places equally. The amounts of the places are remembered per
// tournament in "hortprize.txt"; the list goes to "hortprizelist.txt".
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

struct HortRow {
  int id = 0;
  std::string name;
  double points = 0;
  std::string prize = "0";  // the amount of the place as typed
  double hort = 0;          // 0 until the prizes are assigned
};

class HortPrizes {
 public:
  static constexpr const char* kAmountsFile = "hortprize.txt";
  static constexpr const char* kListFile = "hortprizelist.txt";

  // One row per registered player in standings order, each with the amount of
  // its place from the tournament folder's "hortprize.txt" ("0" past its end).
  void Fill(const Tournament& t, const PlayerTable& players);
  std::vector<HortRow>& Rows() { return rows_; }
  const std::vector<HortRow>& Rows() const { return rows_; }

  // The Hort prize of every row, each group of equal points shared within itself.
  void ShareTiedGroups();
  // Each row of [first, last) gets half of its own prize and an equal part of
  // half of the group's prizes; a group of one keeps its own prize.
  static void ShareTieGroup(std::vector<HortRow>::iterator first,
                            std::vector<HortRow>::iterator last);
  // Shares the prizes, then replaces "hortprize.txt" and "hortprizelist.txt".
  // Refused, with one message, when a file could not be written.
  Outcome AssignPrizes(const Tournament& t);

  // A prize text as a number: a decimal point or comma; no number counts 0.
  static double PrizeValue(const std::string& text);
  // "hortprize.txt": every amount in plain form followed by a blank.
  std::string AmountsText() const;
  std::string ListText(const Tournament& t) const;

 private:
  std::vector<HortRow> rows_;
};

}  // namespace norv
