/*
 * Edits the header values of the FIDE rating report. The constructor creates the eleven fields,
 * lays them out and fills them from FideReportFields::FromTournament. Done gathers them back
 * through Fields and hands them to FideReportFile::Write with the tournament and its players. The
 * dialog closes only when Show reports success. edit10, the time control, sits between edit7 and
 * edit8 in creation, layout, Fill and Fields alike.
 */
#include "gui/federations/fide/fideratingreport.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "federations/fide/fidereportfile.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {

// The counts are the tournament's own: shown, not typed.
QLineEdit* NewCountField(QWidget* parent, const char* name) {
  // The validator bounds the counts to kMinCount..kMaxCount, but the field is disabled, so the
  // user cannot type in it. Values from Fill arrive through setText, which QLineEdit does not run
  // through the validator.
  QLineEdit* edit = NewNamedField(parent, name);
  edit->setValidator(
      new QIntValidator(FideReportFields::kMinCount, FideReportFields::kMaxCount, edit));
  edit->setEnabled(false);
  return edit;
}

// Two overloads: one converts a std::string for display, the other reads a field's text back as a
// std::string.
QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

FIDERatingReport::FIDERatingReport(const Tournament& t, const PlayerTable& players, QWidget* parent)
    : QDialog(parent), tournament_(t), players_(players) {
  setObjectName(QStringLiteral("FIDERatingReport"));
  setWindowTitle(QString());
  resize(612, 324);
  edit0 = NewNamedField(this, "edit0");
  edit1 = NewNamedField(this, "edit1");
  // The federation and the two dates get a length from FideReportFields; the other fields use
  // NewNamedField's default.
  edit2 = NewNamedField(this, "edit2", FideReportFields::kFederationLength);
  edit3 = NewNamedField(this, "edit3", FideReportFields::kDateLength);
  edit4 = NewNamedField(this, "edit4", FideReportFields::kDateLength);
  edit5 = NewCountField(this, "edit5");
  edit6 = NewCountField(this, "edit6");
  edit7 = NewNamedField(this, "edit7");
  // edit10 is created right after edit7 because Qt's default tab order follows creation order.
  // This keeps Tab moving row by row as laid out, with the time control on row 5.
  edit10 = NewNamedField(this, "edit10");
  edit8 = NewNamedField(this, "edit8");
  edit9 = NewNamedField(this, "edit9");
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnDone->setObjectName(QStringLiteral("btnDone"));
  btnClose = new QPushButton(QtrLabel("Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  BuildLayout();
  Fill(FideReportFields::FromTournament(t, players));
  connect(btnDone, &QPushButton::clicked, this, &FIDERatingReport::WriteReport);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void FIDERatingReport::BuildLayout() {
  heading = new QLabel(QtrLabel("Rating Report to FIDE"), this);
  heading->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); font-size: 16pt;"));
  auto* grid = new QGridLayout;
  // Places the label in `column` and the field in the next column, spanning `span` columns. A span
  // of 3 fills columns 1 to 3 for full-width rows.
  const auto row = [this, grid](int r, int column, const char* label, QLineEdit* edit, int span) {
    grid->addWidget(new QLabel(QtrLabel(label), this), r, column);
    grid->addWidget(edit, r, column + 1, 1, span);
  };
  row(0, 0, "Tournament name", edit0, 3);
  row(1, 0, "City", edit1, 1);
  row(1, 2, "Federation", edit2, 1);
  row(2, 0, "Date of start", edit3, 1);
  row(2, 2, "Date of end", edit4, 1);
  row(3, 0, "Total Players", edit5, 1);
  row(3, 2, "Rated Players", edit6, 1);
  row(4, 0, "Type of tournament", edit7, 3);
  row(5, 0, "Allotted time per move/game", edit10, 3);
  row(6, 0, "Chief Arbiter", edit8, 3);
  row(7, 0, "Deputy Chief Arbiter(s)", edit9, 3);
  // Columns 1 and 3 stretch equally, so the two field columns share any extra width.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  LayOutForm(this, heading, grid, {btnDone, btnClose});
}

void FIDERatingReport::Fill(const FideReportFields& f) {
  edit0->setText(Text(f.tournamentName));
  edit1->setText(Text(f.city));
  edit2->setText(Text(f.federation));
  edit3->setText(Text(f.startDate));
  edit4->setText(Text(f.endDate));
  edit5->setText(QString::number(f.totalPlayers));
  edit6->setText(QString::number(f.ratedPlayers));
  edit7->setText(Text(f.tournamentType));
  edit10->setText(Text(f.timeControl));
  edit8->setText(Text(f.chiefArbiter));
  edit9->setText(Text(f.deputyArbiters));
}

FideReportFields FIDERatingReport::Fields() const {
  FideReportFields f;
  f.tournamentName = Text(edit0);
  f.city = Text(edit1);
  f.federation = Text(edit2);
  f.startDate = Text(edit3);
  f.endDate = Text(edit4);
  // toInt yields 0 for empty or non-numeric text.
  f.totalPlayers = edit5->text().toInt();
  f.ratedPlayers = edit6->text().toInt();
  f.tournamentType = Text(edit7);
  f.chiefArbiter = Text(edit8);
  f.deputyArbiters = Text(edit9);
  // timeControl is read last from edit10, although it is shown on row 5.
  f.timeControl = Text(edit10);
  return f;
}

void FIDERatingReport::WriteReport() {
  // Fields are read at the moment Done is clicked. Close takes the reject path and writes nothing.
  if (Show(FideReportFile::Write(Fields(), tournament_, players_))) accept();
}

}  // namespace norv
