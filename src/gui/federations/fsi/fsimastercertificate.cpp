/*
 * Asks for the four certificate values the tournament does not hold. Done reads them, and
 * MakeCertificate checks the request, writes the certificate, opens it in a UWord window and
 * accepts. Each step stops at the first failure that Show reports, leaving the dialog open and
 * nothing further done.
 */
#include "gui/federations/fsi/fsimastercertificate.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "federations/fsi/fsinormcertificate.h"
#include "gui/federations/fsi/fsichampionshipdialog.h"
#include "gui/outputs/uword.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"

namespace norv {

FSIMasterCertificate::FSIMasterCertificate(const Tournament& t, const PlayerTable& players,
                                           QWidget* parent)
    : QDialog(parent), tournament_(t), players_(players) {
  setObjectName(QStringLiteral("FSIMasterCertificate"));
  setWindowTitle(QStringLiteral("Inserisci i dati mancanti"));
  resize(562, 167);
  // Borrows the championship dialogs' heading style.
  heading = FsiChampionshipDialog::NewHeading(this, "Certificato di Maestro FSI");
  editPlayer = NewNamedField(this, "editPlayer");
  // The validator allows 0..kMaxPlayerId while typing; whether the id names a player is left to
  // FsiNormCertificate::Check.
  editPlayer->setValidator(new QIntValidator(0, kMaxPlayerId, editPlayer));
  editPlayer->setToolTip(QString::fromUtf8("Numero d'ordine del giocatore nel torneo"));
  editBirth = NewNamedField(this, "editBirth");
  editRateofplay = NewNamedField(this, "editRateofplay");
  editOrg = NewNamedField(this, "editOrg");
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnDone->setObjectName(QStringLiteral("btnDone"));
  btnClose = new QPushButton(QtrLabel("Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));

  // FieldsGrid runs here, after every field it places exists.
  LayOutForm(this, heading, FieldsGrid(), {btnDone, btnClose});

  connect(btnDone, &QPushButton::clicked, this, &FSIMasterCertificate::Done);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

QGridLayout* FSIMasterCertificate::FieldsGrid() {
  auto* grid = new QGridLayout;
  // Places the label in `column` and the field in the next column.
  const auto field = [this, grid](int row, int column, const char* label, QLineEdit* edit) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), this), row, column);
    grid->addWidget(edit, row, column + 1);
  };
  field(0, 0, "ID giocatore", editPlayer);
  field(0, 2, "Luogo di nascita", editBirth);
  field(1, 0, "cadenza di gioco", editRateofplay);
  field(1, 2, "Organizzatore", editOrg);
  // Only column 3 stretches, so the right-hand fields take any extra width.
  grid->setColumnStretch(3, 1);
  return grid;
}

void FSIMasterCertificate::Done() {
  // toInt turns empty text into id 0, which Check then judges.
  MakeCertificate(editPlayer->text().toInt(), editBirth->text().toStdString(),
                  editRateofplay->text().toStdString(), editOrg->text().toStdString());
}

void FSIMasterCertificate::MakeCertificate(int id, const std::string& placeOfBirth,
                                           const std::string& rateOfPlay,
                                           const std::string& organiser) {
  // One request feeds both Check and Write, so both see the same values.
  const FsiCertificateRequest request{id, placeOfBirth, rateOfPlay, organiser};
  // A refused check returns before anything is written.
  if (!Show(FsiNormCertificate::Check(tournament_, players_, request))) return;
  const WrittenFile certificate = FsiNormCertificate::Write(tournament_, players_, request);
  if (!Show(certificate.outcome)) return;
  // Opens the file at the path Write reports, then closes the dialog.
  UWord::OpenNew(tournament_, QString::fromStdString(certificate.path));
  accept();
}

}  // namespace norv
