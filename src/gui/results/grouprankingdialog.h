#pragma once
// What the two group dialogs share: five groups, each a lower and an upper limit
// field, shown from the tournament's limit file; "Done" writes the report and the
// limits and closes, "Close" closes writing nothing.
#include <QDialog>
#include <array>

#include "results/groupranking.h"

class QColor;
class QLineEdit;
class QPushButton;

namespace norv {

class GroupRankingDialog : public QDialog {
  Q_OBJECT
 public:
  // "Done": the fields as typed become the limits, then the report and the limit file.
  void Done();
  void Cancel();
  // "Done" could not write a file.
  bool WriteFailed() const { return writeFailed_; }

  // Groups 1..5 at index 0..4.
  std::array<QLineEdit*, GroupRanking::kGroups> lowFields{};
  std::array<QLineEdit*, GroupRanking::kGroups> highFields{};
  QPushButton* btnDone = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  // The groups of `t`'s standings; `boxLabel` heads the limits, written in `boxColour`.
  GroupRankingDialog(const Tournament& t, const PlayerTable& players, GroupRankingKind kind,
                     const char* boxLabel, const QColor& boxColour, QWidget* parent);

 private:
  QWidget* BuildLimitsBox(const char* boxLabel, const QColor& boxColour);
  void ShowLimits();

  const Tournament& tournament_;
  const PlayerTable& players_;
  GroupRanking ranking_;
  bool writeFailed_ = false;
};

}  // namespace norv
