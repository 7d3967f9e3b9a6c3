/*
 * Declares one struct of callbacks per federation, with one std::function per menu item.
 * RatingReportMenuActions bundles the four structs so FillRatingReportMenu can wire the whole menu
 * from a single argument.
 */
#pragma once
// The Rating Report menu: a submenu of each federation's reports.
#include <functional>

class QMenu;

namespace norv {

class MenuItems;

struct FideMenuActions {
  std::function<void()> ratingReport, ratingVariation, historyCard, findNorm, normCertificate,
      statistics;
};
// The eight callbacks are declared in the order of the FSI items in the menu.
struct FsiMenuActions {
  std::function<void()> generateEloFile, arbiterReport, masterNormCertificate, provincialLists,
      regionalLists, membershipCheck, newMembersList, eloForecast;
};
struct UscfMenuActions {
  std::function<void()> processSection, allSectionsReport;
};
struct EcfMenuActions {
  std::function<void()> processSection, gradeConversion;
};
// One member per submenu. Each member is handed to the helper that fills that federation's
// submenu.
struct RatingReportMenuActions {
  FideMenuActions fide;
  FsiMenuActions fsi;
  UscfMenuActions uscf;
  EcfMenuActions ecf;
};
void FillRatingReportMenu(const MenuItems& items, QMenu* menu,
                          const RatingReportMenuActions& actions);

}  // namespace norv
