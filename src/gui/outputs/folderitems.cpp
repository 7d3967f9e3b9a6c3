/*
 * Adds the three folder items to a menu and keeps their enabled state in step with the
 * tournament's folder paths.
 */
#include "gui/outputs/folderitems.h"

#include <QAction>
#include <QMenu>

#include "core/tournament.h"
#include "gui/toolkit/menuitems.h"
#include "gui/toolkit/qtr.h"

namespace norv {

// The follow lambda keeps a reference to the tournament, so the tournament must outlive the menu.
// It runs once now and again on every aboutToShow. The working item needs tournamentFolder; both
// web items need webFolder.
void AddFolderItems(const MenuItems& items, QMenu* m, const Tournament& tournament,
                    const FolderItemActions& a) {
  QAction* working = items.Item(m, QtrLabel("Open working directory"), "OpenWorkingDirectory",
                                a.openWorkingDirectory);
  QAction* www =
      items.Item(m, QtrLabel("Open WWW directory"), "OpenWwwDirectory", a.openWwwDirectory);
  QAction* site = items.Item(m, QtrLabel("WWW site manager"), "WwwSiteManager", a.wwwSiteManager);
  const auto follow = [&tournament, working, www, site] {
    working->setEnabled(!tournament.tournamentFolder.empty());
    www->setEnabled(!tournament.webFolder.empty());
    site->setEnabled(!tournament.webFolder.empty());
  };
  QObject::connect(m, &QMenu::aboutToShow, m, follow);
  follow();
}

}  // namespace norv
