// The program starts in an empty folder and writes norv.cfg when it ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include "app/gui/application.h"
#include "core/constants.h"
#include "support/norvtest.h"

using namespace norv;

using StartupTest = NorvTest;

TEST_F(StartupTest, StartsInAnEmptyFolderAndWritesTheConfigurationAtExit) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(TempFolder())));
  QString title;
  // Close the main window once the event loop runs; closing asks first, and the
  // scripted dialogs are replaced by the program's own while it runs, so close
  // by ending the loop (quit() would close the windows, and closing asks).
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->inherits("QMainWindow")) title = w->windowTitle();
    QApplication::exit(0);
  });
  RunNorv(*qApp);
  QDir::setCurrent(before);
  EXPECT_EQ(title.toStdString(), kVersionText);
  EXPECT_EQ(ReadFileText(TempFolder() + "norv.cfg"),
            "RECENTDIR=\nLANGUAGE=\nPATHDB=\nACTIVEPLUGIN=0\nNAMEPLUGIN=\nEXEPLUGIN=\n");
}
