// The image list and the small shared widgets, used as a person uses them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMargins>
#include <QPainter>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <functional>

#include "core/charfilter.h"
#include "gui/toolkit/busycursor.h"
#include "gui/toolkit/columneditors.h"
#include "gui/toolkit/norv5img.h"
#include "gui/toolkit/optionimage.h"
#include "gui/toolkit/screenfit.h"
#include "support/gui/modal.h"

using namespace norv;

namespace {
QImage At16(const QIcon& icon, const QColor& paper = Qt::white) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(paper);
  QPainter p(&image);
  icon.paint(&p, QRect(0, 0, 16, 16));
  return image;
}

// Share of pixels that differ clearly between two pictures.
double Difference(const QImage& a, const QImage& b) {
  int differ = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const QColor ca = a.pixelColor(x, y), cb = b.pixelColor(x, y);
      if (std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) +
              std::abs(ca.blue() - cb.blue()) >
          120)
        ++differ;
    }
  return differ / 256.0;
}
}  // namespace

TEST(Norv5ImgTest, SixtyNamedPicturesInIndexOrder) {
  const std::pair<int, const char*> probes[] = {
      {0, "imgMaybe"},    {1, "imgNo"},     {2, "imgYes"}, {3, "newTourn"}, {13, "danger"},
      {29, "opendoor"},   {30, "exitprog"}, {33, "ita"},   {35, "note"},    {36, "noteblank"},
      {44, "updaterBIS"}, {45, "updater"},  {57, "open"},  {59, "pdf"}};
  for (const auto& [index, name] : probes) {
    EXPECT_EQ(Norv5Img::Find(name), index) << name;
    EXPECT_EQ(Norv5Img::Name(index), name);
  }
  EXPECT_EQ(Norv5Img::Find("nothing"), -1);
  EXPECT_EQ(Norv5Img::Find("ImgYes"), -1) << "names are case-sensitive";
  EXPECT_TRUE(Norv5Img::Get(60).isNull());
  EXPECT_TRUE(Norv5Img::Get("nothing").isNull());
  for (int i = 0; i < Norv5Img::kCount; ++i) {
    const QImage drawn = At16(Norv5Img::Get(i));
    EXPECT_GT(Difference(drawn, At16(QIcon())), 0.1)
        << Norv5Img::Name(i).toStdString() << " draws something at 16 px";
  }
  for (const QIcon& common : {Norv5Img::CtrlOpen(), Norv5Img::CtrlSave(), Norv5Img::CtrlPrint()})
    EXPECT_GT(Difference(At16(common), At16(QIcon())), 0.1);
}

TEST(Norv5ImgTest, PicturesThatMustBeToldApartAt16Pixels) {
  const std::pair<const char*, const char*> pairs[] = {
      {"imgYes", "imgNo"}, {"imgYes", "imgMaybe"}, {"imgNo", "imgMaybe"}, {"note", "noteblank"}};
  for (const auto& [a, b] : pairs)
    EXPECT_GT(Difference(At16(Norv5Img::Get(a)), At16(Norv5Img::Get(b))), 0.25) << a << " " << b;
  // Set replaces a picture; an unknown name changes nothing.
  const QIcon saved = Norv5Img::Get("bu");
  Norv5Img::Set("bu", Norv5Img::imgYes());
  EXPECT_EQ(Difference(At16(Norv5Img::Get(6)), At16(Norv5Img::imgYes())), 0.0);
  Norv5Img::Set("bu", saved);
  Norv5Img::Set("nothing", Norv5Img::imgYes());
}

TEST(OptionImageTest, ShowsThreeStatesAndAClickCyclesThem) {
  OptionImage option(nullptr, "Status");
  option.resize(option.sizeHint());
  option.show();
  const QColor paper = option.palette().window().color();
  auto picture = [&] {
    const QImage shot = option.grab().toImage();
    const int top = (option.height() - 16) / 2;
    return shot.copy(0, top, 16, 16).convertToFormat(QImage::Format_ARGB32);
  };
  struct Case {
    const char* value;
    QIcon shown;
  } cases[] = {{"1", Norv5Img::imgYes()}, {"0", Norv5Img::imgNo()}, {"", Norv5Img::imgMaybe()}};
  for (const auto& c : cases) {
    option.SetValue(c.value);
    EXPECT_EQ(option.Value(), c.value);
    EXPECT_LT(Difference(picture(), At16(c.shown, paper)), 0.05) << "value '" << c.value << "'";
  }
  option.SetValue("1");
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(8, option.height() / 2));
    seen.push_back(option.Value());
  }
  EXPECT_EQ(seen, std::vector<std::string>({"0", "", "1"}));
}

TEST(ColumnEditorsTest, FiltersAndLimitsApplyToTyping) {
  struct Case {
    int (*filter)(int);
    const char* typed;
    const char* kept;
  } cases[] = {{CharFilterNoSemicolon, "Rossi;Mario\\x", "RossiMario\\x"},
               {CharFilterNoSemicolonBackslash, "Rossi;Mario\\x", "RossiMariox"},
               {CharFilterNoSeparator, "a b,c.d;e-f", "abcde-f"}};
  for (const auto& c : cases) {
    QLineEdit edit;
    SetCharFilter(&edit, c.filter);
    QTest::keyClicks(&edit, c.typed);
    EXPECT_EQ(edit.text().toStdString(), c.kept);
  }
  std::unique_ptr<QLineEdit> partial(CreateEditString9Ctrl(nullptr));
  QTest::keyClicks(partial.get(), "1 0 extra text");
  EXPECT_EQ(partial->text(), "1 0 extra");
  std::unique_ptr<QSpinBox> prize(CreateEditIntCtrl(nullptr));
  prize->setValue(-5);
  EXPECT_EQ(prize->value(), 0);
}

// A window larger than the screen's free area, or standing out of it, is made
// to fit and moved in; one that fits stays where it is. The frame counts.
TEST(ScreenFitTest, AWindowIsKeptWithinTheArea) {
  struct Case {
    const char* name;
    QRect before;  // the window without its frame
    QRect area;
    std::function<QRect(const QMargins& frame)> after;  // the window with its frame
  };
  const auto wide = [](const QMargins& m) { return m.left() + m.right(); };
  const auto high = [](const QMargins& m) { return m.top() + m.bottom(); };
  const Case cases[] = {
      {"taller than the free area, low on it",
       {0, 215, 800, 700},
       {0, 0, 1280, 870},
       [&](const QMargins& m) {
         return QRect(0, 870 - 700 - high(m), 800 + wide(m), 700 + high(m));
       }},
      {"larger than the area",
       {100, 100, 800, 700},
       {0, 30, 640, 450},
       [](const QMargins&) { return QRect(0, 30, 640, 450); }},
      {"out on the left and above",
       {-50, -20, 300, 200},
       {0, 0, 1280, 900},
       [&](const QMargins& m) { return QRect(0, 0, 300 + wide(m), 200 + high(m)); }},
      {"fits where it stands", {300, 200, 400, 300}, {0, 0, 1280, 900}, [](const QMargins& m) {
         return QRect(300, 200, 400, 300).marginsAdded(m);
       }}};
  for (const Case& c : cases) {
    QWidget window;
    window.setGeometry(c.before);
    window.show();
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    FitWithin(window, c.area);
    EXPECT_EQ(window.frameGeometry(), c.after(frame)) << c.name;
  }
}

// A window of its own opens centred over the window it belongs to, kept within
// the free area: not at the screen's edge, and not beyond it.
TEST(ScreenFitTest, AWindowOpensOverItsOwner) {
  struct Case {
    const char* name;
    QSize size;  // the window without its frame
    QRect owner;
    QRect expected;  // the window's frame, with no frame
  };
  const QRect area(0, 30, 1600, 970);
  const Case cases[] = {
      {"centred over the owner", {800, 600}, {100, 130, 1000, 700}, {200, 180, 800, 600}},
      {"an owner at the right edge", {800, 600}, {1000, 300, 600, 500}, {800, 250, 800, 600}},
      {"an owner high on the screen", {800, 700}, {300, 30, 1000, 300}, {400, 30, 800, 700}},
      {"taller than the area", {800, 1200}, {100, 130, 1000, 700}, {200, 30, 800, 970}},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.resize(c.size);
    PlaceOver(window, c.owner, area);
    EXPECT_EQ(window.frameGeometry(), c.expected) << c.name;
  }
}

// A document window opens a title bar's height down and right of the one
// opened before it; at the area's edge it is cut off, and where too little
// would be left the cascade starts again at the area's corner. Its frame, to
// come, is taken as the previous one's.
TEST(ScreenFitTest, AWindowOpensCascadedFromThePreviousOne) {
  const QRect area(0, 30, 1600, 970);
  struct Case {
    const char* name;
    QPoint previous;  // where the previous window stands, 800 x 700
    // The new window, 800 x 700, from the previous one's place, its frame's
    // margins and the step.
    std::function<QRect(QRect client, QMargins frame, int step)> expected;
  };
  const Case cases[] = {
      {"room below and right",
       {400, 150},
       [](QRect c, QMargins, int step) { return c.translated(step, step); }},
      {"at the bottom right: cut off",
       {850, 330},
       [area](QRect c, QMargins m, int step) {
         return QRect(c.topLeft() + QPoint(step, step), area.marginsRemoved(m).bottomRight());
       }},
      {"too little left: again from the corner",
       {1300, 700},
       [area](QRect c, QMargins m, int) {
         return QRect(area.marginsRemoved(m).topLeft(), c.size());
       }},
  };
  for (const Case& c : cases) {
    QWidget previous;
    previous.resize(800, 700);
    previous.show();
    previous.move(c.previous);  // a window's position is its frame's
    const QRect client = previous.geometry(), framed = previous.frameGeometry();
    const QMargins frame(client.left() - framed.left(), client.top() - framed.top(),
                         framed.right() - client.right(), framed.bottom() - client.bottom());
    const int step =
        frame.top() > 0 ? frame.top() : previous.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QWidget window;
    window.resize(800, 700);
    CascadeFrom(window, previous, area);
    EXPECT_EQ(window.geometry(), c.expected(client, frame, step)) << c.name;
  }
}

// The wait cursor while a command works, the usual one in a box or dialog that
// opens meanwhile, and nothing of it left when the command ends.
TEST(BusyCursorTest, WaitCursorWhileItLivesTheUsualOneInADialogMeanwhile) {
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  const auto shape = [] {
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                          : Qt::ArrowCursor;
  };
  Qt::CursorShape inDialog = Qt::BlankCursor, afterDialog = Qt::BlankCursor;
  {
    const BusyCursor busy;
    EXPECT_EQ(shape(), Qt::WaitCursor);
    QDialog question;
    WhenModalShows([&](QWidget* dialog) {
      inDialog = shape();
      static_cast<QDialog*>(dialog)->reject();
    });
    question.exec();
    afterDialog = shape();
  }
  EXPECT_EQ(inDialog, Qt::ArrowCursor);
  EXPECT_EQ(afterDialog, Qt::WaitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
