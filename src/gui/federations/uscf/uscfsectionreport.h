#pragma once
// "Process current section": the section's rating data, prefilled from the
// tournament; Done writes "uscfsctn.txt" and closes, Close writes nothing.
#include <QDialog>

#include "federations/uscf/uscfsectionfields.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace norv {

class DropList;
struct PlayerTable;
class Tournament;

class USCFSectionReport : public QDialog {
  Q_OBJECT
 public:
  // The section file of `t` and its players.
  USCFSectionReport(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);

  // Writes the file from the fields as they stand; a failed write keeps the
  // dialog open after its message.
  void WriteSectionFile();
  // The values the fields hold now.
  UscfSectionFields Fields() const;

  QLabel* heading = nullptr;
  QLineEdit* edit0 = nullptr;  // Section name
  DropList* edit1 = nullptr;   // K factor
  DropList* edit2 = nullptr;   // Rating System
  QLineEdit* edit3 = nullptr;  // ID Chief TD
  QLineEdit* edit4 = nullptr;  // ID Assistant TD
  DropList* edit5 = nullptr;   // Tournament Type
  QLineEdit* edit6 = nullptr;  // Rounds
  QLineEdit* edit7 = nullptr;  // Number of Players
  QLineEdit* edit8 = nullptr;  // Operator
  QLineEdit* edit9 = nullptr;  // Status
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  void BuildLayout();
  void Fill(const UscfSectionFields& f);

  const Tournament& tournament_;
  const PlayerTable& players_;
};

}  // namespace norv
