#pragma once
// What the two championship dialogs share: the heading, the share of qualifiers
// in its frame, and the buttons "lista qualficatii", "lista candidati" and
// "Cancella". A list written closes the dialog: one list per opening. The
// texts are the Italian federation's, shown as written.
#include <QDialog>

#include "core/outcome.h"

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace norv {

class Tournament;
struct PlayerTable;

class FsiChampionshipDialog : public QDialog {
  Q_OBJECT
 public:
  // The heading of the federation's dialogs: light blue, large.
  static QLabel* NewHeading(QWidget* parent, const char* text);

  // "Percentuale qualificati:" as typed, 0 when it holds no number.
  int Percentage() const;
  // "lista qualficatii" and "lista candidati".
  virtual void WriteQualified() = 0;
  virtual void WriteCandidates() = 0;

  QLabel* heading = nullptr;
  QLineEdit* edtper = nullptr;
  QPushButton* btnQualified = nullptr;
  QPushButton* btnAll = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  // The lists of `t`'s players.
  FsiChampionshipDialog(const Tournament& t, const PlayerTable& players, QWidget* parent,
                        const char* title, const char* headingText, int percentage);
  // Lays the dialog out with the dialog's own fields under the heading, and
  // wires the buttons.
  void Build(QLayout* fields);
  // Shows the write's outcome and closes the dialog once its files are
  // written; a refusal keeps it open.
  void CloseWhenWritten(const Outcome& written);

  const Tournament& tournament_;
  const PlayerTable& players_;
};

}  // namespace norv
