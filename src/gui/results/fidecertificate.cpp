/*
 * Dialog that gathers a request through CertificateFields and passes it to WriteCertificate.
 * WriteCertificate checks the request, writes the file and hands its path to the process-wide
 * DocumentOpener. The dialog holds references to the tournament and player table, so both must
 * outlive it. WriteCertificate is static, and the norm finder calls it as well.
 */
#include "gui/results/fidecertificate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"
#include "results/normcertificate.h"

namespace norv {

FIDECertificate::FIDECertificate(const Tournament& t, const PlayerTable& players, QWidget* parent)
    : QDialog(parent),
      tournament_(t),
      players_(players),
      fields_(this, {"ID Player", "Type Norm", "Place of birth", "Rate of play"}) {
  setObjectName(QStringLiteral("FIDECertificate"));
  // The certificates it opens stay usable beside it (see FIDEFindNorm).
  setWindowModality(Qt::WindowModal);
  setWindowTitle(QStringLiteral("Enter Player Data"));
  resize(464, 168);
  heading = new QLabel(Qtr("FIDE Norm Certificate"), this);
  QFont font = heading->font();
  font.setBold(true);
  font.setPixelSize(18);
  heading->setFont(font);
  heading->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
  editPlayer = fields_.player;
  editPlayer->setToolTip(Qtr("Enter the tournament ID"));
  editNorm = fields_.norm;
  // Unlike the shared fields, which show no norm, this dialog starts with the first entry, GM.
  editNorm->setCurrentIndex(0);
  editBirth = fields_.placeOfBirth;
  editRateofplay = fields_.rateOfPlay;
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnClose = new QPushButton(QtrLabel("Close"), this);

  auto* buttons = ButtonRowAtRight({btnDone, btnClose});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(fields_.grid);
  layout->addLayout(buttons);

  connect(btnDone, &QPushButton::clicked, this, &FIDECertificate::Done);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// The request is read at the moment of the click, and no fields are checked here. Refusals come
// only from CheckNormCertificate.
void FIDECertificate::Done() { WriteCertificate(tournament_, players_, fields_.Request()); }

void FIDECertificate::WriteCertificate(const Tournament& t, const PlayerTable& players,
                                       const NormCertificateRequest& request) {
  // A refused request returns before any file is written.
  if (!Show(CheckNormCertificate(t, players, request))) return;
  const WrittenFile certificate = WriteNormCertificate(t, players, request);
  // The opener runs only when the write succeeded and an opener is installed. An empty
  // std::function tests false and is skipped.
  if (Show(certificate.outcome) && DocumentOpener())
    DocumentOpener()(QString::fromStdString(certificate.path));
}

std::function<void(const QString&)>& FIDECertificate::DocumentOpener() {
  // A function-local static gives one opener shared by every dialog. It stays empty until someone
  // assigns it through the returned reference.
  static std::function<void(const QString&)> opener;
  return opener;
}

}  // namespace norv
