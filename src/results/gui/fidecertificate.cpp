/*
 * Dialog that gathers the data of a FIDE norm certificate: the player's tournament id, the norm
 * sought, the place of birth and the rate of play. Pressing Done reads the four fields, turns the
 * chosen norm's name back into a norm type and passes everything to WriteCertificate.
 * WriteCertificate has the certificate written through WriteNormCertificate, and when a path comes
 * back it hands the path to the shared document opener. The opener is one static function that
 * starts empty; until a caller assigns it, a written certificate is not opened.
 */
#include "results/gui/fidecertificate.h"

#include <QComboBox>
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
#include "results/normcertificate.h"
#include "results/ratingtables.h"

namespace norv {

FIDECertificate::FIDECertificate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FIDECertificate"));
  setWindowTitle(QStringLiteral("Enter Player Data"));
  resize(464, 168);
  heading = new QLabel(Qtr("FIDE Norm Certificate"), this);
  QFont font = heading->font();
  font.setBold(true);
  font.setPixelSize(18);
  heading->setFont(font);
  heading->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
  editPlayer = new QLineEdit(this);
  editPlayer->setObjectName(QStringLiteral("editPlayer"));
  // The validator only accepts digits from 0 to kMaxPlayerId. Whether the id names a player of the
  // layout is decided later, by the certificate checks.
  editPlayer->setValidator(new QIntValidator(0, kMaxPlayerId, editPlayer));
  editPlayer->setToolTip(Qtr("Enter the tournament ID"));
  editNorm = new QComboBox(this);
  editNorm->setObjectName(QStringLiteral("editNorm"));
  // The four norms are listed by their NormNames entries. Done maps the shown text back with
  // NormTypeFromText, which reads any text other than the ones it tests for as WGM.
  for (NormType n : {NormType::GM, NormType::WGM, NormType::IM, NormType::WIM})
    editNorm->addItem(QString::fromLatin1(NormNames[static_cast<int>(n)]));
  editBirth = new QLineEdit(this);
  editBirth->setObjectName(QStringLiteral("editBirth"));
  editRateofplay = new QLineEdit(this);
  editRateofplay->setObjectName(QStringLiteral("editRateofplay"));
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnClose = new QPushButton(QtrLabel("Close"), this);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QtrLabel("ID Player"), this), 0, 0);
  fields->addWidget(editPlayer, 0, 1);
  fields->addWidget(new QLabel(QtrLabel("Type Norm"), this), 0, 2);
  fields->addWidget(editNorm, 0, 3);
  fields->addWidget(new QLabel(QtrLabel("Place of birth"), this), 1, 0);
  fields->addWidget(editBirth, 1, 1, 1, 3);
  fields->addWidget(new QLabel(QtrLabel("Rate of play"), this), 2, 0);
  fields->addWidget(editRateofplay, 2, 1, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnDone);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  connect(btnDone, &QPushButton::clicked, this, &FIDECertificate::Done);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// An empty id field reads as 0, which the certificate's player check refuses, since ids start at
// 1.
void FIDECertificate::Done() {
  WriteCertificate(editPlayer->text().toInt(),
                   NormTypeFromText(editNorm->currentText().toStdString()),
                   editBirth->text().toStdString(), editRateofplay->text().toStdString());
}

void FIDECertificate::WriteCertificate(int id, int normType, const std::string& placeOfBirth,
                                       const std::string& rateOfPlay) {
  const std::string path =
      WriteNormCertificate(theTournament, {id, normType, placeOfBirth, rateOfPlay});
  // Nothing is opened when no file was written (empty path) or when no opener has been set.
  if (!path.empty() && DocumentOpener()) DocumentOpener()(QString::fromStdString(path));
}

// The opener is a function-local static, so every dialog shares it. It is created on the first
// call, and callers assign it through the returned reference.
std::function<void(const QString&)>& FIDECertificate::DocumentOpener() {
  static std::function<void(const QString&)> opener;
  return opener;
}

}  // namespace norv
