/*
 * Builds the four certificate entry widgets under the given parent and lays them out with their
 * labels in a grid. Request reads them back as a NormCertificateRequest. The grid has no parent of
 * its own, so the caller must install it with addLayout or setLayout.
 */
#include "gui/results/certificatefields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include "core/playerrecord.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"
#include "results/ratingtables.h"

namespace norv {

CertificateFields::CertificateFields(QWidget* parent, const std::array<const char*, 4>& labels) {
  player = NewNamedField(parent, "editPlayer");
  // The validator is parented to the field and accepts whole numbers from 0 to kMaxPlayerId. An
  // empty text is still possible, and Request reads it as 0.
  player->setValidator(new QIntValidator(0, kMaxPlayerId, player));
  norm = new QComboBox(parent);
  norm->setObjectName(QStringLiteral("editNorm"));
  for (NormType n : {NormType::GM, NormType::WGM, NormType::IM, NormType::WIM})
    norm->addItem(QString::fromLatin1(NormNames[static_cast<int>(n)]));
  // Index -1 shows no norm, so currentText stays empty until the user picks one.
  norm->setCurrentIndex(-1);
  placeOfBirth = NewNamedField(parent, "editBirth");
  rateOfPlay = NewNamedField(parent, "editRateofplay");
  grid = new QGridLayout;
  grid->addWidget(new QLabel(QtrLabel(labels[0]), parent), 0, 0);
  grid->addWidget(player, 0, 1);
  grid->addWidget(new QLabel(QtrLabel(labels[1]), parent), 0, 2);
  grid->addWidget(norm, 0, 3);
  grid->addWidget(new QLabel(QtrLabel(labels[2]), parent), 1, 0);
  // The place and rate fields span columns 1 to 3, under both the id field and the norm list.
  grid->addWidget(placeOfBirth, 1, 1, 1, 3);
  grid->addWidget(new QLabel(QtrLabel(labels[3]), parent), 2, 0);
  grid->addWidget(rateOfPlay, 2, 1, 1, 3);
}

NormCertificateRequest CertificateFields::Request() const {
  // toInt yields 0 for empty or non-numeric text, so such text reaches the request as player 0.
  return {player->text().toInt(), NormTypeFromText(norm->currentText().toStdString()),
          placeOfBirth->text().toStdString(), rateOfPlay->text().toStdString()};
}

}  // namespace norv
