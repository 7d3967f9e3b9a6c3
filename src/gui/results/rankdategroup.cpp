#include "gui/results/rankdategroup.h"

#include <QColor>

namespace norv {

// The limits are headed in light red.
RankDateGroup::RankDateGroup(const Tournament& t, const PlayerTable& players, QWidget* parent)
    : GroupRankingDialog(t, players, GroupRankingKind::BirthDate, "Group Date Interval",
                         QColor(255, 64, 64), parent) {
  setObjectName(QStringLiteral("RankDateGroup"));
}

}  // namespace norv
