/*
 * Dialog for the USCF tournament rating report of one event. The constructor keeps the event,
 * creates the twelve fields, lays them out and fills them from the tournament and the event's
 * number of section files. Done reads the fields back through Fields and exports them together
 * with the kept event. The dialog closes only when the export succeeds.
 */
#include "federations/uscf/gui/uscftournamentreport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gui/droplist.h"
#include "core/gui/qtr.h"
#include "core/tournament.h"
#include "federations/uscf/gui/uscfdialogparts.h"
#include "federations/uscf/uscfexportfiles.h"

namespace norv {

namespace {
constexpr const char* kDateTip = "yyyymmdd";
}  // namespace

// event_ is what Export passes on alongside the fields.
USCFTournamentReport::USCFTournamentReport(const UscfSectionList::Event& event, QWidget* parent)
    : QDialog(parent), event_(event) {
  using F = UscfEventFields;
  setObjectName(QStringLiteral("USCFTournamentReport"));
  setWindowTitle(QString());
  resize(596, 320);
  // The event id is an integer field of at most kEventIdLength digits; its tip asks for six
  // digits.
  edit0 = NewUscfIntegerField(this, "edit0", F::kEventIdLength,
                              "enter Year, Month and Day:\nyymmdd (six digit!)");
  edit1 = NewUscfTextField(this, "edit1", F::kNameLength);
  edit2 = NewUscfTextField(this, "edit2", F::kSectionsLength);
  edit3 = NewUscfIntegerField(this, "edit3", F::kDateLength, kDateTip);
  edit4 = NewUscfIntegerField(this, "edit4", F::kDateLength, kDateTip);
  edit5 = NewUscfIntegerField(this, "edit5", F::kAffiliateLength);
  edit6 = NewUscfTextField(this, "edit6", F::kCityLength);
  edit7 = NewUscfTextField(this, "edit7", F::kStateLength);
  edit8 = NewUscfTextField(this, "edit8", F::kZipLength);
  edit9 = NewUscfTextField(this, "edit9", F::kCountryLength);
  edit10 = NewUscfLetterList(this, "edit10", F::kSendCrossTable,
                             "T tournament director\nA affiliate\nN do not send cross tables");
  edit11 = NewUscfLetterList(this, "edit11", F::kScholastic, "Y scholastic\nN non scholastic");
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnDone->setObjectName(QStringLiteral("btnDone"));
  btnClose = new QPushButton(QtrLabel("Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  BuildLayout();
  // The section count comes from the event's section files, cast to int.
  Fill(UscfEventFields::FromTournament(static_cast<int>(event.sectionFiles.size()), theTournament));
  connect(btnDone, &QPushButton::clicked, this, &USCFTournamentReport::Export);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void USCFTournamentReport::BuildLayout() {
  heading = NewUscfHeading(this, "USCF Tournament Rating Report");
  auto* grid = new QGridLayout;
  // row puts the label in the given column and the field in the next one, spanning span columns.
  const auto row = [this, grid](int r, int column, const char* label, QWidget* field, int span) {
    grid->addWidget(new QLabel(QtrLabel(label), this), r, column);
    grid->addWidget(field, r, column + 1, 1, span);
  };
  row(0, 0, "Event ID", edit0, 1);
  row(0, 2, "Numebr of sections", edit2, 1);
  // The event name starts in column 1 and spans three columns, to the end of the grid.
  row(1, 0, "Event name", edit1, 3);
  row(2, 0, "Begin date", edit3, 1);
  row(2, 2, "End date", edit4, 1);
  row(3, 0, "Affiliate ID", edit5, 1);
  row(3, 2, "Tournament city", edit6, 1);
  row(4, 0, "State abbreviation", edit7, 1);
  row(4, 2, "Zip code", edit8, 1);
  row(5, 0, "Country for event", edit9, 1);
  row(6, 0, "Whom to send the cross table", edit10, 1);
  row(6, 2, "Scholastic event", edit11, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnDone);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(grid);
  layout->addStretch(1);
  // The frame line separates the stretch above it from the buttons below.
  layout->addWidget(NewUscfFrameLine(this));
  layout->addLayout(buttons);
}

void USCFTournamentReport::Fill(const UscfEventFields& f) {
  edit0->setText(UscfText(f.eventId));
  edit1->setText(UscfText(f.name));
  edit2->setText(UscfText(f.sections));
  edit3->setText(UscfText(f.beginDate));
  edit4->setText(UscfText(f.endDate));
  edit5->setText(UscfText(f.affiliateId));
  edit6->setText(UscfText(f.city));
  edit7->setText(UscfText(f.state));
  edit8->setText(UscfText(f.zipCode));
  edit9->setText(UscfText(f.country));
  // The two letter lists are set by value; the first letter stays selected until then.
  edit10->SetValue(UscfText(f.sendCrossTable));
  edit11->SetValue(UscfText(f.scholastic));
}

UscfEventFields USCFTournamentReport::Fields() const {
  UscfEventFields f;
  f.eventId = UscfText(edit0);
  f.name = UscfText(edit1);
  f.sections = UscfText(edit2);
  f.beginDate = UscfText(edit3);
  f.endDate = UscfText(edit4);
  f.affiliateId = UscfText(edit5);
  f.city = UscfText(edit6);
  f.state = UscfText(edit7);
  f.zipCode = UscfText(edit8);
  f.country = UscfText(edit9);
  f.sendCrossTable = UscfText(edit10);
  f.scholastic = UscfText(edit11);
  return f;
}

void USCFTournamentReport::Export() {
  // The export uses the event given at construction; on failure the dialog stays open with what
  // was entered.
  if (UscfExportFiles::Export(Fields(), event_)) accept();
}

}  // namespace norv
