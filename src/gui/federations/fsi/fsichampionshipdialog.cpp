/*
 * Provides the shared base for the championship dialogs. The constructor makes the heading, the
 * percentage field prefilled with `percentage`, the three buttons, and wires Cancella to reject. A
 * derived constructor then builds its own fields and calls Build once. Build arranges everything
 * and connects the two list buttons to the derived writers.
 */
#include "gui/federations/fsi/fsichampionshipdialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>

#include "core/textutil.h"
#include "core/userdialogs.h"

namespace norv {

namespace {
// With autoDefault off, Enter in a field does not click one of these buttons.
QPushButton* Button(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}
}  // namespace

QLabel* FsiChampionshipDialog::NewHeading(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  QFont font = label->font();
  font.setBold(true);
  // A pixel size keeps the heading at 18 pixels whatever the font's point size.
  font.setPixelSize(18);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: rgb(0, 128, 255);"));
  return label;
}

FsiChampionshipDialog::FsiChampionshipDialog(const Tournament& t, const PlayerTable& players,
                                             QWidget* parent, const char* title,
                                             const char* headingText, int percentage)
    : QDialog(parent), tournament_(t), players_(players) {
  setWindowTitle(QString::fromUtf8(title));
  heading = NewHeading(this, headingText);
  edtper = new QLineEdit(QString::number(percentage), this);
  edtper->setObjectName(QStringLiteral("edtper"));
  // The validator accepts any int, negative ones included; the range is left to the list writers.
  edtper->setValidator(new QIntValidator(INT_MIN, INT_MAX, edtper));
  btnQualified = Button(this, "btnQualified", "lista qualficatii");
  btnAll = Button(this, "btnAll", "lista candidati");
  btnClose = Button(this, "btnClose", "Cancella");
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

int FsiChampionshipDialog::Percentage() const {
  // Re-reads the field on every call, so the value typed last is the one used.
  return ParseIntLenient(edtper->text().toStdString());
}

// Creating a QVBoxLayout on `this` installs the dialog's layout, so Build must run once only. The
// stretch before the buttons keeps them at the bottom.
void FsiChampionshipDialog::Build(QLayout* fields) {
  auto* frame = new QGroupBox(this);
  auto* share = new QHBoxLayout(frame);
  share->addWidget(new QLabel(QStringLiteral("Percentuale qualificati:"), frame));
  share->addWidget(edtper);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnQualified);
  buttons->addWidget(btnAll);
  buttons->addStretch(1);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(fields);
  layout->addWidget(frame);
  layout->addStretch(1);
  layout->addLayout(buttons);
  // Each click calls the derived class's writer at that moment.
  connect(btnQualified, &QPushButton::clicked, this, [this] { WriteQualified(); });
  connect(btnAll, &QPushButton::clicked, this, [this] { WriteCandidates(); });
}

void FsiChampionshipDialog::CloseWhenWritten(const Outcome& written) {
  // accept runs only when Show reports the outcome as a success.
  if (Show(written)) accept();
}

}  // namespace norv
