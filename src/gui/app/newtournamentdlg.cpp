/*
 * Builds the tournament dialog for the New, Modify and Export modes from one
 * TournamentDefinitionInput read from the session's tournament, and reads every field back into
 * one in Input. The tie-break check boxes and the selected list stay in step through
 * ToggleTieBreak, which rebuilds the table from what TournamentDefinition::ToggleTieBreak returns.
 * Done passes the input to TournamentDefinitionDone and, on a refusal, moves the focus to the
 * field it names. In Export mode the Done button runs Export instead, which adds the rating kind
 * and the Min/Max interval and leaves the dialog open. Folder selection goes through the
 * replaceable folderChooser member.
 */
#include "gui/app/newtournamentdlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commands/tournamentdefinitiondone.h"
#include "core/dateformat.h"
#include "core/tournament.h"
#include "core/tournamentexport.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "gui/toolkit/dropdate.h"
#include "gui/toolkit/droplist.h"
#include "gui/toolkit/qtdialogs.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {
QString FromStd(const std::string& text) { return QString::fromStdString(text); }

const char* Title(TournamentDialogMode mode) {
  switch (mode) {
    case TournamentDialogMode::Modify:
      return "Modify Tournament";
    case TournamentDialogMode::New:
      return "New Tournament";
    case TournamentDialogMode::Export:
      return "Export Tournament";
  }
  // An enum value outside the three cases falls through to an empty title.
  return "";
}

QLabel* RightLabel(const char* key) {
  auto* label = new QLabel(QtrLabel(key));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}
}  // namespace

NewTournamentDlg::NewTournamentDlg(Session& session, TournamentDialogMode mode, QWidget* parent)
    : QDialog(parent), session_(session), mode_(mode) {
  setWindowTitle(Qtr(Title(mode)));
  resize(496, 504);
  const Tournament& t = session_.tournament;
  // Every starting text comes from this one conversion of the tournament header for the given
  // mode, so the dialog never formats tournament values itself.
  const TournamentDefinitionInput in = TournamentDefinition::FromHeader(t, mode);

  editTourn = new QLineEdit(FromStd(in.name));
  editTourn->setMaxLength(40);
  editPlace = new QLineEdit(FromStd(in.place));
  editPlace->setMaxLength(20);

  editFed = new DropList;
  editFed->setToolTip(
      Qtr("Federation FIDE code.\nEntering ENG you will use grades\nfor national "
          "tournament"));
  // The entries are added before SetValue, so the tournament's federation can be found among them.
  for (const auto& f : TournamentDefinition::Federations()) editFed->addItem(FromStd(f));
  editFed->SetValue(FromStd(in.federation));

  // Both date fields use the tournament's date order; FormatDate later scans and reformats with
  // the same DateFormat.
  editBeginDate = new DropDate(DateFormat(in.dateOrder));
  editBeginDate->setText(FromStd(in.beginDate));
  editEndDate = new DropDate(DateFormat(in.dateOrder));
  editEndDate->setText(FromStd(in.endDate));

  editSystem = new DropList;
  for (const auto& s : TournamentDefinition::SystemEntries(t.pluginActive, t.pluginName))
    editSystem->addItem(FromStd(s));
  editSystem->SetValue(FromStd(in.systemText));

  editScore = new DropList;
  for (const auto& s : TournamentDefinition::ScoreEntries()) editScore->addItem(FromStd(s));
  editScore->SetValue(FromStd(in.scoreText));

  editRound = new QLineEdit(FromStd(in.roundsText));
  editRound->setMaxLength(2);
  // The validator limits typed rounds to 1..kMaxRoundsField, and the two-character length matches
  // it.
  editRound->setValidator(new QIntValidator(1, TournamentDefinition::kMaxRoundsField, editRound));
  editRound->setToolTip(Qtr("Max 20 rounds for Swiss System\nCalculated by Norv for round robin"));
  // Rounds can be typed only in a Swiss layout; SystemChanged enables or disables the field again
  // whenever a system is chosen.
  editRound->setEnabled(t.isSwissLayout != 0);

  editAccRound = new QCheckBox;
  editAccRound->setChecked(in.accelerated);
  editAccRound->setToolTip(Qtr("check if there are accelerated rounds"));
  btnIsFIDE = new QCheckBox;
  btnIsFIDE->setChecked(in.fide);
  btnIsFIDE->setToolTip(
      Qtr("Check it if pairing (swiss system)\nand rating calculation are made "
          "with\nthe FIDE rating"));
  editArbiter = new QLineEdit(FromStd(in.arbiter));
  editArbiter->setMaxLength(40);

  // A single read-only column holds the selected tie-break texts in order; it changes only by
  // being rebuilt in ToggleTieBreak.
  collist = new QTableWidget(0, 1);
  collist->setHorizontalHeaderLabels({Qtr("Selected Tie Breaks")});
  collist->horizontalHeader()->setStretchLastSection(true);
  collist->verticalHeader()->hide();
  collist->verticalHeader()->setDefaultSectionSize(16);
  collist->setShowGrid(false);
  collist->setEditTriggers(QAbstractItemView::NoEditTriggers);
  collist->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (const auto& row : in.tieBreakRows) AppendRow(row);

  auto* tieBox = new QGroupBox(Qtr("Available Tie Breaks"));
  auto* boxes = new QVBoxLayout;
  // One box per code from kFirstTieBreakBox to kLastTieBreakBox, stored at its code's index, so
  // entries below kFirstTieBreakBox stay null.
  for (int code = TournamentDefinition::kFirstTieBreakBox;
       code <= TournamentDefinition::kLastTieBreakBox; ++code) {
    auto* box = new QCheckBox(FromStd(TournamentDefinition::TieBreakBoxText(code)));
    tieBreakBoxes[code] = box;
    boxes->addWidget(box);
  }
  // The boxes are ticked before their toggled signals are connected further down, so this does not
  // rebuild the list already filled from tieBreakRows.
  for (int slot = 1; slot <= TournamentDefinition::kLastTieBreakBox; ++slot) {
    const int code = t.tieBreaks[slot];
    // A slot whose code is outside the box range ticks nothing.
    if (code >= TournamentDefinition::kFirstTieBreakBox &&
        code <= TournamentDefinition::kLastTieBreakBox)
      tieBreakBoxes[code]->setChecked(true);
  }
  boxes->addStretch();
  auto* tieLayout = new QHBoxLayout(tieBox);
  tieLayout->addLayout(boxes);
  tieLayout->addWidget(collist);

  editDir = new QLineEdit(FromStd(in.folder));
  // Read-only: the folder changes only through the "..." button and folderChooser.
  editDir->setReadOnly(true);
  btnDir = new QPushButton(QStringLiteral("..."));
  btnDir->setFixedWidth(28);
  btnDone = new QPushButton(QtrLabel("Done"));
  btnClose = new QPushButton(QtrLabel("Close"));

  auto* grid = new QGridLayout;
  grid->addWidget(RightLabel("Tournament Name"), 0, 0, 1, 3);
  grid->addWidget(RightLabel("Place"), 0, 3, 1, 2);
  grid->addWidget(editTourn, 1, 0, 1, 3);
  grid->addWidget(editPlace, 1, 3, 1, 2);
  grid->addWidget(RightLabel("Federation"), 2, 0);
  grid->addWidget(RightLabel("Begin Date"), 2, 1);
  grid->addWidget(RightLabel("End Date"), 2, 2);
  grid->addWidget(RightLabel("Play System"), 2, 3);
  grid->addWidget(RightLabel("Score Game"), 2, 4);
  grid->addWidget(editFed, 3, 0);
  grid->addWidget(editBeginDate, 3, 1);
  grid->addWidget(editEndDate, 3, 2);
  grid->addWidget(editSystem, 3, 3);
  grid->addWidget(editScore, 3, 4);
  grid->addWidget(RightLabel("Rounds"), 4, 0);
  grid->addWidget(RightLabel("Acc. rounds"), 4, 1);
  grid->addWidget(RightLabel("Use FIDE rating"), 4, 2);
  grid->addWidget(RightLabel("Arbiter"), 4, 3, 1, 2);
  grid->addWidget(editRound, 5, 0);
  grid->addWidget(editAccRound, 5, 1, Qt::AlignCenter);
  grid->addWidget(btnIsFIDE, 5, 2, Qt::AlignCenter);
  grid->addWidget(editArbiter, 5, 3, 1, 2);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(editDir, 1);
  folderRow->addWidget(btnDir);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnDone);
  buttons->addStretch();
  buttons->addWidget(btnClose);

  auto* main = new QVBoxLayout(this);
  main->addLayout(grid);
  main->addWidget(tieBox, 1);
  main->addWidget(new QLabel(QtrLabel("Tournament folder")));
  main->addLayout(folderRow);
  // The rating-kind row exists only in Export mode, so dropRatingKind, editMin and editMax stay
  // null in the other modes.
  if (mode == TournamentDialogMode::Export) main->addLayout(ExportRow());
  main->addSpacing(16);
  main->addLayout(buttons);

  // This is the default chooser; SelectFolder calls only through this member, so a test can put
  // its own function here.
  folderChooser = [this](const QString& title, const QString& start) {
    return ChooseFolder(this, title, start);
  };

  for (int code = TournamentDefinition::kFirstTieBreakBox;
       code <= TournamentDefinition::kLastTieBreakBox; ++code)
    connect(tieBreakBoxes[code], &QCheckBox::toggled, this, [this, code] { ToggleTieBreak(code); });
  connect(editBeginDate, &DropDate::changed, this, &NewTournamentDlg::FormatBeginDate);
  connect(editEndDate, &DropDate::changed, this, &NewTournamentDlg::FormatEndDate);
  // activated fires only when the user chooses an entry, not on the SetValue above, so the
  // starting rounds text is not overwritten at construction.
  connect(editSystem, &QComboBox::activated, this, [this] { SystemChanged(); });
  // The folder never changes when a tournament is modified.
  if (mode == TournamentDialogMode::Modify) {
    btnDir->hide();
  } else {
    const QString start = FromStd(in.folder);
    // The start folder is captured once by value, so the chooser always opens at the dialog's
    // first folder, even after another folder was picked.
    connect(btnDir, &QPushButton::clicked, this, [this, start] { SelectFolder(start); });
  }
  // In Export mode the button writes an export instead of defining the tournament.
  connect(
      btnDone, &QPushButton::clicked, this,
      mode == TournamentDialogMode::Export ? &NewTournamentDlg::Export : &NewTournamentDlg::Done);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

QLayout* NewTournamentDlg::ExportRow() {
  auto* kindLabel = new QLabel(QtrLabel("Export players with Elo"));
  kindLabel->setAlignment(Qt::AlignCenter);
  dropRatingKind = new DropList;
  for (const auto& entry : TournamentExport::RatingKindEntries())
    dropRatingKind->addItem(Qtr(entry));
  // The index is the enum value, so the entries from RatingKindEntries must follow
  // ExportRatingKind's order for Fide to be the default.
  dropRatingKind->setCurrentIndex(static_cast<int>(ExportRatingKind::Fide));
  auto ratingField = [] {
    auto* edit = new QLineEdit;
    // Each rating field takes 0..kMaxRating and four characters; an empty field stays empty text
    // for the export to handle.
    edit->setValidator(new QIntValidator(0, TournamentExport::kMaxRating, edit));
    edit->setMaxLength(4);
    edit->setFixedWidth(56);
    return edit;
  };
  editMin = ratingField();
  editMax = ratingField();
  auto* row = new QHBoxLayout;
  row->addWidget(kindLabel);
  row->addWidget(dropRatingKind);
  row->addWidget(RightLabel("in interval: Min"), 1);
  row->addWidget(editMin);
  row->addWidget(RightLabel("- Max "));
  row->addWidget(editMax);
  return row;
}

void NewTournamentDlg::AppendRow(const std::string& text) {
  // Rows are always appended, so the table keeps the order in which texts arrive.
  const int row = collist->rowCount();
  collist->insertRow(row);
  collist->setItem(row, 0, new QTableWidgetItem(FromStd(text)));
}

void NewTournamentDlg::ToggleTieBreak(int code) {
  // The table is copied to strings, changed by TournamentDefinition for this code and tick state,
  // then rebuilt whole; the table alone holds the selection and its order.
  std::vector<std::string> rows;
  for (int r = 0; r < collist->rowCount(); ++r)
    rows.push_back(collist->item(r, 0)->text().toStdString());
  TournamentDefinition::ToggleTieBreak(rows, code, tieBreakBoxes[code]->isChecked());
  collist->setRowCount(0);
  for (const auto& row : rows) AppendRow(row);
}

void NewTournamentDlg::FormatDate(DropDate* field) {
  // A text that is no date leaves the field empty, which Done refuses.
  const DateFormat dates = field->Dates();
  int y = 0, m = 0, d = 0;
  // Scan fills y, m and d and Format writes them back in the field's own layout, so any text the
  // scan accepts is normalised.
  field->setText(dates.Scan(field->text().toStdString(), y, m, d) ? FromStd(dates.Format(y, m, d))
                                                                  : QString());
}

void NewTournamentDlg::FormatBeginDate() { FormatDate(editBeginDate); }
void NewTournamentDlg::FormatEndDate() { FormatDate(editEndDate); }

void NewTournamentDlg::SystemChanged() {
  const QString text = editSystem->Value();
  // A round robin is recognised by the text fragments "Robin S" or "Robin D" in the chosen entry;
  // any other entry makes the rounds editable.
  const bool roundRobin =
      text.contains(QStringLiteral("Robin S")) || text.contains(QStringLiteral("Robin D"));
  // Every choice resets the field to the tournament's stored rounds, discarding what was typed.
  editRound->setText(QString::number(session_.tournament.rounds));
  editRound->setEnabled(!roundRobin);
}

void NewTournamentDlg::SelectFolder(const QString& initialFolder) {
  // An empty result means the chooser was left. The shown folder then stays, and the arbiter is
  // warned only when there is no folder at all.
  const QString chosen = folderChooser(Qtr("Select directory"), initialFolder);
  if (!chosen.isEmpty()) {
    editDir->setText(chosen);
  } else if (editDir->text().isEmpty()) {
    Dialogs().Exclamation(Tr("You have not selected a directory"));
  }
}

TournamentDefinitionInput NewTournamentDlg::Input() const {
  TournamentDefinitionInput in;
  // The mode travels with the input, so the checks downstream know which dialog filled it.
  in.mode = mode_;
  in.name = editTourn->text().toStdString();
  in.place = editPlace->text().toStdString();
  in.federation = editFed->Value().toStdString();
  in.beginDate = editBeginDate->text().toStdString();
  in.endDate = editEndDate->text().toStdString();
  in.arbiter = editArbiter->text().toStdString();
  in.systemText = editSystem->Value().toStdString();
  in.scoreText = editScore->Value().toStdString();
  in.roundsText = editRound->text().toStdString();
  in.accelerated = editAccRound->isChecked();
  in.fide = btnIsFIDE->isChecked();
  // The tie-break rows are taken in table order, which is the order of selection.
  for (int r = 0; r < collist->rowCount(); ++r)
    in.tieBreakRows.push_back(collist->item(r, 0)->text().toStdString());
  in.folder = editDir->text().toStdString();
  return in;
}

void NewTournamentDlg::Export() {
  TournamentExportInput in;
  in.definition = Input();
  // The combo's index is handed over as the rating kind, which relies on the entries' order.
  in.ratingKind = dropRatingKind->currentIndex();
  in.minText = editMin->text().toStdString();
  in.maxText = editMax->text().toStdString();
  (void)Show(TournamentExport::Export(in, session_.tournament, session_.players));  // done or not
}

void NewTournamentDlg::Done() {
  // On success the dialog closes with accept.
  const DefinitionOutcome outcome = TournamentDefinitionDone(session_, Input());
  if (outcome.done) {
    accept();
    return;
  }
  // A refusal names the field to correct; None leaves the focus where it is.
  QWidget* focus = nullptr;
  switch (outcome.focus) {
    case DefinitionField::Name:
      focus = editTourn;
      break;
    case DefinitionField::Place:
      focus = editPlace;
      break;
    case DefinitionField::Federation:
      focus = editFed;
      break;
    case DefinitionField::BeginDate:
      focus = editBeginDate;
      break;
    case DefinitionField::EndDate:
      focus = editEndDate;
      break;
    case DefinitionField::Arbiter:
      focus = editArbiter;
      break;
    case DefinitionField::Rounds:
      focus = editRound;
      break;
    case DefinitionField::FolderButton:
      focus = btnDir;
      break;
    case DefinitionField::None:
      break;
  }
  if (focus) focus->setFocus();
}

}  // namespace norv
