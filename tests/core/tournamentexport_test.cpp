// The tournament export: the new file's layout for the three rating kinds, the
// players an interval chooses, the checks, and the open tournament left alone.
#include "core/tournamentexport.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "core/atomicfile.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "core/userdialogs.h"
#include "support/norvtest.h"
#include "support/playerrow.h"
#include "support/writesfail.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// A name of 34 characters and a country of 6, both cut in the file.
const PlayerRow kFive[] = {
    {"Alfa, Anna", "ITA", "01.02.90", "f", "WFM", 800001, 2150, "1001", 2100, 20, "1"},
    {"Bartolomeo-Castelfranchi, Gianluca", "ITALIA", "15.06.85", "m", "CM", 800002, 1500, "1002",
     2100, 20, "0"},
    {"Conti, Carla", "SUI", "03.03.03", "f", "--", 800003, 2100, "1003", 0, 40, ""},
    {"Delta, Dario", "ITA", "00.00.00", "m", "--", 0, 0, "1004", 1800, 40, "1"},
    {"Esposito, Elena", "", "21.12.99", "f", "--", 800005, 2300, "1005", 2150, 40, "1"},
};

// The six texts every export requires: name, place, federation, dates, arbiter.
void SetTexts(TournamentDefinitionInput& d, const std::array<const char*, 6>& texts) {
  // The pointers follow the order in which callers pass their texts, so texts[k] lands in
  // fields[k]: the third text becomes the federation and the sixth the arbiter. Reordering either
  // list alone would silently swap two fields.
  std::string* fields[] = {&d.name, &d.place, &d.federation, &d.beginDate, &d.endDate, &d.arbiter};
  for (size_t k = 0; k < texts.size(); ++k) *fields[k] = texts[k];
}

// The export dialog's Done on the open tournament: the export, then what it tells shown.
bool ExportAsTheDialog(const TournamentExportInput& in) {
  // Show presents the Outcome's message, which the tests read back through MessageTexts, and
  // returns the boolean they check: true after each export here that writes a file, false after
  // each refusal.
  return Show(TournamentExport::Export(in, TestTournament(), TestPlayers()));
}

class TournamentExportTest : public NorvTest {
 protected:
  // The open tournament: a finished round robin with acceleration groups, so that
  // none of its round state may reach the export.
  void SetUp() override {
    NorvTest::SetUp();
    Tournament& t = TestTournament();
    t.system = PairingSystem::SingleRoundRobin;
    // SetPairingSystem is called besides assigning system, as every builder in these tests does;
    // the layout it picks belongs to the open tournament and must not decide the exported one.
    t.SetPairingSystem(t.system);
    t.tournamentFolder = TempFolder();
    t.fileName = "Spring";
    // Closed, at round 5 of 7, with a round status and an acceleration already set: the reopening
    // test expects currentRound 0, isClosed false and issetaccelerated false, so any of these
    // reaching the export would show there.
    t.isClosed = 1;
    t.currentRound = 5;
    t.rounds = 7;
    t.STATUS_ROUND = 1;
    t.isaccelerated = t.issetaccelerated = 1;
    t.acclimithigh = 2000;
    t.accpointshigh = 1.0;
    // Slot 0 is not a tie-break slot (the other file's builder fills slots 1 to 10), so this sets
    // slots 1 to 3 to 5, 4 and 3; the export takes its tie-breaks from the dialog's rows instead.
    t.tieBreaks = {0, 5, 4, 3};
    t.numplayers = 5;
    // Player i gets kFive[i - 1], so players 1 to 5 are filled and slot 0 is left as it was.
    for (int i = 1; i <= 5; ++i) SetPlayer(TestPlayers()[i], kFive[i - 1]);
  }

  // The dialog of the FIDE case, the folder "Winter" in the test's folder.
  TournamentExportInput Winter() const {
    // By FIDE rating the interval 2000..2200 takes Alfa (2150) and Conti (2100) and leaves
    // Bartolomeo-Castelfranchi (1500), Delta (0) and Esposito (2300). That gives "Exported 2
    // players" and the two names the reopening test expects.
    TournamentExportInput in;
    TournamentDefinitionInput& d = in.definition;
    d.mode = TournamentDialogMode::Export;
    SetTexts(d, {"Winter Open", "Lecco", "ITA", "05/03/2024", "09/03/2024", "Neri, Paolo"});
    d.systemText = "Swiss Lim FIDE";
    // The score text comes back as a draw of 0.5 and a win of 1.0 when the exported file is read.
    d.scoreText = "0 - \u00bd - 1";
    d.roundsText = "5";
    d.accelerated = true;
    d.fide = true;
    d.tieBreakRows = {"4: Sonneborn-Berger", "1: Buccholz Cut 1"};
    // No trailing separator here, while the national case ends its folder with "/": both must give
    // the file "<folder>/<folder>.nrv".
    d.folder = TempFolder() + "Winter";
    // Kind 0 is the case whose golden file is export-fide.nrv; the cases below use 1 for the
    // national file and 2 for the file of either rating.
    in.ratingKind = 0;
    in.minText = "2000";
    in.maxText = "2200";
    return in;
  }
};

TEST_F(TournamentExportTest, EachRatingKindWritesItsPlayersInTheExportLayout) {
  // By national rating the same interval takes Alfa (2100), Bartolomeo-Castelfranchi (2100) and
  // Esposito (2150), hence "Exported 3 players".
  TournamentExportInput national = Winter();
  SetTexts(national.definition,
           {"Youth Cup", "Como", "SUI", "01/07/2024", "07/07/2024", "Bianchi, Ugo"});
  national.definition.systemText = "Round Robin Single";
  national.definition.scoreText = "0 - 1 - 3";
  national.definition.roundsText = "7";
  national.definition.accelerated = national.definition.fide = false;
  national.definition.tieBreakRows = {};  // an empty list is allowed here
  national.definition.folder = TempFolder() + "Youth/";
  national.ratingKind = 1;

  // Starts from the national case, so accelerated and fide stay false and only the texts, system,
  // score, rounds, tie-breaks, folder and kind change.
  TournamentExportInput both = national;
  SetTexts(both.definition,
           {"Autumn Open", "Lugano", "SUI", "10/10/2024", "14/10/2024", "Verdi, Eva"});
  both.definition.systemText = "Swiss Dubov FIDE";
  both.definition.scoreText = "0 - 2 - 5";
  both.definition.roundsText = "9";
  both.definition.tieBreakRows = {"1: Buchholz Cut 1", "2: Buchholz Total"};
  both.definition.folder = TempFolder() + "Autumn";
  // Kind 2 takes a player when either rating lies in 2000..2200: Alfa, Bartolomeo-Castelfranchi
  // (national 2100), Conti (FIDE 2100) and Esposito (national 2150). Delta, with 0 and 1800, is
  // left out, so four players.
  both.ratingKind = 2;

  const struct {
    TournamentExportInput in;
    const char* file;
    const char* golden;
    const char* message;
  } cases[] = {
      {Winter(), "Winter/Winter.nrv", "export-fide.nrv", "Exported 2 players"},
      {national, "Youth/Youth.nrv", "export-national.nrv", "Exported 3 players"},
      {both, "Autumn/Autumn.nrv", "export-both.nrv", "Exported 4 players"},
  };
  // The open tournament's bytes before any export; they are compared after all three cases, so a
  // change made by any case is caught.
  const std::string openFile = TournamentFile::Write(TestTournament(), TestPlayers());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    // Each case's folder is made first; the export writes into it, and the last test shows that a
    // file already there makes it refuse.
    fs::create_directory(c.in.definition.folder);
    // Cleared so that MessageTexts holds only this case's message.
    dialogs.Clear();
    EXPECT_TRUE(ExportAsTheDialog(c.in));
    EXPECT_EQ(ReadFileText(TempFolder() + c.file), ReadFileText(FixturePath(c.golden)));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    const std::string folder = fs::path(TempFolder() + c.file).parent_path().string();
    // The web folder sits beside the file and is named "www" plus the file's stem. For
    // "Winter/Winter.nrv" it is TempFolder() + "Winter/wwwWinter", and its flag folder must exist
    // after the export.
    const std::string web = folder + "/www" + fs::path(c.file).stem().string();
    EXPECT_TRUE(fs::is_directory(web + "/flag"));
  }
  EXPECT_EQ(TournamentFile::Write(TestTournament(), TestPlayers()), openFile)
      << "the open tournament is unchanged";
}

TEST_F(TournamentExportTest, TheExportedTournamentOpensWithItsRegistrationOpen) {
  fs::create_directory(TempFolder() + "Winter");
  // The exported file is read over the open tournament, so what follows checks the export and not
  // the state SetUp left.
  ASSERT_TRUE(ExportAsTheDialog(Winter()));
  ASSERT_TRUE(
      ReadTournamentFile(TempFolder() + "Winter/Winter.nrv", TestTournament(), TestPlayers()).done);
  const Tournament& t = TestTournament();
  EXPECT_EQ(t.fileName, "Winter");
  // "Swiss Lim FIDE" comes back as SwissLim, and roundsText "5" as five rounds.
  EXPECT_EQ(t.system, PairingSystem::SwissLim);
  EXPECT_EQ(t.rounds, 5);
  // The open tournament was closed at round 5; the exported one starts before round 1 with its
  // registration open.
  EXPECT_EQ(t.currentRound, 0);
  EXPECT_FALSE(t.isClosed);
  EXPECT_EQ(t.draw, 0.5);
  EXPECT_EQ(t.win, 1.0);
  EXPECT_TRUE(t.isaccelerated);
  // The dialog's accelerated choice is kept, but the already-set flag the open tournament had is
  // not.
  EXPECT_FALSE(t.issetaccelerated);
  EXPECT_EQ(t.numplayers, 2);
  // The chosen players keep their order and are renumbered: Conti was player 3 in the open
  // tournament and is player 2 here, and her empty status reads as a half-point bye.
  EXPECT_EQ(TestPlayers()[1].name, "Alfa, Anna");
  EXPECT_EQ(TestPlayers()[2].name, "Conti, Carla");
  EXPECT_EQ(TestPlayers()[2].status, Availability::HalfPointBye);
}

TEST_F(TournamentExportTest, AnIntervalChoosesByTheRatingOfTheKind) {
  using K = ExportRatingKind;
  const struct {
    K kind;
    int min, max;
    std::vector<int> ids;
  } cases[] = {
      {K::Fide, 0, 0, {4}},  // the fields left empty
      {K::National, 0, 0, {3}},
      {K::Fide, 2150, 2300, {1, 5}},  // both ends count
      {K::National, 2100, 2100, {1, 2}},
      {K::FideOrNational, 2000, 2200, {1, 2, 3, 5}},
      {K::FideOrNational, 2400, 9999, {}},
  };
  // SelectPlayers gets the table and the count 5 and returns the chosen ids in order. With both
  // ends 0, only players rated 0 in the kind pass (Delta's FIDE rating, Conti's national one);
  // 2150..2300 keeps Alfa and Esposito, who sit at its two ends.
  for (const auto& c : cases)
    EXPECT_EQ(TournamentExport::SelectPlayers(TestPlayers(), 5, c.kind, c.min, c.max), c.ids)
        << static_cast<int>(c.kind) << " " << c.min << ".." << c.max;
}

TEST_F(TournamentExportTest, NobodyChosenGivesAnEmptyTournament) {
  TournamentExportInput in = Winter();
  // No player's FIDE rating lies in 2400..9999, so the file is written with no players and the
  // export still succeeds.
  in.minText = "2400";
  in.maxText = "9999";
  fs::create_directory(in.definition.folder);
  EXPECT_TRUE(ExportAsTheDialog(in));
  const std::string text = ReadFileText(TempFolder() + "Winter/Winter.nrv");
  // The file must end with the player count 0 and the column heading, with no player line after
  // it.
  const std::string tail =
      "\r\n 1  # not used\r\n0\r\n"
      "NAME;            COUNTRY;BIRTHDAY;G;TITLE;IDFIDE;ELOFIDE; IDNAT;ELONAT;K;ISAVAL\r\n";
  // Guards the substr below, which would throw on a file shorter than the expected tail.
  ASSERT_GT(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Exported 0 players"});
}

TEST_F(TournamentExportTest, ARefusedExportWritesNothing) {
  const std::string folder = TempFolder() + "Winter";
  const struct {
    const char* what;
    std::function<void(TournamentExportInput&)> change;
    std::string message;
  } cases[] = {
      {"blank name", [](auto& in) { in.definition.name = "   "; }, "Set a name for the tournament"},
      {"no arbiter", [](auto& in) { in.definition.arbiter = ""; }, "Set the name of the arbiter"},
      {"no folder", [](auto& in) { in.definition.folder = ""; }, "Set the tournament directory"},
      {"a name too long for its files",
       [](auto& in) {
         // The files are named after the folder's last part, here one character longer than
         // kLongestTournamentName. That subfolder is never created, so the checked folder stays
         // empty.
         in.definition.folder +=
             "/" + std::string(TournamentDefinition::kLongestTournamentName + 1, 'n');
       },
       "The folder's name is too long for the files of the tournament.&Choose a folder with a "
       "shorter name"},
      {"max below min",
       [](auto& in) {
         // A maximum below the minimum. The next case shows an empty maximum counting as below the
         // 2000 minimum too.
         in.minText = "2000";
         in.maxText = "1900";
       },
       "Set the rating interval"},
      {"empty max below min", [](auto& in) { in.maxText = ""; }, "Set the rating interval"},
      {"no rating", [](auto& in) { in.maxText = "22x"; }, "Set the rating interval"},
      {"above the ratings", [](auto& in) { in.maxText = "10000"; }, "Set the rating interval"},
      {"rounds beyond the tables", [](auto& in) { in.definition.roundsText = "26"; },
       "Wrong number of rounds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder, so is_empty proves the refused export wrote neither
    // the file nor its web folder.
    fs::remove_all(folder);
    fs::create_directory(folder);
    TournamentExportInput in = Winter();
    c.change(in);
    dialogs.Clear();
    EXPECT_FALSE(ExportAsTheDialog(in));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(fs::is_empty(folder));
    // The count is put back to five after each case, so the next case exports from the same
    // players whatever the refused export left.
    TestTournament().numplayers = 5;
  }
  // A folder not set is told in a plain box, as a missing field is.
  TournamentExportInput nowhere = Winter();
  nowhere.definition.folder = "";
  // Export is called directly to see the Outcome's box, which the boolean from Show does not
  // carry.
  const Outcome told = TournamentExport::Export(nowhere, TestTournament(), TestPlayers());
  EXPECT_FALSE(told.done);
  EXPECT_EQ(told.box, OutcomeBox::Information);
}

// The registration of the exported tournament is open: it may hold more players
// than a round robin pairs, as any open registration may, and it opens.
TEST_F(TournamentExportTest, ARoundRobinTakesMorePlayersThanItsTablesWhileTheRegistrationIsOpen) {
  // The five players from SetUp are joined by 25 copies of Alfa. The interval 0..9999 includes
  // Delta's FIDE 0, so all thirty are exported.
  TestTournament().numplayers = 30;
  for (int i = 6; i <= 30; ++i) SetPlayer(TestPlayers()[i], kFive[0]);
  TournamentExportInput in = Winter();
  // The other file refuses 24 players in a closed round robin, yet 30 are exported and read back
  // while registration is open.
  in.definition.systemText = "Round Robin Double";
  in.minText = "0";
  in.maxText = "9999";
  fs::create_directory(in.definition.folder);
  EXPECT_TRUE(ExportAsTheDialog(in));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Exported 30 players"});
  // Cleared so that a message from the read is not counted with the export's.
  dialogs.Clear();
  ASSERT_TRUE(
      ReadTournamentFile(TempFolder() + "Winter/Winter.nrv", TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestTournament().numplayers, 30);
  EXPECT_EQ(TestTournament().system, PairingSystem::DoubleRoundRobin);
  EXPECT_EQ(TestTournament().isClosed, 0);
  // The last copy is still Alfa in slot 30, so the players keep their order through the export.
  EXPECT_EQ(TestPlayers()[30].name, "Alfa, Anna");
}

TEST_F(TournamentExportTest, AnExistingFileIsKeptAndAFailedWriteIsReported) {
  const std::string path = TempFolder() + "Winter/Winter.nrv";
  fs::create_directory(TempFolder() + "Winter");
  // A file already in the target folder: the export must refuse and leave its bytes as they are.
  EXPECT_TRUE(WriteFileAtomic(path, "old", Durability::Data, ReadersLimit::None()).done);
  EXPECT_FALSE(ExportAsTheDialog(Winter()));
  EXPECT_EQ(ReadFileText(path), "old");
  // Removed so that the next attempt fails at writing, not because a file is already there.
  fs::remove(path);
  {
    // While this object lives, writes fail with "File too large"; it stops at the end of the
    // block.
    WritesFail full;
    EXPECT_FALSE(ExportAsTheDialog(Winter()));
  }
  // The failed write leaves no partial file behind.
  EXPECT_FALSE(fs::exists(path));
  // The failed write says which file and why.
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                "A tournament with the same name already exist.&Please choose "
                                "another folder",
                                SaveError(path, "cannot write: File too large")}));
}

}  // namespace
