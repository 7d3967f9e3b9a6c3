#pragma once
// "Set external pairing engine parameters": the list of external engines, one
// of which the arbiter enables as the tournament's pairing engine.
#include <QDialog>

#include "pairing/commands/pluginlist.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace norv {

class Tournament;

class PluginPairing : public QDialog {
  Q_OBJECT
 public:
  // "Done" makes the enabled engine `t`'s.
  explicit PluginPairing(Tournament& t, QWidget* parent = nullptr);

  void LoadList();
  // False, after the message, when "plugindata.ini" could not be written.
  [[nodiscard]] bool SaveList();
  // "Done": the first enabled row becomes the active engine, the list is saved;
  // a list that could not be saved keeps the dialog open.
  void Done();

  QLineEdit* editName = nullptr;
  QLineEdit* editPlugin = nullptr;
  QPushButton* btnDir = nullptr;
  QTableWidget* arr = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnActivate = nullptr;
  QPushButton* btnRemove = nullptr;
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  void ChooseEngine();
  void AddEngine();
  // Only this button enables an engine; the window becoming active does not.
  void EnableEngine();
  void RemoveEngine();
  void FillRows();

  Tournament& tournament_;
  PluginList list_;
};

}  // namespace norv
