#pragma once
// "Hort system prize distribution": the standings with the prize of each place,
// typed in the Prize column; "Assign Prizes" shares them by the Hort system and
// writes "hortprize.txt" and "hortprizelist.txt", the dialog staying open;
// "Cancel" closes it.
#include <QDialog>

#include "results/hortprizes.h"

class QPushButton;
class QTableWidget;

namespace norv {

class RelativeColumnWidths;

class HortSystem : public QDialog {
  Q_OBJECT
 public:
  // Grid columns.
  enum Column { kPos, kId, kName, kPoints, kPrize, kHort, kColumns };

  // The standings and prizes of `t`; "Assign Prizes" writes into its folder.
  HortSystem(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);

  // "Assign Prizes": the prizes as the grid shows them.
  void AssignPrizes();
  // The last "Assign Prizes" could not write its files.
  bool WriteFailed() const { return writeFailed_; }

  QTableWidget* grid = nullptr;
  QPushButton* btndone = nullptr;
  QPushButton* btncanc = nullptr;

 private:
  void BuildGrid();
  void FillGrid();

  const Tournament& tournament_;
  RelativeColumnWidths* columnWidths_ = nullptr;
  HortPrizes prizes_;
  bool writeFailed_ = false;
};

}  // namespace norv
