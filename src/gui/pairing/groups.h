#pragma once
// "Set player groups": the registered players, each row coloured by its user
// group, the buttons 1..10 that put the selected rows into a group, the ten
// groups with their counts and editable names, "Reset group", and "Done", which
// writes "groups.txt". The working data are GroupAssignment's; this dialog shows
// them and calls them.
#include <QDialog>
#include <array>

#include "pairing/commands/groupassignment.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace norv {

class Tournament;
struct PlayerTable;

class Groups : public QDialog {
  Q_OBJECT
 public:
  // The groups of `t`'s players, written into its folder.
  Groups(const Tournament& t, PlayerTable& players, QWidget* parent = nullptr);

  // Button k: the selected rows into group k.
  void SetGroup(int group);
  // "Reset group": every row into group 1.
  void ResetGroups();
  // Each row's background by its group, then the counts.
  void ColourRows();
  void CountGroups();
  // Writes "groups.txt" and closes; a file that cannot be written keeps it open.
  void Done();

  GroupAssignment assignment;

  QTableWidget* arr = nullptr;
  QGroupBox* dv___1 = nullptr;
  QLabel* dv___16 = nullptr;
  // btn1 .. btn10 at [0] .. [9].
  std::array<QPushButton*, PlayerGroups::kGroupCount> btn{};
  QTableWidget* array = nullptr;
  QPushButton* btnReset = nullptr;
  QPushButton* btnDone = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  QWidget* BuildGroupsColumn();
  QWidget* BuildGroupBox();
  void FillPlayers();
  void FillGroupNames();
  // The Group cells as the working data hold them; the grid's cursor removed.
  void ShowGroups();

  const PlayerTable& players_;
};

}  // namespace norv
