/*
 * Builds the memo dialog from the stored memo text and the tournament's memo round. On Done it
 * checks the round and hands the text and round to MemoStore::Save, closing only when that
 * succeeds. The calendar is only shown and is never read. Cancel ends the dialog with kCancelled
 * rather than QDialog's rejected code.
 */
#include "gui/app/memo.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/memostore.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/toolkit/qtr.h"

namespace norv {

Memo::Memo(Tournament& tournament, QWidget* parent) : QDialog(parent), tournament_(tournament) {
  setWindowTitle(Qtr("Set memo message"));
  resize(403, 362);
  editline = new QPlainTextEdit;
  std::string text;
  // A memo too long to be kept (not saved by Norv) is told before its empty editor.
  (void)Show(MemoStore::Read(tournament_.tournamentFolder, text));
  editline->setPlainText(QString::fromStdString(text));
  auto* label =
      new QLabel(QtrLabel("Remind me the previous remark before to do the pairing of round:"));
  label->setWordWrap(true);
  edt = new QLineEdit;
  // Two characters and a 1..99 validator keep typing to at most two digits; the binding check is
  // MemoStore::IsValidRound in Done.
  edt->setMaxLength(2);
  edt->setValidator(new QIntValidator(1, 99, edt));
  edt->setFixedWidth(35);
  // A memo round of 0 is shown as an empty field.
  if (tournament_.memoRound != 0) edt->setText(QString::number(tournament_.memoRound));
  calendar = new QCalendarWidget;  // for reference only
  btnClose = new QPushButton(QtrLabel("Cancel"));
  btnDone = new QPushButton(QtrLabel("Done"));

  auto* grid = new QGridLayout(this);
  grid->addWidget(editline, 0, 0, 1, 3);
  grid->addWidget(label, 1, 0, 1, 2);
  grid->addWidget(edt, 1, 2);
  grid->addWidget(calendar, 2, 0, 3, 1);
  grid->addWidget(btnClose, 2, 2);
  grid->addWidget(btnDone, 4, 2);
  grid->setRowStretch(0, 1);

  // Cancel ends with kCancelled (999), a code distinct from Accepted, and writes nothing.
  connect(btnClose, &QPushButton::clicked, this, [this] { done(kCancelled); });
  connect(btnDone, &QPushButton::clicked, this, &Memo::Done);
}

void Memo::Done() {
  const std::string round = edt->text().toStdString();
  // A round that fails the check puts the focus back on the round field and saves nothing, so the
  // dialog stays open.
  if (!MemoStore::IsValidRound(round)) {
    edt->setFocus();
    return;
  }
  // accept runs only when Show reports success; a refused or failed save has been told already and
  // keeps the typed text.
  if (Show(MemoStore::Save(tournament_, tournament_.tournamentFolder,
                           editline->toPlainText().toStdString(), round)))
    accept();
}

}  // namespace norv
