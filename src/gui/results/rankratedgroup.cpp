#include "gui/results/rankratedgroup.h"

#include <QColor>

namespace norv {

// The limits are headed in light blue.
RankRatedGroup::RankRatedGroup(const Tournament& t, const PlayerTable& players, QWidget* parent)
    : GroupRankingDialog(t, players, GroupRankingKind::Rating, "Group Rating Interval",
                         QColor(0, 128, 255), parent) {
  setObjectName(QStringLiteral("RankRatedGroup"));
}

}  // namespace norv
