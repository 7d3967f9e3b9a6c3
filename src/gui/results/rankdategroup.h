#pragma once
// Standing > Rank Date Group: the standings split into up to five groups by
// birth date, written to "rankdagr.txt".
#include "gui/results/grouprankingdialog.h"

namespace norv {

class RankDateGroup : public GroupRankingDialog {
  Q_OBJECT
 public:
  RankDateGroup(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);
};

}  // namespace norv
