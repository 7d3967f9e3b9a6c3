#pragma once
// The Standing menu: the standings and rankings, each written and shown in the
// output tab by the main window's command.
#include <functional>

class QMenu;

namespace norv {

class MenuItems;

struct StandingMenuActions {
  std::function<void()> sortedCrossTable, rankByRatingGroup, rankByDateGroup, missingPointScore,
      assignPrizes, rankFederations, rankCategories, rankGroups;
};
void FillStandingMenu(const MenuItems& items, QMenu* menu, const StandingMenuActions& actions);

}  // namespace norv
