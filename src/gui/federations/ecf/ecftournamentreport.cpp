#include "gui/federations/ecf/ecftournamentreport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/toolkit/droplist.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {
constexpr int kGrandPrix = IndexOf(EcfReportField::GrandPrix);
constexpr int kEventName = IndexOf(EcfReportField::EventName);
// The largest number the two number fields take.
constexpr int kLargestNumber = 99999;
// What a field shows whole at the least: a number field a version or the
// minutes, the others a whole date, a name or an e-mail address of a usual length.
constexpr const char* kNumberSample = "000000";
constexpr const char* kTextSample = "grader@example.org";
// The title of the box in the framework's light blue.
constexpr const char* kBoxStyle = "QGroupBox::title { color: rgb(0, 0, 255); }";
}  // namespace

ECFTournamentReport::ECFTournamentReport(const Tournament& t, const PlayerTable& players,
                                         QWidget* parent)
    : QDialog(parent), form(t), tournament_(t), players_(players) {
  setObjectName(QStringLiteral("ECFTournamentReport"));
  setWindowTitle(QString());
  resize(594, 295);
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnClose = new QPushButton(QtrLabel("Close"), this);
  auto* buttons = ButtonRowAtRight({btnDone, btnClose});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildFieldsBox(), 1);
  layout->addLayout(buttons);
  for (int field = 0; field < kGrandPrix; ++field) {
    textFields_[field]->setText(QString::fromStdString(form.Value(field)));
    textFields_[field]->setCursorPosition(0);  // a long text shows its beginning
  }
  edit10->addItems({QStringLiteral("Y"), QString()});
  edit10->SetValue(QString::fromStdString(form.Value(kGrandPrix)));
  connect(btnDone, &QPushButton::clicked, this, &ECFTournamentReport::WriteResults);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* ECFTournamentReport::BuildFieldsBox() {
  auto* box = new QGroupBox(QtrLabel("Result Report to ECF"), this);
  box->setStyleSheet(QString::fromLatin1(kBoxStyle));
  auto* grid = new QGridLayout(box);
  int cell = 0;  // two cells a row, in the order of the file
  for (int field = 0; field < kEcfReportFields; ++field) {
    const EcfReportFieldInfo& info = EcfReportFieldAt(field);
    QWidget* control = nullptr;
    if (field == kGrandPrix) {
      control = edit10 = new DropList(box);
    } else {
      auto* edit = textFields_[field] = new QLineEdit(box);
      if (info.isNumber) edit->setValidator(new QIntValidator(0, kLargestNumber, edit));
      WideEnoughFor(edit, QString::fromLatin1(info.isNumber ? kNumberSample : kTextSample));
      control = edit;
    }
    control->setObjectName(QStringLiteral("edit%1").arg(field));
    control->setToolTip(Qtr(info.tip));
    // The event name, up to 60 characters, takes a row of its own.
    const bool wide = field == kEventName;
    if (wide && cell % 2 != 0) ++cell;
    const int row = cell / 2, column = (cell % 2) * 2;
    grid->addWidget(new QLabel(QtrLabel(info.label), box), row, column);
    grid->addWidget(control, row, column + 1, 1, wide ? 3 : 1);
    cell += wide ? 2 : 1;
  }
  edit0 = textFields_[0], edit1 = textFields_[1], edit2 = textFields_[2];
  edit3 = textFields_[3], edit4 = textFields_[4], edit5 = textFields_[5];
  edit6 = textFields_[6], edit7 = textFields_[7], edit8 = textFields_[8];
  edit9 = textFields_[9];
  return box;
}

QString ECFTournamentReport::FieldText(int field) const {
  return field == kGrandPrix ? edit10->Value() : textFields_[field]->text();
}

void ECFTournamentReport::WriteResults() {
  for (int field = 0; field < kEcfReportFields; ++field)
    form.SetValue(field, FieldText(field).toStdString());
  if (Show(form.WriteResults(tournament_, players_))) accept();
}

}  // namespace norv
