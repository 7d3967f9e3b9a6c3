// The tournament dialog's logic: lists, text <-> code conversions, Done's checks and writes.
#include "core/tournamentdefinition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "commands/tournamentdefinitiondone.h"
#include "core/dateformat.h"
#include "core/tournament.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

class DefinitionTest : public NorvTest {
 protected:
  // The folder is named "Open", and the tournament's file takes that name (see the expected
  // fileName "Open" later). The stored folder path ends with a slash, but the dialog's folder text
  // does not.
  void SetUp() override {
    NorvTest::SetUp();
    folder = TempFolder() + "Open";
    fs::create_directory(folder);
    TestTournament().tournamentFolder = folder + "/";
  }
  // What the dialog opens with, every check passing.
  TournamentDefinitionInput Valid(TournamentDialogMode mode) {
    // Before it fills the input, the caller must already have set the tournament state, because
    // the input mirrors the header of that moment.
    return TournamentDefinition::FromHeader(TestTournament(), mode);
  }
  std::string folder;
};

// The federation list holds 160 codes, running from AFG to ZIM. There are nine built-in systems.
// An engine adds a tenth entry at the end, shown as its name followed by " (USER)".
TEST(DefinitionLists, FederationsSystemsAndScores) {
  const auto& feds = TournamentDefinition::Federations();
  ASSERT_EQ(feds.size(), 160u);
  EXPECT_EQ(feds.front(), "AFG");
  EXPECT_EQ(feds[40], "ENG");
  EXPECT_EQ(feds.back(), "ZIM");
  EXPECT_EQ(TournamentDefinition::SystemEntries(false, "X").size(), 9u);
  const auto withEngine = TournamentDefinition::SystemEntries(true, "My pairer");
  ASSERT_EQ(withEngine.size(), 10u);
  EXPECT_EQ(withEngine.front(), "Round Robin Single");
  EXPECT_EQ(withEngine.back(), "My pairer (USER)");
  EXPECT_EQ(TournamentDefinition::ScoreEntries(),
            (std::vector<std::string>{"0 - 1 - 2", "0 - \u00bd - 1", "0 - 1 - 3", "0 - 2 - 5"}));
}

// Only exact, case-sensitive keys found in the text pick a code. Any text without a key falls back
// to 9. For example, "Limbo (USER)" shares "Lim" with "Swiss Lim FIDE" and gives 7.
TEST(DefinitionLists, SystemTextGivesItsCode) {
  const std::pair<const char*, int> cases[] = {
      {"Round Robin Single", 2},
      {"Round Robin Double", 5},
      {"Swiss Dubov FIDE", 1},
      {"Swiss Lim FIDE", 7},
      {"Swiss Norv", 3},
      {"Swiss USCF", 4},
      {"Amalfi (rating)", 6},
      {"Amalfi (color)", 8},
      {"Swiss GROUP", 11},
      {"Kx (USER)", 9},
      {"My Dutch pairer (USER)", 10},
      {"Limbo (USER)", 7},
      {" (USER)", 9},
      {"", 9},
      {"swiss gROUP", 9},  // keys are case-sensitive
  };
  // Texts that are not the entry of the engine "Kx": the keys decide.
  for (const auto& [text, code] : cases)
    EXPECT_EQ(CodeOf(TournamentDefinition::SystemCode(text, "Kx")), code) << text;
  // The engine's own entry is the engine, whatever key its name holds.
  for (const char* engine : {"Limbo", "My Dutch pairer", "USCF bridge", "Norv", "Swiss GROUP", ""})
    EXPECT_EQ(CodeOf(TournamentDefinition::SystemCode(std::string(engine) + " (USER)", engine)), 9)
        << engine;
  // Without the " (USER)" suffix, the same text is the built-in entry and gives 11, not the
  // engine.
  EXPECT_EQ(CodeOf(TournamentDefinition::SystemCode("Swiss GROUP", "Swiss GROUP")), 11)
      << "the built-in entry of the same name";
}

// For each of the engine names tried, each code from first to last shows a text that maps back to
// the same code. Code 9 shows the engine's entry.
TEST(DefinitionLists, EveryCodeOpensWithATextThatGivesItBack) {
  for (const char* engine : {"Kx", "Limbo", "My Dutch pairer"})
    for (int code = kFirstPairingSystemCode; code <= kLastPairingSystemCode; ++code)
      EXPECT_EQ(CodeOf(TournamentDefinition::SystemCode(
                    TournamentDefinition::SystemTextFor(code, engine), engine)),
                code)
          << engine << " " << code;
  EXPECT_EQ(TournamentDefinition::SystemTextFor(9, "Kx"), "Kx (USER)");
  // A damaged code shows the default system instead of turning into the engine.
  EXPECT_EQ(TournamentDefinition::SystemTextFor(0, "Kx"), "Swiss Lim FIDE");
  EXPECT_EQ(TournamentDefinition::SystemTextFor(12, "Kx"), "Swiss Lim FIDE");
}

// The traced values: a win of 1 shows the ½ preset whatever the draw, except for a draw of 0.45,
// which has its own text. A win of 2.9 with a draw of 1 shows "0 - 1 - 2". Both 4/1 and 0/0 show
// "0 - 2 - 5".
TEST(DefinitionLists, ScorePresetsAndPoints) {
  struct Case {
    double win, draw;
    const char* preset;
  };
  const Case presets[] = {
      {1, 0, "0 - \u00bd - 1"}, {1, 0.5, "0 - \u00bd - 1"}, {2, 1, "0 - 1 - 2"},
      {3, 1, "0 - 1 - 3"},      {5, 2, "0 - 2 - 5"},        {1, 0.45, "0 - 0.45 - 1"},
      {4, 1, "0 - 2 - 5"},      {0, 0, "0 - 2 - 5"},        {2.9, 1, "0 - 1 - 2"},
  };
  for (const auto& c : presets)
    EXPECT_EQ(TournamentDefinition::ScorePreset(c.win, c.draw), c.preset) << c.win << " " << c.draw;

  // Each listed text turns back into its win and draw points.
  const Case points[] = {{2, 1, "0 - 1 - 2"},
                         {1, 0.5, "0 - \u00bd - 1"},
                         {3, 1, "0 - 1 - 3"},
                         {5, 2, "0 - 2 - 5"},
                         {1, 0.45, "0 - 0.45 - 1"}};
  for (const auto& c : points) {
    double win = -1, draw = -1;
    EXPECT_TRUE(TournamentDefinition::ScorePoints(c.preset, win, draw)) << c.preset;
    EXPECT_EQ(win, c.win);
    EXPECT_EQ(draw, c.draw);
  }
  // On an unknown text ScorePoints returns false and leaves both outputs unchanged.
  double win = 7, draw = 8;
  EXPECT_FALSE(TournamentDefinition::ScorePoints("0 - 1/2 - 1", win, draw));
  EXPECT_EQ(win, 7);
  EXPECT_EQ(draw, 8);
}

// Unchecking removes the row whose leading code matches, wherever it stands. Checking appends a
// new row at the end, so rows keep the order in which the boxes were ticked.
TEST(DefinitionLists, TieBreakBoxesAppendAndRemoveRows) {
  std::vector<std::string> rows = {"1: Buchholz Cut 1", "4: Sonneborn-Berger", "2: Buchholz Total"};
  TournamentDefinition::ToggleTieBreak(rows, 4, false);
  EXPECT_EQ(rows, (std::vector<std::string>{"1: Buchholz Cut 1", "2: Buchholz Total"}));
  TournamentDefinition::ToggleTieBreak(rows, 4, true);
  TournamentDefinition::ToggleTieBreak(rows, 3, true);
  EXPECT_EQ(rows, (std::vector<std::string>{"1: Buchholz Cut 1", "2: Buchholz Total",
                                            "4: Sonneborn-Berger", "3: Buccholz Median"}));
  TournamentDefinition::ToggleTieBreak(rows, 1, false);
  EXPECT_EQ(rows.front(), "2: Buchholz Total");
}

// Format pads day and month to two digits and puts them in the order given. Scan accepts either
// "." or "/" as a separator. It reads "24" as 2024, rejects 29 February in a non-leap year and
// rejects an all-zero date or one with a missing part.
TEST(DateFormatHolder, FormatsAndScansInTheOrderHandedIn) {
  EXPECT_EQ(DateFormat(DateOrder::MonthDayYear).Format(2024, 3, 5), "03/05/2024");
  const DateFormat dayFirst(DateOrder::DayMonthYear);
  EXPECT_EQ(dayFirst.Format(2024, 3, 5), "05/03/2024");
  int y = 0, m = 0, d = 0;
  EXPECT_TRUE(dayFirst.Scan("5.3.24", y, m, d));
  EXPECT_EQ(std::vector<int>({y, m, d}), std::vector<int>({2024, 3, 5}));
  EXPECT_TRUE(dayFirst.Scan("29/02/2024", y, m, d));
  EXPECT_FALSE(dayFirst.Scan("29/02/2023", y, m, d));
  EXPECT_FALSE(dayFirst.Scan("00.00.0000", y, m, d));
  EXPECT_FALSE(dayFirst.Scan("1/2", y, m, d));
}

// The header's draw of 0.0 shows as the ½ preset, so Done then writes a draw of 0.5 back. A begin
// date of "5/3/2024" is shown re-formatted in day-month order. In Modify, a folder that no longer
// exists shows as an empty field.
TEST_F(DefinitionTest, AFreshTournamentOpensWithTheDefaults) {
  const auto in = Valid(TournamentDialogMode::New);
  EXPECT_EQ(in.scoreText, "0 - \u00bd - 1");
  EXPECT_EQ(in.systemText, "Swiss Lim FIDE");
  EXPECT_EQ(in.tieBreakRows, (std::vector<std::string>{"1: Buchholz Cut 1", "2: Buchholz Total"}));
  EXPECT_EQ(in.beginDate, "00.00.0000");
  EXPECT_EQ(in.endDate, "00.00.0000");
  EXPECT_EQ(in.folder, folder);
  EXPECT_EQ(in.roundsText, "6");
  EXPECT_EQ(in.dateOrder, DateOrder::DayMonthYear);
  TestTournament().begin = "5/3/2024";
  EXPECT_EQ(Valid(TournamentDialogMode::New).beginDate, "05/03/2024");
  TestTournament().tournamentFolder = TempFolder() + "gone/";
  EXPECT_EQ(Valid(TournamentDialogMode::Modify).folder, "");

  // in was captured before the header changes that follow, so it still holds the valid defaults.
  EXPECT_TRUE(TournamentDefinitionDone(TestSession(), in).done);
  EXPECT_EQ(TestTournament().win, 1.0);
  EXPECT_EQ(TestTournament().draw, 0.5);
}

// Each refusal: its message, its box, its focus; nothing is written.
TEST_F(DefinitionTest, DoneRefusesInOrder) {
  using F = DefinitionField;
  using K = ScriptedDialogs::Kind;
  struct Case {
    const char* what;
    std::function<void(TournamentDefinitionInput&)> change;
    std::function<void()> state;  // tournament state before the dialog
    K kind;
    const char* message;
    F focus;
  };
  auto none = [] {};
  // This state is a Swiss tournament in its fifth round whose registration is closed. The checks
  // on system, rounds and options refer to it.
  auto closedSwiss = [] {
    TestTournament().SetPairingSystem(PairingSystem::SwissLim);
    TestTournament().isClosed = 1;
    TestTournament().currentRound = 5;
  };
  // The cases follow the order in which Done checks. Text made only of whitespace counts as blank.
  // The second case blanks three fields at once to show that the name is reported first. A rounds
  // value above 25, empty or below the current round is refused.
  const Case cases[] = {
      {"blank name", [](auto& in) { in.name = "   "; }, none, K::Information,
       "Set a name for the tournament", F::Name},
      {"blank name before everything else",
       [](auto& in) {
         // An empty folder and no tie-breaks would each be refused later on, but the name must
         // win.
         in.name = "";
         in.folder = "";
         in.tieBreakRows.clear();
       },
       none, K::Information, "Set a name for the tournament", F::Name},
      {"place", [](auto& in) { in.place = "\t"; }, none, K::Information,
       "Set the place/city of the tournament", F::Place},
      {"federation", [](auto& in) { in.federation = ""; }, none, K::Information,
       "Set the Federation FIDE code", F::Federation},
      {"begin", [](auto& in) { in.beginDate = " \r\n"; }, none, K::Information,
       "Set the begin date", F::BeginDate},
      {"end", [](auto& in) { in.endDate = ""; }, none, K::Information, "Set the end date",
       F::EndDate},
      {"arbiter", [](auto& in) { in.arbiter = "\v\f"; }, none, K::Information,
       "Set the name of the arbiter", F::Arbiter},
      {"round robin on a closed Swiss",
       [](auto& in) {
         in.mode = TournamentDialogMode::Modify;
         in.systemText = "Round Robin Double";
       },
       closedSwiss, K::Exclamation, "You cannot change Play system", F::None},
      {"another round robin on a closed round robin",
       [](auto& in) {
         in.mode = TournamentDialogMode::Modify;
         in.systemText = "Round Robin Double";
       },
       [] {
         TestTournament().system = PairingSystem::SingleRoundRobin;
         TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
         TestTournament().isClosed = 1;
       },
       K::Exclamation, "You cannot change Play system", F::None},
      {"rounds 0", [](auto& in) { in.roundsText = "0"; }, none, K::Exclamation,
       "Wrong number of rounds", F::Rounds},
      {"rounds beyond the Swiss columns", [](auto& in) { in.roundsText = "26"; }, none,
       K::Exclamation, "Wrong number of rounds", F::Rounds},
      {"rounds empty", [](auto& in) { in.roundsText = ""; }, none, K::Exclamation,
       "Wrong number of rounds", F::Rounds},
      {"rounds below the current round",
       [](auto& in) {
         in.mode = TournamentDialogMode::Modify;
         in.roundsText = "4";
       },
       closedSwiss, K::Exclamation, "Wrong number of rounds", F::Rounds},
      {"folder empty", [](auto& in) { in.folder = ""; }, none, K::Information,
       "Set the tournament directory", F::FolderButton},
      {"root folder", [](auto& in) { in.folder = "/"; }, none, K::Information,
       "Set the tournament directory", F::FolderButton},
      {"a name too long for a round's backup",
       [](auto& in) {
         // The file name is one character longer than kLongestTournamentName allows.
         in.folder += "/" + std::string(TournamentDefinition::kLongestTournamentName + 1, 'n');
       },
       none, K::Exclamation,
       "The folder's name is too long for the files of the tournament.&Choose a folder with a "
       "shorter name",
       F::FolderButton},
      {"FIDE option after closing",
       [](auto& in) {
         in.mode = TournamentDialogMode::Modify;
         in.fide = true;
       },
       closedSwiss, K::Exclamation, "Change not permitted", F::None},
      {"accelerated option after closing",
       [](auto& in) {
         in.mode = TournamentDialogMode::Modify;
         in.accelerated = true;
       },
       closedSwiss, K::Exclamation, "Change not permitted", F::None},
      {"file exists", [](auto&) {}, [this] { std::ofstream(folder + "/Open.nrv") << "x"; },
       K::Exclamation,
       "A tournament with the same name already exist.&Please choose another folder", F::None},
      {"no tie-break", [](auto& in) { in.tieBreakRows.clear(); }, none, K::Exclamation,
       "Please select at least one tie-break system", F::None},
  };
  // Each case rebuilds the session, removes a .nrv file left over from the file-exists case and
  // sets the state before Valid. This lets the input mirror that state.
  for (const auto& c : cases) {
    ResetTestSession();
    fs::remove(folder + "/Open.nrv");
    TestTournament().tournamentFolder = folder + "/";
    c.state();
    TournamentDefinitionInput in = Valid(TournamentDialogMode::New);
    c.change(in);
    // The copy taken here proves that a refused Done changes nothing.
    const Tournament before = TestTournament();
    // Clearing the dialogs first means exactly one message from this Done is counted.
    dialogs.Clear();
    const auto outcome = TournamentDefinitionDone(TestSession(), in);
    EXPECT_FALSE(outcome.done) << c.what;
    EXPECT_EQ(outcome.focus, c.focus) << c.what;
    ASSERT_EQ(dialogs.Messages().size(), 1u) << c.what;
    EXPECT_EQ(dialogs.Messages()[0].kind, c.kind) << c.what;
    EXPECT_EQ(dialogs.Messages()[0].text, c.message) << c.what;
    EXPECT_EQ(TestTournament().isConfirmed, 0) << c.what;
    EXPECT_EQ(TestTournament().tournamentName, before.tournamentName) << c.what;
    EXPECT_EQ(TestTournament().system, before.system) << c.what;
    EXPECT_FALSE(fs::exists(folder + "/wwwOpen")) << c.what;
  }
}

// Players, rounds and the closed flag are set beforehand to show that New clears them. Slot 10
// holds code 10 to show that the rows fill slots from 1 and zero the rest up to 9, but leave slot
// 10.
TEST_F(DefinitionTest, NewWritesTheHeaderAndTheWebFolders) {
  TestTournament().tieBreaks[10] = 10;
  TestTournament().numplayers = 12;
  TestTournament().currentRound = 3;
  TestTournament().isClosed = 1;
  auto in = Valid(TournamentDialogMode::New);
  // The leading spaces are kept in the stored name, as the later check shows.
  in.name = "  Spring Open";
  in.place = "Bergen";
  in.federation = "ENG";
  in.beginDate = "01/04/2024";
  in.endDate = "07/04/2024";
  in.arbiter = "A. Arbiter";
  in.systemText = "Swiss Dubov FIDE";
  in.scoreText = "0 - 1 - 3";
  in.roundsText = "9";
  in.fide = true;
  in.accelerated = true;
  // "Buccholz Cut 1" is spelled unlike the list's own row, yet slot 1 receives code 1, so only the
  // leading number is read.
  in.tieBreakRows = {"4: Sonneborn-Berger", "1: Buccholz Cut 1", "6: Average Rat. Opp."};
  ASSERT_TRUE(TournamentDefinitionDone(TestSession(), in).done);
  const Tournament& t = TestTournament();
  EXPECT_EQ(t.tournamentName, "  Spring Open");
  EXPECT_EQ(t.city, "Bergen");
  EXPECT_EQ(t.hostfed, "ENG");
  EXPECT_EQ(t.isNationalGrades, 1);
  EXPECT_EQ(t.begin, "01/04/2024");
  EXPECT_EQ(t.end, "07/04/2024");
  EXPECT_EQ(t.arbiter, "A. Arbiter");
  EXPECT_EQ(t.system, PairingSystem::SwissDubov);
  EXPECT_EQ(t.win, 3.0);
  EXPECT_EQ(t.draw, 1.0);
  EXPECT_EQ(t.rounds, 9);
  EXPECT_EQ(t.isfide, 1);
  EXPECT_EQ(t.isaccelerated, 1);
  EXPECT_EQ(std::vector<int>(t.tieBreaks.begin() + 1, t.tieBreaks.begin() + 11),
            (std::vector<int>{4, 1, 6, 0, 0, 0, 0, 0, 0, 10}));
  EXPECT_EQ(t.tournamentFolder, folder + "/");
  EXPECT_EQ(t.fileName, "Open");
  // The web folders are built from the folder, "www" and fileName, and the flag folder is created
  // on disk.
  EXPECT_EQ(t.webFolder, folder + "/wwwOpen/");
  EXPECT_EQ(t.webFlagFolder, folder + "/wwwOpen/flag/");
  EXPECT_TRUE(fs::is_directory(folder + "/wwwOpen/flag"));
  EXPECT_EQ(t.isConfirmed, 1);
  EXPECT_EQ(t.isDefined, 1);
  // A new tournament starts empty.
  EXPECT_EQ(t.numplayers, 0);
  EXPECT_EQ(t.currentRound, 0);
  EXPECT_EQ(t.isClosed, 0);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// The typed texts contain control characters, DEL, ESC, bidi characters and a trailing CR LF, all
// of which are stripped before storing. The remaining text is kept as typed.
TEST_F(DefinitionTest, ControlAndBidiCharactersLeaveTheTypedTexts) {
  auto in = Valid(TournamentDialogMode::New);
  in.name = "Spring\x01 Open\xE2\x80\xAE";
  in.place = "Ber\x7Fgen";
  in.federation = "E\x1BNG";
  in.arbiter =
      "\xE2\x81\xA6"
      "A. Arbiter\r\n";
  in.beginDate = "01/04/2024\x07";
  ASSERT_TRUE(TournamentDefinitionDone(TestSession(), in).done);
  const Tournament& t = TestTournament();
  EXPECT_EQ(t.tournamentName, "Spring Open");
  EXPECT_EQ(t.city, "Bergen");
  EXPECT_EQ(t.hostfed, "ENG");
  EXPECT_EQ(t.arbiter, "A. Arbiter");
  EXPECT_EQ(t.begin, "01/04/2024");
  // A text of control characters only is as blank as an empty one.
  in.name = "\x01\x02";
  EXPECT_FALSE(TournamentDefinitionDone(TestSession(), in).done);
}

TEST_F(DefinitionTest, ModifyKeepsWhatItMayNotChange) {
  // Open registration: a round robin may be chosen; the file keeps its name.
  TestTournament().SetPairingSystem(PairingSystem::SwissLim);
  TestTournament().fileName = "Elsewhere";
  TestTournament().hostfed = "eng";
  TestTournament().win = 1;
  TestTournament().draw = 0.45;
  // The existing web folder is reused without an error.
  fs::create_directory(folder + "/wwwElsewhere");  // exists already: passed over
  std::ofstream(folder + "/Open.nrv") << "x";      // never checked in Modify
  auto in = Valid(TournamentDialogMode::Modify);
  EXPECT_EQ(in.scoreText, "0 - 0.45 - 1");
  in.systemText = "Round Robin Single";
  // rounds keeps its value of 6 because a round robin does not read this field.
  in.roundsText = "";  // the disabled field of a round robin is not read
  ASSERT_TRUE(TournamentDefinitionDone(TestSession(), in).done);
  EXPECT_EQ(TestTournament().system, PairingSystem::SingleRoundRobin);
  EXPECT_EQ(TestTournament().isSwissLayout, 0);
  EXPECT_EQ(TestTournament().capacity, 23);
  EXPECT_EQ(TestTournament().rounds, 6);
  EXPECT_EQ(TestTournament().draw, 0.45);
  EXPECT_EQ(TestTournament().isNationalGrades, 1);
  EXPECT_EQ(TestTournament().fileName, "Elsewhere");
  EXPECT_EQ(TestTournament().webFolder, folder + "/wwwElsewhere/");
  // The file's name differs from its folder's name "Open", so a single notice is shown, but Done
  // still succeeds.
  ASSERT_EQ(MessageTexts(),
            (std::vector<std::string>{"Please note that the current NRV file&is out of its "
                                      "natural folder,&i.e. the one having the same name."}));

  // Closed Swiss: another Swiss system and more rounds are fine; code 9 without an
  // engine and code 10 stay what they are.
  for (int code : {9, 10}) {
    // The rounds text of "4" equals the current round and is accepted, while earlier 4 was refused
    // against round 5. Code 9 stays 9 even with no engine given.
    ResetTestSession();
    TestTournament().tournamentFolder = folder + "/";
    TestTournament().fileName = "Open";
    TestTournament().system = static_cast<PairingSystem>(code);
    TestTournament().SetPairingSystem(static_cast<PairingSystem>(code));
    TestTournament().isClosed = 1;
    TestTournament().currentRound = 4;
    auto keep = Valid(TournamentDialogMode::Modify);
    keep.roundsText = "4";
    ASSERT_TRUE(TournamentDefinitionDone(TestSession(), keep).done) << code;
    EXPECT_EQ(CodeOf(TestTournament().system), code);
    EXPECT_EQ(TestTournament().isClosed, 1);
    EXPECT_EQ(TestTournament().currentRound, 4);
  }
}

}  // namespace
