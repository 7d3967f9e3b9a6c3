#pragma once
// "Grades - EloFIDE calculator": a grade typed in the first row shows its Elo,
// an Elo typed in the second row shows its grade, at every keystroke. It reads
// and writes nothing else; the close box ends it.
#include <QDialog>

class QLineEdit;

namespace norv {

class ECFConversion : public QDialog {
  Q_OBJECT
 public:
  explicit ECFConversion(QWidget* parent = nullptr);

  void GradeToElo();
  void EloToGrade();

  QLineEdit* editG = nullptr;   // grade typed
  QLineEdit* editGR = nullptr;  // its Elo
  QLineEdit* editR = nullptr;   // Elo typed
  QLineEdit* editRG = nullptr;  // its grade
};

}  // namespace norv
