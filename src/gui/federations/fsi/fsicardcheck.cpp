/*
 * Lists the tournament's listed players in a seven-column read-only table. Controlla downloads the
 * federation's member list in the background behind a modal progress window, then applies
 * FsiMembershipCheck to the reply. It then recolours the Status column from the check's marks and
 * shows the check's log. check_ keeps the marks and the log between checks. Row r always stands
 * for player id r + 1.
 */
#include "gui/federations/fsi/fsicardcheck.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "federations/fsi/fsilistedplayers.h"
#include "gui/toolkit/backgroundwork.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/relativecolumnwidths.h"

namespace norv {

namespace {

// Pixel height of every row, set as the vertical header's default section size.
constexpr int kRowHeight = 18;

// An unchecked row keeps the list's own paper.
QBrush PaperOf(FsiCardMark mark) {
  // Found is green, Ambiguous cyan and NotFound red. Any other mark gets an empty brush, so the
  // alternating row colours show through.
  switch (mark) {
    case FsiCardMark::Found:
      return QColor(100, 255, 100);
    case FsiCardMark::Ambiguous:
      return QColor(0, 255, 255);
    case FsiCardMark::NotFound:
      return QColor(255, 100, 100);
    default:
      return QBrush();
  }
}

// The flags leave out ItemIsEditable, so cells can be selected but never edited in place.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

FSICardCheck::FSICardCheck(const Tournament& t, const PlayerTable& players, QWidget* parent)
    : QDialog(parent), tournament_(t), players_(players) {
  setObjectName(QStringLiteral("FSICardCheck"));
  setWindowTitle(QStringLiteral("Controllo Tesserati"));
  resize(638, 489);
  BuildGrid();
  btnCheck = new QPushButton(QStringLiteral("Controlla"), this);
  btnCheck->setObjectName(QStringLiteral("btnCheck"));
  label = new QLabel(QStringLiteral("Assicurati di essere collegato ad internet prima di efettuare "
                                    "il controllo dei tesserati"),
                     this);
  label->setWordWrap(true);
  editor = new QPlainTextEdit(this);
  editor->setObjectName(QStringLiteral("editor"));
  editor->setReadOnly(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid, 3);
  layout->addWidget(btnCheck, 0, Qt::AlignLeft);
  layout->addWidget(label);
  layout->addWidget(editor, 2);
  FillGrid();
  connect(btnCheck, &QPushButton::clicked, this, &FSICardCheck::Check);
}

void FSICardCheck::BuildGrid() {
  // Starts with no rows and seven columns, one for each Column value from kColId to kColStatus.
  grid = new QTableWidget(0, 7, this);
  grid->setObjectName(QStringLiteral("grid"));
  // Only the ID header goes through the translation; the others are fixed Italian texts.
  grid->setHorizontalHeaderLabels({Qtr("ID"), "Nome", "Cat", "Data", "Elo", "ID FSI", "Status"});
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->setAlternatingRowColors(true);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One relative weight per column, seven in all; the helper is parented to the grid.
  new RelativeColumnWidths(grid, {2, 14, 3, 10, 4, 6, 4});
}

void FSICardCheck::FillGrid() {
  // Players are indexed from 1, so player id goes in row id - 1. A count of zero leaves the table
  // empty.
  const int players = FsiListedPlayers(tournament_);
  grid->setRowCount(players);
  for (int id = 1; id <= players; ++id) {
    const PlayerRecord& p = players_[id];
    // The array order must follow the Column enum. Status starts as four spaces until a check
    // marks it.
    const QString cells[] = {
        QString::number(id),       Text(p.name),  Text(p.title),         Text(p.birthday),
        QString::number(p.rtgnat), Text(p.idnat), QStringLiteral("    ")};
    // Relies on kColId..kColStatus being 0..6 so that each value indexes `cells` directly.
    for (int column = kColId; column <= kColStatus; ++column)
      grid->setItem(id - 1, column, Cell(cells[column]));
  }
}

void FSICardCheck::Check() {
  // A failure leaves the marks and the log as they were; a cancel clears them.
  Show(check_.Apply(tournament_, players_, Download()));
  // The marks and the log are refreshed whatever Show returned, so they always reflect check_'s
  // current state.
  ShowMarks();
  editor->setPlainText(Text(check_.Log()));
}

// A range of 0..0 turns the progress window into a busy indicator. Window modality blocks this
// dialog only. A minimum duration of 0 with setValue(0) shows the window at once.
FsiMemberReply FSICardCheck::Download() {
  QProgressDialog window(QString::fromUtf8("Scaricamento dell'elenco dei tesserati..."),
                         QStringLiteral("Annulla"), 0, 0, this);
  window.setObjectName(QStringLiteral("DownloadProgress"));
  window.setWindowTitle(windowTitle());
  window.setWindowModality(Qt::WindowModal);
  window.setMinimumDuration(0);
  window.setValue(0);
  FsiMemberDownload download;
  FsiMemberReply reply;
  // The work reads a local copy of `server` rather than the member. The work lambda captures
  // `reply`, `download` and `from` by reference, so the work must not outlive this call.
  const FsiMemberServer from = server;
  RunInBackground(
      window, [&] { reply = download.Get(from); }, [&download] { download.Cancel(); });
  return reply;
}

// Reads Mark(row + 1) for each row, matching the id-to-row mapping of FillGrid.
void FSICardCheck::ShowMarks() {
  for (int row = 0; row < grid->rowCount(); ++row) {
    const FsiCardMark mark = check_.Mark(row + 1);
    QTableWidgetItem* status = grid->item(row, kColStatus);
    status->setText(QString::fromLatin1(FsiMembershipCheck::MarkText(mark)));
    status->setBackground(PaperOf(mark));
  }
}

}  // namespace norv
