#pragma once
// "Liste Campionato Provinciale": the province of the venue, a second one for
// an interprovincial championship, and the share of qualifiers; the lists of
// the candidates or of the qualified players, one file per province.
#include "gui/federations/fsi/fsichampionshipdialog.h"

namespace norv {

class FSIProvinciale : public FsiChampionshipDialog {
  Q_OBJECT
 public:
  FSIProvinciale(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);

  void WriteQualified() override;
  void WriteCandidates() override;

  QLineEdit* edtp1 = nullptr;
  QLineEdit* edtp2 = nullptr;
};

}  // namespace norv
