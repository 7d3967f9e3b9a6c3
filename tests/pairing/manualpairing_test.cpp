// Pairing by hand: the dialog's lists and checks, its pair lists, "Done", and
// the round manager's "Manual" and "Modify Pairing" around it.
#include "pairing/commands/manualpairing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "commands/manualpairingcommands.h"
#include "core/qtfplain.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

constexpr int kOpen = 9;
constexpr int kBye = 3;

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::vector<int> RowIds(const ManualPairing& m) {
  std::vector<int> ids;
  for (const auto& r : m.PlayerRows()) ids.push_back(r.id);
  return ids;
}

// (white, black, digit) of every board of a round.
std::vector<std::array<int, 3>> Boards(int round) {
  std::vector<std::array<int, 3>> boards;
  for (int b = 1; b <= TestTournament().Boards(round); ++b) {
    int w = 0, k = 0, d = 0;
    Tournament::DecodePair(TestTournament().PairCode(b, round), w, k, d);
    boards.push_back({w, k, d});
  }
  return boards;
}

// Eight players of a multisection tournament before round 1: 5 is absent, 6
// asked for a half-point bye, 8 plays in a user group of his own.
class ManualPairingTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    MakeSwiss(PairingSystem::SwissGroup, 5, {2400, 2300, 2200, 2100, 2000, 1900, 1800, 1700});
    TestTournament().tournamentFolder = TempFolder();
    TestPlayers()[5].status = Availability::Absent;
    TestPlayers()[6].status = Availability::HalfPointBye;
    TestPlayers()[8].group = 2;
  }
};

TEST_F(ManualPairingTest, AddPairChecksInTheirOrder) {
  using Id = std::optional<int>;
  struct Case {
    Id white, black;
    std::vector<std::string> answers;
    std::vector<std::string> messages;
    bool added;
  };
  const std::string warning =
      "WARNING!!!&The selected players are NOT compatible!!!&Do you want to pair them anyway?";
  const std::string last =
      "Last warning!&You are going to pair two players that CANNOT play together.&Are you sure?";
  const Case cases[] = {
      {std::nullopt, 3, {}, {"Please fill each ID field"}, false},
      {3, std::nullopt, {}, {"Please fill each ID field"}, false},
      {0, 0, {}, {"Only 1 player of the pair can be the BYE"}, false},
      {9, 3, {}, {"The White ID is out of range"}, false},
      {-1, 3, {}, {"The White ID is out of range"}, false},
      {3, 9, {}, {"The Black ID is out of range"}, false},
      {3, -4, {}, {"The Black ID is out of range"}, false},
      {9, -4, {}, {"The White ID is out of range"}, false},  // White first
      {5, 3, {}, {"The White player is NOT available"}, false},
      {3, 6, {}, {"The Black player is NOT available"}, false},  // half-point bye wanted
      {1, 3, {}, {"The White player has already been paired"}, false},
      {3, 2, {}, {"The Black player has already been paired"}, false},
      {3, 3, {}, {"A player cannot be paired with himself"}, false},
      {3, 8, {"no"}, {warning}, false},
      {3, 8, {"yes", "no"}, {warning, last}, false},
      {3, 8, {"yes", "yes"}, {warning, last}, true},
      {3, 4, {}, {}, true},
  };
  for (const Case& c : cases) {
    const std::string where =
        std::to_string(c.white.value_or(-99)) + " - " + std::to_string(c.black.value_or(-99));
    ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
    ASSERT_TRUE(AddManualPair(m, 1, 2));
    for (const auto& a : c.answers) dialogs.Answer(a);
    dialogs.Clear();
    EXPECT_EQ(AddManualPair(m, c.white, c.black), c.added) << where;
    EXPECT_EQ(MessageTexts(), c.messages) << where;
    EXPECT_EQ(m.PairsAdded(), c.added ? 2 : 1) << where;
    EXPECT_EQ(m.Remaining(), c.added ? 2 : 4) << where;  // 1, 2, 3, 4, 7, 8 available
    EXPECT_FALSE(dialogs.HasPendingAnswers()) << where;
    dialogs.ClearAnswers();
  }
}

TEST_F(ManualPairingTest, ListsFollowAddRemoveAndMove) {
  TestPlayers()[8].group = 1;
  ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
  // Sorted by points (all 0 before round 1): the available players in id order.
  EXPECT_EQ(RowIds(m), (std::vector<int>{1, 2, 3, 4, 7, 8}));
  EXPECT_EQ(m.Remaining(), 6);
  // The BYE counts one player, and may stand on more than one board.
  ASSERT_TRUE(AddManualPair(m, 0, 7));
  EXPECT_EQ(m.Remaining(), 5);
  ASSERT_TRUE(AddManualPair(m, 8, 0));
  EXPECT_EQ(m.Remaining(), 4);
  ASSERT_TRUE(AddManualPair(m, 3, 1));
  EXPECT_EQ(RowIds(m), (std::vector<int>{2, 4}));
  EXPECT_EQ(m.MovePair(2, -1), 1);
  EXPECT_EQ(m.MovePair(0, -1), -1);
  EXPECT_EQ(m.MovePair(2, +1), -1);
  EXPECT_EQ(m.Pairs(), (std::vector<ManPair>{{0, 7}, {3, 1}, {8, 0}}));
  ASSERT_TRUE(m.RemovePair(1));
  EXPECT_FALSE(m.RemovePair(2));
  EXPECT_EQ(m.Remaining(), 4);
  EXPECT_EQ(RowIds(m), (std::vector<int>{2, 4, 3, 1}));  // all on 0 points: back at the end
  EXPECT_EQ(ManualPairing::PairIdsText(m.Pairs()[0]), "0 - 7");
  EXPECT_EQ(m.PlayerCellText(7), "P7" + std::string(13, ' ') + " ( 0.0)");
}

TEST_F(ManualPairingTest, RowsAreSortedByPointsWithTheDueColour) {
  // After two rounds: 4 won twice, 2 won and lost, 1 and 3 lost and drew.
  TestTournament().currentRound = 2;
  const auto play = [](int round, int w, int b, int resW, int resB) {
    Tournament& t = TestTournament();
    t.SetOpponent(w, round, b), t.SetOpponent(b, round, w);
    t.SetColor(w, round, 1), t.SetColor(b, round, -1);
    t.SetResult(w, round, resW), t.SetResult(b, round, resB);
  };
  play(1, 1, 4, 0, 1);
  play(1, 2, 3, 1, 0);
  play(2, 4, 2, 1, 0);
  play(2, 3, 1, 2, 2);
  ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
  EXPECT_EQ(RowIds(m), (std::vector<int>{4, 2, 1, 3, 7, 8}));
  EXPECT_EQ(m.PlayerCellText(4), "P4" + std::string(13, ' ') + " ( 2.0)");
  EXPECT_EQ(m.DueColourText(1), " W ");  // White, then Black
  EXPECT_EQ(m.DueColourText(3), " B ");  // Black, then White
  EXPECT_EQ(m.DueColourText(7), " B ");  // no colour yet
  EXPECT_EQ(m.FlexibleMark(m.PlayerRows()[0]), "");
  // The pair list judges round 3: 4 and 1 have met.
  EXPECT_FALSE(m.Compatible(4, 1));
  EXPECT_TRUE(m.Compatible(4, 3));
  EXPECT_FALSE(m.Compatible(4, 40));
  // "Verify Pair" checks the fields alone: two BYEs are refused by "Add Pair".
  EXPECT_EQ(Told(m.CheckFields(4, 1)), "done");
  EXPECT_EQ(Told(m.CheckFields(0, 0)), "done");
  EXPECT_EQ(Told(m.CheckFields(std::nullopt, 3)), "refused: Please fill each ID field");
  EXPECT_EQ(Told(m.CheckFields(5, 3)), "refused: The White player is NOT available");
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ManualPairingTest, DoneWithPlayersLeftOrWithoutAPairStoresNothing) {
  ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
  ASSERT_TRUE(AddManualPair(m, 1, 2));
  ASSERT_TRUE(AddManualPair(m, 3, 4));
  ASSERT_TRUE(AddManualPair(m, 7, 0));
  EXPECT_EQ(Told(m.Done(false)), "refused: You must pair all the available players");
  EXPECT_EQ(TestTournament().currentRound, 0);
  EXPECT_EQ(TestTournament().Boards(1), 0);
  // Nobody available: a round of no board would wait for results for ever.
  for (PlayerRecord& p : TestPlayers()) p.status = Availability::Absent;
  ManualPairing empty(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
  EXPECT_EQ(empty.Remaining(), 0);
  EXPECT_EQ(Told(empty.Done(false)), "refused: No player is available: there is no pair to store");
  EXPECT_EQ(TestTournament().currentRound, 0);
}

TEST_F(ManualPairingTest, RoundOneIsStoredAsListed) {
  ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
  ASSERT_TRUE(AddManualPair(m, 4, 1));
  ASSERT_TRUE(AddManualPair(m, 0, 7));
  ASSERT_TRUE(AddManualPair(m, 3, 2));
  dialogs.Answer("yes"), dialogs.Answer("yes");
  ASSERT_TRUE(AddManualPair(m, 8, 0));
  ASSERT_EQ(Told(m.Done(false)), "done");  // "assign colors" gives none in round 1
  EXPECT_EQ(TestTournament().currentRound, 1);
  // A BYE board is the player's full point, as every engine stores it.
  EXPECT_EQ(Boards(1), (std::vector<std::array<int, 3>>{
                           {4, 1, kOpen}, {7, 0, kBye}, {3, 2, kOpen}, {8, 0, kBye}}));
  // The half-point bye that 6 asked for; 5 gets nothing.
  EXPECT_EQ(TestTournament().Result(6, 1), 6);
  EXPECT_EQ(TestTournament().Opponent(6, 1), 0);
  EXPECT_EQ(TestTournament().Result(5, 1), 0);
}

TEST_F(ManualPairingTest, LaterRoundsTakeTheColoursUnlessKept) {
  // A Lim tournament. Round 1 played: 1 had White against 2, 3 White against 4.
  Tournament& t = TestTournament();
  t.system = PairingSystem::SwissLim;
  t.currentRound = 1;
  SetDrawnRound(1, {{1, 2}, {3, 4}});
  TestPlayers()[7].status = TestPlayers()[8].status = Availability::Absent;
  for (bool keep : {false, true}) {
    t.currentRound = 1;
    ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
    ASSERT_TRUE(AddManualPair(m, 1, 3));  // both due Black: one of them gets White
    ASSERT_TRUE(AddManualPair(m, 2, 4));
    ASSERT_EQ(Told(m.Done(keep)), "done");
    ASSERT_EQ(t.currentRound, 2);
    const auto boards = Boards(2);
    ASSERT_EQ(boards.size(), 2u);
    // Both boards join two players due the same colour, on equal points: the
    // higher rated keeps his due colour (Black for 1, White for 2).
    if (keep)
      EXPECT_EQ(boards, (std::vector<std::array<int, 3>>{{1, 3, kOpen}, {2, 4, kOpen}}));
    else
      EXPECT_EQ(boards, (std::vector<std::array<int, 3>>{{3, 1, kOpen}, {2, 4, kOpen}}));
  }
}

TEST_F(ManualPairingTest, PairListsAreSavedAndLoaded) {
  TestPlayers()[8].group = 1;
  ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
  EXPECT_EQ(Told(m.SavePairs(TempFolder() + "none.man")), "refused: No pair to save");
  ASSERT_TRUE(AddManualPair(m, 1, 2));
  ASSERT_TRUE(AddManualPair(m, 8, 0));
  ASSERT_EQ(Told(m.SavePairs(TempFolder() + "mine.man")), "done");
  EXPECT_EQ(ReadFileText(TempFolder() + "mine.man"), "2\r\n  1    2\r\n  8    0\r\n");

  ManualPairing other(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
  ASSERT_TRUE(AddManualPair(other, 3, 4));
  ASSERT_TRUE(other.LoadPairs(TempFolder() + "mine.man").done);
  EXPECT_EQ(other.Pairs(), (std::vector<ManPair>{{1, 2}, {8, 0}}));
  // Rows of a load: id order, the "C" mark for a player who may not change colour.
  EXPECT_EQ(RowIds(other), (std::vector<int>{3, 4, 7}));
  EXPECT_TRUE(other.PlayerRows()[0].loadForm);
  EXPECT_EQ(other.FlexibleMark(other.PlayerRows()[0]), " ");
  EXPECT_EQ(other.Remaining(), 3);
  // A list of no pairs empties both lists.
  WriteText(TempFolder() + "empty.man", "0\r\n");
  ASSERT_TRUE(other.LoadPairs(TempFolder() + "empty.man").done);
  EXPECT_TRUE(other.Pairs().empty());
  EXPECT_EQ(other.Remaining(), 6);
}

TEST_F(ManualPairingTest, ALoadedListMarksWhoMayNotChangeColour) {
  // Round 3 is built: 3 had White twice and must have Black; 4 had White and Black.
  TestTournament().currentRound = 2;
  SetColours(3, "WW");
  SetColours(4, "WB");
  WriteText(TempFolder() + "one.man", "1\r\n  1    2\r\n");
  ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
  ASSERT_TRUE(m.LoadPairs(TempFolder() + "one.man").done);
  ASSERT_EQ(RowIds(m), (std::vector<int>{3, 4, 7, 8}));
  EXPECT_EQ(m.FlexibleMark(m.PlayerRows()[0]), "F");
  EXPECT_EQ(m.FlexibleMark(m.PlayerRows()[1]), " ");
}

TEST_F(ManualPairingTest, BadPairListsAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    std::string text;
    std::string reason;  // the last line of the message
  };
  const Case cases[] = {
      {"a line without two numbers", "2\n1 2\n3\n", "line 3: two player numbers expected"},
      {"a word for an id", "1\n1 x\n", "line 2: two player numbers expected"},
      {"a player twice", "2\n1 2\n3 1\n", "line 3: player 1 is paired twice"},
      {"a negative id", "1\n-3 1\n", "line 2: player -3 is not in the tournament"},
      {"an id above the players", "1\n1 9\n", "line 2: player 9 is not in the tournament"},
      {"more boards than the table", "1000\n1 2\n", "line 1: 1000 pairs, the table holds 1 to 999"},
      {"fewer lines than pairs", "3\n1 2\n", "3 pairs announced, 1 lines follow"},
      {"a player not available", "1\n1 5\n", "player 5 is not available"},
      {"a half-point bye", "1\n6 1\n", "player 6 is not available"},
  };
  for (const Case& c : cases) {
    ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
    ASSERT_TRUE(AddManualPair(m, 3, 4));
    const std::string path = TempFolder() + "bad.man";
    WriteText(path, c.text);
    const Outcome loaded = m.LoadPairs(path);
    EXPECT_FALSE(loaded.done) << c.name;
    EXPECT_EQ(loaded.box, OutcomeBox::Exclamation) << c.name;
    EXPECT_EQ(QtfPlainText(loaded.text, " | "),
              "The pair list cannot be used: | " + path + " | " + c.reason)
        << c.name;
    EXPECT_EQ(m.Pairs(), (std::vector<ManPair>{{3, 4}})) << c.name;
    EXPECT_EQ(m.Remaining(), 4) << c.name;
  }
  // A missing file is passed over without a word.
  ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
  const Outcome missing = m.LoadPairs(TempFolder() + "missing.man");
  EXPECT_FALSE(missing.done);
  EXPECT_EQ(missing.box, OutcomeBox::None);
}

// Modify Pairing opens with the round's own list: what stands in its place and
// cannot be read (a folder, a FIFO, a list of gigabytes) is told, not taken for
// a round without pairs.
TEST_F(ManualPairingTest, AnUnreadableListOfTheRoundIsTold) {
  namespace fs = std::filesystem;
  TestTournament().currentRound = 1;
  const std::string path = TempFolder() + "pairs1.man";
  for (const char* what : {"folder", "fifo", "huge"}) {
    SCOPED_TRACE(what);
    fs::remove_all(path);
    if (what == std::string("folder")) fs::create_directory(path);
    if (what == std::string("fifo")) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    }
    if (what == std::string("huge")) {
      WriteText(path, "1\n1 2\n");
      fs::resize_file(path, fs::file_size(path) + (size_t{2} << 30));
    }
    const ManualPairing m(TestTournament(), TestPlayers(), ManualPairingMode::CurrentRound);
    EXPECT_EQ(m.RoundPairsLoaded().box, OutcomeBox::Exclamation);
    EXPECT_EQ(QtfPlainText(m.RoundPairsLoaded().text, " | "),
              "The pair list cannot be used: | " + path + " | the file cannot be read");
    EXPECT_TRUE(m.Pairs().empty());
  }
}

// The round manager's commands around the dialog.
class ManualCommandsTest : public ManualPairingTest {
 protected:
  void SetUp() override {
    ManualPairingTest::SetUp();
    TestPlayers()[8].group = 1;
    TestTournament().fileName = "lim";
    TestRegistration().FillPlayerList();  // as the program holds it
    window.showRound = [this](int round) { steps.push_back("show " + std::to_string(round)); };
    window.showPlayerList = [this] { steps.push_back("list shown"); };
  }
  // Which of the files that follow the pairing of `round` were written since the
  // last call (each is taken away): its pairing list, the tournament file, the
  // rating preview.
  std::vector<std::string> TakeWritten(int round) const {
    std::vector<std::string> written;
    for (const std::string& name : {"pairs" + std::to_string(round) + ".txt",
                                    std::string("lim.nrv"), std::string("eloprev.txt")}) {
      if (!std::filesystem::exists(TempFolder() + name)) continue;
      written.push_back(name);
      std::filesystem::remove(TempFolder() + name);
    }
    return written;
  }
  // A dialog that pairs 1-2, 3-4, 7-8 and presses "Done (assign colors)".
  static bool PairAll(ManualPairingMode mode) {
    ManualPairing m(TestTournament(), TestPlayers(), mode);
    for (auto [w, b] : {std::pair{1, 2}, {3, 4}, {7, 8}}) {
      if (!AddManualPair(m, w, b)) return false;
    }
    return Show(m.Done(false));
  }
  PairingWindow window;
  std::vector<std::string> steps;
};

TEST_F(ManualCommandsTest, ManualRefusesAsAutomaticDoes) {
  struct Case {
    std::function<void(Tournament&)> set;
    const char* message;
  };
  const Case cases[] = {
      {[](Tournament& t) { t.STATUS_ROUND = 1; }, "Please insert the result of the current round"},
      {[](Tournament& t) { t.isClosed = 0; },
       "You cannot generate a new pairing. First close the Registration"},
      {[](Tournament& t) { t.SetPairingSystem(PairingSystem::SingleRoundRobin); },
       "Option not available for Round Robin"},
      {[](Tournament& t) { t.currentRound = t.rounds; }, "The Tournament is finished"},
  };
  for (const Case& c : cases) {
    const Tournament kept = TestTournament();
    c.set(TestTournament());
    dialogs.Clear();
    bool opened = false;
    EXPECT_FALSE(
        RunManualPairing(TestSession(), window, [&](ManualPairingMode) { return opened = true; }));
    EXPECT_FALSE(opened) << c.message;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    TestTournament() = kept;
  }
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(TakeWritten(1).empty());
  EXPECT_TRUE(TakeLoggedActions().empty());
}

TEST_F(ManualCommandsTest, ManualStoresTheRoundThenShowsWritesAndSaves) {
  // Closing the dialog without "Done" does nothing more.
  EXPECT_FALSE(RunManualPairing(TestSession(), window, [](ManualPairingMode) { return false; }));
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(TakeWritten(1).empty());
  EXPECT_TRUE(TakeLoggedActions().empty());
  EXPECT_EQ(TestTournament().currentRound, 0);

  ManualPairingMode mode = ManualPairingMode::CurrentRound;
  EXPECT_TRUE(RunManualPairing(TestSession(), window,
                               [&](ManualPairingMode m) { return PairAll(mode = m); }));
  EXPECT_EQ(mode, ManualPairingMode::NextRound);
  EXPECT_EQ(TestTournament().STATUS_ROUND, 1);
  EXPECT_EQ(steps, (std::vector<std::string>{"show 1", "list shown"}));
  EXPECT_EQ(TakeWritten(1), (std::vector<std::string>{"pairs1.txt", "lim.nrv", "eloprev.txt"}));
  // The save's row comes first: the status row follows everything else.
  EXPECT_EQ(TakeLoggedActions(),
            (std::vector<std::string>{"Saved tournament data", "Done Pairing"}));
  TestTournament().isNationalGrades = 1;
  TestTournament().STATUS_ROUND = 0;
  steps.clear();
  EXPECT_TRUE(RunManualPairing(TestSession(), window, PairAll));
  EXPECT_EQ(steps, (std::vector<std::string>{"show 2", "list shown"}));
  EXPECT_EQ(TakeWritten(2), (std::vector<std::string>{"pairs2.txt", "lim.nrv"}));
  EXPECT_EQ(TakeLoggedActions(),
            (std::vector<std::string>{"Saved tournament data", "Done Pairing"}));
}

TEST_F(ManualCommandsTest, ModifyPairingRefusals) {
  struct Case {
    std::function<void(Tournament&)> set;
    int shown;
    const char* message;
  };
  const Case cases[] = {
      {[](Tournament& t) { t.isClosed = 0; }, 1,
       "Option not available.&First close the Registration"},
      {[](Tournament& t) { t.SetPairingSystem(PairingSystem::DoubleRoundRobin); }, 1,
       "Option not available for Round Robin"},
      {[](Tournament&) {}, 0, "Option available only for the current round"},
      // Results applied: the round's pairs are counted in the standings.
      {[](Tournament& t) { t.STATUS_ROUND = 0; }, 1,
       "Option not available.&First generate the new pairing"},
      {[](Tournament& t) { t.currentRound = 0, t.STATUS_ROUND = 0; }, 0,
       "Option not available.&First generate the new pairing"},
  };
  for (const Case& c : cases) {
    TestTournament().currentRound = 1;
    TestTournament().STATUS_ROUND = 1;
    const Tournament kept = TestTournament();
    c.set(TestTournament());
    dialogs.Clear();
    bool opened = false;
    EXPECT_FALSE(RunModifyPairing(TestSession(), window, c.shown,
                                  [&](ManualPairingMode) { return opened = true; }));
    EXPECT_FALSE(opened) << c.message;
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    TestTournament() = kept;
  }
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(TakeWritten(1).empty());
  EXPECT_TRUE(TakeLoggedActions().empty());
}

TEST_F(ManualCommandsTest, ModifyPairingRoundTrip) {
  // Round 1 paired and its pair list written as the pairing list writes it.
  ASSERT_TRUE(RunManualPairing(TestSession(), window, PairAll));
  Tournament& t = TestTournament();
  ASSERT_TRUE(ManFile::Write(TempFolder() + "pairs1.man", PairsOfRound(TestTournament(), 1),
                             ManFile::Style::Plain, ReadersLimit::None())
                  .done);
  t.SetPairCode(2, 1, t.EncodePair(3, 4, 5));  // a result typed on board 2
  const auto before = Boards(1);
  steps.clear();
  (void)TakeWritten(1);
  (void)TakeLoggedActions();

  // Cancel: the round and the state stay as they were; the round is shown, its
  // pairing list written and the tournament saved all the same.
  std::vector<ManPair> loaded;
  EXPECT_FALSE(RunModifyPairing(TestSession(), window, 1, [&](ManualPairingMode mode) {
    ManualPairing m(TestTournament(), TestPlayers(), mode);
    loaded = m.Pairs();
    return false;
  }));
  EXPECT_EQ(loaded, (std::vector<ManPair>{{1, 2}, {3, 4}, {7, 8}}));
  EXPECT_EQ(steps, (std::vector<std::string>{"show 1", "list shown"}));
  EXPECT_EQ(TakeWritten(1), (std::vector<std::string>{"pairs1.txt", "lim.nrv", "eloprev.txt"}));
  EXPECT_EQ(TakeLoggedActions(), std::vector<std::string>{"Saved tournament data"});
  EXPECT_EQ(Boards(1), before);
  EXPECT_EQ(std::get<2>(before[1]), 5);
  EXPECT_EQ(t.STATUS_ROUND, 1);
  steps.clear();

  // Done with the pair list as loaded: the same boards, every one open again.
  EXPECT_TRUE(RunModifyPairing(TestSession(), window, 1, [](ManualPairingMode mode) {
    ManualPairing m(TestTournament(), TestPlayers(), mode);
    EXPECT_EQ(m.Remaining(), 0);
    return Show(m.Done(true));
  }));
  EXPECT_EQ(Boards(1),
            (std::vector<std::array<int, 3>>{{1, 2, kOpen}, {3, 4, kOpen}, {7, 8, kOpen}}));
  EXPECT_EQ(t.currentRound, 1);
  EXPECT_EQ(t.STATUS_ROUND, 1);
  EXPECT_EQ(steps, (std::vector<std::string>{"show 1", "list shown"}));
  EXPECT_EQ(TakeWritten(1), (std::vector<std::string>{"pairs1.txt", "lim.nrv", "eloprev.txt"}));

  // Changed by hand: 1-4 and 3-2 on boards 1 and 2.
  EXPECT_TRUE(RunModifyPairing(TestSession(), window, 1, [](ManualPairingMode mode) {
    ManualPairing m(TestTournament(), TestPlayers(), mode);
    return m.RemovePair(0) && m.RemovePair(0) && AddManualPair(m, 1, 4) && AddManualPair(m, 3, 2) &&
           Show(m.Done(true));
  }));
  EXPECT_EQ(Boards(1),
            (std::vector<std::array<int, 3>>{{7, 8, kOpen}, {1, 4, kOpen}, {3, 2, kOpen}}));
}

}  // namespace
