#pragma once
// The dialog in which the arbiter defines a tournament (mode 1) or changes its
// settings (mode 0). Its lists, conversions and Done's checks live in
// TournamentDefinition; the dialog shows them and hands over what was entered.
#include <QDialog>
#include <array>
#include <functional>

#include "core/tournamentdefinition.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace norv {

class DropDate;
class DropList;

class NewTournamentDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kModeModify = 0;
  static constexpr int kModeNew = 1;
  static constexpr int kModeExport = 2;

  explicit NewTournamentDlg(int mode, QWidget* parent = nullptr);

  void ToggleTieBreak(int code);
  void FormatBeginDate();
  void FormatEndDate();
  void SystemChanged();
  void SelectFolder(const QString& initialFolder);
  void Done();

  // The folder selector; tests put their own in its place. Gives "" when left.
  std::function<QString(const QString& title, const QString& start)> folderChooser;

  QLineEdit* editTourn;
  QLineEdit* editPlace;
  DropList* editFed;
  DropDate* editBeginDate;
  DropDate* editEndDate;
  DropList* editSystem;
  DropList* editScore;
  QLineEdit* editRound;
  QCheckBox* editAccRound;
  QCheckBox* btnIsFIDE;
  QLineEdit* editArbiter;
  // Indexed by tie-break code; box 0 is never shown.
  std::array<QCheckBox*, TournamentDefinition::kLastTieBreakBox + 1> tieBreakBoxes{};
  QTableWidget* collist;
  QLineEdit* editDir;
  QPushButton* btnDir;
  QPushButton* btnDone;
  QPushButton* btnClose;

 private:
  void FormatDate(DropDate* field);
  TournamentDefinitionInput Input() const;
  void AppendRow(const std::string& text);

  int mode_;
};

}  // namespace norv
