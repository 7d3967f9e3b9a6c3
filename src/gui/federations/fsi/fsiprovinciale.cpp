/*
 * Drives the provincial championship lists. Two province fields go into a grid that Build places
 * under the heading. Each writer reads both provinces at click time and checks them with
 * CheckProvincial, passing true for the qualified list and false for the candidates. Only a passed
 * check leads to writing, and CloseWhenWritten closes the dialog once the write succeeds.
 */
#include "gui/federations/fsi/fsiprovinciale.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "federations/fsi/fsichampionshiplists.h"
#include "gui/toolkit/formlayout.h"

namespace norv {

namespace {
// Makes a named field with an Italian tooltip.
QLineEdit* ProvinceField(QWidget* parent, const char* name, const char* tip) {
  QLineEdit* edit = NewNamedField(parent, name);
  edit->setToolTip(QString::fromUtf8(tip));
  return edit;
}
}  // namespace

FSIProvinciale::FSIProvinciale(const Tournament& t, const PlayerTable& players, QWidget* parent)
    : FsiChampionshipDialog(t, players, parent, "Verbale Campionato Provinciale",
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
  // Column 1 stretches, so the fields take the width beside their labels.
  fields->setColumnStretch(1, 1);
  Build(fields);
}

void FSIProvinciale::WriteQualified() {
  // The second province may be empty; CheckProvincial decides whether the pair is acceptable.
  const std::string first = edtp1->text().toStdString(), second = edtp2->text().toStdString();
  if (!Show(FsiChampionshipLists::CheckProvincial(tournament_, first, second, true))) return;
  // Only the qualified list uses the share of qualifiers, read from the field at this moment.
  CloseWhenWritten(FsiChampionshipLists::WriteProvincialQualified(tournament_, players_, first,
                                                                  second, Percentage())
                       .outcome);
}

void FSIProvinciale::WriteCandidates() {
  // Same steps as WriteQualified but with the check flag false and no percentage.
  const std::string first = edtp1->text().toStdString(), second = edtp2->text().toStdString();
  if (!Show(FsiChampionshipLists::CheckProvincial(tournament_, first, second, false))) return;
  CloseWhenWritten(
      FsiChampionshipLists::WriteProvincialCandidates(tournament_, players_, first, second)
          .outcome);
}

}  // namespace norv
