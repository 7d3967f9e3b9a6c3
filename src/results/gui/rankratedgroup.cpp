#include "results/gui/rankratedgroup.h"

#include <QColor>

namespace norv {

// The limits are headed in light blue.
RankRatedGroup::RankRatedGroup(QWidget* parent)
    : GroupRankingDialog(GroupRankingKind::Rating, "Group Rating Interval", QColor(0, 128, 255),
                         parent) {
  setObjectName(QStringLiteral("RankRatedGroup"));
}

}  // namespace norv
