#pragma once
// "Liste Campionato Regionale": the region and the share of qualifiers; the
// list of the candidates or of the qualified players of the region. It also
// holds the two papers of the FSI submenu that need no dialog.
#include "gui/federations/fsi/fsichampionshipdialog.h"

namespace norv {

class DropList;

class FSIRegionale : public FsiChampionshipDialog {
  Q_OBJECT
 public:
  FSIRegionale(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);

  void WriteQualified() override;
  void WriteCandidates() override;
  // "Verbale FSI" and "Elenco nuovi iscritti".
  static void WriteArbiterReport(const Tournament& t, const PlayerTable& players);
  static void WriteNewMembers(const Tournament& t, const PlayerTable& players);

  DropList* dl = nullptr;
};

}  // namespace norv
