#include "gui/app/application.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <clocale>

#include "app/programwiring.h"
#include "commands/session.h"
#include "core/config.h"
#include "core/constants.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "gui/app/norvmain.h"
#include "gui/toolkit/norvtranslator.h"
#include "gui/toolkit/qtdialogs.h"

namespace norv {

void ApplyNorvStyle(QApplication& app) {
  // Single-line fields only: a report or a document would turn solid yellow. A
  // drop list to type in is told by its property (":editable" never shows). A
  // field that takes no typing never turns yellow, and wears the window's colour
  // so it reads as a field to look at, not to type in.
  app.setStyleSheet(QStringLiteral(
      "QLineEdit:focus:!read-only, QAbstractSpinBox:focus, QComboBox[editable=\"true\"]:focus"
      " { background-color: rgb(255, 255, 0); }"
      " QLineEdit:read-only { background-color: palette(window); }"));
}

int RunNorv(QApplication& app) {
  // Files never get a decimal comma, whatever the desktop's locale.
  std::setlocale(LC_NUMERIC, "C");
  // A window without a title of its own is named by the window system after the
  // program: as the message boxes are, not as the executable's file.
  QApplication::setApplicationName(QString::fromUtf8(kProgramName));
  QtDialogs dialogs;
  SetDialogs(&dialogs);
  // The one tournament of the run, with its players, lent to the window.
  SessionOwner owner;
  Session& session = owner.Lent();
  session.tournament.programFolder = QDir::currentPath().toStdString();
  InstallProgramWiring();
  LoadConfig(session.tournament, session.language);
  NorvTranslator translator;
  // Without Qt's catalogue our own table is in force all the same.
  (void)translator.Install(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  ApplyNorvStyle(app);
  int result = 0;
  {
    NorvMain window(session);
    dialogs.SetParent(&window);
    window.show();
    result = app.exec();
    dialogs.SetParent(nullptr);
  }
  (void)Show(SaveConfig(session.tournament));  // the program ends all the same
  SetDialogs(nullptr);
  return result;
}

}  // namespace norv
