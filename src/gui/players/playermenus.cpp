/*
 * Fills two File submenus through MenuItems: three export entries bound to the caller's actions,
 * and one entry per rating-list kind, each passing its kind to a single shared callback.
 */
#include "gui/players/playermenus.h"

#include <QMenu>

#include "gui/toolkit/menuitems.h"
#include "gui/toolkit/norv5img.h"
#include "gui/toolkit/qtr.h"
#include "players/playerdatabase.h"

namespace norv {

void FillExportMenu(const MenuItems& items, QMenu* m, const ExportMenuActions& a) {
  items.Item(m, QtrLabel("All Players"), "ExportPlayersCsv", a.allPlayers);
  items.Item(m, QtrLabel("Tournament"), "ExportTournament", a.tournament);
  items.Item(m, QtrLabel("Selected Player"), "ExportSelectedPlayer", a.selectedPlayer);
}

void FillConnectDatabaseMenu(const MenuItems& items, QMenu* m,
                             const std::function<void(RatingListKind)>& connectDatabase) {
  // Each lambda keeps its own copy of the callback and of its entry's kind, so the items keep
  // working after the caller's function object is gone.
  for (const DatabaseKindEntry& e : ConnectDatabaseEntries())
    items.Item(
        m, QtrLabel(e.menuText), "ConnectDatabase",
        [connectDatabase, kind = e.kind] { connectDatabase(kind); }, {},
        Norv5Img::Get(QString::fromLatin1(e.image)));
}

}  // namespace norv
