#pragma once
// "Set Database Filter": the column filter of the fixed-width rating lists,
// edited under a digit ruler over the first lines of the open database.
#include <QDialog>
#include <QString>
#include <array>

#include "players/columnfilter.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace norv {

class SetFilterDlg : public QDialog {
  Q_OBJECT
 public:
  // Edits `filter`, which outlives it; `sample`: the text shown under the ruler
  // (it begins with a line break).
  SetFilterDlg(ColumnFilter& filter, const QString& sample, QWidget* parent = nullptr);
  ~SetFilterDlg() override;

  // Reads a filter file into the rows and at once into the filter edited.
  void LoadFilter(const QString& path);
  void LoadFilterFile();
  void SaveFilterFile();
  void Done();
  // Marks on the ruler the columns the field of `row` takes.
  void ShowColumn(int row, int length);

  // The ruler line: 171 digits, column c shows c modulo 10.
  static QString Ruler();

  QGroupBox* dv___0 = nullptr;
  QLabel* dv___1 = nullptr;
  QLabel* dv___2 = nullptr;
  QLabel* dv___3 = nullptr;
  QPushButton* btnLoad = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnDone = nullptr;
  QPlainTextEdit* spyfilter = nullptr;
  std::array<QCheckBox*, kColumnFilterFields> optField{};
  std::array<QLineEdit*, kColumnFilterFields> editStart{};
  std::array<QLabel*, kColumnFilterFields> lblLength{};

 private:
  // The filter as the rows say, the way "Done" and "Save Filter" take it.
  ColumnFilter FilterFromRows() const;

  ColumnFilter& filter_;
};

}  // namespace norv
