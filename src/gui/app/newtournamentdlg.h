#pragma once
// The dialog in which the arbiter defines a tournament (mode New), changes its
// settings (Modify) or exports it with a part of its players (Export). Its
// lists, conversions and checks live in TournamentDefinition and
// TournamentExport; the dialog shows them and hands over what was entered.
#include <QDialog>
#include <array>
#include <functional>

#include "commands/session.h"
#include "core/tournamentdefinition.h"

class QCheckBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace norv {

class DropDate;
class DropList;

class NewTournamentDlg : public QDialog {
  Q_OBJECT
 public:
  // On the tournament of `session`, which outlives the dialog: Done defines or
  // changes it, Export writes a part of its players.
  NewTournamentDlg(Session& session, TournamentDialogMode mode, QWidget* parent = nullptr);

  void ToggleTieBreak(int code);
  void FormatBeginDate();
  void FormatEndDate();
  void SystemChanged();
  void SelectFolder(const QString& initialFolder);
  void Done();
  // Done of mode Export: writes the export; the dialog stays open for another one.
  void Export();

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
  // Mode 2 only (null otherwise): the rating kind and the interval [Min, Max].
  DropList* dropRatingKind = nullptr;
  QLineEdit* editMin = nullptr;
  QLineEdit* editMax = nullptr;

 private:
  void FormatDate(DropDate* field);
  TournamentDefinitionInput Input() const;
  void AppendRow(const std::string& text);
  QLayout* ExportRow();

  Session& session_;
  TournamentDialogMode mode_;
};

}  // namespace norv
