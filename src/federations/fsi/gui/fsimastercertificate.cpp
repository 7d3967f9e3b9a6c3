#include "federations/fsi/gui/fsimastercertificate.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gui/qtr.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/fsi/fsinormcertificate.h"
#include "federations/fsi/gui/fsichampionshipdialog.h"
#include "outputs/gui/uword.h"

namespace norv {

namespace {
QLineEdit* Field(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}
}  // namespace

FSIMasterCertificate::FSIMasterCertificate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FSIMasterCertificate"));
  setWindowTitle(QStringLiteral("Inserisci i dati mancanti"));
  resize(562, 167);
  heading = FsiChampionshipDialog::NewHeading(this, "Certificato di Maestro FSI");
  editPlayer = Field(this, "editPlayer");
  editPlayer->setValidator(new QIntValidator(0, kMaxPlayerId, editPlayer));
  editPlayer->setToolTip(QString::fromUtf8("Numero d'ordine del giocatore nel torneo"));
  editBirth = Field(this, "editBirth");
  editRateofplay = Field(this, "editRateofplay");
  editOrg = Field(this, "editOrg");
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnDone->setObjectName(QStringLiteral("btnDone"));
  btnClose = new QPushButton(QtrLabel("Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("ID giocatore"), this), 0, 0);
  grid->addWidget(editPlayer, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Luogo di nascita"), this), 0, 2);
  grid->addWidget(editBirth, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("cadenza di gioco"), this), 1, 0);
  grid->addWidget(editRateofplay, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Organizzatore"), this), 1, 2);
  grid->addWidget(editOrg, 1, 3);
  grid->setColumnStretch(3, 1);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnDone);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addWidget(line);
  layout->addLayout(buttons);

  connect(btnDone, &QPushButton::clicked, this, &FSIMasterCertificate::Done);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void FSIMasterCertificate::Done() {
  MakeCertificate(editPlayer->text().toInt(), editBirth->text().toStdString(),
                  editRateofplay->text().toStdString(), editOrg->text().toStdString());
}

void FSIMasterCertificate::MakeCertificate(int id, const std::string& placeOfBirth,
                                           const std::string& rateOfPlay,
                                           const std::string& organiser) {
  const std::string path =
      FsiNormCertificate::Write(theTournament, {id, placeOfBirth, rateOfPlay, organiser});
  if (path.empty()) return;
  UWord::OpenNew(QString::fromStdString(path));
  accept();
}

}  // namespace norv
