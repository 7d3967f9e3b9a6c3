/*
 * Edits a tournament's accelerated-rounds settings. Two rating limits split the players into three
 * groups, each with its own points, and there is one count of accelerated rounds. The constructor
 * copies the stored values into editable fields and counts the players of each group. The setters
 * change only these copies, and Done checks the round count and then writes every value back into
 * the tournament.
 */
#include "pairing/commands/acceleratedgroups.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "pairing/engines/pairingorder.h"

namespace norv {

namespace {

// The points the decreasing variant starts the three groups from.
constexpr std::array<const char*, AcceleratedGroups::kGroups + 1> kDecreasingPoints = {"", "2", "1",
                                                                                       "0"};

bool ValidGroup(int group) { return group >= 1 && group <= AcceleratedGroups::kGroups; }

// A limit's neighbour below it, as the next group's "From ".
int BelowLimit(int limit) { return limit < 2 ? 0 : limit - 1; }

}  // namespace

Outcome AcceleratedGroups::TournamentIsAccelerated(const Tournament& t) {
  if (t.isaccelerated) return Outcome::Done();
  return Outcome::Refused(Tr("This tournament has not accelerated rounds"));
}

AcceleratedGroups::AcceleratedGroups(Tournament& t, const PlayerTable& players)
    : tournament_(t), table_(players) {
  highLimit_ = t.acclimithigh;
  lowLimit_ = t.acclimitlow;
  for (int id = 1; id <= std::min(t.numplayers, kMaxPlayerId); ++id) players_.push_back(id);
  SortIdsBy(players_.begin(), players_.end(),
            [&players](int a, int b) { return ComparePlayersByRating(players, a, b); });
  const std::array<double, kGroups + 1> points = {0, t.accpointshigh, t.accpointsmidlle,
                                                  t.accpointslow};
  // %g writes the shortest form, so 1.0 is shown as "1" and 0.5 as "0.5".
  for (int g = 1; g <= kGroups; ++g) points_[g] = StrFormat("%g", points[g]);
  roundsText_ = std::to_string(t.accrounds);
  decreasing_ = t.isDecreasingAcceleration != 0;
  // The low group's points are locked until the decreasing option is toggled.
  editable_ = {false, !decreasing_, !decreasing_, false};
  UpdateGroups();
}

void AcceleratedGroups::UpdateGroups() {
  counts_ = {};
  // Counts are rebuilt from pairingRating after every change of limits. With limits 2200 and 1800,
  // ratings 2250 and 2200 fall in group 1, 1800 in group 2 and 1799 in group 3.
  for (int id : players_) ++counts_[GroupOfRating(table_[id].pairingRating)];
}

// Crossed limits would store groups other than those shown: they are refused
// (the error's text is not translated).
Outcome AcceleratedGroups::SetLimits(int high, int low) {
  // Equal limits are allowed and leave group 2 empty, because every rating at or above the low
  // limit is then already in group 1.
  if (high < low) return Outcome::Refused("ERROR&RgtH should be not less than RtgL");
  highLimit_ = high;
  lowLimit_ = low;
  UpdateGroups();
  return Outcome::Done();
}

Outcome AcceleratedGroups::SetHigherLimit(int rating) { return SetLimits(rating, lowLimit_); }

Outcome AcceleratedGroups::SetLowerLimit(int rating) { return SetLimits(highLimit_, rating); }

int AcceleratedGroups::GroupOfRating(int rating) const {
  if (rating >= highLimit_) return 1;
  return rating >= lowLimit_ ? 2 : 3;
}

int AcceleratedGroups::PlayersIn(int group) const { return ValidGroup(group) ? counts_[group] : 0; }

std::string AcceleratedGroups::FromText(int group) const {
  if (group == 1) return "9999";
  return StrFormat("%4d", BelowLimit(group == 2 ? highLimit_ : lowLimit_));
}

std::string AcceleratedGroups::ToText(int group) const {
  if (group == 3) return "0000";
  return StrFormat("%4d", group == 1 ? highLimit_ : lowLimit_);
}

const std::string& AcceleratedGroups::PointsText(int group) const {
  return points_[ValidGroup(group) ? group : 0];
}

bool AcceleratedGroups::PointsEditable(int group) const {
  return ValidGroup(group) && editable_[group];
}

void AcceleratedGroups::SetPointsText(int group, const std::string& text) {
  if (PointsEditable(group)) points_[group] = text;
}

void AcceleratedGroups::SetDecreasing(bool on) {
  decreasing_ = on;
  // Switching on sets the fixed points 2, 1 and 0 and locks all groups. Switching off unlocks all
  // three groups, including group 3, and leaves the current texts as they are.
  for (int g = 1; g <= kGroups; ++g) {
    if (on) points_[g] = kDecreasingPoints[g];
    editable_[g] = !on;
  }
}

Outcome AcceleratedGroups::Done() {
  Tournament& t = tournament_;
  // The rounds text is parsed leniently, and only the range check below decides whether it is
  // accepted.
  const int rounds = ParseIntLenient(roundsText_);
  // More accelerated rounds than planned ones would keep the bonus in the standings.
  if (rounds < 0 || rounds > t.rounds)
    return Outcome::Refused(Tr("The number of accelerated rounds must be from 0 to") + " " +
                            std::to_string(t.rounds));
  const auto points = [this](int g) {
    const double v = ParseDoubleLenient(points_[g]);
    // A points text that does not parse to a finite number is stored as 0.
    return std::isfinite(v) ? v : 0.0;
  };
  t.accrounds = rounds;
  t.acclimithigh = highLimit_;
  t.acclimitlow = lowLimit_;
  t.accpointshigh = points(1);
  t.accpointsmidlle = points(2);
  t.accpointslow = points(3);
  t.isDecreasingAcceleration = decreasing_ ? 1 : 0;
  // The values are written only after the round count has passed its check, so a refusal leaves
  // the tournament unchanged.
  t.issetaccelerated = 1;
  return Outcome::Done();
}

}  // namespace norv
