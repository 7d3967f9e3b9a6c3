#pragma once
// Standing > Rank Rating Group: the standings split into up to five groups by
// rating, written to "rankgrp.txt".
#include "gui/results/grouprankingdialog.h"

namespace norv {

class RankRatedGroup : public GroupRankingDialog {
  Q_OBJECT
 public:
  RankRatedGroup(const Tournament& t, const PlayerTable& players, QWidget* parent = nullptr);
};

}  // namespace norv
