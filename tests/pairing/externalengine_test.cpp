// The external engine: the exchange file it reads, its run as a child process
// and the check of its answer before anything is stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/pairingcommands.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/qtfplain.h"
#include "core/translation.h"
#include "pairing/files/tournamentexternal.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

class ExternalEngineTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    // A folder whose name a shell would split or unquote.
    folder_ = TempFolder() + "my \"club\" 's folder/";
    fs::create_directories(folder_);
  }
  // "Automatic" with the registration list as the program holds it; the window
  // shows nothing.
  static bool Pair() {
    TestRegistration().FillPlayerList();
    PairingWindow window;
    window.runMemoDialog = [] {};
    window.showRound = [](int) {};
    window.showPlayerList = [] {};
    window.clearOutput = [] {};
    return RunAutomaticPairing(TestSession(), window);
  }

  // A script engine that records its arguments and answers with `answer`
  // (nothing when empty) as the answer file of round `round`, then runs `last`.
  void WriteEngine(const std::string& answer, int round, const std::string& last = "") {
    {
      std::ofstream a(folder_ + "answer.txt", std::ios::binary);
      a << answer;
    }
    const std::string script = folder_ + "engine.sh";
    std::ofstream s(script, std::ios::binary);
    s << "#!/bin/sh\n"
         "here=$(dirname \"$0\")\n"
         "printf '%s\\n' \"$@\" > \"$here/args.txt\"\n";
    if (!answer.empty()) s << "cp \"$here/answer.txt\" \"$1engine" << round << ".man\"\n";
    s << last << "\n";
    s.close();
    fs::permissions(script, fs::perms::owner_all);
    TestTournament().pluginPath = script;
    TestTournament().pluginName = "script";
  }

  // Six players, system 9 unless told, four rounds paired and played.
  void FourRoundsPlayed(PairingSystem system = PairingSystem::ExternalEngine) {
    MakeSwiss(system, 7, {2400, 2300, 2200, 2100, 2000, 1900});
    Tournament& t = TestTournament();
    t.tournamentFolder = folder_;
    t.fileName = "t";
    for (int r = 1; r <= 4; ++r) {
      t.SetPairCode(0, r, 3);
      t.SetPairCode(1, r, 10021);  // 1-2, white won
      t.SetPairCode(2, r, 30041);
      t.SetPairCode(3, r, 50061);
      for (int w : {1, 3, 5}) {
        t.SetResult(w, r, 1);
        t.SetColor(w, r, 1);
        t.SetOpponent(w, r, w + 1);
        t.SetColor(w + 1, r, -1);
        t.SetOpponent(w + 1, r, w);
      }
    }
    t.currentRound = 4;
  }

  std::string folder_;
};

TEST_F(ExternalEngineTest, ExchangeFileOfThreeRounds) {
  Tournament& t = TestTournament();
  MakeSwiss(PairingSystem::ExternalEngine, 3, {2400, 2300, 0, 2100, 1500});
  t.tournamentName = "Kxf Open";
  t.city = "Pisa";
  t.hostfed = "ITA";
  t.begin = "01/03/2026";
  t.end = "03/03/2026";
  t.arbiter = "Arb";
  t.tournamentFolder = folder_;
  t.fileName = "kxf";
  struct P {
    const char *name, *gender;
    int titleCode;
    const char* country;
    int idfide;
    const char* birthday;
    float score;
    const char* status;
  };
  const P players[] = {{"Alpha, Ann", "f", 18, "ITA", 12345, "01.02.90", 1.0f, "1"},
                       {"Bravo, Bob", "m", 16, "GER", 2222, "03.04.85", 1.5f, "1"},
                       {"Charlie", "m", 12, "ITA", 0, "00.00.00", 0.5f, ""},
                       {"Delta", "M", 0, "FRA", 444, "05.06.01", 2.0f, "1"},
                       {"Echo", "f", 0, "ITA", 5, "07.08.99", 0.0f, "0"}};
  for (int i = 1; i <= 5; ++i) {
    const P& p = players[i - 1];
    PlayerRecord& r = TestPlayers()[i];
    r.name = p.name;
    r.gender = p.gender;
    r.titleCode = p.titleCode;
    r.country = p.country;
    r.idfide = p.idfide;
    r.birthday = p.birthday;
    r.score = p.score;
    r.status = AvailabilityFromCode(p.status);
  }
  // Round 1: 1 wins by forfeit against 5, 2-3 drawn, 4 has the BYE.
  // Round 2: 4 beats 1, 2 (Black) beats 3, 5 absent.
  struct Entry {
    int player, round, opponent, colour, result;
  };
  const Entry entries[] = {{1, 1, 5, 1, 3},  {5, 1, 1, -1, 4}, {2, 1, 3, 1, 2},
                           {3, 1, 2, -1, 2}, {4, 1, 0, 0, 3},  {4, 2, 1, 1, 1},
                           {1, 2, 4, -1, 0}, {3, 2, 2, 1, 0},  {2, 2, 3, -1, 1}};
  for (const Entry& e : entries) {
    t.SetOpponent(e.player, e.round, e.opponent);
    t.SetColor(e.player, e.round, e.colour);
    t.SetResult(e.player, e.round, e.result);
  }
  t.SetPairCode(0, 1, 3);
  t.SetPairCode(1, 1, 10053);
  t.SetPairCode(2, 1, 20035);
  t.SetPairCode(3, 1, 40003);
  t.SetPairCode(0, 2, 2);
  t.SetPairCode(1, 2, 40011);
  t.SetPairCode(2, 2, 30020);
  t.currentRound = 2;
  EXPECT_TRUE(WriteKxfFile(t, TestPlayers()).done);
  EXPECT_EQ(ReadFileText(folder_ + "kxf.kxf"), ReadFileText(FixturePath("kxf-3rounds.kxf")));
}

TEST_F(ExternalEngineTest, EnginePairsRoundFiveEndToEnd) {
  FourRoundsPlayed();
  TestPlayers()[6].status = Availability::Absent;
  WriteEngine("3\n2 1\n0   5\n  3    4\n", 5);
  ASSERT_TRUE(Pair());
  Tournament& t = TestTournament();
  EXPECT_EQ(t.currentRound, 5);
  EXPECT_EQ(t.STATUS_ROUND, 1);
  EXPECT_TRUE(FileExists(folder_ + "pairs5.txt"));  // the round's pairing list
  // The engine's colours stand; the BYE board keeps its place.
  EXPECT_EQ(t.Boards(5), 3);
  EXPECT_EQ(t.PairCode(1, 5), 20019);
  EXPECT_EQ(t.PairCode(2, 5), 50003);
  EXPECT_EQ(t.PairCode(3, 5), 30049);
  // Four arguments, each whole: no shell split or unquoted the folder.
  std::string args;
  ASSERT_TRUE(ReadWholeFile(folder_ + "args.txt", args, FileKind::Settings).done);
  EXPECT_EQ(args, folder_ + "\nt.kxf\n>\n" + folder_ + "verbose5.txt\n");
  EXPECT_TRUE(FileExists(folder_ + "t.kxf"));
  EXPECT_TRUE(FileExists(folder_ + "t.nrv"));  // saved after the pairing
}

TEST_F(ExternalEngineTest, BadAnswersAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    const char* answer;
    const char* why;  // the reason the message gives
    const char* last = "";
  };
  const Case cases[] = {
      {"no answer", "", "the engine wrote no answer"},
      {"not a number", "x\n1 2\n", "the answer holds no pairs"},
      {"no pairs", "0\n", "the answer holds no pairs"},
      {"fewer lines than boards", "3\n1 2\n3 4\n", "3 pairs announced, 2 lines follow"},
      {"one number on a line", "3\n1 2\n3\n5 6\n", "line 3: two player numbers expected"},
      {"out of range", "3\n1 2\n3 9\n5 6\n", "line 3: player 9 is not in the tournament"},
      {"a player twice", "3\n1 2\n1 3\n5 6\n", "line 3: player 1 is paired twice"},
      {"an unavailable player", "3\n1 2\n3 4\n5 6\n", "player 6 is not available"},
      {"a player missing", "2\n1 2\n3 4\n", "player 5 is not paired"},
      {"one board for six players", "1\n1 2\n", "player 3 is not paired"},
      {"more boards than the table", "1000\n1 2\n", "line 1: 1000 pairs, the table holds 1 to 999"},
      // A good answer from an engine that then failed is not used.
      {"an engine that exits with 3", "3\n1 2\n3 4\n5 6\n", "the engine ended with exit code 3",
       "exit 3"},
      {"an engine killed by a signal", "3\n1 2\n3 4\n5 6\n", "the engine was stopped by signal 9",
       "kill -KILL $$"},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    FourRoundsPlayed();
    if (std::string(c.what) == "an unavailable player")
      TestPlayers()[6].status = Availability::Absent;
    if (std::string(c.what) == "a player missing" || std::string(c.last) != "")
      TestPlayers()[6].status = Availability::Available;
    WriteEngine(c.answer, 5, c.last);
    const SwissLayout before = TestTournament().swiss;
    EXPECT_FALSE(Pair()) << c.what;
    const Tournament& t = TestTournament();
    EXPECT_EQ(t.currentRound, 4) << c.what;
    EXPECT_EQ(t.STATUS_ROUND, 0) << c.what;
    EXPECT_EQ(t.swiss.PairCodeTable.cells, before.PairCodeTable.cells) << c.what;
    EXPECT_EQ(t.swiss.ResultTable.cells, before.ResultTable.cells) << c.what;
    EXPECT_FALSE(FileExists(folder_ + "pairs5.txt")) << c.what;
    EXPECT_FALSE(FileExists(folder_ + "t.nrv")) << c.what;
    ASSERT_FALSE(MessageTexts().empty()) << c.what;
    EXPECT_EQ(MessageTexts().size(), 1u) << c.what;
    EXPECT_EQ(MessageTexts().back().rfind("The pairing is impossible.&Try a manual pairing", 0), 0u)
        << c.what << ": " << MessageTexts().back();
    const std::string shown = QtfPlainText(MessageTexts().back());
    EXPECT_EQ(shown.substr(shown.rfind('\n') + 1), c.why) << c.what;
  }
}

// How a failed engine ended reads in the language chosen at start, numbers
// and all, with no word of the system's own.
TEST_F(ExternalEngineTest, HowAFailedEngineEndedReadsInTheChosenLanguage) {
  const struct {
    const char* last;
    const char* why;
  } cases[] = {{"exit 3", "die Engine endete mit dem Exit-Status 3"},
               {"kill -KILL $$", "die Engine wurde durch das Signal 9 beendet"}};
  for (const auto& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    FourRoundsPlayed();
    WriteEngine("3\n1 2\n3 4\n5 6\n", 5, c.last);
    TestSession().language.Choose(Language::German);  // the tournament opened has its own
    EXPECT_FALSE(Pair()) << c.last;
    ASSERT_EQ(MessageTexts().size(), 1u) << c.last;
    const std::string shown = QtfPlainText(MessageTexts().back());
    EXPECT_EQ(shown.substr(shown.rfind('\n') + 1), c.why);
  }
}

TEST_F(ExternalEngineTest, EngineThatCannotStartSaysSo) {
  FourRoundsPlayed();
  TestTournament().pluginPath = folder_ + "no such engine";
  EXPECT_FALSE(Pair());
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0].rfind("The pairing engine cannot be started:", 0), 0u)
      << MessageTexts()[0];
  EXPECT_EQ(TestTournament().currentRound, 4);
}

// The engine is not told of "Avoid same Federation": a round it pairs while the
// option is ticked says, once, that its pairs are not checked for federations
// (here 1-2 of one federation stand); a round it does not pair, or one without
// the option, says nothing of it.
TEST_F(ExternalEngineTest, WithFederationsKeptApartAPairedRoundSaysItsPairsAreNotChecked) {
  struct Case {
    bool avoid;
    const char* answer;
    bool paired;
    std::vector<std::string> messages;  // how each begins
  };
  const std::string unchecked = "The pairs of the external engine are not checked";
  const Case cases[] = {
      {true, "3\n2 1\n4 3\n6 5\n", true, {unchecked}},
      {false, "3\n2 1\n4 3\n6 5\n", true, {}},
      {true, "2\n2 1\n4 3\n", false, {"The pairing is impossible."}},
  };
  for (const Case& c : cases) {
    ResetTestSession();
    dialogs.Clear();
    FourRoundsPlayed();
    for (int id = 1; id <= 6; ++id) TestPlayers()[id].country = id <= 2 ? "ITA" : "GER";
    TestTournament().isAvoidSameFederation = c.avoid;
    WriteEngine(c.answer, 5);
    EXPECT_EQ(Pair(), c.paired) << c.answer;
    const std::vector<std::string> shown = MessageTexts();
    ASSERT_EQ(shown.size(), c.messages.size()) << c.answer;
    for (size_t k = 0; k < shown.size(); ++k)
      EXPECT_EQ(shown[k].rfind(c.messages[k], 0), 0u) << shown[k];
  }
}

// The notice speaks the arbiter's language.
TEST_F(ExternalEngineTest, TheNoticeOfUncheckedFederationsIsTranslated) {
  const std::pair<Language, const char*> cases[] = {
      {Language::German, "Die Paarungen der externen Engine werden nicht"},
      {Language::Italian, "Gli abbinamenti del motore esterno non sono controllati"},
      {Language::Russian, "Пары внешней программы не проверяются"},
  };
  for (const auto& [language, begins] : cases) {
    ResetTestSession();
    dialogs.Clear();
    TestSession().language.Choose(language);
    FourRoundsPlayed();
    for (int id = 1; id <= 6; ++id) TestPlayers()[id].country = id <= 2 ? "ITA" : "GER";
    TestTournament().isAvoidSameFederation = 1;
    WriteEngine("3\n2 1\n4 3\n6 5\n", 5);
    ASSERT_TRUE(Pair()) << begins;
    ASSERT_EQ(MessageTexts().size(), 1u) << begins;
    EXPECT_EQ(MessageTexts()[0].rfind(begins, 0), 0u) << MessageTexts()[0];
  }
}

TEST_F(ExternalEngineTest, AnExchangeFileThatCannotBeWrittenStopsTheEngine) {
  FourRoundsPlayed();
  WriteEngine("3\n2 1\n4 3\n6 5\n", 5);
  fs::create_directory(folder_ + "t.kxf");  // an earlier round's file would stay
  EXPECT_FALSE(Pair());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{NotWrittenError(folder_ + "t.kxf")});
  EXPECT_FALSE(FileExists(folder_ + "args.txt")) << "the engine never ran";
  EXPECT_EQ(TestTournament().currentRound, 4);
  EXPECT_EQ(TestTournament().Boards(5), 0);
}

// Only the engine reads the exchange file: any other system pairs, first round or
// later, without a word about it.
TEST_F(ExternalEngineTest, OtherSystemsPairSilentlyWhenTheExchangeFileCannotBeWritten) {
  for (PairingSystem system : {PairingSystem::SwissDutch, PairingSystem::AmalfiRating}) {
    for (int round : {1, 5}) {
      ResetTestSession();
      dialogs.Clear();
      if (round == 5) {
        FourRoundsPlayed(system);
      } else {
        MakeSwiss(system, 7, {2400, 2300, 2200, 2100, 2000, 1900});
        TestTournament().tournamentFolder = folder_;
        TestTournament().fileName = "t";
        dialogs.Answer("yes");
      }
      fs::remove_all(folder_ + "t.kxf");
      fs::create_directory(folder_ + "t.kxf");
      const std::string what =
          std::to_string(static_cast<int>(system)) + " round " + std::to_string(round);
      ASSERT_TRUE(Pair()) << what;
      EXPECT_EQ(TestTournament().currentRound, round) << what;
      for (const auto& m : dialogs.Messages())  // the first round asks about White
        EXPECT_NE(m.kind, ScriptedDialogs::Kind::Exclamation) << what << ": " << m.text;
    }
  }
}

TEST_F(ExternalEngineTest, FirstRoundIsPairedWithoutTheEngine) {
  MakeSwiss(PairingSystem::ExternalEngine, 5, {2400, 2300, 2200, 2100, 2000, 1900});
  TestTournament().tournamentFolder = folder_;
  TestTournament().pluginPath = folder_ + "never run";
  dialogs.Answer("yes");
  ASSERT_TRUE(Pair());
  EXPECT_EQ(BoardPlayers(1, 1), std::make_pair(1, 4));
}

}  // namespace
