// The program starts in an empty folder and writes norv.cfg when it ends; its
// look marks the focused field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "core/constants.h"
#include "gui/app/application.h"
#include "support/norvtest.h"

using namespace norv;

using StartupTest = NorvTest;

TEST_F(StartupTest, StartsInAnEmptyFolderAndWritesTheConfigurationAtExit) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(TempFolder())));
  QString title, untitled;
  // Close the main window once the event loop runs; closing asks first, and the
  // scripted dialogs are replaced by the program's own while it runs, so close
  // by ending the loop (quit() would close the windows, and closing asks).
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->inherits("QMainWindow")) title = w->windowTitle();
    // The window system names a window without a title after the program.
    untitled = QApplication::applicationName();
    QApplication::exit(0);
  });
  RunNorv(*qApp);
  QDir::setCurrent(before);
  EXPECT_EQ(title.toStdString(), kVersionText);
  EXPECT_EQ(untitled, "Norv") << "as the message boxes say, not as the executable is named";
  EXPECT_EQ(ReadFileText(TempFolder() + "norv.cfg"),
            "RECENTDIR=\nLANGUAGE=\nPATHDB=\nACTIVEPLUGIN=0\nNAMEPLUGIN=\nEXEPLUGIN=\n");
}

namespace {
// The colour a widget paints at the point, in its own coordinates.
QColor PaintedAt(QWidget* widget, QPoint point) {
  return widget->grab().toImage().pixelColor(point);
}
}  // namespace

// The yellow of the focused field is for single-line fields: a report or a
// document keeps its paper while it has the focus.
TEST(NorvStyleTest, FocusColourOnlyOnSingleLineFields) {
  ApplyNorvStyle(*qApp);
  QWidget window;
  auto* line = new QLineEdit;
  auto* other = new QLineEdit;
  auto* spin = new QSpinBox;
  spin->setAlignment(Qt::AlignRight);
  auto* combo = new QComboBox;
  combo->setEditable(true);
  auto* list = new QComboBox;
  list->addItem("GM");
  auto* text = new QTextEdit;
  auto* plain = new QPlainTextEdit;
  auto* shown = new QLineEdit(QStringLiteral("/home/arbiter/Open"));
  shown->setReadOnly(true);
  auto* layout = new QVBoxLayout(&window);
  for (QWidget* w :
       std::initializer_list<QWidget*>{line, other, spin, combo, list, text, plain, shown})
    layout->addWidget(w);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const QColor yellow(255, 255, 0);
  struct Case {
    const char* name;
    QWidget* focused;
    QWidget* painted;
    bool yellow;
  };
  const Case cases[] = {{"line edit", line, line, true},
                        {"spin box", spin, spin, true},
                        {"drop list to type in", combo, combo, true},
                        {"drop list to choose from", list, list, false},
                        {"rich text view", text, text->viewport(), false},
                        {"plain text view", plain, plain->viewport(), false},
                        {"field to look at", shown, shown, false}};
  for (const Case& c : cases) {
    c.focused->setFocus();
    ASSERT_TRUE(c.focused->hasFocus()) << c.name;
    const QPoint inside(c.painted->width() / 4, c.painted->height() / 2);
    EXPECT_EQ(PaintedAt(c.painted, inside) == yellow, c.yellow) << c.name;
  }
  // Only while it has the focus.
  other->setFocus();
  EXPECT_NE(PaintedAt(line, line->rect().center()), yellow);
  EXPECT_EQ(PaintedAt(other, other->rect().center()), yellow);
  // A field that takes no typing wears the window's colour, not a field's paper.
  const QPoint blank(shown->width() - 8, shown->height() / 2);
  EXPECT_EQ(PaintedAt(shown, blank), window.palette().color(QPalette::Window));
  EXPECT_NE(PaintedAt(line, blank), window.palette().color(QPalette::Window));
  qApp->setStyleSheet(QString());
}
