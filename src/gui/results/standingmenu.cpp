/*
 * Fills the Standing menu with eight items in a fixed order, each a translated label, a fixed key
 * and the matching callback taken from StandingMenuActions.
 */
#include "gui/results/standingmenu.h"

#include "gui/toolkit/menuitems.h"
#include "gui/toolkit/qtr.h"

namespace norv {

// The menu shows the items in the order of these calls; each key differs from the others, and
// every field of the actions struct is handed to exactly one item.
void FillStandingMenu(const MenuItems& items, QMenu* m, const StandingMenuActions& a) {
  items.Item(m, QtrLabel("Sorted Cross Table"), "SortedCrossTable", a.sortedCrossTable);
  items.Item(m, QtrLabel("Rank Rating Group"), "RankByRatingGroup", a.rankByRatingGroup);
  items.Item(m, QtrLabel("Rank Date Group"), "RankByDateGroup", a.rankByDateGroup);
  items.Item(m, QtrLabel("Missing Point Score system"), "MissingPointScore", a.missingPointScore);
  items.Item(m, QtrLabel("Assign Prizes (Hort system)"), "AssignPrizes", a.assignPrizes);
  items.Item(m, QtrLabel("Rank Federations"), "RankFederations", a.rankFederations);
  items.Item(m, QtrLabel("Rank Categories"), "RankCategories", a.rankCategories);
  items.Item(m, QtrLabel("Rank Groups"), "RankGroups", a.rankGroups);
}

}  // namespace norv
