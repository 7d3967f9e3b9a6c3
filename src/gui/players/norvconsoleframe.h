#pragma once
// The panel below the main window's tabs. Its log face lists one row per main
// action of the run; its browser face (the open rating-list database: title,
// player count, "Close", "Set Filter", search field and the matching lines)
// lies behind the log until a database is opened.
#include <QWidget>

#include "commands/session.h"
#include "core/activitylog.h"

class QStackedLayout;
class QTableWidget;

namespace norv {

class DatabaseBrowser;
class RelativeColumnWidths;

class NorvConsoleFrame : public QWidget {
  Q_OBJECT
 public:
  // The panel of `session`, which outlives it: the log shows its activity log
  // and counts its registration list, the browser imports into it.
  explicit NorvConsoleFrame(Session& session, QWidget* parent = nullptr);
  ~NorvConsoleFrame() override;

  // The player count, large, in the browser's `rt2`.
  void ShowPlayerCount(int players);
  // Appends a row to the log's list and scrolls to it.
  void AppendLogRow(const ActivityLogRow& row);

  // Whether the browser face is shown and a line of its results is selected:
  // only then does Enter in the main window add a player.
  bool IsBrowserShown() const;
  bool HasSelectedLine() const;
  void ShowLog();
  void ShowBrowser();

  QTableWidget* console = nullptr;     // the activity log
  DatabaseBrowser* browser = nullptr;  // the browser face, with the player count `rt2`

 private:
  QStackedLayout* faces_ = nullptr;
  RelativeColumnWidths* columnWidths_ = nullptr;
  ActivityLog& log_;
  int subscription_ = 0;
};

}  // namespace norv
