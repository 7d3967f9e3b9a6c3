/*
 * Hort prize dialog. HortPrizes is filled from the tournament and players, and its rows are shown
 * one per grid row, with only the Prize column editable. "Assign Prizes" copies the typed prizes
 * back into those rows, asks HortPrizes to share and write them, and shows each row's computed
 * Hort amount. Grid rows and prizes_.Rows() must keep the same order and count, because both loops
 * index them by the same row number. The dialog holds a reference to the tournament, which must
 * outlive it.
 */
#include "gui/results/hortsystem.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/toolkit/columneditors.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/relativecolumnwidths.h"

namespace norv {

namespace {

// Clearing the editable flag makes the cell read-only while keeping it selectable; only the Prize
// cells are created without this.
QTableWidgetItem* ReadOnlyCell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

HortSystem::HortSystem(const Tournament& t, const PlayerTable& players, QWidget* parent)
    : QDialog(parent), tournament_(t) {
  setObjectName(QStringLiteral("HortSystem"));
  setWindowTitle(Qtr("Hort system prize distribution"));
  resize(536, 353);
  // BuildGrid creates grid and columnWidths_, which the layout, FillGrid and the width calls below
  // all use.
  BuildGrid();
  btndone = new QPushButton(QtrLabel("Assign Prizes"), this);
  btndone->setObjectName(QStringLiteral("btndone"));
  btncanc = new QPushButton(QtrLabel("Cancel"), this);
  btncanc->setObjectName(QStringLiteral("btncanc"));
  auto* buttons = ButtonRowAtRight({btndone, btncanc});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid, 1);
  layout->addLayout(buttons);
  // prizes_ must be filled before FillGrid reads its rows.
  prizes_.Fill(t, players);
  FillGrid();
  // The dialog grows past its usual width for the headers of its language and for
  // the whole names: two long names alike but for their ends are told apart.
  columnWidths_->KeepHeldTextsWhole();
  grid->setMinimumWidth(columnWidths_->NeededWidth());
  connect(btndone, &QPushButton::clicked, this, &HortSystem::AssignPrizes);
  connect(btncanc, &QPushButton::clicked, this, &QDialog::reject);
}

void HortSystem::BuildGrid() {
  grid = new QTableWidget(0, kColumns, this);
  grid->setObjectName(QStringLiteral("grid"));
  grid->setHorizontalHeaderLabels(
      {Qtr("Pos"), Qtr("ID"), Qtr("Name"), Qtr("Points"), Qtr("Prize"), Qtr("Hort prize")});
  grid->verticalHeader()->hide();
  // Each row is set to a height of 18 pixels.
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // Editing starts on a double click, the platform edit key or any typed key, but only Prize items
  // are editable.
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  // Only the prizes are typed, each as a whole amount.
  grid->setItemDelegateForColumn(
      kPrize,
      new ColumnEditorDelegate([](QWidget* parent) { return CreateEditIntCtrl(parent); }, grid));
  // Six relative widths, one per column, with Name the widest at 14.
  columnWidths_ = new RelativeColumnWidths(grid, {3, 3, 14, 4, 6, 6});
}

void HortSystem::FillGrid() {
  const std::vector<HortRow>& rows = prizes_.Rows();
  // Row count equals rows.size(), which keeps rows[r] in range in this loop and in AssignPrizes.
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < grid->rowCount(); ++r) {
    const HortRow& row = rows[r];
    // Pos is the row's 1-based place in HortPrizes' order, not a stored field.
    grid->setItem(r, kPos, ReadOnlyCell(QString::number(r + 1)));
    grid->setItem(r, kId, ReadOnlyCell(QString::number(row.id)));
    grid->setItem(r, kName, ReadOnlyCell(Text(row.name)));
    grid->setItem(r, kPoints, ReadOnlyCell(Text(PlainNumber(row.points))));
    grid->setItem(r, kPrize, new QTableWidgetItem(Text(row.prize)));
    // The Hort column shows "0" until the first "Assign Prizes".
    grid->setItem(r, kHort, ReadOnlyCell(QStringLiteral("0")));
  }
}

void HortSystem::AssignPrizes() {
  std::vector<HortRow>& rows = prizes_.Rows();
  for (int r = 0; r < grid->rowCount(); ++r)
    rows[r].prize = grid->item(r, kPrize)->text().toStdString();
  // writeFailed_ holds only this click's outcome, and the dialog stays open either way.
  writeFailed_ = !Show(prizes_.AssignPrizes(tournament_));
  for (int r = 0; r < grid->rowCount(); ++r)
    grid->item(r, kHort)->setText(Text(StrFormat("%.2f", rows[r].hort)));
}

}  // namespace norv
