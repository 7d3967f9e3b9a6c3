#pragma once
// The File menu's submenus of the registration list: its exports, and the
// rating lists the database browser opens.
#include <functional>

#include "players/ratinglistreader.h"

class QMenu;

namespace norv {

class MenuItems;

struct ExportMenuActions {
  std::function<void()> allPlayers, tournament, selectedPlayer;
};
void FillExportMenu(const MenuItems& items, QMenu* menu, const ExportMenuActions& actions);

// One item for each kind of rating list, each named "ConnectDatabase".
void FillConnectDatabaseMenu(const MenuItems& items, QMenu* menu,
                             const std::function<void(RatingListKind)>& connectDatabase);

}  // namespace norv
