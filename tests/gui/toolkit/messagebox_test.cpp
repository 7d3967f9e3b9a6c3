// The program's message boxes as a person answers them: buttons in the given
// order, Enter for the first, Esc and the close box for the last.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "core/translation.h"
#include "gui/toolkit/norvmessagebox.h"
#include "gui/toolkit/qtdialogs.h"
#include "support/gui/modal.h"
#include "support/norvtest.h"

using namespace norv;

namespace {
QPushButton* ButtonOf(QWidget* box, int n) {
  return static_cast<NorvMessageBox*>(box)->Buttons().at(static_cast<size_t>(n - 1));
}
}  // namespace

TEST(MessageBoxTest, PromptKeepsTheButtonOrderAndEscOrCloseTakeTheLast) {
  QtDialogs dialogs;
  const std::vector<std::string> buttons = {"Save-Exit", "Exit", "Cancel"};
  struct Case {
    const char* how;
    std::function<void(QWidget*)> act;
    int answer;
  } cases[] = {
      {"click 1", [](QWidget* b) { QTest::mouseClick(ButtonOf(b, 1), Qt::LeftButton); }, 1},
      {"click 2", [](QWidget* b) { QTest::mouseClick(ButtonOf(b, 2), Qt::LeftButton); }, 2},
      {"click 3", [](QWidget* b) { QTest::mouseClick(ButtonOf(b, 3), Qt::LeftButton); }, 3},
      {"Enter", [](QWidget* b) { QTest::keyClick(b, Qt::Key_Return); }, 1},
      {"Esc", [](QWidget* b) { QTest::keyClick(b, Qt::Key_Escape); }, 3},
      {"close box", [](QWidget* b) { b->close(); }, 3},
  };
  for (const auto& c : cases) {
    QStringList shown;
    QString title;
    WhenModalShows([&](QWidget* box) {
      title = box->windowTitle();
      for (QPushButton* b : static_cast<NorvMessageBox*>(box)->Buttons()) shown << b->text();
      c.act(box);
    });
    EXPECT_EQ(dialogs.Prompt("Closing Norv", "exitprog", "[s0;=*@6 Sure?]", buttons), c.answer)
        << c.how;
    EXPECT_EQ(shown, QStringList({"Save-Exit", "Exit", "Cancel"})) << c.how;
    EXPECT_EQ(title, "Closing Norv");
  }
}

TEST(MessageBoxTest, YesNoAndTheMessageRenderedFromItsMarkup) {
  QtDialogs dialogs;
  QString text;
  WhenModalShows([&](QWidget* box) {
    text = static_cast<NorvMessageBox*>(box)->Message()->text();
    QTest::mouseClick(ButtonOf(box, 1), Qt::LeftButton);
  });
  EXPECT_TRUE(dialogs.YesNo("[s0;=* Do you want to [@6 RESET] it?]"));
  EXPECT_TRUE(text.contains("RESET"));
  EXPECT_FALSE(text.contains("[@6")) << "the markup is rendered, not shown";
  WhenModalShows([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_FALSE(dialogs.YesNo("Sure?")) << "Esc is No";
  WhenModalShows([](QWidget* box) { box->close(); });
  EXPECT_FALSE(dialogs.YesNo("Sure?")) << "the close box is No";
  WhenModalShows([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
  dialogs.Exclamation("Option available after the closure&of the registration");
}

// "&" breaks a message's line; the blank that follows it in many messages does
// not indent the next line, in any language. The lines as the box's label reads
// its text (a line's own blanks stay).
TEST(MessageBoxTest, ABlankAfterALineBreakDoesNotIndentTheNextLine) {
  struct Case {
    Language language;
    QStringList lines;
  };
  const Case cases[] = {
      {Language::English,
       {"Because the registration are closed", "you cannot import players",
        "but only browse the DB"}},
      {Language::German,
       {"Da die Anmeldung geschlossen ist,",
        QString::fromUtf8("können Sie keine Spieler importieren,"),
        "sondern nur die DB durchsuchen"}},
      {Language::Italian,
       {QString::fromUtf8("Poiché le iscrizioni sono chiuse"), "non puoi importare giocatori",
        "ma solo consultare il DB"}},
      {Language::Russian,
       {QString::fromUtf8("Так как регистрация закрыта,"),
        QString::fromUtf8("импортировать игроков нельзя,"),
        QString::fromUtf8("можно только просматривать базу")}},
  };
  QtDialogs dialogs;
  for (const Case& c : cases) {
    const ChosenLanguage chosen(c.language);
    QString html;
    WhenModalShows([&](QWidget* box) {
      html = static_cast<NorvMessageBox*>(box)->Message()->text();
      box->close();
    });
    dialogs.Exclamation(
        Tr("Because the registration are closed & you cannot import players & but only browse "
           "the DB"));
    QTextDocument shown;
    shown.setHtml(html);
    QStringList lines;
    for (QTextBlock b = shown.begin(); b.isValid(); b = b.next()) {
      QString line = b.text();
      while (line.endsWith(QLatin1Char(' '))) line.chop(1);  // a blank before the break
      lines << line;
    }
    EXPECT_EQ(lines, c.lines) << static_cast<int>(c.language);
  }
}

// A message taller than the screen (the duplicate names of 999 players) scrolls in
// a box that stays on the screen with its button in sight; a short one shows whole.
TEST(MessageBoxTest, AMessageTallerThanTheScreenScrollsInABoxOnTheScreen) {
  std::string duplicates = "Found the following duplicates: &";
  for (int i = 1; i <= 500; ++i)
    duplicates += "[s0;*2 Hoffmann, Player " + std::to_string(i) + "] &";
  const struct Case {
    std::string text;
    bool scrolls;
  } cases[] = {{duplicates, true},
               {"Option available after the closure&of the registration", false}};
  QtDialogs dialogs;
  for (const Case& c : cases) {
    bool checked = false;
    WhenModalShows([&](QWidget* shown) {
      auto* box = static_cast<NorvMessageBox*>(shown);
      const QRect screen = box->screen()->availableGeometry();
      EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->frameGeometry().height();
      const QPushButton* ok = box->Buttons().front();
      EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
      const QScrollBar* bar = box->MessageArea()->verticalScrollBar();
      EXPECT_EQ(bar->maximum() > 0, c.scrolls) << bar->maximum();
      // The last line can be scrolled to: nothing of the message is lost.
      EXPECT_TRUE(box->Message()->text().contains("Player 500") || !c.scrolls);
      checked = true;
      QTest::keyClick(box, Qt::Key_Escape);
    });
    dialogs.Exclamation(c.text);
    EXPECT_TRUE(checked);
  }
}

namespace {
// The ink of the row's pixels in the view as it is painted.
double InkOfRow(QListView& view, int row) {
  const QImage painted = view.viewport()->grab().toImage();
  const QRect rect = view.visualRect(view.model()->index(row, 0)) & painted.rect();
  double ink = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) ink += 255 - qGray(painted.pixel(x, y));
  return ink;
}
}  // namespace

// A message of more lines than a label lays out in time (64 players of one name
// give 2,016 duplicates; 448 players more lines than any document view holds)
// shows the lines in sight, in a box on the screen: it scrolls to its last
// line, its lines keep their codes (bold more ink than plain) and drop the
// blank after a line break, and a click into the lines leaves Enter to the
// first button.
TEST(MessageBoxTest, AMessageOfThousandsOfLinesShowsTheLinesInSight) {
  for (int players : {64, 448}) {
    const int pairs = players * (players - 1) / 2;
    SCOPED_TRACE(pairs);
    std::string duplicates =
        "Found the following duplicates: & indented&[s0;2 Same] &[s0;*2 Same] &";
    for (int i = 1; i <= pairs; ++i)
      duplicates += "[s0;*2 Hoffmann, Player " + std::to_string(i) + "] &";
    const QString lastLine = QStringLiteral("Hoffmann, Player %1").arg(pairs);
    QtDialogs dialogs;
    bool checked = false;
    WhenModalShows([&](QWidget* shown) {
      auto* box = static_cast<NorvMessageBox*>(shown);
      EXPECT_EQ(box->Message(), nullptr);
      QListView* view = box->LongMessage();
      ASSERT_NE(view, nullptr);
      const QRect screen = box->screen()->availableGeometry();
      EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->frameGeometry().height();
      const QPushButton* yes = box->Buttons().front();
      EXPECT_TRUE(screen.contains(QRect(yes->mapToGlobal(QPoint(0, 0)), yes->size())));
      EXPECT_GT(box->MessageArea()->verticalScrollBar()->maximum(), 0);
      const QAbstractItemModel& lines = *view->model();
      EXPECT_EQ(lines.data(lines.index(1, 0)).toString(), "indented");
      EXPECT_GT(InkOfRow(*view, 3), InkOfRow(*view, 2) * 1.1) << "bold";
      view->scrollToBottom();
      const int last = lines.rowCount() - 2;  // the last "&" ends an empty line
      EXPECT_TRUE(lines.data(lines.index(last, 0)).toString().startsWith(lastLine));
      EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(lines.index(last, 0))));
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
      QTest::keyClick(view, Qt::Key_Return);
      checked = true;
    });
    EXPECT_TRUE(dialogs.YesNo(duplicates)) << "Enter takes Yes";
    EXPECT_TRUE(checked);
  }
}
