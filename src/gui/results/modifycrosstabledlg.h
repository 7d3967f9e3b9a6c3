#pragma once
// "Modify the Cross Table": one player's opponent, result and colour of a round,
// opened by a double click in the registration list once it is closed. The
// fields show the round in "Round"; "Ok" writes them and recomputes the standings.
#include <QDialog>

#include "commands/session.h"
#include "results/crosstableedit.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace norv {

class DropList;

class ModifyCrossTableDlg : public QDialog {
  Q_OBJECT
 public:
  // `player` of the session's tournament; "Ok" writes through the result command.
  ModifyCrossTableDlg(Session& session, int player, QWidget* parent = nullptr);

  // Loads the entries of the round in edtRound into the fields.
  void ShowRound();
  // "Ok": writes, recomputes and closes; a refusal keeps the window open.
  void Apply();

  QLabel* lblPlayer;
  QLineEdit* edtRound;
  QLineEdit* edtOpp;
  DropList* edtRes;
  DropList* edtCol;
  QPushButton* btnOk;
  QPushButton* btnClose;

 private:
  CrossTableFields Fields() const;
  void ShowFields(const CrossTableFields& fields);

  Session& session_;
  CrossTableEdit edit_;
  bool resultChosen_ = false;  // the result list was used since the round was shown
};

}  // namespace norv
