// The activity log under the registration list.
#include "players/gui/norvconsoleframe.h"

#include <gtest/gtest.h>

#include <QTableWidget>

#include "core/activitylog.h"
#include "core/translation.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// The table's own size hint is protected; the view's is the same measure.
int NeededWidth(const QTableWidget* table, int column) {
  const QAbstractItemView* view = table;
  return view->sizeHintForColumn(column);
}

}  // namespace

// A translated system name or status longer than its column's share of the
// width shows whole: the column widens for the row that brings it.
TEST_F(NorvTest, TheActivityLogShowsLongTranslatedTextsWhole) {
  SetLanguage(Language::Russian);
  NorvConsoleFrame frame;
  frame.resize(900, 200);
  frame.show();
  frame.AppendLogRow({"15/12/2026 06:08:57", "t", Tr("swiss Dutch"), "2", "999,999,  0",
                      Tr("Saved tournament data"), Tr("Waiting new pairing")});
  for (int c = 0; c < frame.console->columnCount(); ++c)
    EXPECT_LE(NeededWidth(frame.console, c), frame.console->columnWidth(c)) << c;
  SetLanguage(Language::English);
}
