#pragma once
// Driving the real main window from a widget test as a person does: its menu
// items, the modal dialogs its commands open, the tournament dialog filled in
// and the file selectors answered.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "gui/app/newtournamentdlg.h"
#include "gui/toolkit/dropdate.h"
#include "gui/toolkit/droplist.h"

namespace norv {

// Runs `act` on the first modal dialog of type T that shows. Gives up after a
// few seconds, so a dialog that never comes cannot act on a later test's one.
template <class T>
void WhenShown(std::function<void(T*)> act) {
  auto* timer = new QTimer(qApp);  // the application deletes one that never fired
  timer->setInterval(5);
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act, ticks] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog && ++*ticks < 1000) return;
    timer->stop();
    timer->deleteLater();
    if (dialog) act(dialog);
  });
  timer->start();
}

// The menu item of a command; `label` tells apart the items of one command
// (the eight databases, the eight languages).
inline QAction* MenuItem(QMainWindow& window, const char* command, const QString& label = {}) {
  for (QAction* a : window.findChildren<QAction*>(QString::fromLatin1(command)))
    if (!a->menu() && (label.isEmpty() || a->text() == label)) return a;
  return nullptr;
}

inline void Choose(QMainWindow& window, const char* command, const QString& label = {}) {
  QAction* item = MenuItem(window, command, label);
  if (!item || !item->isEnabled()) {
    ADD_FAILURE() << "no enabled menu item " << command;
    return;
  }
  item->trigger();
}

inline void Retype(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// Answers a Qt file selector with `path` (a file, or a folder when it asks for
// one): typed into its name field, then Enter.
inline void AnswerFileDialog(QFileDialog* selector, const QString& path) {
  auto* name = selector->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!name) {
    ADD_FAILURE() << "the file selector has no name field";
    selector->reject();
    return;
  }
  name->setText(path);
  QTest::keyClick(name, Qt::Key_Return);
  if (selector->isVisible()) {
    ADD_FAILURE() << "the file selector refused " << path.toStdString();
    selector->reject();
  }
}

struct TournamentEntry {
  QString name;
  QString place = "Lecco";
  QString federation = "ITA";
  QString begin = "05/03/2024";
  QString end = "09/03/2024";
  QString system = "Swiss Lim FIDE";
  QString rounds = "5";
  QString arbiter = "Neri, Paolo";
  QString folder;  // the tournament folder, chosen through the folder selector
};

// Fills the tournament dialog as typed by a person and presses Done.
inline void FillTournamentDialog(NewTournamentDlg* dlg, const TournamentEntry& e) {
  Retype(dlg->editTourn, e.name);
  Retype(dlg->editPlace, e.place);
  dlg->editFed->setCurrentIndex(dlg->editFed->findText(e.federation));
  Retype(dlg->editBeginDate->Edit(), e.begin);
  Retype(dlg->editEndDate->Edit(), e.end);
  const int system = dlg->editSystem->findText(e.system);
  dlg->editSystem->setCurrentIndex(system);
  emit dlg->editSystem->activated(system);
  if (dlg->editRound->isEnabled()) Retype(dlg->editRound, e.rounds);
  Retype(dlg->editArbiter, e.arbiter);
  if (!e.folder.isEmpty()) {
    const QString folder = e.folder;
    WhenShown<QFileDialog>([folder](QFileDialog* selector) { AnswerFileDialog(selector, folder); });
    QTest::mouseClick(dlg->btnDir, Qt::LeftButton);
  }
  QTest::mouseClick(dlg->btnDone, Qt::LeftButton);
  // A refused Done keeps the dialog open: close it so the test goes on.
  if (dlg->isVisible()) dlg->reject();
}

// The texts of one column of a table, top to bottom.
inline QStringList Column(const QTableWidget* table, int column) {
  QStringList cells;
  for (int r = 0; r < table->rowCount(); ++r)
    cells << (table->item(r, column) ? table->item(r, column)->text() : QString());
  return cells;
}

// File > New Tournament with the dialog filled from `entry` and Done pressed.
inline void DefineTournament(QMainWindow& window, const TournamentEntry& entry) {
  WhenShown<NewTournamentDlg>([entry](NewTournamentDlg* dlg) { FillTournamentDialog(dlg, entry); });
  Choose(window, "NewTournament");
}

}  // namespace norv
