/*
 * The accelerated-round dialog, whose working state is AcceleratedGroups. The grid lists the
 * players in the order groups.Players() gives. A right click on a row sets the higher or lower
 * rating limit from its rating; the rows are then coloured by group, and each group's range and
 * player count is shown. Typing in the points and rounds fields writes to groups at once. The
 * decreasing option decides which points fields take typing. Done accepts only when groups.Done()
 * succeeds, as Show reports it.
 */
#include "gui/pairing/acceleratedround.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/playerrecord.h"
#include "core/playertable.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/toolkit/norv5img.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/relativecolumnwidths.h"

namespace norv {

namespace {

// Column indices: rating 0, name 1, place 2.
constexpr int kRatingColumn = 0;
constexpr int kPlaceColumn = 2;

// Row colours of groups 1..3.
const QColor kGroupColours[AcceleratedGroups::kGroups + 1] = {Qt::white, QColor(141, 212, 200),
                                                              QColor(255, 212, 200), Qt::white};

// A field that takes no typing shows it: on the window's paper, not an edit field's.
void SetReadOnly(QLineEdit* edit, bool readOnly) {
  // A fresh palette each time: read-only fields get the window colour as their base, and editable
  // ones return to the default. ShowPoints switches a points field back and forth this way.
  edit->setReadOnly(readOnly);
  QPalette paper;
  if (readOnly) paper.setColor(QPalette::Base, paper.color(QPalette::Window));
  edit->setPalette(paper);
}

// Edit field at most 80 pixels wide.
QLineEdit* Field(QWidget* parent, bool readOnly) {
  auto* edit = new QLineEdit(parent);
  SetReadOnly(edit, readOnly);
  edit->setMaximumWidth(80);
  return edit;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The grid is filled before the widths are measured, since they depend on its texts. The initial
// values are set before the connections, so setChecked does not call DecreasingToggled.
AcceleratedRound::AcceleratedRound(Tournament& t, const PlayerTable& players, QWidget* parent)
    : QDialog(parent), groups(t, players), tournament_(t), players_(players) {
  setObjectName(QStringLiteral("AcceleratedRound"));
  setWindowTitle(Qtr("Accelerated round parameters"));
  resize(501, 592);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(BuildPlayersBox(), 1);
  layout->addWidget(BuildGroupsBox());
  FillGrid();
  // The names whole, the dialog growing for them: two long names alike but for
  // their ends are told apart when a limit is set on one of them.
  columnWidths_->KeepHeldTextsWhole();
  // The dialog cannot shrink the grid below the width its texts need.
  arr->setMinimumWidth(columnWidths_->NeededWidth());
  edit1->setText(QString::number(groups.HighLimit()));
  edit2->setText(QString::number(groups.LowLimit()));
  edtNacc->setText(Text(groups.RoundsText()));
  optdecacc->setChecked(groups.Decreasing());
  ShowPoints();
  UpdateGroups();
  connect(optdecacc, &QCheckBox::toggled, this, &AcceleratedRound::DecreasingToggled);
  connect(btnDone, &QPushButton::clicked, this, &AcceleratedRound::Done);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* AcceleratedRound::BuildPlayersBox() {
  auto* box = new QGroupBox(QtrLabel("Registered players"), this);
  auto* hint = new QLabel(
      Qtr("Set two or three groups indicating  with a right click\none or two ratings as "
          "boundaries for that group"),
      box);
  // Three columns, with the rows added by FillGrid.
  arr = new QTableWidget(0, 3, box);
  arr->setObjectName(QStringLiteral("arr"));
  arr->setHorizontalHeaderLabels({Qtr("Rtg"), Qtr("Name"), Qtr("Pos")});
  arr->verticalHeader()->hide();
  arr->verticalHeader()->setDefaultSectionSize(18);
  arr->setSelectionBehavior(QAbstractItemView::SelectRows);
  arr->setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells take no typing. With single-row selection, the current row is the one the limit menu
  // acts on.
  arr->setEditTriggers(QAbstractItemView::NoEditTriggers);
  arr->setContextMenuPolicy(Qt::CustomContextMenu);
  // The columns share the width 3 : 12 : 2.
  columnWidths_ = new RelativeColumnWidths(arr, {3, 12, 2});
  // The headers whole in every language ("Место" is wider than its share), the
  // ratings and the places of 999 players too, whichever rows are in sight.
  columnWidths_->SetMinimum(kRatingColumn, CellWidth(arr, QStringLiteral("9999")));
  columnWidths_->SetMinimum(kPlaceColumn, CellWidth(arr, QString::number(kMaxPlayerId)));
  columnWidths_->KeepHeadersWhole();
  connect(arr, &QTableWidget::customContextMenuRequested, this, &AcceleratedRound::GridMenu);
  // The limits are set through the grid's menu only.
  edit1 = Field(box, false);
  edit2 = Field(box, false);
  // Disabled as well as editable-looking: the limit fields only display.
  for (QLineEdit* e : {edit1, edit2}) e->setEnabled(false);
  auto* limits = new QHBoxLayout;
  limits->addWidget(new QLabel(QStringLiteral("RtgH"), box));
  limits->addWidget(edit1);
  limits->addWidget(new QLabel(QStringLiteral("RtgL"), box));
  limits->addWidget(edit2);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(hint);
  layout->addWidget(arr, 1);
  layout->addLayout(limits);
  return box;
}

QWidget* AcceleratedRound::BuildGroupBox(int group) {
  auto* box = new QGroupBox(QtrLabel("Group " + std::to_string(group)), this);
  GroupFields& f = fields_[group];
  // From, to and players are read-only; whether points take typing is decided by ShowPoints.
  f = {Field(box, true), Field(box, true), Field(box, true), Field(box, false)};
  // Points are stored with a decimal point, whatever the desktop's language.
  auto* validator = new QDoubleValidator(f.points);
  validator->setLocale(QLocale::c());
  f.points->setValidator(validator);
  f.points->setToolTip(Qtr("Accelerated points"));
  // textEdited fires only on typing. The setText calls in ShowPoints therefore do not write back
  // into groups.
  connect(f.points, &QLineEdit::textEdited, this,
          [this, group](const QString& text) { groups.SetPointsText(group, text.toStdString()); });
  auto* form = new QFormLayout(box);
  form->addRow(QtrLabel("From "), f.from);
  form->addRow(QtrLabel("To "), f.to);
  form->addRow(QtrLabel("Players "), f.players);
  form->addRow(QtrLabel("Points "), f.points);
  return box;
}

QWidget* AcceleratedRound::BuildGroupsBox() {
  auto* box = new QGroupBox(QtrLabel("Group details"), this);
  btnDone = new QPushButton(Norv5Img::accept(), QtrLabel("Done"), box);
  btnClose = new QPushButton(Norv5Img::cancel(), QtrLabel("Cancel"), box);
  auto* layout = new QVBoxLayout(box);
  for (int g = 1; g <= AcceleratedGroups::kGroups; ++g) layout->addWidget(BuildGroupBox(g));
  // These named pointers point at the same widgets as fields_.
  edtf1 = fields_[1].from, edtf2 = fields_[2].from, edtf3 = fields_[3].from;
  edtt1 = fields_[1].to, edtt2 = fields_[2].to, edtt3 = fields_[3].to;
  edtpl1 = fields_[1].players, edtpl2 = fields_[2].players, edtpl3 = fields_[3].players;
  edtp1 = fields_[1].points, edtp2 = fields_[2].points, edtp3 = fields_[3].points;
  edtNacc = Field(box, false);
  // Accepts 0 up to the tournament's number of rounds.
  edtNacc->setValidator(new QIntValidator(0, tournament_.rounds, edtNacc));
  connect(edtNacc, &QLineEdit::textEdited, this,
          [this](const QString& text) { groups.SetRoundsText(text.toStdString()); });
  auto* rounds = new QFormLayout;
  rounds->addRow(QtrLabel("Accelerated rounds:"), edtNacc);
  layout->addLayout(rounds);
  auto* decreasing = new QGroupBox(QtrLabel("Decreasing Acceleration"), box);
  optdecacc = new QCheckBox(
      QtrLabel("Use the Decreasing Acceleration as done by French Federation"), decreasing);
  auto* decreasingLayout = new QVBoxLayout(decreasing);
  decreasingLayout->addWidget(optdecacc);
  layout->addWidget(decreasing);
  layout->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnDone);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
  return box;
}

void AcceleratedRound::FillGrid() {
  const std::vector<int>& players = groups.Players();
  // Row r holds players[r]; its place is r + 1 in that order.
  arr->setRowCount(static_cast<int>(players.size()));
  for (int r = 0; r < static_cast<int>(players.size()); ++r) {
    const PlayerRecord& p = players_[players[r]];
    arr->setItem(r, kRatingColumn, new QTableWidgetItem(QString::number(p.pairingRating)));
    arr->setItem(r, 1, new QTableWidgetItem(Text(p.name)));
    arr->setItem(r, kPlaceColumn, new QTableWidgetItem(QString::number(r + 1)));
  }
}

void AcceleratedRound::GridMenu(const QPoint& at) {
  // A right click on a row selects it first. On empty space the earlier selection stays, and the
  // menu acts on that.
  if (arr->rowAt(at.y()) >= 0) arr->selectRow(arr->rowAt(at.y()));
  QMenu menu(this);
  menu.addAction(Qtr("Set higher limit"), this, &AcceleratedRound::SetHigherLimit);
  menu.addAction(Qtr("Set lower limit"), this, &AcceleratedRound::SetLowerLimit);
  menu.exec(arr->viewport()->mapToGlobal(at));
}

// The rating is read back from the cell's text. Returns false when no row is current.
bool AcceleratedRound::CursorRating(int& rating) const {
  const int row = arr->currentRow();
  if (row < 0 || !arr->item(row, kRatingColumn)) return false;
  rating = arr->item(row, kRatingColumn)->text().toInt();
  return true;
}

void AcceleratedRound::SetHigherLimit() { SetLimit(true); }

void AcceleratedRound::SetLowerLimit() { SetLimit(false); }

// The limit fields are refreshed after either result. The colours and group fields are refreshed
// only when Show reports success.
void AcceleratedRound::SetLimit(bool higher) {
  int rating = 0;
  if (!CursorRating(rating)) return;
  const bool ok = Show(higher ? groups.SetHigherLimit(rating) : groups.SetLowerLimit(rating));
  edit1->setText(QString::number(groups.HighLimit()));
  edit2->setText(QString::number(groups.LowLimit()));
  if (ok) UpdateGroups();
}

// Every row takes its group's colour across all columns: groups 1 and 2 are tinted, while 0 and 3
// are white.
void AcceleratedRound::UpdateGroups() {
  for (int r = 0; r < arr->rowCount(); ++r) {
    const QColor colour =
        kGroupColours[groups.GroupOfRating(arr->item(r, kRatingColumn)->text().toInt())];
    for (int c = 0; c < arr->columnCount(); ++c) arr->item(r, c)->setBackground(colour);
  }
  for (int g = 1; g <= AcceleratedGroups::kGroups; ++g) {
    fields_[g].from->setText(Text(groups.FromText(g)));
    fields_[g].to->setText(Text(groups.ToText(g)));
    fields_[g].players->setText(QString::number(groups.PlayersIn(g)));
  }
}

// Called again when the decreasing option changes, since that decides which points fields are
// editable.
void AcceleratedRound::ShowPoints() {
  for (int g = 1; g <= AcceleratedGroups::kGroups; ++g) {
    fields_[g].points->setText(Text(groups.PointsText(g)));
    SetReadOnly(fields_[g].points, !groups.PointsEditable(g));
  }
}

void AcceleratedRound::DecreasingToggled() {
  groups.SetDecreasing(optdecacc->isChecked());
  ShowPoints();
}

// The dialog stays open when Show reports a failure.
void AcceleratedRound::Done() {
  if (Show(groups.Done())) accept();
}

}  // namespace norv
