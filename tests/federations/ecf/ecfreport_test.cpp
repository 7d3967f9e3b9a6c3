// The ECF report: the results file of a small tournament against a file written
// by hand, the remembered values, and what Done refuses or reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/ecf/ecfreportform.h"
#include "federations/ecf/ecfresultsfile.h"
#include "results/resultstesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

// The fixture sets the tournament's name, city and dates, points its folder at TempFolder so that
// ECFResults.txt and ecfdefault.txt land where Written looks, and marks the registration closed.
class EcfReportTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    Tournament& t = TestTournament();
    t.tournamentName = "Lakeside Open";
    t.city = "Keswick";
    t.begin = "05/03/2024";
    t.end = "09/03/2024";
    t.tournamentFolder = TempFolder();
    // A closed registration is what TournamentIsRunning accepts (see the last test); the report is
    // written only after that check.
    t.isClosed = 1;
  }

  // Five players and three rounds with a loss, a win as Black, a draw without
  // colours, a forfeit from the lower id, byes, a half-point bye, and a fourth
  // round paired but waiting for its results.
  static void PlayLakeside() {
    // The national ids mix zero, letters only, and digits with a trailing letter. One name holds a
    // '#', the character the form refuses in its own fields.
    const struct {
      const char* name;
      const char* idnat;
    } players[] = {{"Adams, Michael", "0"},
                   {"Brown, Ann", "ABCD"},
                   {"Clark, Tom#1", "0"},
                   {"Dale, Eve", "123456A"},
                   {"Evans, Sam", "0"}};
    // Ids start at 1, and numplayers takes the last id, 5.
    int id = 0;
    for (const auto& p : players) {
      TestPlayers()[++id].name = p.name;
      TestPlayers()[id].idnat = p.idnat;
    }
    Tournament& t = TestTournament();
    t.numplayers = id;
    SetGame(1, 1, 2, 0);
    SetGame(1, 3, 4, 2);
    t.SetResult(5, 1, static_cast<int>(PlayerResult::WinForfeit));
    SetGame(2, 4, 1, 0);
    SetGame(2, 2, 5, static_cast<int>(PlayerResult::WinForfeit));
    t.SetResult(5, 2, static_cast<int>(PlayerResult::LossForfeit));
    t.SetResult(3, 2, static_cast<int>(PlayerResult::WinForfeit));
    SetGame(3, 5, 3, 0);
    SetGame(3, 1, 2, 2);
    t.SetColor(1, 3, 0);
    t.SetColor(2, 3, 0);
    t.SetResult(4, 3, static_cast<int>(PlayerResult::HalfNoGame));
    // Players 1 and 3 are paired against each other in round 4 and given no result, so
    // currentRound 4 stays waiting.
    t.SetOpponent(1, 4, 3);
    t.SetOpponent(3, 4, 1);
    t.currentRound = 4;
    t.STATUS_ROUND = 1;
  }

  // Stores the text at the field's index as the dialog would. WriteResults then checks and writes
  // it.
  static void Type(EcfReportForm& form, EcfReportField field, const std::string& text) {
    form.SetValue(IndexOf(field), text);
  }

  bool Written(const char* name) const { return std::filesystem::exists(TempFolder() + name); }
};

// A clean write shows no message, and the results file must match the hand-written fixture byte
// for byte.
TEST_F(EcfReportTest, EveryGameOnceFromItsLowerIdWithTheEventAndThePlayers) {
  PlayLakeside();
  EcfReportForm form(TestTournament());
  Type(form, EcfReportField::EventCode, "AB1234");
  Type(form, EcfReportField::SubmissionNumber, "002");
  Type(form, EcfReportField::GraderName, "Jane Grader");
  Type(form, EcfReportField::GraderAddress, "jane@example.org");
  Type(form, EcfReportField::RateOfPlay, "90 min");
  Type(form, EcfReportField::GrandPrix, "Y");
  ASSERT_TRUE(form.WriteResults(TestTournament(), TestPlayers()).done);
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(ReadFileText(TempFolder() + "ECFResults.txt"),
            ReadFileText(FixturePath("ecf/ECFResults-lakeside.txt")));
  // The fields are remembered as typed.
  EXPECT_EQ(ReadFileText(TempFolder() + "ecfdefault.txt"),
            "AB1234#002#Lakeside Open - Keswick#05/03/2024#09/03/2024#Jane Grader#"
            "jane@example.org#name#name#90 min#Y#");
}

// SetPairingSystem turns off the Swiss layout, so the text comes from the round robin tables. It
// holds one table line for the only game and none for player 3, who rests. Defaults stand in for a
// form, and Text only builds the string.
TEST_F(EcfReportTest, ARoundRobinIsReadFromItsOwnTables) {
  Tournament& t = TestTournament();
  t.SetPairingSystem(PairingSystem::SingleRoundRobin);
  ASSERT_FALSE(t.isSwissLayout);
  t.numplayers = 3;
  SetGame(1, 2, 1, 2);
  t.SetResult(3, 1, static_cast<int>(PlayerResult::Rests));
  t.currentRound = 1;
  const std::string text = EcfResultsFile::Text(EcfReportForm::Defaults(t), t, TestPlayers());
  EXPECT_NE(text.find("#TABLE START\n#1#2#55#B\n#TABLE END#\n\nFINISH#\n"), std::string::npos)
      << text;
}

// The second code holds three bytes, yet it is refused like "AB", so the length checked is not a
// byte count.
TEST_F(EcfReportTest, TheEventCodeNeedsThreeCharacters) {
  const struct {
    const char* code;
    bool written;
  } cases[] = {{"AB", false},
               {"\xC3\xA9"
                "1",
                false},
               {"AB1", true},
               {"AB1234", true}};
  // Each case starts with no files and no messages, so an earlier case's output cannot make it
  // pass.
  for (const auto& c : cases) {
    std::filesystem::remove(TempFolder() + "ECFResults.txt");
    std::filesystem::remove(TempFolder() + "ecfdefault.txt");
    dialogs.Clear();
    EcfReportForm form(TestTournament());
    Type(form, EcfReportField::EventCode, c.code);
    const Outcome written = form.WriteResults(TestTournament(), TestPlayers());
    EXPECT_EQ(written.done, c.written) << c.code;
    EXPECT_EQ(Written("ECFResults.txt"), c.written) << c.code;
    EXPECT_EQ(Written("ecfdefault.txt"), c.written) << c.code;
    // The refusal comes back in the Outcome for the caller to show, and nothing is pushed to the
    // dialogs.
    EXPECT_EQ(written.box, c.written ? OutcomeBox::None : OutcomeBox::Exclamation) << c.code;
    EXPECT_EQ(written.text, c.written ? "" : "The event code should be at least 3 characters long")
        << c.code;
    EXPECT_TRUE(MessageTexts().empty()) << c.code;
  }
}

// The '#' ends each value in ecfdefault.txt and in the results lines, so it is refused in any
// field. Number fields need a leading number, and values outside int are refused. In "
// 2147483648x" the space and the trailing text do not matter; the number alone is one past the int
// maximum.
TEST_F(EcfReportTest, AHashOrANumberFieldWithoutANumberIsRefused) {
  const struct {
    EcfReportField field;
    const char* text;
    const char* message;
  } cases[] = {
      {EcfReportField::EventName, "Open #2",
       "The character # cannot be used in the field&Event Name"},
      {EcfReportField::GrandPrix, "#", "The character # cannot be used in the field&Gran Prix"},
      {EcfReportField::SubmissionNumber, "", "Please type a number in the field&Submission Number"},
      {EcfReportField::RateOfPlay, "rapid",
       "Please type a number in the field&Rate of play (minutes/game)"},
      // Beyond an int: never written cut to its bounds.
      {EcfReportField::SubmissionNumber, "99999999999",
       "Please type a smaller number in the field&Submission Number"},
      {EcfReportField::SubmissionNumber, " 2147483648x",
       "Please type a smaller number in the field&Submission Number"},
      {EcfReportField::RateOfPlay, "-2147483649",
       "Please type a smaller number in the field&Rate of play (minutes/game)"},
  };
  for (const auto& c : cases) {
    EcfReportForm form(TestTournament());
    Type(form, EcfReportField::EventCode, "AB1234");
    Type(form, c.field, c.text);
    const Outcome refused = form.WriteResults(TestTournament(), TestPlayers());
    EXPECT_FALSE(refused.done) << c.text;
    EXPECT_EQ(refused.box, OutcomeBox::Exclamation) << c.text;
    EXPECT_EQ(refused.text, c.message);
  }
  // Checked after the loop: none of the seven refusals wrote either file.
  EXPECT_FALSE(Written("ECFResults.txt"));
  EXPECT_FALSE(Written("ecfdefault.txt"));
  EXPECT_TRUE(MessageTexts().empty());
}

// With no ecfdefault.txt, a new form shows the defaults. The event name is built as "name - city",
// and the dates come from the tournament.
TEST_F(EcfReportTest, RememberedValuesComeBackAndMissingOnesAreTheDefaults) {
  const EcfReportValues defaults = EcfReportForm::Defaults(TestTournament());
  EXPECT_EQ(defaults, (EcfReportValues{"", "1", "Lakeside Open - Keswick", "05/03/2024",
                                       "09/03/2024", "", "", "name", "name", "15", ""}));
  EXPECT_EQ(EcfReportForm(TestTournament()).Values(), defaults) << "no file";
  EcfReportForm form(TestTournament());
  Type(form, EcfReportField::EventCode, "XY9999");
  // Emptying a field whose default is "name" must come back empty, not as the default.
  Type(form, EcfReportField::TreasurerName, "");
  ASSERT_TRUE(form.WriteResults(TestTournament(), TestPlayers()).done);
  EXPECT_EQ(EcfReportForm(TestTournament()).Values(), form.Values());
  // A file cut short keeps what it holds; the fields after it show their defaults.
  std::ofstream(TempFolder() + "ecfdefault.txt") << "XY1##3#cut\r\nsecond#line#";
  EcfReportValues expected = defaults;
  expected[0] = "XY1";
  expected[1] = "";
  expected[2] = "3";
  EXPECT_EQ(EcfReportForm(TestTournament()).Values(), expected);
  std::ofstream(TempFolder() + "ecfdefault.txt") << "";
  EXPECT_EQ(EcfReportForm(TestTournament()).Values(), defaults) << "an empty file";
}

// Control bytes in the stored values are dropped when read, while the printable rest, such as
// "[2J", is kept.
TEST_F(EcfReportTest, ControlCharactersOfTheRememberedValuesNeverReachTheResults) {
  std::ofstream(TempFolder() + "ecfdefault.txt", std::ios::binary)
      << "AB\x01"
         "12#1#Spring\x1b[2J Open#05/03/2024#09/03/2024#Ann\x7f#a@b#t#u#15##";
  EcfReportForm form(TestTournament());
  EXPECT_EQ(form.Value(IndexOf(EcfReportField::EventCode)), "AB12");
  EXPECT_EQ(form.Value(IndexOf(EcfReportField::EventName)), "Spring[2J Open");
  // The typed carriage return is dropped as well, so its text stays on the RESULTS OFFICER line
  // instead of starting a line of its own.
  Type(form, EcfReportField::GraderName, "Ann\rEVENT CODE=XX");
  ASSERT_TRUE(form.WriteResults(TestTournament(), TestPlayers()).done);
  const std::string results = ReadFileText(TempFolder() + "ECFResults.txt");
  EXPECT_NE(results.find("EVENT CODE=AB12#\nSUBMISSION INDEX=1#\nEVENT NAME=Spring[2J Open#\n"),
            std::string::npos)
      << results;
  EXPECT_NE(results.find("RESULTS OFFICER=AnnEVENT CODE=XX#\n"), std::string::npos) << results;
  // The stored values are saved again without the dropped bytes.
  EXPECT_EQ(ReadFileText(TempFolder() + "ecfdefault.txt"),
            "AB12#1#Spring[2J Open#05/03/2024#09/03/2024#AnnEVENT CODE=XX#a@b#t#u#15##");
}

TEST_F(EcfReportTest, AFailedWriteIsReported) {
  // A directory in the place of the results file makes the write fail.
  std::filesystem::create_directory(TempFolder() + "ECFResults.txt");
  EcfReportForm form(TestTournament());
  Type(form, EcfReportField::EventCode, "AB1234");
  const Outcome failed = form.WriteResults(TestTournament(), TestPlayers());
  EXPECT_FALSE(failed.done);
  EXPECT_EQ(failed.box, OutcomeBox::Exclamation);
  EXPECT_EQ(failed.text, NotWrittenError(TempFolder() + "ECFResults.txt"));
  EXPECT_TRUE(MessageTexts().empty()) << "the caller shows it";
  // ecfdefault.txt is written even though the results file is not.
  EXPECT_TRUE(Written("ecfdefault.txt")) << "the typed fields are kept";
}

TEST_F(EcfReportTest, TheReportWaitsForTheClosedRegistration) {
  TestTournament().isClosed = 0;
  // Only isClosed changes between the two calls, and it alone turns the outcome around.
  const Outcome open = EcfReportForm::TournamentIsRunning(TestTournament());
  EXPECT_FALSE(open.done);
  EXPECT_EQ(open.box, OutcomeBox::Exclamation);
  EXPECT_EQ(open.text, "Option available with a running tournament");
  TestTournament().isClosed = 1;
  EXPECT_TRUE(EcfReportForm::TournamentIsRunning(TestTournament()).done);
}

}  // namespace
