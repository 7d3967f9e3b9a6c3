#pragma once
// "Modify Colors": the boards of the current round one row each; two players
// picked by their id buttons, the cost of exchanging them, the exchange, and
// "Done" storing the round. The working data is BoardExchange's. No command
// of the program opens it; NorvTab3::ModifyColors is its opener.
#include <QDialog>
#include <vector>

#include "commands/session.h"
#include "pairing/commands/boardexchange.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace norv {

class ColoredRow;

class Abbinamento : public QDialog {
  Q_OBJECT
 public:
  // The current round of the session's tournament; "Done" stores it through the
  // pairing command.
  explicit Abbinamento(Session& session, QWidget* parent = nullptr);

  // A row's id button: code = board × 10 + side (0 White, 1 Black).
  void Pick(int code);
  void Verify();
  void ExchangePlayers();
  void Done();
  // "Cancel" and the close box ask before the changes are lost.
  void reject() override;

  BoardExchange exchange;
  std::vector<ColoredRow*> rows;  // board i in rows[i - 1]

  QScrollArea* scrollarea = nullptr;
  QLabel* edtw = nullptr;
  QLabel* edtb = nullptr;
  QLabel* lbl = nullptr;
  QPushButton* btnVerify = nullptr;
  QPushButton* btnExchange = nullptr;
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  QWidget* BuildRows();
  void ShowPicks();

  Session& session_;
};

}  // namespace norv
