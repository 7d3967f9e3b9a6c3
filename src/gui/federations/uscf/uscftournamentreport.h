#pragma once
// "USCF Tournament Rating Report": the event's header data. Done exports the
// three files into the program folder and runs the converter; a refused field
// or an unreadable section keeps the dialog open for correction.
#include <QDialog>

#include "federations/uscf/uscfeventfields.h"
#include "federations/uscf/uscfsectionlist.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace norv {

class DropList;
class Tournament;

class USCFTournamentReport : public QDialog {
  Q_OBJECT
 public:
  // The export of `event`; `t` gives the fields' first values.
  USCFTournamentReport(const Tournament& t, const UscfSectionList::Event& event,
                       QWidget* parent = nullptr);

  void Export();
  // The values the fields hold now.
  UscfEventFields Fields() const;

  QLabel* heading = nullptr;
  QLineEdit* edit0 = nullptr;  // Event ID
  QLineEdit* edit1 = nullptr;  // Event name
  QLineEdit* edit2 = nullptr;  // Number of sections
  QLineEdit* edit3 = nullptr;  // Begin date
  QLineEdit* edit4 = nullptr;  // End date
  QLineEdit* edit5 = nullptr;  // Affiliate ID
  QLineEdit* edit6 = nullptr;  // Tournament city
  QLineEdit* edit7 = nullptr;  // State abbreviation
  QLineEdit* edit8 = nullptr;  // Zip code
  QLineEdit* edit9 = nullptr;  // Country for event
  DropList* edit10 = nullptr;  // Whom to send the cross table
  DropList* edit11 = nullptr;  // Scholastic event
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  void BuildLayout();
  void Fill(const UscfEventFields& f);

  const Tournament& tournament_;
  UscfSectionList::Event event_;
};

}  // namespace norv
