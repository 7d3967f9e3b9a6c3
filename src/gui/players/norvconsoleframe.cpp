/*
 * Builds a panel with two faces in a QStackedLayout: the activity-log table and a DatabaseBrowser.
 * The log is shown first; the browser's databaseOpened signal switches to the browser and ShowLog
 * switches back. The constructor writes a greeting row, then subscribes to the session's
 * ActivityLog so that each later row is appended together with the registration list's current
 * count. The destructor unsubscribes, so the log holds no callback into a destroyed frame.
 */
#include "gui/players/norvconsoleframe.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/format.h"
#include "gui/players/databasebrowser.h"
#include "gui/toolkit/fontdisplay.h"
#include "gui/toolkit/qtfdocument.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/relativecolumnwidths.h"
#include "players/playerregistration.h"

namespace norv {

namespace {
// A log column: its header, passed through Qtr, and its share of the width relative to the others.
struct LogColumn {
  const char* header;
  int width;  // relative
};
constexpr LogColumn kLogColumns[] = {{"Time", 8},   {"Tournament", 5},         {"System", 5},
                                     {"Round", 3},  {" Total, Avail, Bye", 9}, {"Action", 13},
                                     {"Status", 13}};
// Both are indexes into kLogColumns and into the cells array of AppendLogRow, so they hold only
// while those two lists keep the same order.
constexpr int kTotalColumn = 4;
constexpr int kActionColumn = 5;

}  // namespace

NorvConsoleFrame::NorvConsoleFrame(Session& session, QWidget* parent)
    : QWidget(parent), log_(session.log) {
  faces_ = new QStackedLayout(this);
  faces_->setContentsMargins(4, 4, 4, 4);

  console = new QTableWidget(0, static_cast<int>(std::size(kLogColumns)), this);
  console->setObjectName(QStringLiteral("console"));
  QStringList headers;
  for (const auto& c : kLogColumns) headers << Qtr(c.header);
  console->setHorizontalHeaderLabels(headers);
  console->verticalHeader()->hide();
  // Each row is the font's height plus 4 pixels, so the log stays compact.
  console->verticalHeader()->setDefaultSectionSize(console->fontMetrics().height() + 4);
  console->setEditTriggers(QAbstractItemView::NoEditTriggers);
  console->setSelectionBehavior(QAbstractItemView::SelectRows);
  console->setSelectionMode(QAbstractItemView::SingleSelection);
  console->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The counts column is painted by a FontDisplay delegate instead of the table's default one.
  console->setItemDelegateForColumn(kTotalColumn, new FontDisplay(console));
  std::vector<int> widths;
  for (const auto& c : kLogColumns) widths.push_back(c.width);
  columnWidths_ = new RelativeColumnWidths(console, widths);
  // A translated system or status may be longer than its share of the width.
  columnWidths_->KeepTextsWhole();
  // The log is read at a glance: a long action (a file's path) is cut short
  // before the status would leave the list's sight.
  columnWidths_->GiveWayFirst(kActionColumn);
  faces_->addWidget(console);

  browser = new DatabaseBrowser(session, this);
  browser->setObjectName(QStringLiteral("browser"));
  faces_->addWidget(browser);
  connect(browser, &DatabaseBrowser::databaseOpened, this, &NorvConsoleFrame::ShowBrowser);
  // The log face is the one shown until a database is opened.
  faces_->setCurrentWidget(console);

  AppendLogRow(GreetingRow());
  // The count starts at zero; each status row the subscription receives sets it anew.
  ShowPlayerCount(0);
  // Each status row comes with the registration list's count, shown large.
  subscription_ =
      log_.Subscribe([this, &registration = session.registration](const ActivityLogRow& row) {
        AppendLogRow(row);
        ShowPlayerCount(registration.RowCount());
      });
}

NorvConsoleFrame::~NorvConsoleFrame() { log_.Unsubscribe(subscription_); }

void NorvConsoleFrame::ShowPlayerCount(int players) {
  // The count is put into the markup with StrFormat, and QtfToHtml turns that markup into the
  // label's rich text.
  browser->rt2->setText(QtfToHtml(StrFormat("[s0;*@6;2 %d]", players)));
}

void NorvConsoleFrame::AppendLogRow(const ActivityLogRow& row) {
  const int r = console->rowCount();
  console->insertRow(r);
  // The cells follow kLogColumns' order; the loop below runs over columnCount, which is that
  // list's size, 7.
  const std::string cells[] = {row.time,   row.tournament, row.system, row.round,
                               row.counts, row.action,     row.status};
  for (int c = 0; c < console->columnCount(); ++c)
    console->setItem(r, c, new QTableWidgetItem(QString::fromStdString(cells[c])));
  // The tooltip carries the whole action, since GiveWayFirst cuts this column short first.
  console->item(r, kActionColumn)->setToolTip(QString::fromStdString(row.action));
  columnWidths_->Apply();  // the new texts may need wider columns
  console->scrollToBottom();
}

bool NorvConsoleFrame::IsBrowserShown() const { return faces_->currentWidget() == browser; }

bool NorvConsoleFrame::HasSelectedLine() const {
  // False when the list has no selection model as well as when nothing is selected.
  return browser->slist->selectionModel() && browser->slist->selectionModel()->hasSelection();
}

void NorvConsoleFrame::ShowLog() { faces_->setCurrentWidget(console); }
void NorvConsoleFrame::ShowBrowser() { faces_->setCurrentWidget(browser); }

}  // namespace norv
