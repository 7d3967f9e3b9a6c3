#include "federations/uscf/gui/uscfsectionreport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gui/droplist.h"
#include "core/gui/qtr.h"
#include "core/tournament.h"
#include "federations/uscf/gui/uscfdialogparts.h"
#include "federations/uscf/uscfsectionfile.h"

namespace norv {

namespace {
constexpr const char* kOptionalTip = "optional\n(can be empty)";
}  // namespace

// Dialog for the USCF section rating report. The constructor creates every field before
// BuildLayout places them, then fills the fields from the tournament through UscfSectionFields.
// Done reads all fields back through Fields, disabled ones included, and writes the section file;
// the dialog closes only when the write succeeds.
USCFSectionReport::USCFSectionReport(QWidget* parent) : QDialog(parent) {
  using F = UscfSectionFields;
  setObjectName(QStringLiteral("USCFSectionReport"));
  setWindowTitle(QString());
  resize(524, 264);
  edit0 = NewUscfTextField(this, "edit0", 0, kOptionalTip);
  // The letter lists take their entries from UscfSectionFields constants, and the first letter
  // stays selected until Fill sets the tournament's value.
  edit1 = NewUscfLetterList(this, "edit1", F::kKFactors, "F full\nH half\nQ quick");
  edit2 = NewUscfLetterList(this, "edit2", F::kRatingSystems, "R regular\nD dual\nQ quick");
  edit3 = NewUscfIntegerField(this, "edit3", F::kIdLength, kOptionalTip);
  edit4 = NewUscfIntegerField(this, "edit4", F::kIdLength, kOptionalTip);
  edit5 = NewUscfLetterList(this, "edit5", F::kTournamentTypes,
                            "S swiss system\nM match\nR round robin\nC cum swiss");
  // The counts and codes are the program's own: shown, not typed.
  edit6 = NewUscfIntegerField(this, "edit6", 3);
  edit7 = NewUscfIntegerField(this, "edit7", 3);
  edit8 = NewUscfTextField(this, "edit8");
  edit9 = NewUscfTextField(this, "edit9");
  // These fields are disabled, but Fields still reads them, so the values written are those Fill
  // put in.
  for (QLineEdit* shown : {edit6, edit7, edit8, edit9}) shown->setEnabled(false);
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnDone->setObjectName(QStringLiteral("btnDone"));
  btnClose = new QPushButton(QtrLabel("Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  // Layout comes after every widget exists, because the grid places the widgets and would get
  // nulls otherwise.
  BuildLayout();
  Fill(UscfSectionFields::FromTournament(theTournament));
  connect(btnDone, &QPushButton::clicked, this, &USCFSectionReport::WriteSectionFile);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void USCFSectionReport::BuildLayout() {
  heading = NewUscfHeading(this, "USCF tournament section rating report");
  auto* frame = new QGroupBox(this);
  auto* grid = new QGridLayout(frame);
  // row puts the label in the given column and the field in the next one, spanning span columns.
  const auto row = [this, grid](int r, int column, const char* label, QWidget* field, int span) {
    grid->addWidget(new QLabel(QtrLabel(label), this), r, column);
    grid->addWidget(field, r, column + 1, 1, span);
  };
  // The section name starts in column 1 and spans three columns, to the end of the grid.
  row(0, 0, "Section name", edit0, 3);
  row(1, 0, "K factor", edit1, 1);
  row(1, 2, "Rating System", edit2, 1);
  row(2, 0, "ID Chief TD", edit3, 1);
  row(2, 2, "ID Assistant TD", edit4, 1);
  row(3, 0, "Tournament Type", edit5, 1);
  row(3, 2, "Rounds", edit6, 1);
  row(4, 0, "Number of Players", edit7, 1);
  row(4, 2, "Operator", edit8, 1);
  row(5, 0, "Status", edit9, 1);
  // Only the two field columns, 1 and 3, stretch; the label columns keep their width.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnDone);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(frame);
  layout->addStretch(1);
  layout->addLayout(buttons);
}

void USCFSectionReport::Fill(const UscfSectionFields& f) {
  edit0->setText(UscfText(f.sectionName));
  // The drop lists are set by value, not by index.
  edit1->SetValue(UscfText(f.kFactor));
  edit2->SetValue(UscfText(f.ratingSystem));
  edit3->setText(UscfText(f.chiefTd));
  edit4->setText(UscfText(f.assistantTd));
  edit5->SetValue(UscfText(f.tournamentType));
  edit6->setText(QString::number(f.rounds));
  edit7->setText(QString::number(f.players));
  edit8->setText(UscfText(f.operatorCode));
  edit9->setText(UscfText(f.status));
}

UscfSectionFields USCFSectionReport::Fields() const {
  UscfSectionFields f;
  f.sectionName = UscfText(edit0);
  f.kFactor = UscfText(edit1);
  f.ratingSystem = UscfText(edit2);
  f.chiefTd = UscfText(edit3);
  f.assistantTd = UscfText(edit4);
  f.tournamentType = UscfText(edit5);
  // toInt turns empty or non-numeric text into 0.
  f.rounds = edit6->text().toInt();
  f.players = edit7->text().toInt();
  f.operatorCode = UscfText(edit8);
  f.status = UscfText(edit9);
  return f;
}

void USCFSectionReport::WriteSectionFile() {
  // When the write fails, the dialog stays open with what was entered.
  if (UscfSectionFile::Write(Fields())) accept();
}

}  // namespace norv
