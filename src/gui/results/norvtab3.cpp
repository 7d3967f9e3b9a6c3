#include "gui/results/norvtab3.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>

#include "commands/resultcommands.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "gui/pairing/abbinamento.h"
#include "gui/pairing/showverbosedlg.h"
#include "gui/toolkit/busycursor.h"
#include "gui/toolkit/fontdisplay.h"
#include "gui/toolkit/norv5img.h"
#include "gui/toolkit/qtr.h"
#include "gui/toolkit/relativecolumnwidths.h"
#include "gui/toolkit/screenfit.h"
#include "pairing/commands/boardexchange.h"
#include "results/boardlistrows.h"
#include "results/resultentry.h"

namespace norv {

namespace {
struct BoardColumn {
  const char* header;
  bool translated;
  int width;  // relative
};
constexpr BoardColumn kBoardColumns[] = {
    {"Bo.", true, 3},           {"White Player", true, 18}, {"Black Player", true, 18},
    {"IDW-IDB", true, 5},       {"Partial", false, 7},      {"Total", true, 5},
    {"code pairing", false, 5}, {"W Pts", true, 4},         {"B Pts", true, 4}};
constexpr int kPartialColumn = 4;
constexpr int kTotalColumn = 5;
constexpr int kCodeColumn = 6;
constexpr int kWhitePointsColumn = 7;
constexpr int kBlackPointsColumn = 8;
constexpr int kPartialLength = 9;

bool IsEnterKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The editor of a "Partial" cell: at most nine characters. The typed text never
// stays in the cell: Enter enters it at once; leaving the cell otherwise (Tab, an
// arrow key, a click elsewhere) hands it over to be entered as soon as the list is
// settled, so the cell shows either the stored result or nothing.
class PartialCellDelegate : public QStyledItemDelegate {
 public:
  using Entry = std::function<void(int row, const std::string& text)>;
  PartialCellDelegate(QObject* parent, Entry onEnter, Entry onLeave)
      : QStyledItemDelegate(parent), onEnter_(std::move(onEnter)), onLeave_(std::move(onLeave)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(kPartialLength);
    edit->setFrame(false);
    edit->setProperty(kRowProperty, index.row());
    return edit;
  }
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    onLeave_(index.row(), TextOf(editor));
  }

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override {
    if (!IsEnterKey(event)) return QStyledItemDelegate::eventFilter(editor, event);
    auto* widget = qobject_cast<QWidget*>(editor);
    const int row = widget->property(kRowProperty).toInt();
    const std::string text = TextOf(widget);
    emit closeEditor(widget, QAbstractItemDelegate::NoHint);  // nothing left to commit
    onEnter_(row, text);
    return true;
  }

 private:
  static constexpr const char* kRowProperty = "norvRow";
  static std::string TextOf(const QWidget* editor) {
    return static_cast<const QLineEdit*>(editor)->text().toStdString();
  }
  Entry onEnter_;
  Entry onLeave_;
};

// A board's partial points show once its result is typed; before, the entries
// hold the pairing's floater flags, which are no points.
QString PointsCell(const BoardListRow& b, int points) {
  return b.open ? QString() : QString::number(points);
}

// The widest text of the "Total" column among the result codes.
int WidestResult(const QTableWidget* list) {
  int widest =
      CellWidth(list, QString::fromStdString(PlayerResultWhiteText(8) + PlayerResultBlackText(8)));
  for (int digit = 0; digit <= 9; ++digit)
    widest = std::max(widest, CellWidth(list, QString::fromStdString(BoardResultDigitText(digit))));
  return widest;
}

// However narrow the list, every header shows whole, and so do the widest texts
// of the columns: the boards up to the last the table holds (a header shorter
// than three digits, "Br.", would not hold them), the player cells are
// fixed-width texts ("%-20.20s  (%4.1f)" is 28 characters), the ids
// "%3d - %3d", the results those of the result codes.
void KeepCellsWhole(QTableWidget* list, RelativeColumnWidths& widths, const QFont& playerFont) {
  std::vector<int> needed(static_cast<size_t>(list->columnCount()), 0);
  needed[0] = CellWidth(list, QString::number(SwissLayout::kMaxBoard));
  needed[1] = needed[2] =
      QFontMetrics(playerFont).horizontalAdvance(QString(28, QLatin1Char('M'))) + 6;
  needed[3] = CellWidth(list, QStringLiteral("999 - 999"));
  needed[kTotalColumn] = WidestResult(list);
  for (int c = 0; c < list->columnCount(); ++c)
    widths.SetMinimum(c, std::max(needed[c], list->horizontalHeader()->sectionSizeHint(c)));
}

// A label that toggles its option when clicked, as the option's own text would.
class OptionLabel : public QLabel {
 public:
  OptionLabel(const QString& text, QCheckBox* option, QWidget* parent)
      : QLabel(text, parent), option_(option) {
    setWordWrap(true);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    if (option_->isEnabled()) option_->toggle();
  }

 private:
  QCheckBox* option_;
};

// An option whose label wraps where a translation is long, so that the side
// panel leaves the board list the width of its columns.
QCheckBox* WrappingOption(const char* label, const char* tip, QWidget* parent, QVBoxLayout* into) {
  auto* option = new QCheckBox(parent);
  auto* text = new OptionLabel(Qtr(label), option, parent);
  option->setAccessibleName(text->text());
  for (QWidget* w : std::initializer_list<QWidget*>{option, text}) w->setToolTip(Qtr(tip));
  auto* row = new QHBoxLayout;
  row->addWidget(option, 0, Qt::AlignTop);
  row->addWidget(text, 1);
  into->addLayout(row);
  return option;
}

QPushButton* ImageButton(const QIcon& icon, const char* label, QWidget* parent) {
  auto* button = new QPushButton(icon, QtrLabel(label), parent);
  button->setIconSize(QSize(16, 16));
  return button;
}
}  // namespace

NorvTab3::NorvTab3(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
  arrp = new QTableWidget(0, static_cast<int>(std::size(kBoardColumns)), this);
  arrp->setObjectName(QStringLiteral("arrp"));
  QStringList headers;
  for (const auto& c : kBoardColumns)
    headers << (c.translated ? Qtr(c.header) : QString::fromLatin1(c.header));
  arrp->setHorizontalHeaderLabels(headers);
  arrp->setToolTip(Qtr("Double click to exchange the colors"));
  arrp->verticalHeader()->hide();
  arrp->setAlternatingRowColors(true);
  arrp->setSelectionBehavior(QAbstractItemView::SelectRows);
  arrp->setSelectionMode(QAbstractItemView::SingleSelection);
  // Typing on a row goes into its "Partial" cell, the only one that takes text.
  arrp->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  arrp->setItemDelegateForColumn(
      kPartialColumn,
      new PartialCellDelegate(
          arrp, [this](int row, const std::string& text) { EnterTyped(row, text, true); },
          [this](int row, const std::string& text) { LeaveTyped(row, text); }));
  arrp->installEventFilter(this);
  auto* playerDisplay = new FontDisplay2(arrp);
  arrp->setItemDelegateForColumn(1, playerDisplay);
  arrp->setItemDelegateForColumn(2, playerDisplay);
  arrp->verticalHeader()->setDefaultSectionSize(QFontMetrics(playerDisplay->Font()).height() + 6);
  arrp->setColumnHidden(kCodeColumn, true);
  std::vector<int> widths;
  for (const auto& c : kBoardColumns) widths.push_back(c.width);
  auto* columnWidths = new RelativeColumnWidths(arrp, widths);
  KeepCellsWhole(arrp, *columnWidths, playerDisplay->Font());
  // The side panel gives way to the list: no column is cut or scrolled out of sight.
  arrp->setMinimumWidth(columnWidths->NeededWidth());

  auto* roundLabel = new QLabel(QtrLabel("Round"), this);
  roundLabel->setStyleSheet(QStringLiteral("color: rgb(0, 128, 255); font-weight: bold;"));
  spinRound = new QSpinBox(this);
  spinRound->setObjectName(QStringLiteral("spinRound"));
  spinRound->setRange(0, kMaxRoundRobinRound);
  spinRound->setValue(1);
  QFont spinFont = spinRound->font();
  spinFont.setBold(true);
  spinFont.setPixelSize(16);
  spinRound->setFont(spinFont);

  auto* pairingBox = new QGroupBox(QtrLabel("New Pairing"), this);
  auto* pairingLayout = new QVBoxLayout(pairingBox);
  optVerbose = WrappingOption("Verbose output", "Save the explanation pairing file", pairingBox,
                              pairingLayout);
  optVerbose->setChecked(true);
  optThree = WrappingOption("Accept WWW/BBB", "Permit the same color\nthree time in a row",
                            pairingBox, pairingLayout);
  optDanubian = WrappingOption("Danubian Variant (Dubov)",
                               "Enable the Danubian variant\nfor the dubov system", pairingBox,
                               pairingLayout);
  optAvoid =
      WrappingOption("Avoid same Federation", "Avoid match between players\nof the same federation",
                     pairingBox, pairingLayout);

  btnAuto = ImageButton(Norv5Img::computer(), "Automatic", this);
  btnManual = ImageButton(Norv5Img::manual(), "Manual", this);
  btnVerbose = ImageButton(Norv5Img::verbose(), "Verbose", this);
  btnPrint = ImageButton(Norv5Img::CtrlPrint(), "Print Pairing", this);
  btnModify = ImageButton(Norv5Img::modifypair(), "Modify Pairing", this);
  btnImprove = ImageButton(Norv5Img::updater(), "Update results", this);
  btnnotes = new QPushButton(Norv5Img::noteblank(), QString(), this);
  btnnotes->setObjectName(QStringLiteral("btnnotes"));
  btnnotes->setIconSize(QSize(24, 24));
  btnnotes->setToolTip(Qtr("Memo"));

  for (QWidget* w : std::initializer_list<QWidget*>{btnAuto, btnManual, btnVerbose})
    pairingLayout->addWidget(w);

  auto* roundRow = new QHBoxLayout;
  roundRow->addWidget(roundLabel);
  roundRow->addWidget(spinRound, 1);
  roundRow->addWidget(btnnotes);

  auto* side = new QVBoxLayout;
  side->addLayout(roundRow);
  side->addWidget(pairingBox);
  side->addWidget(btnPrint);
  side->addWidget(btnModify);
  side->addWidget(btnImprove);
  side->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(arrp, 1);
  layout->addLayout(side);

  shownRound_ = session_.tournament.currentRound;
  connect(spinRound, &QSpinBox::valueChanged, this, [this] { ShowRound(); });
  const std::pair<QCheckBox*, int> options[] = {
      {optVerbose, 1}, {optThree, 2}, {optDanubian, 3}, {optAvoid, 4}};
  for (const auto& [box, n] : options)
    connect(box, &QCheckBox::toggled, this, [this, n = n] { OptionChanged(n); });
  verboseDlg = new ShowVerboseDlg(session_.tournament, this);
  connect(btnVerbose, &QPushButton::clicked, this, &NorvTab3::ShowVerbose);
  connect(arrp, &QTableWidget::cellDoubleClicked, this, [this] { ExchangeColors(); });
  connect(arrp, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    if (row >= 0 && column != kPartialColumn) arrp->setCurrentCell(row, kPartialColumn);
  });
  connect(btnImprove, &QPushButton::clicked, this, [this] { UpdateResults(); });
  // Connected before the main window wires them: a result left in a cell is in
  // before the command runs.
  for (QPushButton* b : {btnAuto, btnManual, btnPrint, btnModify, btnnotes})
    connect(b, &QPushButton::clicked, this, &NorvTab3::EnterLeftResult);
}

void NorvTab3::FocusBoardList() {
  if (arrp->rowCount() > 0) arrp->setCurrentCell(0, kPartialColumn);
  arrp->setFocus(Qt::OtherFocusReason);
}

void NorvTab3::ShowVerbose() {
  if (verboseDlg->isVisible()) return;
  verboseDlg->LoadLogs();
  verboseDlg->setWindowFlags(verboseDlg->windowFlags() | Qt::WindowMinMaxButtonsHint);
  PlaceOverOwner(*verboseDlg, this);
  verboseDlg->show();
  PlaceOverOwner(*verboseDlg, this);  // again with the frame the window now has
}

void NorvTab3::ModifyColors() {
  EnterLeftResult();
  if (!Show(BoardExchange::MayOpen(session_.tournament, shownRound_))) return;
  Abbinamento dialog(session_, this);
  dialog.exec();
  ShowRound();
}

bool NorvTab3::eventFilter(QObject* watched, QEvent* event) {
  // Enter on the list itself (an open editor takes its own keys): the cell's text,
  // as typed before, is entered.
  if (watched == arrp && IsEnterKey(event)) {
    EnterResult();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void NorvTab3::ShowRound() {
  EnterLeftResult();  // into the round it was typed in
  shownRound_ = spinRound->value();
  const Tournament& t = session_.tournament;
  if (shownRound_ <= 0 || shownRound_ > t.currentRound) {
    if (t.isClosed) Dialogs().Exclamation(Tr("Round not valid"));
    SetRound(t.currentRound);
  }
  FillBoardList();
}

void NorvTab3::SetRound(int round) {
  shownRound_ = round;
  // The selector's own signal would refill the list.
  const QSignalBlocker quiet(spinRound);
  spinRound->setValue(round);
}

void NorvTab3::FillBoardList() {
  arrp->setRowCount(0);
  const auto rows = BoardListRows(session_.tournament, session_.players, shownRound_);
  arrp->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const BoardListRow& b = rows[r];
    const QString cells[] = {QString::number(b.board),
                             QString::fromStdString(b.white),
                             QString::fromStdString(b.black),
                             QString::fromStdString(b.ids),
                             QString(),
                             QString::fromStdString(b.total),
                             QString::fromStdString(b.code),
                             PointsCell(b, b.whitePoints),
                             PointsCell(b, b.blackPoints)};
    for (int c = 0; c < arrp->columnCount(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c != kPartialColumn) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      arrp->setItem(r, c, item);
    }
  }
  if (!rows.empty()) arrp->setCurrentCell(0, kPartialColumn);
}

void NorvTab3::RefreshRow(int row, bool names) {
  const auto rows = BoardListRows(session_.tournament, session_.players, shownRound_);
  if (row < 0 || row >= static_cast<int>(rows.size()) || row >= arrp->rowCount()) return;
  const BoardListRow& b = rows[row];
  auto set = [this, row](int column, const QString& text) {
    if (QTableWidgetItem* item = arrp->item(row, column)) item->setText(text);
  };
  if (names) {
    set(1, QString::fromStdString(b.white));
    set(2, QString::fromStdString(b.black));
    set(3, QString::fromStdString(b.ids));
  }
  set(kPartialColumn, QString());
  set(kTotalColumn, QString::fromStdString(b.total));
  set(kCodeColumn, QString::fromStdString(b.code));
  set(kWhitePointsColumn, PointsCell(b, b.whitePoints));
  set(kBlackPointsColumn, PointsCell(b, b.blackPoints));
}

void NorvTab3::EnterResult() {
  const int row = arrp->currentRow();
  if (row < 0) return;
  const QTableWidgetItem* cell = arrp->item(row, kPartialColumn);
  EnterTyped(row, cell ? cell->text().toStdString() : std::string(), true);
}

void NorvTab3::EnterTyped(int row, const std::string& text, bool moveOn) {
  if (row < 0 || row >= arrp->rowCount()) return;
  // The last result updates the round, its files and the standings, and shows
  // the wait cursor; any other is taken at once, where the cursor would flash.
  std::optional<BusyCursor> busy;
  const int next = NextOpenBoard(session_.tournament, shownRound_, row + 2);
  if (next == 0 || next == row + 1) busy.emplace();
  // The row shows its result before the round's update tells it is complete.
  const EnterOutcome outcome = EnterBoardResult(session_, shownRound_, row + 1, text,
                                                [this, row] { RefreshRow(row, false); });
  if (!outcome.entered) return;
  if (moveOn && outcome.nextOpenBoard != 0)
    arrp->setCurrentCell(outcome.nextOpenBoard - 1, kPartialColumn);
  if (outcome.updated) ResultsUpdated();
}

void NorvTab3::LeaveTyped(int row, const std::string& text) {
  // The view is still moving off the cell: entering now could open a message box
  // or refill the list under it.
  leftResult_ = LeftResult{shownRound_, row, text};
  QTimer::singleShot(0, this, [this] { EnterLeftResult(); });
}

void NorvTab3::EnterLeftResult() {
  if (!leftResult_) return;
  const LeftResult left = *leftResult_;
  leftResult_.reset();
  if (left.round != shownRound_) return;  // the list shows that round no more
  // Where the person moved on to another board, he stays there.
  EnterTyped(left.row, left.text, arrp->currentRow() == left.row);
}

void NorvTab3::ExchangeColors() {
  EnterLeftResult();
  const BusyCursor busy;
  const int row = arrp->currentRow();
  if (ExchangeBoardColors(session_, shownRound_, row + 1)) RefreshRow(row, true);
}

void NorvTab3::UpdateResults() {
  EnterLeftResult();
  const BusyCursor busy;
  shownRound_ = spinRound->value();
  if (UpdateRoundResults(session_, shownRound_)) ResultsUpdated();
}

void NorvTab3::ResultsUpdated() {
  const int row = arrp->currentRow();
  FillBoardList();
  if (row >= 0 && row < arrp->rowCount()) arrp->setCurrentCell(row, kPartialColumn);
  ShowMemoState();
  emit resultsUpdated();
}

void NorvTab3::ShowMemoState() {
  const Tournament& t = session_.tournament;
  btnnotes->setIcon(t.currentRound + 1 == t.memoRound ? Norv5Img::note() : Norv5Img::noteblank());
}

void NorvTab3::OptionChanged(int n) {
  Tournament& t = session_.tournament;
  switch (n) {
    case 1:
      t.verbose = optVerbose->isChecked();
      break;
    case 2:
      t.isAcceptThree = optThree->isChecked();
      break;
    case 3:
      t.isDanubian = optDanubian->isChecked();
      break;
    case 4:
      t.isAvoidSameFederation = optAvoid->isChecked();
      break;
    default:
      break;
  }
}

}  // namespace norv
