// Board cards and badges: the QTF documents laid out line by line, compared with
// text written by hand from their layouts.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "outputs/badges.h"
#include "outputs/countrynametable.h"
#include "outputs/lakeside.h"
#include "outputs/tournamentroundoutputs.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// The whole file expected when there is no board to print; the tests use it for zero boards and
// for round 0.
const std::string kBoardCardHeader =
    "[ $$0,0#00000000000000000000000000000000:Default]\n[{_}%EN-US [s0;+75 &]\n";
// Both badge texts start with this prefix in the expected strings. With no players, the small
// badge text is nothing but this prefix.
const std::string kBadgeHeader =
    "[ $$0,0#00000000000000000000000000000000:Default]\n[{_}%EN-US [s0; &]\n";

// Each test starts from the Lakeside tournament, built in the test's temporary folder, so the
// cards are written there and Cards() reads them back.
class BoardCardsTest : public NorvTest {
 protected:
  // The base setup runs first, then the Lakeside players and pairing are laid over it.
  void SetUp() override {
    NorvTest::SetUp();
    SetUpLakeside(TempFolder());
  }
  // A round of n boards, board b played by players 2b - 1 and 2b.
  void PairRound(int n) {
    // The 2n players are all alike. RegisterTestPlayers gives them ids 1..2n in order, replacing
    // whatever an earlier call registered under those ids.
    std::vector<TestPlayer> players;
    for (int i = 1; i <= 2 * n; ++i) players.push_back({"Player", 1500, "ITA", "--", "1", 0});
    RegisterTestPlayers(players);
    // Entry 0 of round 1 is given n, and the boards fill entries 1..n, the same shape as entry 0
    // of round 3 holding 2 in the Lakeside setup. The code packs the two ids: for b = 2 it is 3 *
    // 10000 + 4 * 10 + 9 = 30049, players 3 and 4.
    TestTournament().SetPairCode(0, 1, n);
    for (int b = 1; b <= n; ++b)
      TestTournament().SetPairCode(b, 1, (2 * b - 1) * 10000 + 2 * b * 10 + 9);
  }
  // The tournament folder is the temporary folder, so the cards file sits directly in it.
  std::string Cards() const { return ReadFileText(TempFolder() + "boardcrd.qtf"); }
};

// The board numbers of each page of the cards.
std::vector<std::vector<int>> Pages(const std::string& cards) {
  // Each page is the text up to the next break, and its boards are the numbers of the "Table [*5
  // N]" marks in it, in order. For 10 boards that gives {1,3,5,7,9} and {2,4,6,8,10}.
  std::vector<std::vector<int>> pages;
  const std::regex table(R"(Table \[\*5 (\d+)\])");
  size_t start = 0;
  // The break is 5 characters long, so the next page starts at end + 5. Text after the last break
  // belongs to no page and is never examined, which is why the test checks separately that the
  // file ends with a break.
  for (size_t end; (end = cards.find(" ^^ \n", start)) != std::string::npos; start = end + 5) {
    std::vector<int> boards;
    const std::string page = cards.substr(start, end - start);
    for (std::sregex_iterator it(page.begin(), page.end(), table), stop; it != stop; ++it)
      boards.push_back(std::stoi((*it)[1]));
    pages.push_back(boards);
  }
  return pages;
}

}  // namespace

// The last argument is the round. Round 3 is the round the Lakeside setup paired, and the whole
// file must match the fixture byte for byte.
TEST_F(BoardCardsTest, LakesideRoundAsLaidOut) {
  EXPECT_TRUE(WriteBoardCards(TestTournament(), TestPlayers(), 3).done);
  EXPECT_EQ(Cards(), ReadFileText(FixturePath("papers-swiss/boardcrd.qtf")));
}

// In the expected lists the number of pages is the number of boards divided by 5, rounded up, and
// board b goes to page (b - 1) mod pages. For example, 13 boards give 3 pages, and board 13 lands
// on the first one, which then holds 5 boards.
TEST_F(BoardCardsTest, BoardsSpreadOverPagesColumnByColumn) {
  const struct {
    int boards;
    std::vector<std::vector<int>> pages;
  } cases[] = {
      {0, {}},
      {1, {{1}}},
      {5, {{1, 2, 3, 4, 5}}},
      {10, {{1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}}},
      {12, {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}}},
      {13, {{1, 4, 7, 10, 13}, {2, 5, 8, 11}, {3, 6, 9, 12}}},
  };
  for (const auto& c : cases) {
    // Each case registers and pairs afresh, and then writes round 1, the round PairRound fills.
    PairRound(c.boards);
    EXPECT_TRUE(WriteBoardCards(TestTournament(), TestPlayers(), 1).done);
    EXPECT_EQ(Pages(Cards()), c.pages) << c.boards << " boards";
    // Nothing stands after the last page break.
    EXPECT_TRUE(c.boards == 0 ? Cards() == kBoardCardHeader : Cards().ends_with(" ^^ \n"));
  }
  // Round 0, before any pairing: only the first line.
  EXPECT_TRUE(WriteBoardCards(TestTournament(), TestPlayers(), 0).done);
  EXPECT_EQ(Cards(), kBoardCardHeader);
}

// Player 3 is Rossi (2050, ITA) and player 1 is Adams (GM, 2450). The expected fragments show that
// "[ ] & { } * -" each gain a backquote in front, and that a backquote itself is doubled.
TEST_F(BoardCardsTest, OutsideTextIsEscapedAndNothingIsWrittenWithoutAFolder) {
  TestPlayers()[3].name = "Rossi [Paolo] & Co";
  TestPlayers()[3].title = "W*M";
  TestPlayers()[1].country = "E`G";
  TestTournament().tournamentName = "Open {A}";
  EXPECT_TRUE(WriteBoardCards(TestTournament(), TestPlayers(), 3).done);
  const std::string cards = Cards();
  for (const char* escaped : {"Open `{A`} `- Table", "=*+117 Rossi `[Paolo`] `& Co&]",
                              "[s0;=+92 W`*M 2050 ITA]", "GM 2450 E``G]"})
    EXPECT_NE(cards.find(escaped), std::string::npos) << escaped;
  // The file is removed first so that the later check cannot see a leftover copy.
  fs::remove(TempFolder() + "boardcrd.qtf");
  TestTournament().tournamentFolder.clear();
  EXPECT_TRUE(WriteBoardCards(TestTournament(), TestPlayers(), 3).done);
  // With an empty folder the file name would stand alone and land in the working directory. The
  // call still reports done, but nothing must appear there.
  EXPECT_FALSE(fs::exists("boardcrd.qtf"));
}

namespace {

// The host federation and the flags under programFolder/flag supply the fallback flag and country
// name whenever a player's own cannot be used.
class BadgesTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    TestTournament().tournamentFolder = TempFolder();
    TestTournament().programFolder = TempFolder() + "program";
    TestTournament().hostfed = "ITA";
    // The flag folder must exist before Flag writes into it.
    fs::create_directories(TempFolder() + "program/flag");
    // The flags need not be pictures here: their bytes travel as they are.
    Flag("big_ita.png", "PNG");  // base64 "UE5H"
    Flag("big_eng.png", "ENG");  // base64 "RU5H"
  }
  void Flag(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed at the end of the statement.
    std::ofstream(TempFolder() + "program/flag/" + name) << bytes;
  }
  // RegisterTestPlayers does not set rtgfide, so it is filled in here for ids 1..n. With a pairing
  // rating also 2400, the large badge labels the rating FIDE.
  static void Players(int n) {
    std::vector<TestPlayer> players(n, {"Rossi Paolo", 2400, "ITA", "IM", "1", 0});
    RegisterTestPlayers(players);
    for (int id = 1; id <= n; ++id) TestPlayers()[id].rtgfide = 2400;
  }
};

// Searching again from at + 1 also counts overlapping matches, so "aaa" holds "aa" twice.
int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

// The title code is set only by the title string, so the test can check that writing the large
// badges derives it: GM becomes 20.
TEST_F(BadgesTest, OneSmallAndOneLargeBadgeAsLaidOut) {
  Players(1);
  TestPlayers()[1].title = "GM";
  EXPECT_EQ(SmallBadgesQtf(TestTournament(), TestPlayers()),
            kBadgeHeader +
                "[ {{7108:3100>1440;h1; [s0;=* &]\n[s0;=*+120 Rossi Paolo &]\n[s0;= GM 2400&]\n"
                "[s0;= ] :: [s0;= &] [s0;=@@PNG:400&300(UE5H) &][s0; ITA ][s0;= &]}}&][s0; &]\n");
  // The large badges go to largebadge.qtf in the tournament folder, and the call returns that
  // path.
  const std::string path = WriteLargeBadges(TestTournament(), TestPlayers()).path;
  EXPECT_EQ(path, TempFolder() + "largebadge.qtf");
  EXPECT_EQ(TestPlayers()[1].titleCode, 20) << "the title codes are worked out afresh";
  EXPECT_EQ(ReadFileText(path),
            kBadgeHeader +
                "[ {{10000>1120; [ {{10000f0;g0; [s0;=*/6 Rossi Paolo]}}&]\n"
                "[ {{5000:5000f0;g0; [s0;=2 @@PNG:964&652(UE5H) &][s0;0 ]:: [s0;/4 ITALY &]\n"
                "[s0;*@6;5 GM&]\n[s0;/+117 Rtg [*/6 2400] FIDE]}}]}}&]\n");
  // The small badges file holds exactly what SmallBadgesQtf returns.
  EXPECT_EQ(WriteSmallBadges(TestTournament(), TestPlayers()).path, TempFolder() + "badge.qtf");
  EXPECT_EQ(ReadFileText(TempFolder() + "badge.qtf"),
            SmallBadgesQtf(TestTournament(), TestPlayers()));
}

// A break follows the 6th and 12th small badge and the 5th and 10th large one, even when no badge
// comes after it. So 6 players already give one break on each sheet, and 12 give two.
TEST_F(BadgesTest, PageBreakAfterEverySixthSmallAndEveryFifthLargeBadge) {
  const struct {
    int players, smallBreaks, largeBreaks;
  } cases[] = {{0, 0, 0}, {6, 1, 1}, {7, 1, 1}, {12, 2, 2}};
  for (const auto& c : cases) {
    Players(c.players);
    const std::string small = SmallBadgesQtf(TestTournament(), TestPlayers());
    const std::string large = LargeBadgesQtf(TestTournament(), TestPlayers());
    EXPECT_EQ(CountOf(small, " ^^ \n"), c.smallBreaks) << c.players;
    EXPECT_EQ(CountOf(large, " ^^ \n"), c.largeBreaks) << c.players;
    // Each badge opens exactly one table with this prefix, so counting the prefix counts badges.
    EXPECT_EQ(CountOf(small, "[ {{7108:3100"), c.players);
    EXPECT_EQ(CountOf(large, "[ {{10000>1120;"), c.players);
    if (c.players == 0) {
      EXPECT_EQ(small, kBadgeHeader);
    }
  }
  // Seven: six badges, the break, the seventh; on the large sheet five, the break, two.
  Players(7);
  const std::string small = SmallBadgesQtf(TestTournament(), TestPlayers());
  const size_t smallBreak = small.find(" ^^ \n");
  // Only the text before the first break is counted, which must hold the first six badges.
  EXPECT_EQ(CountOf(small.substr(0, smallBreak), "[ {{7108"), 6);
  const std::string large = LargeBadgesQtf(TestTournament(), TestPlayers());
  // The count starts at the large sheet's only break, so it sees badges 6 and 7.
  EXPECT_EQ(CountOf(large.substr(large.find(" ^^ \n")), "[ {{10000>1120;"), 2);
}

TEST_F(BadgesTest, FlagsCountryNamesTitlesAndRatingKinds) {
  Players(6);
  // p points at index 0, so p[i] is the player with id i.
  PlayerRecord* p = &TestPlayers()[0];
  p[1].country = "ENG";  // own flag and country
  p[2].country = "ita";  // lower case: the flag is found, the name is not
  p[3].country = "XYZ";  // no flag: the tournament's
  p[4].country = "IT";   // not three letters: the tournament's flag on the large badge
  p[5].country = "../../program/flag/x";  // never part of a path
  p[6].title = "--";
  p[6].pairingRating = 2100;  // paired by a national rating
  const std::string small = SmallBadgesQtf(TestTournament(), TestPlayers());
  const std::string large = LargeBadgesQtf(TestTournament(), TestPlayers());
  // Only the ENG player gets the ENG flag. The other five get the ITA picture: the lowercase code
  // finds its own file, and the rest fall back to the host's flag.
  EXPECT_EQ(CountOf(small, "(RU5H)"), 1);
  EXPECT_EQ(CountOf(small, "(UE5H)"), 5);
  EXPECT_EQ(CountOf(large, "(RU5H)"), 1);
  EXPECT_EQ(CountOf(large, "(UE5H)"), 5);
  // The name lookup is exact, so "ita", "XYZ", "IT" and the path all fall back to the host's
  // country name.
  EXPECT_EQ(CountOf(large, "[s0;/4 ENGLAND &]"), 1);
  EXPECT_EQ(CountOf(large, "[s0;/4 ITALY &]"), 5) << "unknown codes get the host's country";
  // The code is still printed as given on the small badge, even though it names no flag file.
  EXPECT_NE(small.find("[s0; ../../program/flag/x ]"), std::string::npos);
  // Title "--" prints as empty, leaving two blanks before the rating. The rating shown is the
  // pairing rating 2100, not the rtgfide of 2400.
  EXPECT_NE(small.find("[s0;=  2100&]"), std::string::npos) << "no title";
  EXPECT_NE(large.find("[s0;*@5;5 &]\n[s0;/+117 Rtg [*/6 2100] Nat.]"), std::string::npos);
  // Without the tournament's flag a missing one is an empty picture.
  fs::remove(TempFolder() + "program/flag/big_ita.png");
  EXPECT_NE(SmallBadgesQtf(TestTournament(), TestPlayers()).find("[s0;= &][s0; XYZ ]"),
            std::string::npos);
}

// The small badge keeps 25 characters: "Abcdefghij Klmnopqr [Tuvw", with escaping applied after
// the cut. The large badge keeps 20 characters and drops the trailing blank, which leaves 19.
TEST_F(BadgesTest, NamesAreCutAndOutsideTextEscaped) {
  Players(1);
  TestPlayers()[1].name = "Abcdefghij Klmnopqr [Tuvwxyz]";  // the 20th character is a blank
  TestPlayers()[1].title = "F&M";
  const std::string small = SmallBadgesQtf(TestTournament(), TestPlayers());
  EXPECT_NE(small.find("[s0;=*+120 Abcdefghij Klmnopqr `[Tuvw &]"), std::string::npos);
  EXPECT_NE(small.find("[s0;= F`&M 2400&]"), std::string::npos);
  EXPECT_NE(LargeBadgesQtf(TestTournament(), TestPlayers()).find("[s0;=*/6 Abcdefghij Klmnopqr]"),
            std::string::npos)
      << "20 characters, the blank after them removed";
  // The 25 characters here run up to "Öztürko". The count is of characters, not bytes, so no
  // multi-byte letter is split.
  TestPlayers()[1].name = "Ünal Çağlar Şükrü Öztürkoğlu";  // cut by characters, never inside one
  EXPECT_NE(SmallBadgesQtf(TestTournament(), TestPlayers())
                .find("[s0;=*+120 Ünal Çağlar Şükrü Öztürko &]"),
            std::string::npos);
}

// With no tournament folder, the check fails with an exclamation box. The writers then return an
// empty path and no box of their own, so only one message would ever be shown, and here none is
// shown at all.
TEST_F(BadgesTest, NoTournamentOpenIsRefused) {
  Players(2);
  TestTournament().tournamentFolder.clear();
  const Outcome checked = CheckBadges(TestTournament());
  EXPECT_FALSE(checked.done);
  EXPECT_EQ(checked.box, OutcomeBox::Exclamation);
  EXPECT_EQ(checked.text, "Option available with a running tournament");
  for (const WrittenFile& badges : {WriteSmallBadges(TestTournament(), TestPlayers()),
                                    WriteLargeBadges(TestTournament(), TestPlayers())}) {
    EXPECT_EQ(badges.path, "");
    EXPECT_FALSE(badges.outcome.done);
    EXPECT_EQ(badges.outcome.box, OutcomeBox::None) << "the check told it";
  }
  EXPECT_TRUE(MessageTexts().empty());
  // Nothing lands in the working directory either.
  EXPECT_FALSE(fs::exists("badge.qtf"));
}

TEST(CountryNameTableTest, HundredAndFiftyCodesInCapitals) {
  const auto& table = CountryNameTable();
  // The first and last keys are AFG and ZIM, in sorted key order. Every code is three capitals,
  // and every name is capital words separated by single blanks.
  EXPECT_EQ(table.size(), 150u);
  EXPECT_EQ(table.begin()->first, "AFG");
  EXPECT_EQ(table.rbegin()->first, "ZIM");
  const std::regex code("[A-Z]{3}"), name("[A-Z]+( [A-Z]+)*");
  for (const auto& [c, n] : table) {
    EXPECT_TRUE(std::regex_match(c, code)) << c;
    EXPECT_TRUE(std::regex_match(n, name)) << c << " " << n;
  }
  const std::pair<const char*, const char*> named[] = {{"ITA", "ITALY"},
                                                       {"GER", "GERMANY"},
                                                       {"LBA", "LIBYA"},
                                                       {"LIB", "LEBANON"},
                                                       {"AHO", "NETHERLANDS ANTILLES"},
                                                       {"FRM", "MACEDONIA"},
                                                       {"IRI", "IRAN"},
                                                       {"USA", "UNITED STATES OF AMERICA"},
                                                       {"YUG", "SERBIA MONTENEGRO"},
                                                       {"WLS", "WALES"},
                                                       {"TRI", "TRINIDAD TOBAGO"},
                                                       {"ZIM", "ZIMBABWE"}};
  // at() throws on a missing code, which also fails the test.
  for (const auto& [c, n] : named) EXPECT_EQ(table.at(c), n);
  EXPECT_EQ(table.count("ita"), 0u) << "the lookup is exact";
}
