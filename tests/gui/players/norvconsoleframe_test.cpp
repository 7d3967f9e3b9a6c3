// The activity log under the registration list.
#include "gui/players/norvconsoleframe.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include "core/activitylog.h"
#include "core/translation.h"
#include "support/norvtest.h"
#include "support/testsession.h"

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
  TestSession().language.Choose(Language::Russian);
  NorvConsoleFrame frame(TestSession());
  frame.resize(990, 200);  // as under the main window's tabs at its default size
  frame.show();
  frame.AppendLogRow({"15/12/2026 06:08:57", "t", Tr("swiss Dutch"), "2", "999,999,  0",
                      Tr("Saved tournament data"), Tr("Waiting new pairing")});
  for (int c = 0; c < frame.console->columnCount(); ++c)
    EXPECT_LE(NeededWidth(frame.console, c), frame.console->columnWidth(c)) << c;
}

// An action longer than its share (a round file's path) gives way: the status
// after it stays in sight, whole, and no column goes behind a scroll. The whole
// action is the cell's tip. In English, German and Russian, the longest.
TEST_F(NorvTest, ALongActionLeavesTheStatusInSight) {
  for (const Language language : {Language::English, Language::German, Language::Russian}) {
    SCOPED_TRACE(static_cast<int>(language));
    TestSession().language.Choose(language);
    NorvConsoleFrame frame(TestSession());
    frame.resize(990, 200);  // as under the main window's tabs at its default size
    frame.show();
    const std::string action =
        Tr("Read round file: ") +
        "/home/arbiter/tournaments/2026/lecco-open/lecco-open-championship-NRV-12.bak";
    frame.AppendLogRow({"15/12/2026 06:08:57", "lecco-open-championship", Tr("swiss Dutch"), "12",
                        "999,999,  0", action, Tr("Waiting new pairing")});
    const QTableWidget* log = frame.console;
    const int status = log->columnCount() - 1;
    EXPECT_LE(log->columnViewportPosition(status) + log->columnWidth(status),
              log->viewport()->width());
    EXPECT_EQ(log->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(log->horizontalScrollBar()->value(), 0);
    for (int c = 0; c < log->columnCount(); ++c) {
      const bool givesWay = c == status - 1;
      EXPECT_LE(givesWay ? log->horizontalHeader()->sectionSizeHint(c) : NeededWidth(log, c),
                log->columnWidth(c))
          << c;
    }
    EXPECT_EQ(log->item(log->rowCount() - 1, status - 1)->toolTip().toStdString(), action);
  }
}
