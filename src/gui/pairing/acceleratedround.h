#pragma once
// "Accelerated round parameters": the registered players by rating, coloured by
// the group the two rating limits put them in, each group's bonus points, the
// number of accelerated rounds and the decreasing variant. The working values
// are AcceleratedGroups'; this dialog shows them and calls them.
#include <QDialog>
#include <QPoint>

#include "pairing/commands/acceleratedgroups.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace norv {

struct PlayerTable;
class RelativeColumnWidths;
class Tournament;

class AcceleratedRound : public QDialog {
  Q_OBJECT
 public:
  // The groups of `t`'s players; "Done" stores them into `t`.
  AcceleratedRound(Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);

  // The grid's right-click menu.
  void GridMenu(const QPoint& at);
  void SetHigherLimit();
  void SetLowerLimit();
  // Recounts and recolours the groups as the working values give them.
  void UpdateGroups();
  void DecreasingToggled();
  // Stores the values and closes; a refused value keeps the dialog open.
  void Done();

  AcceleratedGroups groups;

  QTableWidget* arr = nullptr;
  QLineEdit* edit1 = nullptr;  // RtgH
  QLineEdit* edit2 = nullptr;  // RtgL
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;
  // Per group: "From ", "To ", "Players ", "Points ".
  QLineEdit *edtf1 = nullptr, *edtf2 = nullptr, *edtf3 = nullptr;
  QLineEdit *edtt1 = nullptr, *edtt2 = nullptr, *edtt3 = nullptr;
  QLineEdit *edtpl1 = nullptr, *edtpl2 = nullptr, *edtpl3 = nullptr;
  QLineEdit *edtp1 = nullptr, *edtp2 = nullptr, *edtp3 = nullptr;
  QLineEdit* edtNacc = nullptr;
  QCheckBox* optdecacc = nullptr;

 private:
  QWidget* BuildPlayersBox();
  QWidget* BuildGroupsBox();
  QWidget* BuildGroupBox(int group);
  void FillGrid();
  // "Set higher limit" or "Set lower limit" on the cursor row.
  void SetLimit(bool higher);
  // The rating of the grid's cursor row; false when there is none.
  [[nodiscard]] bool CursorRating(int& rating) const;
  void ShowPoints();

  // The four fields of each group, indexed by group 1..3.
  struct GroupFields {
    QLineEdit* from;
    QLineEdit* to;
    QLineEdit* players;
    QLineEdit* points;
  };
  GroupFields fields_[AcceleratedGroups::kGroups + 1] = {};
  RelativeColumnWidths* columnWidths_ = nullptr;
  const Tournament& tournament_;
  const PlayerTable& players_;
};

}  // namespace norv
