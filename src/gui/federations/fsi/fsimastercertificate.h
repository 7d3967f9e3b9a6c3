#pragma once
// "Certificato di norma di Maestro": asks for what the tournament does not hold
// (the player's number, place of birth, rate of play, organiser), writes the
// certificate and opens it in a document window of its own.
#include <QDialog>
#include <string>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace norv {

class Tournament;
struct PlayerTable;

class FSIMasterCertificate : public QDialog {
  Q_OBJECT
 public:
  // A certificate of one of `t`'s players.
  FSIMasterCertificate(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);

  // The certificate of the player typed; a bad id keeps the dialog open.
  void Done();
  // Writes and opens the certificate, then closes the dialog.
  void MakeCertificate(int id, const std::string& placeOfBirth, const std::string& rateOfPlay,
                       const std::string& organiser);

  QLabel* heading = nullptr;
  QLineEdit* editPlayer = nullptr;
  QLineEdit* editBirth = nullptr;
  QLineEdit* editRateofplay = nullptr;
  QLineEdit* editOrg = nullptr;
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  QGridLayout* FieldsGrid();

  const Tournament& tournament_;
  const PlayerTable& players_;
};

}  // namespace norv
