#pragma once
// The Standing menu without its widgets: each item's checks, the work of the
// items that have no dialog, and the file the output tab then shows.
#include <string>

namespace norv {

struct Session;

enum class StandingItem {
  SortedCrossTable,
  RatingGroups,
  DateGroups,
  MissingPointScore,
  HortPrizes,
  Federations,
  Categories,
  Groups,
};

// Refuses, after its message, before the closure of the registration, then
// outside the item's own case (the Missing Point Score on the Swiss layout only,
// the group standings with the swiss GROUP system only).
[[nodiscard]] bool StandingItemAllowed(Session& s, StandingItem item);
// The work of an item without a dialog. False, after saying why, when it left
// no fresh file to show.
[[nodiscard]] bool RunStandingItem(Session& s, StandingItem item);
// The item's file in the tournament folder when it exists, else "" (the Missing
// Point Score shows nothing).
std::string StandingFileToShow(Session& s, StandingItem item);

}  // namespace norv
