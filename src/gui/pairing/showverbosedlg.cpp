/*
 * Shows two read-only, unwrapped, fixed-font text panes: the reasoning log on the left of a
 * horizontal splitter, the score-group report in a vertical splitter on its right. The constructor
 * builds only the panes; LoadLogs reads both logs of the tournament's current round from its
 * folder and replaces their text, so it must be called before anything shows and again after the
 * round changes.
 */
#include "gui/pairing/showverbosedlg.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "core/tournament.h"
#include "gui/toolkit/qtr.h"
#include "pairing/files/pairinglogs.h"

namespace norv {

namespace {
// NoWrap keeps each log line on one row, so aligned columns stay aligned and long lines scroll
// sideways instead.
QPlainTextEdit* LogPane(QWidget* parent, const char* name) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(11);
  edit->setFont(font);
  return edit;
}
}  // namespace

ShowVerboseDlg::ShowVerboseDlg(const Tournament& t, QWidget* parent)
    : QWidget(parent, Qt::Window), tournament_(t) {
  setObjectName(QStringLiteral("ShowVerboseDlg"));
  setWindowTitle(Qtr("Pairing logs"));
  resize(900, 600);
  outer = new QSplitter(Qt::Horizontal, this);
  verboseText = LogPane(outer, "verboseText");
  // The inner splitter holds only the score-group pane.
  inner = new QSplitter(Qt::Vertical, outer);
  scoreGroupText = LogPane(inner, "scoreGroupText");
  outer->addWidget(verboseText);
  outer->addWidget(inner);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(outer);
}

void ShowVerboseDlg::LoadLogs() {
  const PairingLogs logs = ReadPairingLogs(tournament_.tournamentFolder, tournament_.currentRound);
  verboseText->setPlainText(QString::fromStdString(logs.verbose));
  scoreGroupText->setPlainText(QString::fromStdString(logs.scoreGroups));
}

}  // namespace norv
