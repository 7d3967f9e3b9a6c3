#pragma once
// "Rating Report to FIDE": the header values of "fideelo.txt", prefilled from the
// tournament; Done writes the file and closes, Close writes nothing.
#include <QDialog>

#include "federations/fide/fidereportfields.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace norv {

class Tournament;
struct PlayerTable;

class FIDERatingReport : public QDialog {
  Q_OBJECT
 public:
  // The report of `t` and its players.
  FIDERatingReport(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);

  // Writes the file from the fields as they stand; a failed write keeps the
  // dialog open after its message.
  void WriteReport();
  // The values the fields hold now.
  FideReportFields Fields() const;

  QLabel* heading = nullptr;
  QLineEdit* edit0 = nullptr;   // Tournament name
  QLineEdit* edit1 = nullptr;   // City
  QLineEdit* edit2 = nullptr;   // Federation
  QLineEdit* edit3 = nullptr;   // Date of start
  QLineEdit* edit4 = nullptr;   // Date of end
  QLineEdit* edit5 = nullptr;   // Total Players
  QLineEdit* edit6 = nullptr;   // Rated Players
  QLineEdit* edit7 = nullptr;   // Type of tournament
  QLineEdit* edit8 = nullptr;   // Chief Arbiter
  QLineEdit* edit9 = nullptr;   // Deputy Chief Arbiter(s)
  QLineEdit* edit10 = nullptr;  // Allotted time per move/game
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  void BuildLayout();
  void Fill(const FideReportFields& f);

  const Tournament& tournament_;
  const PlayerTable& players_;
};

}  // namespace norv
