#pragma once
// The norm finder: every player's norm performances in a grid whose norm cells
// are coloured where they reach the norm, and a form that makes the certificate
// of one player and one norm. It stays open, so several certificates can follow.
#include <QDialog>
#include <vector>

#include "core/normfinderrow.h"
#include "gui/results/certificatefields.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace norv {

class Tournament;
struct PlayerTable;

class FIDEFindNorm : public QDialog {
  Q_OBJECT
 public:
  // `rows` found in `t`; the certificates are of its players.
  FIDEFindNorm(const Tournament& t, const PlayerTable& players,
               const std::vector<NormFinderRow>& rows, QWidget* parent = nullptr);

  // "Generate Certificate": the player, the norm, the place of birth and the rate
  // of play must all be given.
  void GenerateCertificate();
  // The chosen row's player goes into the form.
  void SelectPlayer();

  QTableWidget* grid = nullptr;
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;
  QLineEdit* editPlayer = nullptr;
  QLineEdit* editBirth = nullptr;
  QLineEdit* editRateofplay = nullptr;
  QComboBox* editNorm = nullptr;

 private:
  void MakeGrid(const std::vector<NormFinderRow>& rows);
  QWidget* MakeForm();

  const Tournament& tournament_;
  const PlayerTable& players_;
  QGroupBox* form_ = nullptr;  // "Player details", holding the fields
  CertificateFields fields_;
};

}  // namespace norv
