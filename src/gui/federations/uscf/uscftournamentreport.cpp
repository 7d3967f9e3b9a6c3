/*
 * Dialog for the header of a USCF event. A binding table ties ten line edits and two letter lists
 * to the std::string members of UscfEventFields, so Fill and Fields are mirror images. The event
 * given to the constructor is copied into event_. Its count of section files, together with the
 * tournament, prefills the fields. Done passes the tournament, the current field values and the
 * stored event to UscfExportFiles::Export, and accepts only when Show reports success.
 */
#include "gui/federations/uscf/uscftournamentreport.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "federations/uscf/uscfexportfiles.h"
#include "gui/federations/uscf/uscfdialogparts.h"
#include "gui/toolkit/droplist.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {

// The tooltip for both date fields.
constexpr const char* kDateTip = "yyyymmdd";

using D = USCFTournamentReport;
using F = UscfEventFields;
// The dates, IDs and zip code are all kept as text here, even where the field accepts only digits.
const UscfBinding<D, QLineEdit, F> kTextFields[] = {
    {&D::edit0, &F::eventId},   {&D::edit1, &F::name},    {&D::edit2, &F::sections},
    {&D::edit3, &F::beginDate}, {&D::edit4, &F::endDate}, {&D::edit5, &F::affiliateId},
    {&D::edit6, &F::city},      {&D::edit7, &F::state},   {&D::edit8, &F::zipCode},
    {&D::edit9, &F::country},
};
const UscfBinding<D, DropList, F> kLetterFields[] = {
    {&D::edit10, &F::sendCrossTable},
    {&D::edit11, &F::scholastic},
};

}  // namespace

USCFTournamentReport::USCFTournamentReport(const Tournament& t, const UscfSectionList::Event& event,
                                           QWidget* parent)
    : QDialog(parent), tournament_(t), event_(event) {
  setObjectName(QStringLiteral("USCFTournamentReport"));
  setWindowTitle(QString());
  resize(596, 320);
  // The event ID accepts at most F::kEventIdLength digits.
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
  btnDone = NewUscfButton(this, "btnDone", "Done");
  btnClose = NewUscfButton(this, "btnClose", "Close");
  BuildLayout();
  // The section count comes from the event. For example, three section files prefill the sections
  // field with 3.
  Fill(UscfEventFields::FromTournament(static_cast<int>(event.sectionFiles.size()), t));
  connect(btnDone, &QPushButton::clicked, this, &USCFTournamentReport::Export);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void USCFTournamentReport::BuildLayout() {
  heading = NewUscfHeading(this, "USCF Tournament Rating Report");
  // The grid has no parent here; adding it to the dialog's layout below gives it one.
  auto* grid = new QGridLayout;
  // The event name (edit1) starts at column 1 and spans three columns, filling the width under the
  // ID and section count of row 0.
  AddUscfRows(grid, {{0, 0, "Event ID", edit0},
                     {0, 2, "Numebr of sections", edit2},
                     {1, 0, "Event name", edit1, 3},
                     {2, 0, "Begin date", edit3},
                     {2, 2, "End date", edit4},
                     {3, 0, "Affiliate ID", edit5},
                     {3, 2, "Tournament city", edit6},
                     {4, 0, "State abbreviation", edit7},
                     {4, 2, "Zip code", edit8},
                     {5, 0, "Country for event", edit9},
                     {6, 0, "Whom to send the cross table", edit10},
                     {6, 2, "Scholastic event", edit11}});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addWidget(NewUscfFrameLine(this));
  layout->addLayout(ButtonRowAtRight({btnDone, btnClose}));
}

void USCFTournamentReport::Fill(const UscfEventFields& f) {
  ShowUscfValues(*this, kTextFields, f);
  ShowUscfValues(*this, kLetterFields, f);
}

UscfEventFields USCFTournamentReport::Fields() const {
  UscfEventFields f;
  ReadUscfValues(*this, kTextFields, f);
  ReadUscfValues(*this, kLetterFields, f);
  return f;
}

void USCFTournamentReport::Export() {
  // Fields() is read at the click, so the export uses the values as edited.
  if (Show(UscfExportFiles::Export(tournament_, Fields(), event_))) accept();
}

}  // namespace norv
