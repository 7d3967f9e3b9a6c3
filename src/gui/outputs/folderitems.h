#pragma once
// The Extras items of the tournament's folders: its working folder, its web
// folder and the web site built from it.
#include <functional>

class QMenu;

namespace norv {

class MenuItems;
class Tournament;

struct FolderItemActions {
  std::function<void()> openWorkingDirectory, openWwwDirectory, wwwSiteManager;
};
// Each item is enabled while its folder is set, checked each time the menu
// opens: the folders change with the tournament opened or defined.
void AddFolderItems(const MenuItems& items, QMenu* menu, const Tournament& tournament,
                    const FolderItemActions& actions);

}  // namespace norv
