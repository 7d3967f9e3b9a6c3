#pragma once
// "Controllo Tesseramento": the registered players, and "Controlla", which
// fetches the federation's member list (on a thread of its own, behind a
// progress window with Cancel), marks each player OK, NO or ?? and shows the
// log of the check.
#include <QDialog>

#include "federations/fsi/fsimembershipcheck.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace norv {

class Tournament;
struct PlayerTable;

class FSICardCheck : public QDialog {
  Q_OBJECT
 public:
  enum Column { kColId, kColName, kColTitle, kColBirthday, kColRating, kColIdNat, kColStatus };

  // The membership of `t`'s listed players.
  FSICardCheck(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);

  void Check();

  QTableWidget* grid = nullptr;
  QPushButton* btnCheck = nullptr;
  QLabel* label = nullptr;
  QPlainTextEdit* editor = nullptr;
  // Where the member list comes from: the federation's server unless changed.
  FsiMemberServer server;

 private:
  void BuildGrid();
  void FillGrid();
  [[nodiscard]] FsiMemberReply Download();
  void ShowMarks();

  const Tournament& tournament_;
  const PlayerTable& players_;
  FsiMembershipCheck check_;
};

}  // namespace norv
