/*
 * Builds the Set player groups dialog around a GroupAssignment. The left grid lists the
 * assignment's rows with their players' details from the player table. The right column holds ten
 * group buttons, a table of counts and editable names, and Reset, Done and Cancel. Each change
 * goes to the assignment first; ShowGroups then copies its group numbers into the grid's Group
 * column, and ColourRows reads that column back to paint the rows and recount the groups. Done
 * copies the edited names into the assignment before asking it to finish, and accepts only when
 * Show reports its result as passing.
 */
#include "gui/pairing/groups.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <set>

#include "core/playerrecord.h"
#include "core/userdialogs.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/relativecolumnwidths.h"

namespace norv {

namespace {

// Column indexes of the player grid; kGroup is also the last column, so kGroup + 1 is the column
// count.
enum Column { kId, kName, kCountry, kBirthday, kGender, kTitle, kRatFide, kRatNat, kGroup };
// Column indexes of the group table: the count, then the editable name.
enum GroupColumn { kNumber, kGroupName };
// Row height of the group table. The button spacing is derived from it so that button k stays
// level with row k: each button is 20 high, so a spacing of 22 - 20 = 2 gives both a 22-pixel
// pitch.
constexpr int kGroupRowHeight = 22;

// The background of a row by its group 1..10.
const std::array<QColor, PlayerGroups::kGroupCount> kGroupColours = {
    QColor(0, 132, 0),   QColor(155, 255, 0),  QColor(0, 255, 255),   QColor(255, 0, 255),
    QColor(132, 132, 0), QColor(132, 0, 132),  QColor(198, 198, 198), QColor(0, 132, 132),
    QColor(0, 0, 255),   QColor(255, 255, 255)};

// How light a colour looks, 0 for black to 1 for white (sRGB relative luminance).
double Luminance(const QColor& colour) {
  // Turns a 0..1 sRGB channel into linear light: very small values scale linearly, and the rest
  // follow the 2.4 power curve.
  const auto linear = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// Black or white, whichever stands out more on the background: the group
// colours run from dark green and blue to white.
QColor TextColourOn(const QColor& background) {
  const double l = Luminance(background);
  // Compares the contrast ratio against black, (l + 0.05) / 0.05, with the ratio against white,
  // 1.05 / (l + 0.05). For white, l = 1 gives 21 against 1, so the text is black. For blue (0, 0,
  // 255), l is about 0.0722 and gives about 2.44 against 8.59, so the text is white.
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Player cells are read-only; the group names are built without this call so they stay editable.
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

Groups::Groups(const Tournament& t, PlayerTable& players, QWidget* parent)
    : QDialog(parent), assignment(t, players), players_(players) {
  Show(assignment.Loaded());  // a damaged file, told before the dialog is built
  setObjectName(QStringLiteral("Groups"));
  setWindowTitle(Qtr("Set player groups"));
  resize(710, 475);
  arr = new QTableWidget(0, kGroup + 1, this);
  arr->setObjectName(QStringLiteral("arr"));
  arr->setHorizontalHeaderLabels({Qtr("ID"), Qtr("Name"), Qtr("Fed"), Qtr("Birthday"), Qtr("G"),
                                  Qtr("T"), Qtr("Rtg FIDE"), Qtr("Rtg Nat"), Qtr("Group")});
  arr->verticalHeader()->hide();
  arr->setSelectionBehavior(QAbstractItemView::SelectRows);
  arr->setSelectionMode(QAbstractItemView::ExtendedSelection);
  arr->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Relative widths of the nine columns, in the order of Column.
  auto* columnWidths = new RelativeColumnWidths(arr, {3, 13, 4, 5, 3, 3, 5, 5, 4});
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(arr, 1);
  layout->addWidget(BuildGroupsColumn());
  FillPlayers();
  FillGroupNames();
  ColourRows();
  // The dialog grows past its usual width where the players' texts need it.
  columnWidths->KeepTextsWhole();
  arr->setMinimumWidth(columnWidths->NeededWidth());
  for (int g = 1; g <= PlayerGroups::kGroupCount; ++g)
    connect(btn[g - 1], &QPushButton::clicked, this, [this, g] { SetGroup(g); });
  connect(btnDone, &QPushButton::clicked, this, &Groups::Done);
  connect(btnReset, &QPushButton::clicked, this, &Groups::ResetGroups);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* Groups::BuildGroupsColumn() {
  auto* column = new QWidget(this);
  btnReset = new QPushButton(QtrLabel("Reset group"), column);
  btnReset->setToolTip(Qtr("Set all players in group 1"));
  btnDone = new QPushButton(QtrLabel("Done"), column);
  btnCancel = new QPushButton(QtrLabel("Cancel"), column);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BuildGroupBox());
  layout->addSpacing(20);
  for (QPushButton* b : {btnReset, btnDone, btnCancel}) {
    b->setMinimumWidth(96);
    layout->addWidget(b, 0, Qt::AlignHCenter);
    // Reset is set apart from Done and Cancel by a wider gap below it.
    layout->addSpacing(b == btnReset ? 40 : 10);
  }
  layout->addStretch(1);
  return column;
}

QWidget* Groups::BuildGroupBox() {
  dv___1 = new QGroupBox(QtrLabel("Assign players to group"), this);
  dv___16 = new QLabel(Qtr(" NGroup     NPlrs     Group Name"), dv___1);
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(kGroupRowHeight - 20);
  QFont bold = font();
  bold.setBold(true);
  bold.setPixelSize(14);
  for (int g = 1; g <= PlayerGroups::kGroupCount; ++g) {
    QPushButton*& b = btn[g - 1];
    b = new QPushButton(QString::number(g), dv___1);
    b->setObjectName(QStringLiteral("btn%1").arg(g));
    b->setFont(bold);
    b->setFixedSize(45, 20);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  array = new QTableWidget(PlayerGroups::kGroupCount, kGroupName + 1, dv___1);
  array->setObjectName(QStringLiteral("array"));
  array->setHorizontalHeaderLabels({Qtr("Number"), Qtr("Name")});
  array->horizontalHeader()->hide();  // the heading above names the columns
  array->verticalHeader()->hide();
  array->verticalHeader()->setDefaultSectionSize(kGroupRowHeight);
  array->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  array->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  array->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // 10 × 22 + 2 = 222 pixels high, so all ten rows show with both scroll bars off.
  array->setFixedSize(121, PlayerGroups::kGroupCount * kGroupRowHeight + 2);
  array->setColumnWidth(kNumber, 40);  // "Number" 4 parts of 12, "Name" the rest
  array->horizontalHeader()->setStretchLastSection(true);
  auto* row = new QHBoxLayout;
  row->addLayout(buttons);
  row->addWidget(array, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(dv___1);
  layout->addWidget(dv___16);
  layout->addLayout(row);
  return dv___1;
}

void Groups::FillPlayers() {
  // Grid row r is assignment row r; SetGroup relies on this when it hands over the selected grid
  // rows.
  arr->setRowCount(assignment.Rows());
  for (int r = 0; r < assignment.Rows(); ++r) {
    const int id = assignment.Row(r).id;
    const PlayerRecord& p = players_[id];
    const QString cells[] = {QString::number(id),
                             Text(p.name),
                             Text(p.country),
                             Text(p.birthday),
                             Text(p.gender),
                             Text(p.title),
                             QString::number(p.rtgfide),
                             QString::number(p.rtgnat),
                             QString()};
    for (int c = kId; c <= kGroup; ++c) arr->setItem(r, c, Cell(cells[c]));
  }
  ShowGroups();
}

void Groups::FillGroupNames() {
  for (int g = 1; g <= PlayerGroups::kGroupCount; ++g) {
    // The count cell is read-only and filled by CountGroups; only the name cell takes edits.
    array->setItem(g - 1, kNumber, Cell(QString()));
    array->setItem(g - 1, kGroupName, new QTableWidgetItem(Text(assignment.Groups().GroupName(g))));
  }
}

void Groups::ShowGroups() {
  for (int r = 0; r < assignment.Rows(); ++r)
    arr->item(r, kGroup)->setText(QString::number(assignment.Row(r).group));
  // Clearing the selection after every change makes the next button act only on rows picked
  // afresh.
  arr->clearSelection();
  arr->setCurrentItem(nullptr);
}

void Groups::SetGroup(int group) {
  std::set<int> rows;
  // selectedRows may list rows in any order; the set sorts them and removes duplicates before they
  // reach the assignment.
  for (const QModelIndex& index : arr->selectionModel()->selectedRows()) rows.insert(index.row());
  (void)assignment.SetGroup({rows.begin(), rows.end()}, group);  // the buttons give 1..10 only
  ShowGroups();
  ColourRows();
}

void Groups::ResetGroups() {
  assignment.ResetGroups();
  ShowGroups();
  ColourRows();
}

void Groups::ColourRows() {
  for (int r = 0; r < arr->rowCount(); ++r) {
    // The colour is read from the grid's text, not from the assignment, so ShowGroups must run
    // before this.
    const int group = arr->item(r, kGroup)->text().toInt();
    // A group none of 1..10 keeps the colour the row has.
    if (!PlayerGroups::IsGroup(group)) continue;
    const QColor& colour = kGroupColours[group - 1];
    for (int c = kId; c <= kGroup; ++c) {
      arr->item(r, c)->setBackground(colour);
      arr->item(r, c)->setForeground(TextColourOn(colour));
    }
  }
  // Counting happens here, so every recolour also refreshes the counts.
  CountGroups();
}

void Groups::CountGroups() {
  for (int g = 1; g <= PlayerGroups::kGroupCount; ++g)
    array->item(g - 1, kNumber)->setText(QString::number(assignment.CountGroup(g)));
}

void Groups::Done() {
  for (int g = 1; g <= PlayerGroups::kGroupCount; ++g)
    assignment.SetGroupName(g, array->item(g - 1, kGroupName)->text().toStdString());
  if (Show(assignment.Done())) accept();
}

}  // namespace norv
