/*
 * Dialog for one USCF section. Two binding tables map the std::string members of UscfSectionFields
 * onto line edits and letter drop lists, so Fill and Fields move the same members in opposite
 * directions. Rounds and players are numbers and are converted on their own. The constructor
 * creates the widgets, lays them out, prefills them from the tournament and then connects the
 * buttons. Done writes the section file from the current field values and accepts only on success.
 */
#include "gui/federations/uscf/uscfsectionreport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "federations/uscf/uscfsectionfile.h"
#include "gui/federations/uscf/uscfdialogparts.h"
#include "gui/toolkit/droplist.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {

// Used as the tooltip for the fields that may stay empty.
constexpr const char* kOptionalTip = "optional\n(can be empty)";

using D = USCFSectionReport;
using F = UscfSectionFields;
// edit6 and edit7 are missing from this table because their values are numbers, while a binding
// needs a std::string member. The disabled edit8 and edit9 are still bound, so Fields() returns
// what Fill showed.
const UscfBinding<D, QLineEdit, F> kTextFields[] = {
    {&D::edit0, &F::sectionName},  {&D::edit3, &F::chiefTd}, {&D::edit4, &F::assistantTd},
    {&D::edit8, &F::operatorCode}, {&D::edit9, &F::status},
};
// Each of these lists holds the letters of its F constant; the selected letter is the member's
// value.
const UscfBinding<D, DropList, F> kLetterFields[] = {
    {&D::edit1, &F::kFactor},
    {&D::edit2, &F::ratingSystem},
    {&D::edit5, &F::tournamentType},
};

}  // namespace

USCFSectionReport::USCFSectionReport(const Tournament& t, const PlayerTable& players,
                                     QWidget* parent)
    : QDialog(parent), tournament_(t), players_(players) {
  setObjectName(QStringLiteral("USCFSectionReport"));
  setWindowTitle(QString());
  resize(524, 264);
  edit0 = NewUscfTextField(this, "edit0", 0, kOptionalTip);
  edit1 = NewUscfLetterList(this, "edit1", F::kKFactors, "F full\nH half\nQ quick");
  edit2 = NewUscfLetterList(this, "edit2", F::kRatingSystems, "R regular\nD dual\nQ quick");
  // Both TD identifiers are limited to F::kIdLength digits.
  edit3 = NewUscfIntegerField(this, "edit3", F::kIdLength, kOptionalTip);
  edit4 = NewUscfIntegerField(this, "edit4", F::kIdLength, kOptionalTip);
  edit5 = NewUscfLetterList(this, "edit5", F::kTournamentTypes,
                            "S swiss system\nM match\nR round robin\nC cum swiss");
  // The counts and codes are the program's own: shown, not typed.
  edit6 = NewUscfIntegerField(this, "edit6", 3);
  edit7 = NewUscfIntegerField(this, "edit7", 3);
  edit8 = NewUscfTextField(this, "edit8");
  edit9 = NewUscfTextField(this, "edit9");
  // Disabled fields keep their text, and Fields() still reads it.
  for (QLineEdit* shown : {edit6, edit7, edit8, edit9}) shown->setEnabled(false);
  btnDone = NewUscfButton(this, "btnDone", "Done");
  btnClose = NewUscfButton(this, "btnClose", "Close");
  BuildLayout();
  // The fields show the tournament's values before the person can press Done.
  Fill(UscfSectionFields::FromTournament(t));
  connect(btnDone, &QPushButton::clicked, this, &USCFSectionReport::WriteSectionFile);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void USCFSectionReport::BuildLayout() {
  heading = NewUscfHeading(this, "USCF tournament section rating report");
  auto* frame = new QGroupBox(this);
  auto* grid = new QGridLayout(frame);
  AddUscfRows(grid, {{0, 0, "Section name", edit0, 3},
                     {1, 0, "K factor", edit1},
                     {1, 2, "Rating System", edit2},
                     {2, 0, "ID Chief TD", edit3},
                     {2, 2, "ID Assistant TD", edit4},
                     {3, 0, "Tournament Type", edit5},
                     {3, 2, "Rounds", edit6},
                     {4, 0, "Number of Players", edit7},
                     {4, 2, "Operator", edit8},
                     {5, 0, "Status", edit9}});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(frame);
  layout->addStretch(1);
  layout->addLayout(ButtonRowAtRight({btnDone, btnClose}));
}

void USCFSectionReport::Fill(const UscfSectionFields& f) {
  ShowUscfValues(*this, kTextFields, f);
  ShowUscfValues(*this, kLetterFields, f);
  // QString::number turns the numbers into text for the integer fields.
  edit6->setText(QString::number(f.rounds));
  edit7->setText(QString::number(f.players));
}

UscfSectionFields USCFSectionReport::Fields() const {
  UscfSectionFields f;
  ReadUscfValues(*this, kTextFields, f);
  ReadUscfValues(*this, kLetterFields, f);
  // toInt yields 0 for empty or non-numeric text, so an empty field reads as 0.
  f.rounds = edit6->text().toInt();
  f.players = edit7->text().toInt();
  return f;
}

void USCFSectionReport::WriteSectionFile() {
  // Fields() is read at the moment of the click, so the person's edits go into the file.
  if (Show(UscfSectionFile::Write(Fields(), tournament_, players_))) accept();
}

}  // namespace norv
