#pragma once
// Rating Report > FIDE > "FIDE norm certificate": asks for the player, the norm,
// the place of birth and the rate of play, and writes the certificate, which
// opens in a document window of its own. The dialog stays open for the next one.
#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "gui/results/certificatefields.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace norv {

class Tournament;
struct PlayerTable;

class FIDECertificate : public QDialog {
  Q_OBJECT
 public:
  // A certificate of one of `t`'s players.
  FIDECertificate(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);

  // Writes the certificate from the fields as typed, empty texts included.
  void Done();
  // Writes the certificate and hands it to the document opener; nothing is opened
  // when the player is refused or the file could not be written.
  static void WriteCertificate(const Tournament& t, const PlayerTable& players,
                               const NormCertificateRequest& request);
  // How a written certificate reaches a document window; the main window installs it.
  static std::function<void(const QString& path)>& DocumentOpener();

  QLabel* heading = nullptr;
  QLineEdit* editPlayer = nullptr;
  QComboBox* editNorm = nullptr;
  QLineEdit* editBirth = nullptr;
  QLineEdit* editRateofplay = nullptr;
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  const Tournament& tournament_;
  const PlayerTable& players_;
  CertificateFields fields_;
};

}  // namespace norv
