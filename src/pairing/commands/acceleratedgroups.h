#pragma once
// The working values of the accelerated rounds dialog: the registered players by
// rating, the two rating limits that split them into up to three groups, each
// group's bonus points, the number of accelerated rounds and the decreasing
// variant; "Done" stores them in the tournament's header. The dialog shows them
// and calls them; the driver uses them alone.
#include <array>
#include <string>
#include <vector>

#include "core/outcome.h"

namespace norv {

class Tournament;
struct PlayerTable;

class AcceleratedGroups {
 public:
  static constexpr int kGroups = 3;

  // Extras > Set Groups for accelerated pairing, and the closing of the
  // registration: refused for a tournament without accelerated rounds.
  static Outcome TournamentIsAccelerated(const Tournament& t);

  // The values of the header of `t`; its players 1..numplayers by rating, title
  // and name. Done stores into `t`.
  AcceleratedGroups(Tournament& t, const PlayerTable& players);

  const std::vector<int>& Players() const { return players_; }
  // The limits as last chosen ("RtgH" and "RtgL").
  int HighLimit() const { return highLimit_; }
  int LowLimit() const { return lowLimit_; }
  // "Set higher limit" and "Set lower limit" on a row of this rating. A higher
  // limit below the lower one is refused with the error: the limits and the
  // groups stay as they were, and Done stores those.
  Outcome SetHigherLimit(int rating);
  Outcome SetLowerLimit(int rating);

  // The groups as shown (1 at or above RtgH, 2 at or above RtgL, 3 below).
  int GroupOfRating(int rating) const;
  int PlayersIn(int group) const;
  // "From " and "To " of a group: its highest and lowest rating, "%4d".
  std::string FromText(int group) const;
  std::string ToText(int group) const;

  // Bonus points of groups 1..3 as typed, and whether each field takes typing.
  const std::string& PointsText(int group) const;
  bool PointsEditable(int group) const;
  void SetPointsText(int group, const std::string& text);
  const std::string& RoundsText() const { return roundsText_; }
  void SetRoundsText(const std::string& text) { roundsText_ = text; }
  bool Decreasing() const { return decreasing_; }
  // The decreasing option: set, it puts 2, 1 and 0 points and locks the three
  // fields; cleared, all three take typing.
  void SetDecreasing(bool on);

  // "Done": the values into the header (a text without a number stores 0) and
  // the groups marked as set. Refused when the number of accelerated rounds is
  // outside 0..the planned rounds; nothing is stored then.
  Outcome Done();

 private:
  Tournament& tournament_;
  const PlayerTable& table_;
  void UpdateGroups();
  Outcome SetLimits(int high, int low);

  std::vector<int> players_;
  int highLimit_ = 0;
  int lowLimit_ = 0;
  std::array<int, kGroups + 1> counts_{};
  std::array<std::string, kGroups + 1> points_;
  std::array<bool, kGroups + 1> editable_{};
  std::string roundsText_;
  bool decreasing_ = false;
};

}  // namespace norv
