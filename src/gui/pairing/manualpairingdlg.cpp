/*
 * Builds the Manual Pairing dialog over a ManualPairing object. On the left is the list of pairs
 * made so far; on the right are the White and Black id fields, the list of players still to pair,
 * the Add, Remove and Verify buttons, and two counts. Clicking a player fills White first, then
 * Black together with a compatibility verdict. Add, Remove, Load and the Ctrl+Up/Down moves change
 * the pairing, and afterwards Refresh or FillPairs redraws the lists from it. The layout is
 * measured once over every available player, so the columns stay put, and the two Done buttons
 * hand the pairing back with the colours assigned or kept.
 */
#include "gui/pairing/manualpairingdlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "commands/manualpairingcommands.h"
#include "core/playerrecord.h"
#include "core/playertable.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "gui/toolkit/fontdisplay.h"
#include "gui/toolkit/norv5img.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/relativecolumnwidths.h"

namespace norv {

namespace {

// Row height, in pixels, of both lists.
constexpr int kRowHeight = 16;
constexpr const char* kPairListFilter = "File manual pairing (*.man)";
// Background of the due-colour cell of a player who is not due white and whose row is not in load
// form.
const QColor kDueBlackTint(255, 150, 150);
const QColor kCompatibleColour(28, 127, 0);

// Builds a read-only table that selects one whole row at a time, and returns through columnWidths
// a RelativeColumnWidths set up with the given relative widths.
QTableWidget* List(const QStringList& headers, const std::vector<int>& widths, QWidget* parent,
                   RelativeColumnWidths** columnWidths) {
  auto* list = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  list->setHorizontalHeaderLabels(headers);
  list->verticalHeader()->hide();
  list->verticalHeader()->setDefaultSectionSize(kRowHeight);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->horizontalHeader()->setMinimumSectionSize(10);
  *columnWidths = new RelativeColumnWidths(list, widths);
  return list;
}

QTableWidgetItem* Cell(const std::string& text) {
  return new QTableWidgetItem(QString::fromStdString(text));
}

QPushButton* Button(const char* label, const QIcon& icon, QWidget* parent) {
  return new QPushButton(icon, QtrLabel(label), parent);
}

// A label whose changing text never moves what stands beside it: as wide as the
// widest of `texts` from the start, whatever it shows.
void HoldWidth(QLabel* label, const QStringList& texts) {
  int widest = 0;
  for (const QString& text : texts)
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(text));
  label->setMinimumWidth(widest);
  // With Ignored, the label's size hint, which follows its text, no longer drives the layout; the
  // minimum width set above still holds.
  label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
}

// Every player who may stand in the list of players to pair, in the load form
// (its "C" column filled).
std::vector<ManualPlayerRow> EveryPlayerToPair(const Tournament& t, const PlayerTable& players) {
  std::vector<ManualPlayerRow> rows;
  // Ids run from 1 to numplayers but never past kMaxPlayerId, and only players whose status is
  // Available are taken.
  for (int id = 1; id <= t.numplayers && id <= kMaxPlayerId; ++id)
    if (players[id].status == Availability::Available) rows.push_back({id, true});
  return rows;
}

}  // namespace

ManualPairingDlg::ManualPairingDlg(Tournament& t, const PlayerTable& players,
                                   ManualPairingMode mode, QWidget* parent)
    : QDialog(parent), pairing(t, players, mode), tournament_(t), players_(players) {
  (void)Show(pairing.RoundPairsLoaded());  // the round's own list that cannot be used
  setObjectName(QStringLiteral("ManualPairingDlg"));
  setWindowTitle(Qtr("Manual Pairing"));
  resize(708, 428);
  BuildLists();
  auto* box = new QGroupBox(QtrLabel("Add Pair"), this);
  BuildAddPairBox(box);
  btnDone = Button("Done (assign colors)", Norv5Img::accept(), this);
  btnDoneK = new QPushButton(QtrLabel("Done (keep current colors)"), this);
  btnLoad = Button("Load Pairing", Norv5Img::CtrlOpen(), this);
  btnSave = Button("Save Pairing", Norv5Img::CtrlSave(), this);
  btnClose = Button("Cancel", Norv5Img::cancel(), this);

  auto* top = new QHBoxLayout;
  // The stretch factors share the top row between the pair list and the Add Pair box in the ratio
  // 382 to 287.
  top->addWidget(arrPair, 382);
  top->addWidget(box, 287);
  auto* separator = new QFrame(this);
  separator->setFrameShape(QFrame::HLine);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btnDone, btnDoneK, btnLoad, btnSave, btnClose}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(separator);
  layout->addLayout(buttons);

  connect(arrPlayer, &QTableWidget::cellClicked, this, &ManualPairingDlg::PickPlayer);
  connect(btnAdd, &QPushButton::clicked, this, &ManualPairingDlg::AddPair);
  connect(btnRemove, &QPushButton::clicked, this, &ManualPairingDlg::RemovePair);
  connect(btnVerify, &QPushButton::clicked, this, &ManualPairingDlg::VerifyPair);
  connect(btnLoad, &QPushButton::clicked, this, &ManualPairingDlg::LoadPairs);
  connect(btnSave, &QPushButton::clicked, this, &ManualPairingDlg::SavePairs);
  // The assign-colours button passes 0 and the keep-colours button passes 1; Done turns this into
  // the bool it hands to the pairing.
  connect(btnDone, &QPushButton::clicked, this, [this] { Done(0); });
  connect(btnDoneK, &QPushButton::clicked, this, [this] { Done(1); });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  // HoldLayout must follow BuildLists and BuildAddPairBox, because it measures their lists and
  // labels. It must come before Refresh, which replaces the measuring rows with the pairing's
  // current ones.
  HoldLayout();
  Refresh();
}

// The lists' columns measured once, over every player and the largest ids: the
// split between the pair list and the "Add Pair" box, and with it the id
// fields, stays where it is as pairs come and go. Both ids of a pair, the
// players' names and points show whole: the dialog grows for them.
void ManualPairingDlg::HoldLayout() {
  const std::vector<ManualPlayerRow> players = EveryPlayerToPair(tournament_, players_);
  // Each name gets one more pixel when grid lines are drawn.
  const int grid = arrPair->showGrid() ? 1 : 0;
  int name = 0;
  for (const ManualPlayerRow& row : players)
    name = std::max(
        name,
        playerDisplay_->TextWidth(QString::fromStdString(pairing.PlayerCellText(row.id))) + grid);
  // The id column is sized for the widest possible pair text, with both ids at kMaxPlayerId.
  pairWidths_->SetMinimum(0, CellWidth(arrPair, QString::fromStdString(ManualPairing::PairIdsText(
                                                    {kMaxPlayerId, kMaxPlayerId}))));
  for (int column : {1, 2}) pairWidths_->SetMinimum(column, name);
  pairWidths_->KeepHeadersWhole();
  arrPair->setMinimumWidth(pairWidths_->NeededWidth());
  // The player list is filled with every available player only so it can be measured; Refresh then
  // puts in the pairing's own rows.
  FillPlayers(players);
  playerWidths_->KeepHeldTextsWhole();
  arrPlayer->setMinimumWidth(playerWidths_->NeededWidth());
  HoldWidth(lblCompatible, {QStringLiteral("Compatible"), QStringLiteral("NON compatible")});
  const QString most = QString::number(kMaxPlayerId);
  // Each count gets room for as many digits as kMaxPlayerId has.
  HoldWidth(lblAdded, {most});
  HoldWidth(lblRemained, {most});
}

void ManualPairingDlg::BuildLists() {
  arrPair = List({Qtr("IDW - IDB"), Qtr("White Player"), Qtr("Black Player")}, {6, 15, 15}, this,
                 &pairWidths_);
  arrPair->setObjectName(QStringLiteral("arrPair"));
  arrPair->setAlternatingRowColors(true);
  arrPair->setToolTip(Qtr("use CTRL+'up' and CTRL+'down'\nto move the pair up or down"));
  // Lets eventFilter catch Ctrl+Up and Ctrl+Down on the pair list.
  arrPair->installEventFilter(this);
  // The names are padded to one length: in a fixed-pitch face their scores line up.
  playerDisplay_ = new FontListDisplay(arrPair);
  for (int column : {1, 2}) arrPair->setItemDelegateForColumn(column, playerDisplay_);
  arrPlayer = List({Qtr("ID"), Qtr("Name"), Qtr("Pts"), Qtr("Rtg"), Qtr("Col"), Qtr("C")},
                   {3, 10, 4, 4, 3, 2}, this, &playerWidths_);
  arrPlayer->setObjectName(QStringLiteral("arrPlayer"));
}

void ManualPairingDlg::BuildAddPairBox(QWidget* box) {
  const auto bold = [box](const char* text) {
    auto* label = new QLabel(QtrLabel(text), box);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
  };
  edtWhite = new QLineEdit(box);
  edtBlack = new QLineEdit(box);
  for (QLineEdit* e : {edtWhite, edtBlack}) {
    // Typing is limited to integers from -kMaxPlayerId to 9999. The validator can still leave
    // partial text such as a lone minus, which FieldValue reads as no value.
    e->setValidator(new QIntValidator(-kMaxPlayerId, 9999, e));
    e->setMaximumWidth(48);
  }
  lblAdded = new QLabel(box);
  lblRemained = new QLabel(box);
  lblCompatible = new QLabel(box);
  btnAdd = Button("Add Pair", Norv5Img::add(), box);
  btnRemove = Button("Remove Pair", Norv5Img::remove(), box);
  btnVerify = Button("Verify Pair", Norv5Img::question(), box);
  // Enter in an id field adds the pair, never closes the dialog.
  btnAdd->setDefault(true);

  auto* fields = new QHBoxLayout;
  fields->addWidget(bold("White"));
  fields->addWidget(edtWhite);
  fields->addStretch(1);
  fields->addWidget(edtBlack);
  fields->addWidget(bold("Black"));
  auto* grid = new QGridLayout;
  grid->addWidget(btnAdd, 0, 0);
  grid->addWidget(btnRemove, 0, 1);
  grid->addWidget(btnVerify, 1, 0);
  grid->addWidget(lblCompatible, 1, 1);
  grid->addWidget(new QLabel(QtrLabel("Remained players"), box), 2, 0, Qt::AlignCenter);
  grid->addWidget(new QLabel(QtrLabel("Pairs added"), box), 2, 1, Qt::AlignCenter);
  grid->addWidget(lblRemained, 3, 0, Qt::AlignCenter);
  grid->addWidget(lblAdded, 3, 1, Qt::AlignCenter);
  auto* layout = new QVBoxLayout(box);
  layout->addLayout(fields);
  layout->addWidget(arrPlayer, 1);
  layout->addLayout(grid);
}

void ManualPairingDlg::FillPairs() {
  const auto& pairs = pairing.Pairs();
  arrPair->setRowCount(static_cast<int>(pairs.size()));
  for (int r = 0; r < static_cast<int>(pairs.size()); ++r) {
    arrPair->setItem(r, 0, Cell(ManualPairing::PairIdsText(pairs[r])));
    arrPair->setItem(r, 1, Cell(pairing.PlayerCellText(pairs[r].white)));
    arrPair->setItem(r, 2, Cell(pairing.PlayerCellText(pairs[r].black)));
  }
}

void ManualPairingDlg::FillPlayers(const std::vector<ManualPlayerRow>& rows) {
  arrPlayer->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const PlayerRecord& p = players_[rows[r].id];
    arrPlayer->setItem(r, 0, Cell(std::to_string(rows[r].id)));
    arrPlayer->setItem(r, 1, Cell(p.name));
    arrPlayer->setItem(r, 2, new QTableWidgetItem(QString::number(pairing.Points(rows[r].id))));
    arrPlayer->setItem(r, 3, Cell(std::to_string(p.pairingRating)));
    auto* colour = Cell(pairing.DueColourText(rows[r].id));
    // Rows in load form never get the tint, whatever their due colour.
    if (!pairing.IsDueWhite(rows[r].id) && !rows[r].loadForm) colour->setBackground(kDueBlackTint);
    arrPlayer->setItem(r, 4, colour);
    arrPlayer->setItem(r, 5, Cell(pairing.FlexibleMark(rows[r])));
  }
}

// Every change ends here: both lists are rebuilt from the pairing, the counts are updated, and the
// fields and the verdict are cleared for the next pair.
void ManualPairingDlg::Refresh() {
  FillPairs();
  FillPlayers(pairing.PlayerRows());
  lblAdded->setText(QString::number(pairing.PairsAdded()));
  lblRemained->setText(QString::number(pairing.Remaining()));
  edtWhite->clear();
  edtBlack->clear();
  lblCompatible->clear();
}

std::optional<int> ManualPairingDlg::FieldValue(const QLineEdit* edit) {
  bool ok = false;
  // Spaces around the id are ignored; empty or non-numeric text gives no value.
  const int value = edit->text().trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

void ManualPairingDlg::ShowVerdict(bool compatible) {
  lblCompatible->setText(compatible ? QStringLiteral("Compatible")
                                    : QStringLiteral("NON compatible"));
  QPalette palette = lblCompatible->palette();
  palette.setColor(QPalette::WindowText, compatible ? kCompatibleColour : QColor(Qt::red));
  lblCompatible->setPalette(palette);
}

void ManualPairingDlg::PickPlayer() {
  const int row = arrPlayer->currentRow();
  // The row must index the pairing's current player rows, the same rows Refresh put into the list.
  if (row < 0 || row >= static_cast<int>(pairing.PlayerRows().size())) return;
  const int id = pairing.PlayerRows()[row].id;
  // The first click fills White. Every later click overwrites Black and judges the pair at once,
  // until Refresh clears the fields.
  if (edtWhite->text().isEmpty()) {
    edtWhite->setText(QString::number(id));
    return;
  }
  edtBlack->setText(QString::number(id));
  const std::optional<int> white = FieldValue(edtWhite);
  // If the White text is not a number, the verdict is NON compatible without the pairing being
  // asked.
  ShowVerdict(white && pairing.Compatible(*white, id));
}

void ManualPairingDlg::AddPair() {
  // When AddManualPair refuses the pair, nothing is redrawn, so the typed ids stay for correction.
  if (!AddManualPair(pairing, FieldValue(edtWhite), FieldValue(edtBlack))) return;
  Refresh();
  // The new pair ends the list, far below the rows in sight in a long round.
  const int last = arrPair->rowCount() - 1;
  arrPair->setCurrentCell(last, 0);
  arrPair->scrollToItem(arrPair->item(last, 0));
}

void ManualPairingDlg::RemovePair() {
  // With no cursor, currentRow is -1; the lists are redrawn only when RemovePair returns true.
  if (pairing.RemovePair(arrPair->currentRow())) Refresh();
}

void ManualPairingDlg::VerifyPair() {
  const std::optional<int> white = FieldValue(edtWhite), black = FieldValue(edtBlack);
  // Both optionals are dereferenced only after Show reports CheckFields' result as passing.
  if (Show(pairing.CheckFields(white, black))) ShowVerdict(pairing.Compatible(*white, *black));
}

void ManualPairingDlg::LoadPairs() {
  const std::string path = Dialogs().ChooseOpenFile(
      Tr("Load Pairing"), tournament_.tournamentFolder, Tr(kPairListFilter));
  // An empty path loads nothing.
  if (path.empty()) return;
  if (Show(pairing.LoadPairs(path))) Refresh();
}

void ManualPairingDlg::SavePairs() {
  std::string path = Dialogs().ChooseSaveFile(Tr("Save pairing file (*.man)"),
                                              tournament_.tournamentFolder, Tr(kPairListFilter));
  if (path.empty()) return;
  // A name typed without an extension gets ".man": "round3" becomes "round3.man", while
  // "round3.txt" is kept as typed.
  if (!std::filesystem::path(path).has_extension()) path += ".man";
  Show(pairing.SavePairs(path));
}

void ManualPairingDlg::Done(int keep) {
  if (Show(pairing.Done(keep != 0))) accept();
}

bool ManualPairingDlg::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the pair list are handled here; every other event goes on to QDialog.
  if (watched != arrPair || event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<const QKeyEvent*>(event);
  const bool up = key->key() == Qt::Key_Up, down = key->key() == Qt::Key_Down;
  if (!(key->modifiers() & Qt::ControlModifier) || (!up && !down))
    return QDialog::eventFilter(watched, event);
  // MovePair returns the pair's new row; a negative result leaves the list untouched.
  const int row = pairing.MovePair(arrPair->currentRow(), up ? -1 : 1);
  if (row >= 0) {
    FillPairs();
    // Only the pair list is refilled, because a move changes the order of pairs, not who is
    // paired.
    arrPair->selectRow(row);
  }
  // Ctrl+Up and Ctrl+Down are consumed even when nothing moved, so the table does not also move
  // its cursor.
  return true;
}

}  // namespace norv
