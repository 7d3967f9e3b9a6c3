/*
 * Drives the regional championship lists. The region drop list is filled from FsiRegions::Names in
 * that order, with the first entry selected. Each list writer checks the chosen region with
 * CheckRegional and writes only if the check passes, as the provincial dialog does. The two
 * arbiter-report helpers take their tournament and players as arguments and never close the
 * dialog.
 */
#include "gui/federations/fsi/fsiregionale.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "federations/fsi/fsiarbiterreport.h"
#include "federations/fsi/fsichampionshiplists.h"
#include "federations/fsi/fsiregions.h"
#include "gui/toolkit/droplist.h"

namespace norv {

FSIRegionale::FSIRegionale(const Tournament& t, const PlayerTable& players, QWidget* parent)
    : FsiChampionshipDialog(t, players, parent, "Verbale Campionato Regionale",
                            "CIA - Campionato Regionale",
                            FsiChampionshipLists::kRegionalPercentage) {
  setObjectName(QStringLiteral("FSIRegionale"));
  resize(348, 176);
  dl = new DropList(this);
  dl->setObjectName(QStringLiteral("dl"));
  // The order of FsiRegions::Names sets the order of the list.
  for (const std::string& name : FsiRegions::Names()) dl->addItem(QString::fromStdString(name));
  dl->setCurrentIndex(0);
  dl->setToolTip(QStringLiteral("Seleziona la regione"));
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("Regione:"), this), 0, 0);
  fields->addWidget(dl, 0, 1);
  fields->setColumnStretch(1, 1);
  Build(fields);
}

void FSIRegionale::WriteQualified() {
  // The region is read as text from the drop list at click time.
  const std::string region = dl->Value().toStdString();
  // The true flag asks for the qualified-list check; the candidates pass false.
  if (!Show(FsiChampionshipLists::CheckRegional(tournament_, region, true))) return;
  CloseWhenWritten(
      FsiChampionshipLists::WriteRegionalQualified(tournament_, players_, region, Percentage())
          .outcome);
}

void FSIRegionale::WriteCandidates() {
  const std::string region = dl->Value().toStdString();
  if (!Show(FsiChampionshipLists::CheckRegional(tournament_, region, false))) return;
  CloseWhenWritten(
      FsiChampionshipLists::WriteRegionalCandidates(tournament_, players_, region).outcome);
}

// Each is told, done or not; the window stays open for the next.
void FSIRegionale::WriteArbiterReport(const Tournament& t, const PlayerTable& players) {
  // The outcome is shown, and its result is not used.
  Show(FsiArbiterReport::WriteReport(t, players));
}
void FSIRegionale::WriteNewMembers(const Tournament& t, const PlayerTable& players) {
  // New members are written only when Show reports CheckNewMembers' outcome as passed.
  if (Show(FsiArbiterReport::CheckNewMembers(t)))
    Show(FsiArbiterReport::WriteNewMembers(t, players).outcome);
}

}  // namespace norv
