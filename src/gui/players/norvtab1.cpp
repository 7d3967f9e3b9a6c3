/*
 * Registration tab: an edit form, a row of buttons and the player table, all over a
 * PlayerRegistration that holds the rows, the cursor and the rules. Each action reads the form
 * into a RegistrationForm with ReadForm, hands it to registration_ or to a registration command
 * that may change both the form and the rows, writes the form back with WriteForm and redraws with
 * Refresh. Refresh rebuilds every table row with signals blocked, moves the current cell to the
 * registration's cursor and lets the form follow it. Images come from the provider set by
 * SetImageProvider, otherwise they are drawn here.
 */
#include "gui/players/norvtab1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "commands/registrationcommands.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/players/printtabledlg.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/relativecolumnwidths.h"

namespace norv {

namespace {
// A function-local static, so every tab shares one provider; it stays empty until SetImageProvider
// is called.
std::function<QIcon(const QString&)>& Provider() {
  static std::function<QIcon(const QString&)> provider;
  return provider;
}

// Plain stand-ins for the images until the program's image list is installed:
// a coloured disc with a letter.
QIcon StandInImage(const QString& name) {
  struct Look {
    const char* name;
    QColor colour;
    const char* letter;
  };
  static const Look looks[] = {
      {"imgYes", QColor(0, 160, 0), "Y"},     {"imgNo", QColor(200, 0, 0), "N"},
      {"imgMaybe", QColor(230, 170, 0), "?"}, {"male", QColor(40, 90, 200), "M"},
      {"female", QColor(200, 60, 160), "F"},  {"add", QColor(0, 140, 0), "+"},
      {"modify", QColor(60, 60, 160), "E"},   {"cancel", QColor(180, 0, 0), "x"},
      {"start", QColor(0, 120, 120), ">"}};
  // A name not in looks gets a grey disc and its own first letter, e.g. "xyz" draws "x".
  QColor colour(128, 128, 128);
  QString letter = name.left(1);
  for (const Look& l : looks) {
    if (name == QLatin1String(l.name)) {
      colour = l.colour;
      letter = QString::fromLatin1(l.letter);
    }
  }
  // A 16 by 16 transparent pixmap with a 14-pixel disc inset by one pixel and the letter centred
  // over it.
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(Qt::NoPen);
  p.drawEllipse(1, 1, 14, 14);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
  return QIcon(pixmap);
}

QString ToQ(const std::string& s) { return QString::fromStdString(s); }
std::string FromQ(const QString& s) { return s.toStdString(); }

// A line edit with its length limit and validator; the validators passed in here have the tab as
// their parent.
QLineEdit* Field(QWidget* parent, int maxLength, QValidator* validator) {
  auto* e = new QLineEdit(parent);
  e->setMaxLength(maxLength);
  e->setValidator(validator);
  return e;
}

// Relative widths of the list's columns.
constexpr int kColumnWidths[PlayerRegistration::kColumnCount] = {3, 19, 4, 6, 3, 4,
                                                                 6, 6,  6, 5, 3, 5};
const char* const kHeaders[PlayerRegistration::kColumnCount] = {
    "ID",      "Name",     "Fed",    "Birthday", "G", "Title",
    "ID FIDE", "Rtg FIDE", "ID Nat", "Rtg Nat",  "K", "Status"};
}  // namespace

void NorvTab1::SetImageProvider(std::function<QIcon(const QString&)> provider) {
  Provider() = std::move(provider);
}

QIcon NorvTab1::Image(const QString& name) {
  if (Provider()) return Provider()(name);
  return StandInImage(name);
}

NorvTab1::NorvTab1(PlayerRegistration& registration, QWidget* parent)
    : QWidget(parent), registration_(registration) {
  resize(720, 450);
  // The semicolon separates the fields of the tournament file, so no text that
  // reaches it may hold one; the name refuses the backslash too.
  auto* noSemicolon = new QRegularExpressionValidator(QRegularExpression("[^;]*"), this);
  // In the C++ literal the four backslashes become two in the pattern, which the regex reads as
  // one literal backslash, so both ';' and '\' are refused.
  auto* noSemicolonBackslash =
      new QRegularExpressionValidator(QRegularExpression("[^;\\\\]*"), this);

  auto* box = new QGroupBox(QtrLabel("Edit Player"), this);
  auto* form = new QGridLayout(box);
  editName = Field(box, 30, noSemicolonBackslash);
  editCountry = new QComboBox(box);
  editCountry->setEditable(true);
  // NoInsert keeps typed countries out of the drop-down, whose entries come only from the
  // registration's history (RefreshHistory).
  editCountry->setInsertPolicy(QComboBox::NoInsert);
  editCountry->lineEdit()->setMaxLength(15);
  // A combo box's validator applies to its line edit, so a typed federation cannot hold a
  // semicolon either.
  editCountry->setValidator(noSemicolon);
  editBirth = Field(box, PlayerRegistration::kBirthdayLength, noSemicolon);
  tsex = new QToolButton(box);
  tsex->setCheckable(true);
  // Checked means male; the toggled connection below swaps the icon between male and female.
  tsex->setChecked(true);
  tsex->setIcon(Image("male"));
  editTitle = new QComboBox(box);
  for (const auto& t : PlayerRegistration::TitleChoices()) editTitle->addItem(ToQ(t));
  // Digits only, ten of them: FIDE gives ids of nine digits, beyond an int validator.
  editIDFIDE =
      Field(box, kFideIdDigits,
            new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kFideIdDigits)), this));
  // Ratings accept 0 to 9999, which four characters hold.
  editRatFIDE = Field(box, 4, new QIntValidator(0, 9999, this));
  editIDNat = Field(box, 8, noSemicolon);
  editRatNat = Field(box, 4, new QIntValidator(0, 9999, this));
  // Three characters, so that a K of 100 (from a list or a file) shows whole and a
  // Modify does not store it cut to 10.
  kcoeff = Field(box, 3, new QIntValidator(0, kMaxKCoefficient, this));
  struct Entry {
    const char* label;
    QWidget* field;
    const char* colour;
    int stretch;
  };
  // Each entry becomes a label above its field in a column of its own; stretch divides the width,
  // and 0 keeps the gender button narrow. FIDE labels share one colour and national ones another.
  const Entry entries[] = {{"Player Name", editName, nullptr, 6},
                           {"Fed", editCountry, nullptr, 2},
                           {"Birthday", editBirth, nullptr, 2},
                           {"Gender", tsex, nullptr, 0},
                           {"Title", editTitle, nullptr, 1},
                           {"ID FIDE", editIDFIDE, "rgb(28,127,0)", 2},
                           {"Rtg FIDE", editRatFIDE, "rgb(28,127,0)", 1},
                           {"ID Nat", editIDNat, "rgb(0,0,255)", 2},
                           {"Rtg Nat", editRatNat, "rgb(0,0,255)", 1},
                           {"K", kcoeff, "rgb(0,0,255)", 1}};
  int column = 0;
  for (const Entry& e : entries) {
    auto* label = new QLabel(QtrLabel(e.label), box);
    if (e.colour) label->setStyleSheet(QString("color: %1").arg(e.colour));
    // The buddy lets the label's shortcut move focus into its field.
    label->setBuddy(e.field);
    form->addWidget(label, 0, column);
    form->addWidget(e.field, 1, column);
    form->setColumnStretch(column, e.stretch);
    ++column;
  }

  btnAdd = new QPushButton(Image("add"), QtrLabel("Add Player"), this);
  btnModify = new QPushButton(Image("modify"), QtrLabel("Modify Player"), this);
  btnClear = new QPushButton(style()->standardIcon(QStyle::SP_DialogResetButton),
                             QtrLabel("Clear Mask"), this);
  btnRemove = new QPushButton(Image("cancel"), QtrLabel("Remove Player"), this);
  btnPrint = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             QtrLabel("Print Players"), this);
  btnClose = new QPushButton(Image("start"), QtrLabel("Close Registration"), this);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btnAdd, btnModify, btnClear, btnRemove, btnPrint}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(btnClose);

  arr = new QTableWidget(0, PlayerRegistration::kColumnCount, this);
  QStringList headers;
  for (int c = 0; c < PlayerRegistration::kColumnCount; ++c)
    headers << (c == PlayerRegistration::kColK ? QString("K") : Qtr(kHeaders[c]));
  arr->setHorizontalHeaderLabels(headers);
  arr->verticalHeader()->hide();
  // Rows are the status image's height plus 6 pixels: a 16-pixel image gives 22-pixel rows.
  arr->verticalHeader()->setDefaultSectionSize(Image("imgYes").actualSize(QSize(16, 16)).height() +
                                               2 + 4);
  arr->setSelectionBehavior(QAbstractItemView::SelectRows);
  arr->setSelectionMode(QAbstractItemView::SingleSelection);
  arr->setEditTriggers(QAbstractItemView::NoEditTriggers);
  arr->setAlternatingRowColors(true);
  arr->setContextMenuPolicy(Qt::CustomContextMenu);
  // Columns can be resized by hand and the last stretches; with no horizontal scroll bar the
  // widths must fit the view.
  arr->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  arr->horizontalHeader()->setStretchLastSection(true);
  arr->horizontalHeader()->setMinimumSectionSize(10);
  arr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  columnWidths_ = new RelativeColumnWidths(
      arr, std::vector<int>(std::begin(kColumnWidths), std::end(kColumnWidths)));
  // A column too narrow for its texts widens instead of cutting them.
  columnWidths_->KeepTextsWhole();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(buttons);
  layout->addWidget(arr, 1);

  connect(tsex, &QToolButton::toggled, this,
          [this](bool male) { tsex->setIcon(Image(male ? "male" : "female")); });
  connect(btnAdd, &QPushButton::clicked, this, &NorvTab1::AddPlayer);
  connect(btnModify, &QPushButton::clicked, this, &NorvTab1::ModifyPlayer);
  connect(btnRemove, &QPushButton::clicked, this, &NorvTab1::RemovePlayer);
  connect(btnClear, &QPushButton::clicked, this, &NorvTab1::ClearMask);
  connect(btnPrint, &QPushButton::clicked, this, &NorvTab1::PrintPlayers);
  // Only the ID, Name and the two rating headers sort; a click on any other header does nothing.
  connect(arr->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    if (c == PlayerRegistration::kColId || c == PlayerRegistration::kColName ||
        c == PlayerRegistration::kColRatFide || c == PlayerRegistration::kColRatNat)
      SortByColumn(c);
  });
  connect(arr, &QTableWidget::cellClicked, this, &NorvTab1::CellClicked);
  // A double click on any cell opens the cross-table editing of that row.
  connect(arr, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { ModifyCrossTable(row); });
  // The form always shows the current row, however the person moves it (click,
  // keys, the list's own search); a refresh moves it with its signals blocked.
  connect(arr, &QTableWidget::currentCellChanged, this, [this](int row) {
    // The form is read first so SelectRow can decide with what is typed; it is written back only
    // when SelectRow returns true.
    RegistrationForm f = ReadForm();
    if (registration_.SelectRow(row, f)) WriteForm(f);
  });
  connect(arr, &QWidget::customContextMenuRequested, this, &NorvTab1::ShowContextMenu);

  // Refresh fills the table before ClearMask empties the form and shows the cursor row.
  Refresh();
  ClearMask();
}

RegistrationForm NorvTab1::ReadForm() const {
  RegistrationForm f;
  f.name = FromQ(editName->text());
  // In an editable combo box currentText is the typed text, even when it matches no entry.
  f.country = FromQ(editCountry->currentText());
  f.birthday = FromQ(editBirth->text());
  f.male = tsex->isChecked();
  f.title = FromQ(editTitle->currentText());
  f.idfide = FromQ(editIDFIDE->text());
  f.rtgfide = FromQ(editRatFIDE->text());
  f.idnat = FromQ(editIDNat->text());
  f.rtgnat = FromQ(editRatNat->text());
  f.kcoeff = FromQ(kcoeff->text());
  return f;
}

void NorvTab1::WriteForm(const RegistrationForm& f) {
  editName->setText(ToQ(f.name));
  editCountry->setEditText(ToQ(f.country));
  editBirth->setText(ToQ(f.birthday));
  tsex->setChecked(f.male);
  // A title from a rating list that the choices lack stays as it is, in the one
  // entry kept after the choices for it.
  const int choices = static_cast<int>(PlayerRegistration::TitleChoices().size());
  while (editTitle->count() > choices) editTitle->removeItem(choices);
  // Extra entries beyond the choices are dropped first, so at most one extra remains, and a title
  // absent from the choices is added at index choices and selected by the next line.
  if (editTitle->findText(ToQ(f.title)) < 0) editTitle->addItem(ToQ(f.title));
  editTitle->setCurrentIndex(editTitle->findText(ToQ(f.title)));
  editIDFIDE->setText(ToQ(f.idfide));
  editRatFIDE->setText(ToQ(f.rtgfide));
  editIDNat->setText(ToQ(f.idnat));
  editRatNat->setText(ToQ(f.rtgnat));
  kcoeff->setText(ToQ(f.kcoeff));
}

void NorvTab1::DeletePlayer() {
  RegistrationForm f = ReadForm();
  (void)DeletePlayerAsking(registration_, f);  // No to the question keeps the row
  // The command may have changed the form, whatever the answer, so it is written back before the
  // redraw.
  WriteForm(f);
  Refresh();
}

void NorvTab1::ClearMask() {
  RegistrationForm f = ReadForm();
  registration_.ClearMask(f);
  WriteForm(f);
  // ClearMask may move the registration's cursor, so the table's current row is set again.
  ShowCursorRow();
  editName->setFocus();
}

void NorvTab1::ShowPlayer(int row) {
  RegistrationForm f = ReadForm();
  registration_.ShowPlayer(row, f);
  WriteForm(f);
}

void NorvTab1::SortByColumn(int column) {
  registration_.SortByColumn(column);
  Refresh();
}

void NorvTab1::ModifyCrossTable(int row) {
  // Show is false for a refused row, after its message, and then the editor is not called.
  if (!Show(registration_.CheckCrossTable(row))) return;
  // crossTableEditor is called with the registration's player for that row.
  crossTableEditor(registration_.CrossTablePlayer(row));
}

// Only reports what FindDuplicatePlayers finds; nothing changes.
void NorvTab1::FindDuplicatePlayers() const { (void)Show(registration_.FindDuplicatePlayers()); }

void NorvTab1::PrintPlayers() {
  PrintTableDlg dialog(registration_, this);
  dialog.exec();
}

void NorvTab1::AddPlayer() {
  // The count before adding tells whether a row was added, and only then is the table scrolled to
  // its end.
  const int before = arr->rowCount();
  RegistrationForm f = ReadForm();
  AddRegisteredPlayer(registration_, f);
  WriteForm(f);
  Refresh();
  // The new player is the last row: in sight, though not current.
  if (arr->rowCount() > before) arr->scrollToBottom();
  // Focus returns to the name field only when the command left the name empty.
  if (f.name.empty()) editName->setFocus();
}

void NorvTab1::ModifyPlayer() {
  RegistrationForm f = ReadForm();
  ModifyRegisteredPlayer(registration_, f);
  WriteForm(f);
  Refresh();
}

void NorvTab1::RemovePlayer() {
  RegistrationForm f = ReadForm();
  RemoveRegisteredPlayer(registration_, f);
  WriteForm(f);
  Refresh();
}

void NorvTab1::PlayerStatusChanged(int row) {
  (void)Show(registration_.PlayerStatusChanged(row));
  Refresh();
  // Emitted after Refresh, so a listener sees the table with the new status.
  emit StatusChanged(row);
}

void NorvTab1::FillPlayerList() {
  registration_.FillPlayerList();
  Refresh();
}

void NorvTab1::AppendPlayerRows(int first, int last) {
  registration_.AppendPlayerRows(first, last);
  Refresh();
}

bool NorvTab1::SaveTournament() {
  const bool ok = Show(registration_.SaveTournament());
  Refresh();
  return ok;
}

void NorvTab1::CellClicked(int row, int column) {
  // Guards against a click on a row the registration does not have.
  if (row < 0 || row >= registration_.RowCount()) return;
  // The cursor is set first: both the status change and ShowPlayer work on it.
  registration_.SetCursor(row);
  if (column == PlayerRegistration::kColStatus) {
    // A click on the status column moves the row to NextStatus of its present status instead of
    // showing the player.
    registration_.SetStatus(row, PlayerRegistration::NextStatus(registration_.Rows()[row].status));
    PlayerStatusChanged(row);
  } else {
    ShowPlayer(row);
  }
}

void NorvTab1::Refresh() {
  // Blocking keeps setRowCount, setItem and setCurrentCell from firing currentCellChanged, which
  // would otherwise rewrite the form in the middle of the rebuild.
  const QSignalBlocker block(arr);
  const auto& rows = registration_.Rows();
  // setRowCount keeps or drops rows at the end; every cell of every remaining row is replaced
  // below.
  arr->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const RegistrationRow& row = rows[r];
    // The status cell has no text; it shows an icon and keeps its code as data.
    const QString cells[PlayerRegistration::kColumnCount] = {QString::number(row.id),
                                                             ToQ(row.name),
                                                             ToQ(row.country),
                                                             ToQ(row.birthday),
                                                             ToQ(row.gender),
                                                             ToQ(row.title),
                                                             QString::number(row.idfide),
                                                             QString::number(row.rtgfide),
                                                             ToQ(row.idnat),
                                                             QString::number(row.rtgnat),
                                                             QString::number(row.kcoeff),
                                                             QString()};
    for (int c = 0; c < PlayerRegistration::kColumnCount; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      // Enabled and selectable but not editable: changes go through the form and the buttons.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (c == PlayerRegistration::kColStatus) {
        // Available shows imgYes, Absent shows imgNo, any other status imgMaybe.
        item->setIcon(Image(row.status == Availability::Available ? "imgYes"
                            : row.status == Availability::Absent  ? "imgNo"
                                                                  : "imgMaybe"));
        const std::string code = AvailabilityCode(row.status);
        // The code is kept under Qt::UserRole; the tooltip shows "-" when the code is empty.
        item->setData(Qt::UserRole, ToQ(code));
        item->setToolTip(ToQ(code.empty() ? "-" : code));
      }
      arr->setItem(r, c, item);
    }
  }
  // The current cell is set after the rows exist and before the widths are applied.
  ShowCursorRow();
  columnWidths_->Apply();  // the new texts may need wider columns
  RefreshHistory();
  // A new list, an import or a status click moved the cursor: the form follows.
  RegistrationForm f = ReadForm();
  // The form is rewritten only when FollowCursor says it changed.
  if (registration_.FollowCursor(f)) WriteForm(f);
}

void NorvTab1::ShowCursorRow() {
  // Blocked so that moving the current cell does not run SelectRow and rewrite the form.
  const QSignalBlocker block(arr);
  if (registration_.Cursor() >= 0) {
    arr->setCurrentCell(registration_.Cursor(), PlayerRegistration::kColName);
  } else {
    arr->clearSelection();
    // Row and column -1 leave no current cell, so no row looks chosen when the cursor is negative.
    arr->setCurrentCell(-1, -1);
  }
}

void NorvTab1::RefreshHistory() {
  // The typed text is kept because clear() empties the edit text; signals are blocked while the
  // entries change.
  const QString text = editCountry->currentText();
  const QSignalBlocker block(editCountry);
  editCountry->clear();
  for (const auto& c : registration_.CountryHistory()) editCountry->addItem(ToQ(c));
  editCountry->setEditText(text);
}

void NorvTab1::ShowContextMenu(const QPoint& pos) {
  // rowAt is -1 below the last row, and then no menu opens.
  const int row = arr->rowAt(pos.y());
  if (row < 0) return;
  registration_.SetCursor(row);
  QMenu menu(this);
  QAction* up = menu.addAction(QtrLabel("Move up"));
  QAction* down = menu.addAction(QtrLabel("Move down"));
  // Rows move only when the registration allows it and its tournament is not closed; the first row
  // cannot go up nor the last go down.
  const bool moving = registration_.RowMoving() && !registration_.RegisteredTournament().isClosed;
  up->setEnabled(moving && row > 0);
  down->setEnabled(moving && row + 1 < registration_.RowCount());
  QAction* chosen = menu.exec(arr->viewport()->mapToGlobal(pos));
  if (chosen == up || chosen == down) {
    (void)registration_.MoveRow(row, chosen == up ? -1 : 1);  // the menu offers possible moves
    // The moved row is shown in its new place, with the cursor as MoveRow left it.
    Refresh();
  }
}

}  // namespace norv
