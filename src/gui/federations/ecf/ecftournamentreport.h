#pragma once
// "Result Report to ECF": the event details the arbiter types, from the values
// remembered for the tournament. "Done" writes the results file and remembers
// the fields; "Close" writes nothing. The working values are EcfReportForm's;
// this dialog shows them and calls them.
#include <QDialog>

#include "federations/ecf/ecfreportform.h"

class QLineEdit;
class QPushButton;

namespace norv {

class DropList;
struct PlayerTable;
class Tournament;

class ECFTournamentReport : public QDialog {
  Q_OBJECT
 public:
  // The results of `t` and its players.
  ECFTournamentReport(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);

  // Writes from the fields' texts and closes; a refused field or a failed write
  // keeps the dialog open.
  void WriteResults();

  EcfReportForm form;

  QLineEdit *edit0 = nullptr, *edit1 = nullptr, *edit2 = nullptr, *edit3 = nullptr;
  QLineEdit *edit4 = nullptr, *edit5 = nullptr, *edit6 = nullptr, *edit7 = nullptr;
  QLineEdit *edit8 = nullptr, *edit9 = nullptr;
  DropList* edit10 = nullptr;  // "Y" or empty
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  QWidget* BuildFieldsBox();
  // The text a field shows, field 0..10.
  QString FieldText(int field) const;

  QLineEdit* textFields_[kEcfReportFields - 1] = {};  // fields 0..9
  const Tournament& tournament_;
  const PlayerTable& players_;
};

}  // namespace norv
