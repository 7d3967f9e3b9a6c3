/*
 * Dialog that gathers the certificate data the tournament lacks and then writes and opens the
 * certificate. Done reads the four fields and passes them to MakeCertificate. MakeCertificate
 * writes the file; when a path comes back, it opens the file in the word processor and closes the
 * dialog. When no path comes back, the dialog stays open so the data can be corrected.
 */
#include "federations/fsi/gui/fsimastercertificate.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/gui/formlayout.h"
#include "core/gui/qtr.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/fsi/fsinormcertificate.h"
#include "federations/fsi/gui/fsichampionshipdialog.h"
#include "outputs/gui/uword.h"

namespace norv {

FSIMasterCertificate::FSIMasterCertificate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FSIMasterCertificate"));
  setWindowTitle(QStringLiteral("Inserisci i dati mancanti"));
  resize(562, 167);
  heading = FsiChampionshipDialog::NewHeading(this, "Certificato di Maestro FSI");
  editPlayer = NewNamedField(this, "editPlayer");
  // The player field accepts only integers in 0..kMaxPlayerId.
  editPlayer->setValidator(new QIntValidator(0, kMaxPlayerId, editPlayer));
  editPlayer->setToolTip(QString::fromUtf8("Numero d'ordine del giocatore nel torneo"));
  editBirth = NewNamedField(this, "editBirth");
  editRateofplay = NewNamedField(this, "editRateofplay");
  editOrg = NewNamedField(this, "editOrg");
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
  // LayOutForm puts the heading above the grid, with the two buttons below it.
  LayOutForm(this, heading, grid, {btnDone, btnClose});

  connect(btnDone, &QPushButton::clicked, this, &FSIMasterCertificate::Done);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void FSIMasterCertificate::Done() {
  // An empty or non-numeric player field reads as 0.
  MakeCertificate(editPlayer->text().toInt(), editBirth->text().toStdString(),
                  editRateofplay->text().toStdString(), editOrg->text().toStdString());
}

void FSIMasterCertificate::MakeCertificate(int id, const std::string& placeOfBirth,
                                           const std::string& rateOfPlay,
                                           const std::string& organiser) {
  const std::string path =
      FsiNormCertificate::Write(theTournament, {id, placeOfBirth, rateOfPlay, organiser});
  // With no path, the dialog stays open with its fields as typed.
  if (path.empty()) return;
  UWord::OpenNew(QString::fromStdString(path));
  // The dialog is accepted only after the file has been handed to the word processor.
  accept();
}

}  // namespace norv
