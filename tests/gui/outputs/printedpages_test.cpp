// The long lists of a large tournament as the output tab prints them (the
// pairing list is what the round manager's "Print Pairing" prints): painted
// page by page, each page ends below a whole row with its rule, and each page
// after the first starts with the header row and then a whole row.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextTable>
#include <algorithm>
#include <filesystem>

#include "core/tournament.h"
#include "gui/outputs/documentprint.h"
#include "gui/outputs/norvtab4.h"
#include "gui/toolkit/qtfdocument.h"
#include "outputs/lakeside.h"
#include "results/tournamentstandingsreport.h"
#include "support/gui/documentdescription.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

constexpr int kPlayers = 240;  // ids of three digits on the last boards

// The text of each row of the table, from its highest top to its lowest bottom.
struct RowText {
  double top, bottom;
};

std::vector<RowText> RowTexts(const QTextDocument& doc, const QTextTable& table) {
  const QAbstractTextDocumentLayout& layout = *doc.documentLayout();
  std::vector<RowText> rows;
  for (int r = 0; r < table.rows(); ++r) {
    RowText row{1e9, -1e9};
    for (int c = 0; c < table.columns(); ++c) {
      const QTextTableCell cell = table.cellAt(r, c);
      row.top =
          std::min(row.top, layout.blockBoundingRect(cell.firstCursorPosition().block()).top());
      row.bottom = std::max(row.bottom,
                            layout.blockBoundingRect(cell.lastCursorPosition().block()).bottom());
    }
    rows.push_back(row);
  }
  return rows;
}

QImage Painted(const QtfPages& pages, int index) {
  QImage image(pages.PageSize().toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  pages.Paint(painter, index);
  return image;
}

// The lines of pixels that are dark across most of the page: the table's
// horizontal rules, each once however many pixels thick.
std::vector<int> Rules(const QImage& page) {
  std::vector<int> rules;
  for (int y = 0; y < page.height(); ++y) {
    int dark = 0;
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
    if (dark * 10 >= page.width() * 9 && (rules.empty() || rules.back() < y - 1))
      rules.push_back(y);
  }
  return rules;
}

class PrintedPagesTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    std::vector<std::string> names;
    for (int id = 1; id <= kPlayers; ++id)
      names.push_back("Player Name Number " + std::to_string(id));
    std::vector<TestPlayer> field;
    for (int id = 1; id <= kPlayers; ++id)
      field.push_back({names[static_cast<size_t>(id - 1)].c_str(), 2600 - id, "ITA", "--", "1",
                       static_cast<float>(id % 5) / 2});
    RegisterTestPlayers(field);
    SetLakesideHeader(TempFolder());
    Tournament& t = TestTournament();
    t.webFolder = TempFolder() + "www/";
    std::filesystem::create_directories(t.webFolder);
    t.currentRound = 1;
    t.SetPairCode(0, 1, kPlayers / 2);
    for (int b = 1; b <= kPlayers / 2; ++b) t.SetPairCode(b, 1, t.EncodePair(2 * b - 1, 2 * b, 9));
    ASSERT_TRUE(WriteStandings(t, TestPlayers(), kPlayers).done);
    DocumentPrint::PreviewHook() = [this](const QtfPages& pages, const QString&) {
      ExpectWholeRows(pages);
    };
  }
  void TearDown() override {
    DocumentPrint::PreviewHook() = nullptr;
    NorvTest::TearDown();
  }

  void ExpectWholeRows(const QtfPages& pages) {
    ++printed;
    ASSERT_GE(pages.Count(), 3);
    // One table, read in pieces that each continue the one before.
    const QList<QTextTable*> tables = ChildTables(pages.Document().rootFrame());
    ASSERT_GE(tables.size(), 1);
    EXPECT_EQ(QtfTableContinued(*tables.front()), nullptr);
    std::vector<RowText> rows;
    for (qsizetype i = 0; i < tables.size(); ++i) {
      if (i > 0) {
        EXPECT_EQ(QtfTableContinued(*tables[i]), tables[i - 1]);
      }
      const std::vector<RowText> piece = RowTexts(pages.Document(), *tables[i]);
      rows.insert(rows.end(), piece.begin(), piece.end());
    }
    for (int p = 0; p < pages.Count(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const QtfPages::Page& page = pages.Pages()[static_cast<size_t>(p)];
      for (const RowText& row : rows)
        EXPECT_FALSE(row.top < page.body.bottom - 1 && row.bottom > page.body.bottom + 1)
            << "a row cut at " << page.body.bottom << ": " << row.top << " to " << row.bottom;
      const std::vector<int> rules = Rules(Painted(pages, p));
      ASSERT_GE(rules.size(), 4u);
      // The last row keeps its height and its rule closes the page.
      const double painted = page.header.Height() + page.body.Height();
      if (p + 1 < pages.Count()) {
        EXPECT_NEAR(rules.back(), painted, 3);
      }
      // Rows follow at one pitch from the top: no row stretched, none halved
      // below the header.
      const int pitch = rules[3] - rules[2];
      for (size_t i = 1; i + 1 < rules.size(); ++i)
        EXPECT_NEAR(rules[i + 1] - rules[i], pitch, 2) << "rule " << i;
      if (p > 0) {
        EXPECT_NEAR(rules[0], 0, 2) << "the header row tops the page";
      }
    }
  }

  int printed = 0;
};

TEST_F(PrintedPagesTest, PairingAndRankingListsPrintWholeRowsUnderTheirHeaderRow) {
  NorvTab4 tab(TestTournament(), TestPlayers());
  for (int kind : {kOutputPairing, kOutputRankingList}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(tab.ShowOutput(kind));
    tab.Print();
  }
  EXPECT_EQ(printed, 2);
}

}  // namespace
