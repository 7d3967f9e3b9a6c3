/*
 * Provincial-championship form built on FsiChampionshipDialog, which receives the titles and the
 * provincial percentage. The form adds two province fields, the second one only for an
 * inter-provincial championship. Both write actions read both fields and hand the result to
 * CloseWhenWritten. The qualified list also takes the dialog's percentage; the candidates list
 * does not.
 */
#include "federations/fsi/gui/fsiprovinciale.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/gui/formlayout.h"
#include "core/tournament.h"
#include "federations/fsi/fsichampionshiplists.h"

namespace norv {

namespace {
// Creates a named field whose tooltip is read as UTF-8.
QLineEdit* ProvinceField(QWidget* parent, const char* name, const char* tip) {
  QLineEdit* edit = NewNamedField(parent, name);
  edit->setToolTip(QString::fromUtf8(tip));
  return edit;
}
}  // namespace

FSIProvinciale::FSIProvinciale(QWidget* parent)
    : FsiChampionshipDialog(parent, "Verbale Campionato Provinciale",
                            "CIA - Campionato Provinciale",
                            FsiChampionshipLists::kProvincialPercentage) {
  setObjectName(QStringLiteral("FSIProvinciale"));
  resize(356, 208);
  edtp1 = ProvinceField(this, "edtp1", "Provincia della sede di gioco");
  edtp2 = ProvinceField(this, "edtp2", "Inserire in caso di interprovinciale");
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("Provincia 1:"), this), 0, 0);
  fields->addWidget(edtp1, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("Provincia 2:"), this), 1, 0);
  fields->addWidget(edtp2, 1, 1);
  fields->setColumnStretch(1, 1);
  // Build from the base dialog places the province grid in the common layout.
  Build(fields);
}

void FSIProvinciale::WriteQualified() {
  // Only the qualified list passes Percentage().
  CloseWhenWritten(FsiChampionshipLists::WriteProvincialQualified(
      theTournament, thePlayers, edtp1->text().toStdString(), edtp2->text().toStdString(),
      Percentage()));
}

void FSIProvinciale::WriteCandidates() {
  CloseWhenWritten(FsiChampionshipLists::WriteProvincialCandidates(
      theTournament, thePlayers, edtp1->text().toStdString(), edtp2->text().toStdString()));
}

}  // namespace norv
