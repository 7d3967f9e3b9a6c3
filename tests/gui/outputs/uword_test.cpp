// The document windows: titles, open, recent files, save, closing with unsaved
// edits, dropped files, print, and the main window closing with them open.
#include "gui/outputs/uword.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTextTable>
#include <QToolBar>
#include <filesystem>
#include <fstream>

#include "core/escape.h"
#include "core/translation.h"
#include "gui/app/norvmain.h"
#include "gui/outputs/documentprint.h"
#include "gui/outputs/norvtab4.h"
#include "gui/outputs/qtfeditor.h"
#include "gui/results/fidecertificate.h"
#include "gui/toolkit/qtdialogs.h"
#include "gui/toolkit/qtfdocument.h"
#include "outputs/lakeside.h"
#include "support/gui/mainwindow.h"
#include "support/gui/modal.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

class UWordTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    UWord::RecentFiles().clear();
  }
  void TearDown() override {
    DocumentPrint::PreviewHook() = nullptr;
    for (UWord* w : UWord::Windows()) w->editor->document()->setModified(false);
    EXPECT_TRUE(UWord::CloseAll());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NorvTest::TearDown();
  }
  // A QTF file holding one paragraph of the text.
  QString Document(const std::string& name, const std::string& text) {
    std::ofstream(TempFolder() + name) << "[s0;= " << text << "]";
    return QString::fromStdString(TempFolder() + name);
  }
  // Typed at the end of the document, which opens at its top.
  static void Edit(UWord* w, const QString& text) {
    w->editor->setFocus();
    w->editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->editor, text);
  }
  static int CountOf(const QString& title) {
    return title.mid(QStringLiteral("Document").size()).toInt();
  }
  QAction* Action(UWord* w, const QString& text) {
    for (QAction* a : w->findChildren<QAction*>())
      if (a->text() == text) return a;
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
  }
};

}  // namespace

TEST_F(UWordTest, UntitledWindowsAreCountedThroughTheRun) {
  auto* first = new UWord(TestTournament());
  const int n = CountOf(first->windowTitle());
  EXPECT_TRUE(first->windowTitle().startsWith("Document"));
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(first->CloseQuery()) << "an unedited window closes without asking";
  auto* second = new UWord(TestTournament());
  EXPECT_EQ(CountOf(second->windowTitle()), n + 1);
  EXPECT_TRUE(MessageTexts().empty());
}

// 800 x 700 where the screen has room, never beyond its free area.
TEST_F(UWordTest, AWindowFitsTheScreen) {
  auto* w = new UWord(TestTournament());
  const QRect area = w->screen()->availableGeometry();
  EXPECT_TRUE(area.contains(w->frameGeometry()));
  EXPECT_EQ(w->height(),
            std::min(700, area.height() - (w->frameGeometry().height() - w->height())));
}

TEST_F(UWordTest, OpenLoadsIntoAFreshWindowOtherwiseIntoANewOne) {
  auto* w = new UWord(TestTournament());
  const QString a = Document("a.qtf", "first"), b = Document("b.qtf", "second");
  dialogs.SetNextFileChoice(a.toStdString());
  w->Open();
  EXPECT_EQ(w->windowTitle(), a);
  EXPECT_EQ(w->editor->toPlainText(), "first");
  EXPECT_FALSE(w->editor->document()->isModified());
  dialogs.SetNextFileChoice(b.toStdString());
  w->Open();
  ASSERT_EQ(UWord::Windows().size(), 2);
  EXPECT_EQ(UWord::Windows()[1]->windowTitle(), b);
  EXPECT_EQ(w->windowTitle(), a);
  // An edited fresh window keeps its edits: the file opens beside it.
  auto* edited = new UWord(TestTournament());
  Edit(edited, "draft");
  edited->OpenFile(a);
  EXPECT_EQ(UWord::Windows().size(), 4);
  EXPECT_EQ(edited->editor->toPlainText(), "draft");
  w->Open();  // cancelled
  EXPECT_EQ(w->statusBar()->currentMessage(), "Loading aborted.");
}

TEST_F(UWordTest, SixRecentFilesNewestFirst) {
  auto* w = new UWord(TestTournament());
  QStringList files;
  for (int i = 1; i <= 7; ++i) files << Document("f" + std::to_string(i) + ".qtf", "x");
  for (const QString& f : files) EXPECT_TRUE(w->Load(f));
  EXPECT_EQ(UWord::RecentFiles(),
            QStringList({files[6], files[5], files[4], files[3], files[2], files[1]}));
  EXPECT_TRUE(w->Load(files[3]));
  EXPECT_EQ(UWord::RecentFiles(),
            QStringList({files[3], files[6], files[5], files[4], files[2], files[1]}));
  QMenu* file = w->menuBar()->actions()[0]->menu();
  emit file->aboutToShow();
  QStringList entries;
  for (QAction* a : file->actions())
    if (a->text().startsWith(QString::number(entries.size() + 1) + " ")) entries << a->text();
  EXPECT_EQ(entries.size(), 6);
  EXPECT_EQ(entries.front(), "1 " + files[3]);
}

// The window is English in every language: its menus, their entries, their tips
// and its title pass through no translation. The editor's formatting bar and the
// standard buttons follow the language, as the framework's parts do.
TEST_F(UWordTest, MenusTipsAndTitleStayEnglishInEveryLanguage) {
  TestSession().language.Choose(Language::Italian);
  auto* w = new UWord(TestTournament());
  QStringList menus, fileEntries, tips;
  for (QAction* a : w->menuBar()->actions()) menus << a->text();
  for (QAction* a : w->menuBar()->actions()[0]->menu()->actions()) {
    if (a->isSeparator()) continue;
    fileEntries << a->text();
    tips << a->statusTip();
  }
  EXPECT_EQ(menus, QStringList({"File", "Window", "Help"}));
  EXPECT_EQ(fileEntries, QStringList({"New", "Open..", "Save", "SaveAs", "Print..", "Exit"}));
  EXPECT_EQ(tips, QStringList({"Open new window", "Open existing document", "Save current document",
                               "Save current document with a new name", "Print document", ""}));
  QStringList help;
  for (QAction* a : w->menuBar()->actions()[2]->menu()->actions())
    if (!a->isSeparator()) help << a->text();
  EXPECT_EQ(help, QStringList({"About..", "What is this ?"}));
  EXPECT_TRUE(w->windowTitle().startsWith("Document")) << w->windowTitle().toStdString();
  EXPECT_FALSE(w->windowTitle().startsWith("Documento")) << w->windowTitle().toStdString();
  QStringList barTips;
  for (QAction* a : w->toolBar->actions()) barTips << a->toolTip();
  EXPECT_TRUE(barTips.contains("Grassetto")) << barTips.join("|").toStdString();
  w->close();
}

TEST_F(UWordTest, SaveFollowsTheEditsAndSaveAsAlwaysWrites) {
  auto* w = UWord::OpenNew(TestTournament(), Document("doc.qtf", "text"));
  ASSERT_NE(w, nullptr);
  QAction* save = Action(w, "Save");
  EXPECT_FALSE(save->isEnabled());
  dialogs.SetNextFileChoice(TempFolder() + "copy");
  EXPECT_TRUE(w->SaveAs());
  EXPECT_EQ(w->fileName, QString::fromStdString(TempFolder() + "copy.qtf"));
  EXPECT_EQ(QtfDocument(ReadFileText(TempFolder() + "copy.qtf"))->toPlainText(), "text");
  Edit(w, "more ");
  EXPECT_TRUE(save->isEnabled());
  save->trigger();
  EXPECT_EQ(QtfDocument(ReadFileText(TempFolder() + "copy.qtf"))->toPlainText(), "textmore ");
  EXPECT_EQ(w->statusBar()->currentMessage(), "File " + w->fileName + " was saved.");
  EXPECT_FALSE(save->isEnabled());
  // A write that fails says so and keeps the edits.
  Edit(w, "again ");
  fs::remove(TempFolder() + "copy.qtf");
  fs::create_directory(TempFolder() + "copy.qtf");
  w->Save();
  EXPECT_EQ(MessageTexts().back(),
            "Error saving the file [* " + EscapeQtf(TempFolder() + "copy.qtf") + "]!");
  EXPECT_TRUE(w->editor->document()->isModified());
}

TEST_F(UWordTest, ClosingWithUnsavedEditsAsksAndKeepsTheWindowUnlessTheyAreSafe) {
  auto* w = new UWord(TestTournament());
  Edit(w, "unsaved");
  dialogs.Answer("3");  // Cancel
  EXPECT_FALSE(w->CloseQuery());
  EXPECT_EQ(MessageTexts().back(), "Do you want to save the changes to the document?");
  // Yes, but no name is chosen: the window stays with its edits.
  dialogs.Answer("1");
  EXPECT_FALSE(w->CloseQuery());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->editor->toPlainText(), "unsaved");
  // Yes, and the write fails: the window stays too.
  fs::create_directory(TempFolder() + "dir.qtf");
  dialogs.Answer("1");
  dialogs.SetNextFileChoice(TempFolder() + "dir.qtf");
  EXPECT_FALSE(w->CloseQuery());
  EXPECT_EQ(UWord::Windows().size(), 1);
  // Yes with a file that can be written: saved, then closed.
  dialogs.Answer("1");
  dialogs.SetNextFileChoice(TempFolder() + "kept.qtf");
  w->fileName.clear();
  EXPECT_TRUE(w->CloseQuery());
  EXPECT_EQ(QtfDocument(ReadFileText(TempFolder() + "kept.qtf"))->toPlainText(), "unsaved");
  EXPECT_TRUE(UWord::Windows().isEmpty());
  // No discards; the close box asks the same.
  auto* other = new UWord(TestTournament());
  Edit(other, "x");
  dialogs.Answer("2");
  other->close();
  EXPECT_TRUE(UWord::Windows().isEmpty());
}

TEST_F(UWordTest, AFileThatCannotBeReadIsReported) {
  EXPECT_EQ(UWord::OpenNew(TestTournament(), QString::fromStdString(TempFolder() + "missing.qtf")),
            nullptr);
  EXPECT_EQ(MessageTexts().back(),
            "Error reading the file [* " + EscapeQtf(TempFolder() + "missing.qtf") + "]!");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(UWord::Windows().isEmpty());
  auto* w = UWord::OpenNew(TestTournament(), Document("doc.qtf", "kept"));
  EXPECT_FALSE(w->Load(QString::fromStdString(TempFolder())));  // a folder
  EXPECT_EQ(w->editor->toPlainText(), "kept");
  EXPECT_EQ(w->fileName, QString::fromStdString(TempFolder() + "doc.qtf"));
}

TEST_F(UWordTest, DroppedFilesOpenInOrderFoldersAreIgnored) {
  auto* w = new UWord(TestTournament());
  const QString a = Document("a.qtf", "A"), b = Document("b.qtf", "B");
  auto* files = new QMimeData;
  files->setUrls({QUrl::fromLocalFile(QString::fromStdString(TempFolder())), QUrl::fromLocalFile(a),
                  QUrl::fromLocalFile(b)});
  // The editor takes files dropped or pasted on it the same way.
  QApplication::clipboard()->setMimeData(files);
  w->editor->paste();
  ASSERT_EQ(UWord::Windows().size(), 2);
  EXPECT_EQ(w->fileName, a);
  EXPECT_EQ(UWord::Windows()[1]->fileName, b);
  EXPECT_EQ(w->editor->toPlainText(), "A") << "no file name pasted";
}

TEST_F(UWordTest, PrintAndAbout) {
  QString title;
  QSizeF page;
  DocumentPrint::PreviewHook() = [&](const QtfPages& pages, const QString& t) {
    title = t;
    page = pages.PageSize();
  };
  auto* w = UWord::OpenNew(TestTournament(), Document("doc.qtf", "text"));
  Action(w, "Print..")->trigger();
  EXPECT_EQ(title, w->windowTitle());
  EXPECT_EQ(page, QSizeF(760, 971.84)) << "4750 x 6074 dots, the output tab's page";
  w->About();
  EXPECT_NE(MessageTexts().back().find("uWord"), std::string::npos);
}

TEST_F(UWordTest, TheMainWindowClosesOnlyWhenEveryDocumentAgrees) {
  NorvMain main{TestSession()};
  main.show();
  auto* w = new UWord(TestTournament());
  Edit(w, "unsaved");
  dialogs.Answer("2");  // "Exit" of the main window
  dialogs.Answer("3");  // Cancel of the document
  main.close();
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(UWord::Windows().size(), 1);
  dialogs.Answer("2");
  dialogs.Answer("2");  // the document's edits discarded
  main.close();
  EXPECT_FALSE(main.isVisible());
  EXPECT_TRUE(UWord::Windows().isEmpty());
}

// The badges, the large badges, a certificate and a new document, opened one
// after another from the main window: each a step down and right of the one
// before, every title in sight, all on the screen.
TEST_F(UWordTest, DocumentWindowsCascadeOverTheirOwner) {
  SetUpLakeside(TempFolder());
  NorvMain main{TestSession()};
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  Choose(main, "MakeBadge");
  Choose(main, "MakeLargeBadge");
  FIDECertificate::DocumentOpener()(Document("fidenormID=1asGM.qtf", "Certificate"));
  main.tab4->OpenQtfWindow();
  const QList<UWord*> windows = UWord::Windows();
  ASSERT_EQ(windows.size(), 4);
  const QRect area = main.screen()->availableGeometry();
  for (qsizetype i = 0; i < windows.size(); ++i) {
    const QRect frame = windows[i]->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << i;
    if (i == 0) continue;
    const QPoint before = windows[i - 1]->frameGeometry().topLeft();
    EXPECT_GT(frame.left(), before.x()) << i;
    EXPECT_GT(frame.top(), before.y()) << i;
  }
}

// The window's own boxes and file selectors open over it, not over the window
// the program's dialogs belong to, which would jump over the document.
TEST_F(UWordTest, ItsBoxesAndSelectorsOpenOverTheDocumentWindow) {
  QWidget main;
  main.show();
  QtDialogs boxes(&main);
  SetDialogs(&boxes);
  auto* w = new UWord(TestTournament());
  Edit(w, "unsaved");
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"About", [w] { w->About(); }},
      {"Open", [w] { w->Open(); }},
      {"SaveAs", [w] { (void)w->SaveAs(); }},
      {"unreadable file",
       [this, w] { (void)w->Load(QString::fromStdString(TempFolder() + "no.qtf")); }},
      {"closing with edits", [w] { (void)w->CloseQuery(); }}};
  for (const auto& [name, command] : commands) {
    QWidget* parent = nullptr;
    WhenModalShows([&parent](QWidget* modal) {
      parent = modal->parentWidget();
      static_cast<QDialog*>(modal)->reject();
    });
    command();
    EXPECT_EQ(parent, w) << name;
  }
  EXPECT_TRUE(w->isVisible()) << "the question was cancelled";
  // Outside the window's own commands the boxes keep their parent.
  QWidget* parent = nullptr;
  WhenModalShows([&parent](QWidget* modal) {
    parent = modal->parentWidget();
    static_cast<QDialog*>(modal)->reject();
  });
  Dialogs().Information("main");
  EXPECT_EQ(parent, &main);
  SetDialogs(&dialogs);
}

// What the window says is English in every language too: its messages, its
// status texts and its file selectors.
TEST_F(UWordTest, ItsMessagesStayEnglishInEveryLanguage) {
  TestSession().language.Choose(Language::Italian);
  const std::string missing = TempFolder() + "a&b.qtf";
  UWord::OpenNew(TestTournament(), QString::fromStdString(missing));
  EXPECT_EQ(MessageTexts().back(), "Error reading the file [* " + EscapeQtf(missing) + "]!");
  auto* w = new UWord(TestTournament());
  Edit(w, "x");
  dialogs.Answer("3");
  EXPECT_FALSE(w->CloseQuery());
  EXPECT_EQ(dialogs.Messages().back().text, "Do you want to save the changes to the document?");
  EXPECT_EQ(dialogs.Messages().back().buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}))
      << "the box shows them as its language has them";
  w->Open();  // cancelled
  EXPECT_EQ(w->statusBar()->currentMessage(), "Loading aborted.");
  fs::create_directory(TempFolder() + "dir.qtf");
  dialogs.SetNextFileChoice(TempFolder() + "dir.qtf");
  EXPECT_FALSE(w->SaveAs());
  EXPECT_EQ(MessageTexts().back(),
            "Error saving the file [* " + EscapeQtf(TempFolder() + "dir.qtf") + "]!");
  dialogs.SetNextFileChoice(TempFolder() + "saved.qtf");
  EXPECT_TRUE(w->SaveAs());
  EXPECT_EQ(w->statusBar()->currentMessage(),
            QString::fromStdString("File " + TempFolder() + "saved.qtf was saved."));
  w->About();
  EXPECT_NE(MessageTexts().back().find("Built on the cross-platform framework Qt:"),
            std::string::npos);
}

// Tab in a table goes to the next cell, its text ready to be typed over, past
// merged cells; in the last cell it adds a row. Shift+Tab goes back. Outside a
// table Tab types a tab.
TEST_F(UWordTest, TabMovesThroughATableCellByCell) {
  auto* w = new UWord(TestTournament());
  QTextCursor cursor(w->editor->document());
  QTextTable* table = cursor.insertTable(2, 3);
  const char* texts[] = {"a", "b", "c", "d", "e", "f"};
  for (int i = 0; i < 6; ++i)
    table->cellAt(i / 3, i % 3).firstCursorPosition().insertText(texts[i]);
  table->mergeCells(1, 0, 1, 2);  // "d" and "e" one cell
  w->editor->setTextCursor(table->cellAt(0, 0).lastCursorPosition());
  w->editor->setFocus();
  const auto where = [&] {
    const QTextTableCell cell = table->cellAt(w->editor->textCursor());
    return std::pair{cell.row(), cell.column()};
  };
  using Cell = std::pair<int, int>;
  for (const Cell& expected : {Cell{0, 1}, Cell{0, 2}, Cell{1, 0}, Cell{1, 2}}) {
    QTest::keyClick(w->editor, Qt::Key_Tab);
    EXPECT_EQ(where(), expected);
  }
  EXPECT_EQ(w->editor->textCursor().selectedText(), "f");
  QTest::keyClick(w->editor, Qt::Key_Tab);
  EXPECT_EQ(table->rows(), 3);
  EXPECT_EQ(where(), Cell(2, 0));
  QTest::keyClick(w->editor, Qt::Key_Backtab);
  EXPECT_EQ(where(), Cell(1, 2));
  QTest::keyClicks(w->editor, "g");  // typed over the chosen cell's text
  EXPECT_EQ(table->cellAt(1, 2).firstCursorPosition().block().text(), "g");
  EXPECT_FALSE(w->editor->toPlainText().contains('\t'));

  w->editor->moveCursor(QTextCursor::End);
  QTest::keyClick(w->editor, Qt::Key_Tab);
  EXPECT_EQ(w->editor->toPlainText().right(1), "\t");
}
