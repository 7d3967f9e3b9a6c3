/*
 * Edits the list of external pairing engines kept in list_, a PluginList. The constructor builds
 * the two fields, the three-column table and the buttons, wires each button to its handler and
 * loads the list. Each handler asks list_ to change itself, reports any outcome through Show, and
 * redraws the whole table from list_.rows with FillRows, so a table row number is always an index
 * into list_.rows. Done accepts the dialog only when list_.Done(tournament_) succeeds; Close
 * rejects it and leaves the tournament as it was.
 */
#include "gui/pairing/pluginpairing.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/relativecolumnwidths.h"

namespace norv {

PluginPairing::PluginPairing(Tournament& t, QWidget* parent) : QDialog(parent), tournament_(t) {
  setObjectName(QStringLiteral("PluginPairing"));
  setWindowTitle(Qtr("Set external pairing engine parameters"));
  resize(468, 236);
  editName = new QLineEdit(this);
  editName->setObjectName(QStringLiteral("editName"));
  // The field refuses any name longer than PluginList::kNameLength characters, so what is typed
  // always fits the list's name limit.
  editName->setMaxLength(static_cast<int>(PluginList::kNameLength));
  editPlugin = new QLineEdit(this);
  editPlugin->setObjectName(QStringLiteral("editPlugin"));
  editPlugin->setToolTip(Qtr("Do not enter blank space"));
  btnDir = new QPushButton(QStringLiteral("..."), this);
  btnDir->setToolTip(Qtr("Click to add an engine"));
  arr = new QTableWidget(0, 3, this);
  arr->setObjectName(QStringLiteral("arr"));
  arr->setHorizontalHeaderLabels({Qtr("Status"), Qtr("Pairing name"), Qtr("Engine name")});
  arr->verticalHeader()->hide();
  arr->setSelectionBehavior(QAbstractItemView::SelectRows);
  arr->setSelectionMode(QAbstractItemView::SingleSelection);
  arr->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The columns share the table's width as 6:15:15, so the status column gets about a sixth of it
  // and the two names the rest in equal parts.
  auto* widths = new RelativeColumnWidths(arr, {6, 15, 15});
  // The dialog grows past its usual width where the headers' language needs it.
  widths->KeepHeadersWhole();
  // The minimum width is taken after KeepHeadersWhole, so the layout cannot squeeze the table
  // below what its translated headers need.
  arr->setMinimumWidth(widths->NeededWidth());
  btnAdd = new QPushButton(QtrLabel("Add engine"), this);
  btnActivate = new QPushButton(QtrLabel("Enable engine"), this);
  btnRemove = new QPushButton(QtrLabel("Remove engine"), this);
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnClose = new QPushButton(QtrLabel("Close"), this);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QtrLabel("Pairing system name"), this), 0, 0);
  fields->addWidget(editName, 0, 1);
  fields->addWidget(new QLabel(QtrLabel("Executable file name"), this), 1, 0);
  fields->addWidget(editPlugin, 1, 1);
  fields->addWidget(btnDir, 1, 2);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {btnAdd, btnActivate, btnRemove, btnDone, btnClose}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addWidget(arr, 1);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(body);

  connect(btnDir, &QPushButton::clicked, this, &PluginPairing::ChooseEngine);
  connect(btnAdd, &QPushButton::clicked, this, &PluginPairing::AddEngine);
  connect(btnActivate, &QPushButton::clicked, this, &PluginPairing::EnableEngine);
  connect(btnRemove, &QPushButton::clicked, this, &PluginPairing::RemoveEngine);
  connect(btnDone, &QPushButton::clicked, this, &PluginPairing::Done);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  // Loading comes last because FillRows writes into arr, which must exist by then.
  LoadList();
}

void PluginPairing::FillRows() {
  // Dropping to zero rows first discards every old item, so each row is rebuilt from list_ rather
  // than left over from a longer list.
  arr->setRowCount(0);
  arr->setRowCount(static_cast<int>(list_.rows.size()));
  for (int r = 0; r < static_cast<int>(list_.rows.size()); ++r) {
    const PluginRow& row = list_.rows[r];
    arr->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.status)));
    arr->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.name)));
    arr->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(row.path)));
  }
}

void PluginPairing::LoadList() {
  list_.LoadList();
  FillRows();
}

// Returns whatever Show returns for the outcome of writing the list, after Show has reported it.
bool PluginPairing::SaveList() { return Show(list_.SaveList()); }

void PluginPairing::ChooseEngine() {
  // The selector starts in "./plugin" relative to the working folder, and the final "*" lets a
  // file with any other extension, or none, be picked.
  const std::string chosen =
      Dialogs().ChooseOpenFile(Tr("Executable engine"), "./plugin", "*.exe *.bat *.sh *");
  // Cancel yields an empty path: the arbiter is warned and the field keeps its old text.
  if (chosen.empty()) {
    Dialogs().Exclamation(Tr("You have not selected a pairing engine"));
    return;
  }
  editPlugin->setText(QString::fromStdString(chosen));
}

void PluginPairing::AddEngine() {
  // On a refused name or path Show reports it and the table stays as it was; otherwise the table
  // is refilled and its last row selected.
  if (!Show(list_.Add(editName->text().toStdString(), editPlugin->text().toStdString()))) return;
  FillRows();
  arr->selectRow(arr->rowCount() - 1);
}

void PluginPairing::EnableEngine() {
  const int row = arr->currentRow();
  // currentRow is -1 when no row is current, and then nothing happens.
  if (row < 0) return;
  list_.Activate(row);
  FillRows();
  // FillRows rebuilds every row and loses the selection, so the same row is selected again to keep
  // it in sight.
  arr->selectRow(row);
}

void PluginPairing::RemoveEngine() {
  const int row = arr->currentRow();
  if (row < 0) return;
  const std::string question = list_.RemoveQuestion(row);
  // The row goes only when RemoveQuestion gives a non-empty text and the arbiter answers Yes; the
  // table is refilled in every case.
  if (!question.empty() && Dialogs().YesNo(question)) list_.Remove(row);
  FillRows();
}

void PluginPairing::Done() {
  // On failure Show has told the arbiter and the dialog stays open for another try.
  if (Show(list_.Done(tournament_))) accept();
}

}  // namespace norv
