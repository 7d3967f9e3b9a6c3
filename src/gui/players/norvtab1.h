#pragma once
// The registration tab "  Players Archive  ": the "Edit Player" form, its buttons
// and the registration list `arr`. The list itself and every command live in
// PlayerRegistration; the tab shows it and forwards the person's actions.
#include <QIcon>
#include <QWidget>
#include <functional>

#include "core/windowhook.h"
#include "players/playerregistration.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace norv {

class RelativeColumnWidths;

class NorvTab1 : public QWidget {
  Q_OBJECT
 public:
  // The tab of `registration`, which outlives it.
  explicit NorvTab1(PlayerRegistration& registration, QWidget* parent = nullptr);

  // The images the tab shows ("imgYes", "imgNo", "imgMaybe", "male", "female", "add",
  // "modify", "cancel", "start"). The main window installs the program's image
  // list; until then plain drawn stand-ins are used.
  static void SetImageProvider(std::function<QIcon(const QString& name)> provider);
  static QIcon Image(const QString& name);

  PlayerRegistration& Registration() { return registration_; }

  // ---- operations of the tab
  void DeletePlayer();
  void ClearMask();
  // The form shows the row: on every change of the current row by the person.
  void ShowPlayer(int row);
  void SortByColumn(int column);
  int CountStatus() const { return registration_.CountStatus(); }
  void ModifyCrossTable(int row);
  void PrintPlayers();

  // ---- the main window's commands of this tab (the buttons are wired to them here)
  void AddPlayer();
  void ModifyPlayer();
  void RemovePlayer();
  // After a click has stepped the Status cell of `row`.
  void PlayerStatusChanged(int row);
  void StorePlayerList() { registration_.StorePlayerList(); }
  void FillPlayerList();
  void AppendPlayerRows(int first, int last);
  [[nodiscard]] bool SaveTournament();
  void FindDuplicatePlayers() const;
  void SetRowMoving(bool on) { registration_.SetRowMoving(on); }

  // Shows the registration list again after it changed outside the tab; the form
  // follows the cursor row (cleared without one).
  void Refresh();

  // Opens the cross-table editor of a player id; installed by the main window.
  WindowHook<void(int playerId)> crossTableEditor{"NorvTab1::crossTableEditor"};

  // The form, the buttons and the list, named as the program names them.
  QLineEdit* editName;
  QComboBox* editCountry;
  QLineEdit* editBirth;
  QToolButton* tsex;
  QComboBox* editTitle;
  QLineEdit* editIDFIDE;
  QLineEdit* editRatFIDE;
  QLineEdit* editIDNat;
  QLineEdit* editRatNat;
  QLineEdit* kcoeff;
  QPushButton* btnAdd;
  QPushButton* btnModify;
  QPushButton* btnClear;
  QPushButton* btnRemove;
  QPushButton* btnPrint;
  QPushButton* btnClose;
  QTableWidget* arr;

 signals:
  // A click changed the Status cell of a row (after it was stored and saved).
  void StatusChanged(int row);

 private:
  RegistrationForm ReadForm() const;
  void WriteForm(const RegistrationForm& form);
  void RefreshHistory();
  // The list's current row is the registration's cursor row (none without one).
  void ShowCursorRow();
  void CellClicked(int row, int column);
  void ShowContextMenu(const QPoint& pos);

  PlayerRegistration& registration_;
  RelativeColumnWidths* columnWidths_ = nullptr;
};

}  // namespace norv
