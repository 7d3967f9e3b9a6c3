// The USCF section file: "uscfsctn.txt" of a played tournament compared with a
// file written by hand, the record sequence and the refusals; and its reading
// by the event's report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/constants.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "federations/uscf/uscfsectionfields.h"
#include "federations/uscf/uscfsectionfile.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// One player's round: the opponent's number, 0 when there is none, and the result recorded for
// that player.
struct Round {
  int opponent;
  PlayerResult result;
};

// Five players over three applied rounds, the fourth paired and waiting for its
// results. Round 1: 1-2 1-0, 3-4 drawn, 5 the BYE. Round 2: 1-3 won by forfeit,
// 2 a half-point bye, 4 absent, 5 a forfeit loss whose opponent was cleared.
// Round 3: 1-5 adjourned (a half point each), 4 beat 2, 3 sits out.
class UscfSectionTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    Tournament& t = TestTournament();
    t.numplayers = 5;
    // A defined and closed tournament is the state in which a section report is allowed.
    t.isDefined = t.isClosed = 1;
    t.tournamentName = "Lakeside Open";
    // The section file is written into the tournament folder, here the temporary one.
    t.tournamentFolder = TempFolder();
    const char* ids[] = {"12345678", "20000001", "", "30000002", "40000003"};
    // Rows are players 1 to 5 and columns rounds 1 to 3; every game is entered from both sides,
    // such as 1 beating 2 and 2 losing to 1 in round 1.
    const Round rounds[5][3] = {
        {{2, PlayerResult::Win}, {3, PlayerResult::WinForfeit}, {5, PlayerResult::HalfNoGame}},
        {{1, PlayerResult::Loss}, {0, PlayerResult::HalfNoGame}, {4, PlayerResult::Loss}},
        {{4, PlayerResult::Draw}, {1, PlayerResult::LossForfeit}, {0, PlayerResult::Rests}},
        {{3, PlayerResult::Draw}, {0, PlayerResult::Loss}, {2, PlayerResult::Win}},
        {{0, PlayerResult::WinForfeit},
         {0, PlayerResult::LossForfeit},
         {1, PlayerResult::HalfNoTieBreak}},
    };
    for (int id = 1; id <= 5; ++id) {
      TestPlayers()[id].idnat = ids[id - 1];
      for (int r = 1; r <= 3; ++r) {
        t.SetOpponent(id, r, rounds[id - 1][r - 1].opponent);
        t.SetResult(id, r, static_cast<int>(rounds[id - 1][r - 1].result));
      }
    }
    // Round 4 as the pairing leaves it: opponents given, no results.
    for (auto [a, b] : {std::pair{1, 4}, std::pair{2, 3}}) {
      t.SetOpponent(a, 4, b);
      t.SetOpponent(b, 4, a);
    }
    t.currentRound = 4;
    // With the round status at 1, round 4 is not counted: the dialog test expects 3 rounds, while
    // the round-count test with status 0 counts the full current round.
    t.STATUS_ROUND = 1;
  }

  std::string SectionFile() const { return ReadFileText(TempFolder() + "uscfsctn.txt"); }
};

}  // namespace

TEST_F(UscfSectionTest, FileOfTheAppliedRoundsAsWrittenByHand) {
  UscfSectionFields fields = UscfSectionFields::FromTournament(TestTournament());
  // A seven-digit chief TD ID matches the hand-made fixture; FromTournament leaves it empty.
  fields.chiefTd = "1234567";
  ASSERT_TRUE(UscfSectionFile::Write(fields, TestTournament(), TestPlayers()).done);
  EXPECT_EQ(SectionFile(), ReadFileText(FixturePath("uscfreport/uscfsctn-lakeside.txt")));
  EXPECT_TRUE(MessageTexts().empty()) << "no message confirms the file";
}

TEST_F(UscfSectionTest, TheDialogOpensWithTheTournamentsValues) {
  Tournament& t = TestTournament();
  const UscfSectionFields f = UscfSectionFields::FromTournament(t);
  EXPECT_EQ(f.sectionName, "Lakeside Open");
  EXPECT_EQ(f.kFactor, "F");
  EXPECT_EQ(f.ratingSystem, "R");
  EXPECT_EQ(f.chiefTd, "");
  EXPECT_EQ(f.assistantTd, "");
  EXPECT_EQ(f.rounds, 3) << "the round waiting for results is not counted";
  EXPECT_EQ(f.players, 5);
  EXPECT_EQ(f.operatorCode.size(), 2u);
  EXPECT_EQ(f.status, "#");
  // Only the single round robin gives R; the double round robin and the other systems give S.
  const std::pair<PairingSystem, const char*> types[] = {
      {PairingSystem::SwissLim, "S"},
      {PairingSystem::SingleRoundRobin, "R"},
      {PairingSystem::DoubleRoundRobin, "S"},
      {PairingSystem::ExternalEngine, "S"},
  };
  for (const auto& [system, type] : types) {
    t.system = system;
    EXPECT_EQ(UscfSectionFields::FromTournament(t).tournamentType, type) << CodeOf(system);
  }
}

TEST_F(UscfSectionTest, RoundCountsShapeTheCountsAndThePlayerLines) {
  Tournament& t = TestTournament();
  t.numplayers = 1;
  // Status 0 counts the current round itself, so each case's rounds are all written.
  t.STATUS_ROUND = 0;
  TestPlayers()[1].idnat = "";
  struct Case {
    int rounds;
    const char* counts;
    const char* player;
  };
  // Rounds 5 and later: player 1 had no opponent and no result, so "U   0".
  const Case cases[] = {
      {0, "1  0", "\t1\t1\t"},
      {10, "1  10",
       "\t1\t1\t\tW   2\tX   0\tZ   0\tL   4\tU   0\tU   0\tU   0\tU   0\tU   0\tU   0"},
      {11, "1  11",
       "\t1\t2\t\tW   2\tX   0\tZ   0\tL   4\tU   0\tU   0\tU   0\tU   0\tU   0\tU   0\tU   0"},
  };
  // Rounds 1 to 4 of player 1 come from SetUp: the win over 2, WinForfeit as X, HalfNoGame as Z,
  // and round 4, paired with 4 but without a result, as L; the third field is 1 at 0 and 10 rounds
  // and 2 at 11.
  for (const Case& c : cases) {
    t.currentRound = c.rounds;
    const std::string text =
        UscfSectionFile::Text(UscfSectionFields::FromTournament(t), t, TestPlayers());
    const std::string values = "Lakeside Open\tF\tR\t\t\tS\t" + std::to_string(c.rounds) +
                               "\t1\t???????\t" + kUscfOperatorCode + "\t#\t";
    // Splitting on line ends leaves a final empty piece, so the text must end with a line break.
    EXPECT_EQ(SplitKeepEmpty(text, '\n'),
              (std::vector<std::string>{c.counts, values, c.player, ""}))
        << c.rounds << " rounds";
  }
}

TEST_F(UscfSectionTest, TabsAndLineEndsNeverShiftTheValues) {
  UscfSectionFields f = UscfSectionFields::FromTournament(TestTournament());
  // Tabs and line breaks inside values become blanks, so a name or ID can't add fields or lines.
  f.sectionName = "Open\tA\nB";
  TestPlayers()[3].idnat = "1\t2";
  const std::string text = UscfSectionFile::Text(f, TestTournament(), TestPlayers());
  EXPECT_NE(text.find("\nOpen A B\tF\t"), std::string::npos) << text;
  // Player 3's ID stands in the fourth field, before the round fields.
  EXPECT_NE(text.find("\t3\t1\t1 2\tD   4"), std::string::npos) << text;
}

TEST_F(UscfSectionTest, RefusedWhileTheRegistrationIsOpen) {
  TestTournament().isClosed = 0;
  const Outcome open = UscfSectionFile::CanReport(TestTournament());
  EXPECT_FALSE(open.done);
  EXPECT_EQ(open.box, OutcomeBox::Exclamation);
  EXPECT_EQ(open.text, "Option available with a running tournament");
}

TEST_F(UscfSectionTest, AFailedWriteIsRefusedAndKeepsNothingHalfWritten) {
  // A directory at the file's path makes the write fail, and the message names the file.
  fs::create_directory(TempFolder() + "uscfsctn.txt");
  const Outcome failed = UscfSectionFile::Write(UscfSectionFields::FromTournament(TestTournament()),
                                                TestTournament(), TestPlayers());
  EXPECT_FALSE(failed.done);
  EXPECT_EQ(failed.box, OutcomeBox::Exclamation);
  EXPECT_NE(failed.text.find("uscfsctn.txt"), std::string::npos) << failed.text;
}

TEST_F(UscfSectionTest, ReadingTakesTheCountsAndRefusesADamagedFile) {
  const std::string lakeside = ReadFileText(FixturePath("uscfreport/uscfsctn-lakeside.txt"));
  // Parse splits the file into counts, the values line and the player lines.
  const auto full = UscfSectionFile::Parse(lakeside);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->players, 5);
  EXPECT_EQ(full->rounds, 3);
  EXPECT_EQ(full->values, "Lakeside Open\tF\tR\t1234567\t\tS\t3\t5\t???????\tNV\t#\t");
  ASSERT_EQ(full->playerLines.size(), 5u);
  EXPECT_EQ(full->playerLines[2], "\t3\t1\t\tD   4\tF   0\tU   0");
  const std::string values = "S\tF\tR\t\t\tS\t0\t1\t???????\tNV\t#\t\n";
  // CR LF line ends are accepted, and 0 rounds leave a player line of four fields, the last being
  // the ID 7.
  ASSERT_TRUE(UscfSectionFile::Parse("1  0\r\n" + values + "\t1\t1\t7\r\n"))
      << "CR LF, no round played";

  // Each damage that would reach the export as empty, shifted or junk rows.
  const std::vector<std::string> lines = SplitLines(lakeside);
  // Rebuilds the fixture with one line replaced, each line ended by a line feed.
  auto with = [&lines](size_t index, const std::string& line) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i == index ? line : lines[i]) + "\n";
    return text;
  };
  // Counts lines are refused alike whether the text is empty or holds a lone number, zero players,
  // negative or third values, 1000 players or 47 rounds.
  const std::string countsMissing = "line 1: no count of players and rounds";
  const struct {
    std::string text;
    std::string damage;
  } damaged[] = {
      {"", countsMissing},
      {"3\r\nvalues\r\n\t1\t1\t7\r\n", countsMissing},
      {"0  0\n" + values, countsMissing},
      {"1000  1\n", countsMissing},
      {"5  47\n", countsMissing},
      {"-1  2\n", countsMissing},
      {"2  -3\n", countsMissing},
      {"5  3  1\n", countsMissing},
      {std::string("5  3\n\0\x01\xff", 8), "it holds control bytes"},
      {with(0, "999  3"), "line 2: its rounds and players differ from line 1"},
      {with(1, "Lakeside Open\tF\tR\t1234567\t\tS\t3\t5\t???????\tNV\t#"),
       "line 2: not the eleven values of the section"},
      {with(1, "Lakeside Open\tF\tR\t1234567\t\tS\t3\t5\t1\tNV\t#\t"),
       "line 2: no place for the number of the first detail record"},
      {lakeside + "\t6\t1\t\tU   0\tU   0\tU   0\n", "6 player lines where line 1 announces 5"},
      {lakeside.substr(0, lakeside.rfind("\t5\t")), "4 player lines where line 1 announces 5"},
      {with(4, "\t4\t1\t\tD   4\tF   0\tU   0"), "line 5: not the line of player 3"},
      {with(4, "\t3\t1\t\tD   4\tF   0"), "line 5: not the line of player 3"},
      {with(4, "\t3\t1\t\tD   4\tF   0\tQ   0"), "line 5: not the line of player 3"},
      {with(4, "\t3\t3\t\tD   4\tF   0\tU   0"), "line 5: not the line of player 3"},
      {with(4, "\t3\t1\t\tD  4\tF   0\tU   0"), "line 5: not the line of player 3"},
  };
  // Parse fails on each case and gives its damage through the pointer.
  for (const auto& d : damaged) {
    std::string damage;
    EXPECT_FALSE(UscfSectionFile::Parse(d.text, &damage)) << d.text;
    EXPECT_EQ(damage, d.damage) << d.text;
  }

  // The stale text shows Read clears the damage when the file itself cannot be read.
  std::string damage = "stale";
  EXPECT_FALSE(UscfSectionFile::Read(TempFolder() + "missing/uscfsctn.txt", &damage));
  EXPECT_EQ(damage, "") << "a file that cannot be read has no more to tell";
  // A row of only a blank gives no path, and reading with no path tells why.
  EXPECT_EQ(UscfSectionFile::PathIn(" "), "") << "an empty row is no folder";
  EXPECT_FALSE(UscfSectionFile::Read("", &damage));
  EXPECT_EQ(damage, "no folder is given");
}
