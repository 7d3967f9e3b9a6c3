#pragma once
// The round manager tab: the boards of one round with their results typed into
// the "Partial" cells, "Update results", the colour exchange of a board, the round
// selector, the four pairing options and the pairing buttons (which the main
// window wires).
#include <QWidget>
#include <optional>
#include <string>

#include "commands/session.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace norv {

class ShowVerboseDlg;

class NorvTab3 : public QWidget {
  Q_OBJECT
 public:
  // The rounds of the session's tournament; results go through its commands.
  explicit NorvTab3(Session& session, QWidget* parent = nullptr);

  // Shows the round of the selector; a round outside 1..currentRound is
  // replaced by the current round ("Round not valid" first once the
  // registration is closed).
  void ShowRound();
  // The shown round and the selector, without refilling the list.
  void SetRound(int round);
  // Fills the list with the boards of the shown round.
  void FillBoardList();
  // Copies option n (1 verbose, 2 accept three, 3 Danubian, 4 avoid the same
  // federation) into the tournament's flag.
  void OptionChanged(int n);
  // Enter in the list: the cursor row's "Partial" cell becomes the board's result
  // and the cursor moves to the next open board; with none left the round's
  // results are updated.
  void EnterResult();
  // A result typed into a "Partial" cell and left without Enter is entered as
  // Enter enters it, once the list has settled; this enters it at once (every
  // command of the tab does so first).
  void EnterLeftResult();
  // After a pairing: the keys go to the board list, on its first board.
  void FocusBoardList();
  // Double click: exchanges the colours of the cursor row's board.
  void ExchangeColors();
  // "Update results" of the round of the selector.
  void UpdateResults();
  int ShownRound() const { return shownRound_; }
  // "Verbose": opens the pairing-log viewer of the current round without
  // blocking; nothing while it is open.
  void ShowVerbose();
  // The Modify Colors dialog on the current round while it waits for its
  // results, then the round shown again. No control opens it.
  void ModifyColors();

  QTableWidget* arrp = nullptr;
  QSpinBox* spinRound = nullptr;
  QCheckBox* optVerbose = nullptr;
  QCheckBox* optThree = nullptr;
  QCheckBox* optDanubian = nullptr;
  QCheckBox* optAvoid = nullptr;
  QPushButton* btnAuto = nullptr;
  QPushButton* btnManual = nullptr;
  QPushButton* btnVerbose = nullptr;
  QPushButton* btnPrint = nullptr;
  QPushButton* btnModify = nullptr;
  QPushButton* btnImprove = nullptr;
  QPushButton* btnnotes = nullptr;
  ShowVerboseDlg* verboseDlg = nullptr;

 signals:
  // A round's results were applied: the tournament's state changed.
  void resultsUpdated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Rewrites the row's cells from the board; the name cells too when `names`.
  void RefreshRow(int row, bool names);
  // Enters `text` typed into the "Partial" cell of `row`; the cursor then goes to
  // the next open board when `moveOn`.
  void EnterTyped(int row, const std::string& text, bool moveOn);
  // The editor of `row` was left holding `text`.
  void LeaveTyped(int row, const std::string& text);
  // After a round's results were applied: the list with the new scores, the memo
  // button, and the news for the main window.
  void ResultsUpdated();
  // The memo button tells whether a memo waits for the next pairing.
  void ShowMemoState();

  struct LeftResult {
    int round;
    int row;
    std::string text;
  };

  Session& session_;
  int shownRound_ = 0;
  std::optional<LeftResult> leftResult_;
};

}  // namespace norv
