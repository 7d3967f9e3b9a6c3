#pragma once
// "Manual Pairing": the pairs of a round typed by hand or loaded from a pair
// list, the players still to pair beside them. The working data and the checks
// are ManualPairing's; this dialog shows them and calls them.
#include <QDialog>
#include <optional>

#include "pairing/commands/manualpairing.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace norv {

class FixedFontDisplay;
struct PlayerTable;
class RelativeColumnWidths;
class Tournament;

class ManualPairingDlg : public QDialog {
  Q_OBJECT
 public:
  // Mode NextRound ("Manual") or CurrentRound ("Modify
  // Pairing", which opens on the round's own pair list). The dialog is accepted
  // when "Done" stored the round into `t`.
  ManualPairingDlg(Tournament& t, const PlayerTable& players, ManualPairingMode mode,
                   QWidget* parent = nullptr);

  // A click on a row of the players to pair: the id fills White, or Black and
  // then the compatibility shows.
  void PickPlayer();
  void AddPair();
  void RemovePair();
  void VerifyPair();
  // "Load Pairing": a pair list chosen in the tournament folder. (Modify
  // Pairing's own list is loaded by ManualPairing as the dialog opens.)
  void LoadPairs();
  void SavePairs();
  void Done(int keep);

  ManualPairing pairing;

  QLineEdit* edtWhite = nullptr;
  QLineEdit* edtBlack = nullptr;
  QTableWidget* arrPair = nullptr;
  QTableWidget* arrPlayer = nullptr;
  QLabel* lblAdded = nullptr;
  QLabel* lblRemained = nullptr;
  QLabel* lblCompatible = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnRemove = nullptr;
  QPushButton* btnVerify = nullptr;
  QPushButton* btnDone = nullptr;
  QPushButton* btnDoneK = nullptr;
  QPushButton* btnLoad = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  // Ctrl+Up and Ctrl+Down move the selected pair in the board list.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLists();
  void BuildAddPairBox(QWidget* box);
  // The columns' and labels' widths, held as the lists change.
  void HoldLayout();
  void FillPairs();
  void FillPlayers(const std::vector<ManualPlayerRow>& rows);
  // Both lists, the counts, and the fields and verdict cleared.
  void Refresh();
  void ShowVerdict(bool compatible);
  static std::optional<int> FieldValue(const QLineEdit* edit);
  const Tournament& tournament_;
  const PlayerTable& players_;
  RelativeColumnWidths* pairWidths_ = nullptr;
  // The pair list's player cells.
  FixedFontDisplay* playerDisplay_ = nullptr;
  // The player list's columns, each wide enough for its texts.
  RelativeColumnWidths* playerWidths_ = nullptr;
};

}  // namespace norv
