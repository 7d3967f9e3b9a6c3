/*
 * Base dialog for the group rankings. It builds a box of kGroups low and high limit fields and
 * fills them from the tournament folder's limit file through GroupRanking. On "Done" it copies the
 * fields into the ranking's limits, then writes the report and the limit file. The constructor is
 * protected, so only derived dialogs create it. "Done" closes with accept even when a write fails;
 * callers learn of the failure through WriteFailed.
 */
#include "gui/results/grouprankingdialog.h"

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/toolkit/formlayout.h"
#include "gui/toolkit/qtr.h"

namespace norv {

namespace {

// The validator takes integers with no range limit. A field can still be left empty, and
// FieldValue then receives an empty text.
QLineEdit* LimitField(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setValidator(new QIntValidator(edit));
  return edit;
}

}  // namespace

GroupRankingDialog::GroupRankingDialog(const Tournament& t, const PlayerTable& players,
                                       GroupRankingKind kind, const char* boxLabel,
                                       const QColor& boxColour, QWidget* parent)
    : QDialog(parent), tournament_(t), players_(players), ranking_(kind) {
  // The title is left empty here.
  setWindowTitle(QString());
  resize(308, 344);
  btnDone = new QPushButton(QtrLabel("Done"), this);
  btnDone->setObjectName(QStringLiteral("btnDone"));
  btnClose = new QPushButton(QtrLabel("Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  auto* buttons = ButtonRowAtRight({btnDone, btnClose});
  auto* layout = new QVBoxLayout(this);
  // BuildLimitsBox creates the limit fields, which must exist before ShowLimits writes into them
  // below.
  layout->addWidget(BuildLimitsBox(boxLabel, boxColour));
  layout->addStretch(1);
  layout->addLayout(buttons);
  // Limits come from the tournament folder before they are shown, so the fields open with the
  // stored values.
  ranking_.LoadLimits(t.tournamentFolder);
  ShowLimits();
  connect(btnDone, &QPushButton::clicked, this, &GroupRankingDialog::Done);
  connect(btnClose, &QPushButton::clicked, this, &GroupRankingDialog::Cancel);
}

QWidget* GroupRankingDialog::BuildLimitsBox(const char* boxLabel, const QColor& boxColour) {
  auto* box = new QGroupBox(QtrLabel(boxLabel), this);
  // The colour enters the style sheet through its name in "#rrggbb" form, which colours the box's
  // title.
  box->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(boxColour.name()));
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(QtrLabel("minimum"), box), 0, 1);
  grid->addWidget(new QLabel(QtrLabel("maximum"), box), 0, 3);
  // The key of " <=" marks its leading blank as literal text.
  const QString upTo = Qtr("\001 <=").remove(QChar(1));
  for (int g = 0; g < GroupRanking::kGroups; ++g) {
    const QString number = QString::number(g + 1);
    lowFields[g] = LimitField(box, QStringLiteral("low") + number);
    highFields[g] = LimitField(box, QStringLiteral("high") + number);
    // Row 0 holds the minimum and maximum headings, so group g sits in row g+1, labelled "Group 1:
    // >", "Group 2: >" and so on.
    grid->addWidget(new QLabel(QtrLabel("Group " + std::to_string(g + 1) + ": >"), box), g + 1, 0);
    grid->addWidget(lowFields[g], g + 1, 1);
    grid->addWidget(new QLabel(upTo, box), g + 1, 2);
    grid->addWidget(highFields[g], g + 1, 3);
  }
  return box;
}

void GroupRankingDialog::ShowLimits() {
  for (int g = 0; g < GroupRanking::kGroups; ++g) {
    // Each field shows its stored limit as a plain integer.
    lowFields[g]->setText(QString::number(ranking_.Limits()[g].low));
    highFields[g]->setText(QString::number(ranking_.Limits()[g].high));
  }
}

void GroupRankingDialog::Done() {
  for (int g = 0; g < GroupRanking::kGroups; ++g)
    ranking_.Limits()[g] = {GroupRanking::FieldValue(lowFields[g]->text().toStdString()),
                            GroupRanking::FieldValue(highFields[g]->text().toStdString())};
  // writeFailed_ keeps this click's outcome, and the dialog is accepted whether or not the write
  // succeeded.
  writeFailed_ = !Show(ranking_.WriteReportAndLimits(tournament_, players_));
  accept();
}

// Closes through reject and leaves the limits and files untouched.
void GroupRankingDialog::Cancel() { reject(); }

}  // namespace norv
