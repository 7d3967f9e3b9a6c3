// File > Export: the players' CSV and the selected player appended to another
// tournament's file, with the registration list as the source of the players.
#include "players/playerexports.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "commands/exportcommands.h"
#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "core/tournamentlock.h"
#include "players/columnfilter.h"
#include "players/ratinglistreader.h"
#include "support/norvtest.h"
#include "support/otherprogram.h"
#include "support/playerrow.h"
#include "support/testsession.h"
#include "support/writesfail.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// The three players of the CSV fixture: a name of 26 characters, an empty
// country and a national id longer than its column.
const PlayerRow kThree[] = {
    {"Alfa, Anna", "ITA", "01.02.90", "f", "WFM", 800001, 2150, "1001", 2100, 20, "1"},
    {"M\u00fcller-L\u00fcdenscheid, J\u00fcrgen", "", "1980", "m", "GM", 4612345, 2510, "0", 0, 10,
     "1"},
    {"Rossi, Mario", "ITA", "00.00.00", "m", "--", 0, 0, "A1234567890", 1650, 40, "0"},
};

// Ends every line with CRLF, including the last, so {"a", "b"} becomes "a\r\nb\r\n"; this rebuilds
// a destination's expected text from the lines that SplitLines returns.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// The file of another tournament: `players` players named "Player i".
std::string DestinationText(int players, PairingSystem system, bool closed) {
  // Builds a fresh tournament and player table and returns what TournamentFile::Write makes of
  // them, so each destination is produced by the file writer itself rather than taken from a
  // fixture; the pairing system is set both as a field and through SetPairingSystem.
  auto t = std::make_unique<Tournament>();
  auto table = std::make_unique<PlayerTable>();
  t->tournamentName = "Autumn Cup";
  t->system = system;
  t->SetPairingSystem(system);
  t->numplayers = players;
  t->isClosed = closed ? 1 : 0;
  // Players fill indices 1 to `players`, matching numplayers, and Player i is rated 1500 + i, so
  // Player 9 has 1509.
  for (int i = 1; i <= players; ++i) {
    (*table)[i].name = "Player " + std::to_string(i);
    (*table)[i].rtgfide = 1500 + i;
  }
  return TournamentFile::Write(*t, *table);
}

// Binary mode keeps the CRLF line ends as they are; the temporary stream closes at the end of the
// statement, so the file is complete before the test reads it.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Every test starts with the tournament "Spring" in the temporary folder, limited Swiss pairing,
// and the three fixture players both in the records and in the registration list.
class PlayerExportsTest : public NorvTest {
 protected:
  // The open tournament, its registration list holding the three players.
  void SetUp() override {
    NorvTest::SetUp();
    Tournament& t = TestTournament();
    t.SetPairingSystem(PairingSystem::SwissLim);
    t.tournamentFolder = TempFolder();
    t.fileName = "Spring";
    Register();
  }
  // numplayers is set before the records are filled at indices 1 to 3 from kThree[0] to kThree[2],
  // and FillPlayerList runs last so it builds the list from those records; being static, a test
  // can call it again after clearing the list.
  static void Register() {
    TestTournament().numplayers = 3;
    for (int i = 1; i <= 3; ++i) SetPlayer(TestPlayers()[i], kThree[i - 1]);
    TestRegistration().FillPlayerList();
  }
};

TEST_F(PlayerExportsTest, PlayersCsvIsTheListInTheNarrowLayoutAndReadsBackFieldForField) {
  // Records older than the list must not reach the file.
  TestPlayers()[1].name = "Stale, Record";
  // The name is chosen without an extension and the export writes all.csv, so ".csv" is added by
  // the export.
  dialogs.SetNextFileChoice(TempFolder() + "all");
  ASSERT_TRUE(RunExportPlayersCsv(TestRegistration()));
  const std::string text = ReadFileText(TempFolder() + "all.csv");
  EXPECT_EQ(text, ReadFileText(FixturePath("players-export.csv")));
  // "All Players" is the only message recorded, so a successful export reports nothing further.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"All Players"});

  // One header line and three player lines; the loop starts at 1 to skip the header.
  const auto lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 4u);
  for (int i = 1; i <= 3; ++i) {
    PlayerRecord read;
    // Each player line must parse as a NorvList rating-list line with a default ColumnFilter,
    // which checks that the file can be read back by the program's own reader.
    ASSERT_TRUE(
        ParseRatingListLine(RatingListKind::NorvList, lines[i], ColumnFilter(), false, read));
    const PlayerRow& p = kThree[i - 1];
    // Only the cuts of the narrow columns differ: name 25, id 8 characters.
    EXPECT_EQ(TrimRight(read.name), i == 2 ? "M\u00fcller-L\u00fcdenscheid, J\u00fcrge" : p.name);
    EXPECT_EQ(read.country, p.country);
    EXPECT_EQ(read.birthday, p.birthday);
    EXPECT_EQ(read.gender, p.gender);
    EXPECT_EQ(read.title, p.title);
    EXPECT_EQ(read.idfide, p.idfide);
    EXPECT_EQ(read.rtgfide, p.rtgfide);
    // "A1234567890" is cut to its first 8 characters, giving "A1234567".
    EXPECT_EQ(read.idnat, i == 3 ? "A1234567" : p.idnat);
    EXPECT_EQ(read.rtgnat, p.rtgnat);
    EXPECT_EQ(read.kcoeff, p.kcoeff);
  }
}

TEST_F(PlayerExportsTest, PlayersCsvRefusesAnEmptyListAndReportsAFailedWrite) {
  // With an empty list the export stops before any file is chosen, so the refusal is the only
  // message.
  TestRegistration().Clear();
  EXPECT_FALSE(RunExportPlayersCsv(TestRegistration()));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There are no players to export"});

  Register();
  dialogs.Clear();
  // This time the chosen name already ends in ".csv", and the file checked below is all.csv, not
  // all.csv.csv.
  dialogs.SetNextFileChoice(TempFolder() + "all.csv");
  {
    // While `full` is in scope, writes fail with "File too large", the reason the message below
    // expects.
    WritesFail full;
    EXPECT_FALSE(RunExportPlayersCsv(TestRegistration()));
  }
  // A failed write must leave no partial file behind.
  EXPECT_FALSE(fs::exists(TempFolder() + "all.csv"));
  EXPECT_EQ(
      MessageTexts(),
      (std::vector<std::string>{
          "All Players", "Error saving the file: " +
                             EscapeQtf(TempFolder() + "all.csv: cannot write: File too large")}));
}

TEST_F(PlayerExportsTest, ExchangeXmlHoldsTheSettingsAndTheListEscaped) {
  Tournament& t = TestTournament();
  // The "&" in the name and the trailing spaces of the city exercise escaping and padding,
  // compared byte for byte with the fixture.
  t.tournamentName = "Spring & Co";
  t.city = "Lecco  ";
  t.begin = "05/03/2024";
  t.end = "09/03/2024";
  t.arbiter = "Neri, Paolo";
  t.draw = 0.45;
  t.win = 1;
  t.tieBreaks = {0, 4, 1, 0, 0, 0, 0, 0, 0, 0, 10};
  t.rounds = 5;
  t.isfide = t.isaccelerated = t.issetaccelerated = 1;
  t.accrounds = 2;
  t.acclimithigh = 2000;
  t.acclimitlow = 1800;
  t.accpointshigh = 1;
  t.accpointsmidlle = 0.5;
  // The record says Available while the list holds "0", so matching the fixture shows the list is
  // the source of the players.
  TestPlayers()[3].status = Availability::Available;  // stale: the list says "0"
  // No file is chosen and no message is expected: the XML goes straight to exchangedata.xml in the
  // tournament folder.
  ASSERT_TRUE(RunExportExchangeXml(TestRegistration()));
  EXPECT_EQ(ReadFileText(TempFolder() + "exchangedata.xml"),
            ReadFileText(FixturePath("exchangedata.xml")));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(PlayerExportsTest, SelectedPlayerBecomesTheTenthOfANinePlayerTournament) {
  const std::string path = TempFolder() + "autumn.nrv";
  const std::string before = DestinationText(9, PairingSystem::SwissDutch, false);
  WriteText(path, before);
  // Row 0 of the list is the first fixture player, Alfa, Anna.
  TestRegistration().SetCursor(0);
  dialogs.SetNextFileChoice(TempFolder() + "autumn");  // the selector's default extension
  ASSERT_TRUE(RunExportSelectedPlayer(TestRegistration()));
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Set destination .NRV file", "The player has been copied"}));

  auto expected = SplitLines(before);
  expected[11] = " 10";
  expected.push_back("Alfa, Anna;ITA;01.02.90;f;WFM;800001;2150;1001;2100;20;1");
  EXPECT_EQ(ReadFileText(path), Lines(expected));
  // No file named after the destination with a "b" appended may remain once the copy is done.
  EXPECT_FALSE(fs::exists(path + "b"));

  // The destination opens with the new player last.
  ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestTournament().numplayers, 10);
  EXPECT_EQ(TestPlayers()[9].name, "Player 9");
  EXPECT_EQ(TestPlayers()[10].name, "Alfa, Anna");
  EXPECT_EQ(TestPlayers()[10].rtgnat, 2100);
  // Read back, the new player is Available because the list row holds "1".
  EXPECT_EQ(TestPlayers()[10].status, Availability::Available);
}

TEST_F(PlayerExportsTest, SelectedPlayerLeavesARefusedDestinationAsItWas) {
  // The open tournament's own file, saved.
  ASSERT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  const std::string own = TempFolder() + "Spring.nrv";
  struct Case {
    const char* what;
    std::string text;  // empty: the file is not there
    bool blockWrite;
    std::string message;
  } cases[] = {
      {"closed", DestinationText(4, PairingSystem::SwissLim, true), false,
       "The registration of the destination tournament is closed"},
      {"full", DestinationText(23, PairingSystem::SingleRoundRobin, false), false,
       "exceeded maximum number of players"},
      {"csv", ReadFileText(FixturePath("players-export.csv")), false,
       "The destination is not a tournament file"},
      {"missing", "", false,
       "Error reading the .nrv FILE&" +
           EscapeQtf(TempFolder() + "missing.nrv: No such file or directory")},
      {"unwritable", DestinationText(4, PairingSystem::SwissLim, false), true,
       "Error while writing .nrv file"},
      {"own", "", false, "This is the file of the open tournament.&Choose another tournament file"},
  };
  // Row 2 is Rossi, Mario, the player every refused case tries to copy.
  TestRegistration().SetCursor(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = c.what == std::string("own") ? own : TempFolder() + c.what + ".nrv";
    // The "missing" and "own" cases write nothing: one has no file, the other keeps the file saved
    // above.
    if (!c.text.empty()) WriteText(path, c.text);
    // The content is recorded before the attempt so that every refusal can be shown to leave it
    // untouched.
    const std::string before = ReadFileText(path);
    dialogs.Clear();
    dialogs.SetNextFileChoice(path);
    {
      std::optional<WritesFail> full;
      // The optional blocks writes only for the "unwritable" case and releases the block when the
      // inner scope ends.
      if (c.blockWrite) full.emplace();
      EXPECT_FALSE(RunExportSelectedPlayer(TestRegistration()));
    }
    // A failed write says which file and why.
    const std::string message =
        c.blockWrite ? c.message + "&" + EscapeQtf(path + ": cannot write: File too large")
                     : c.message;
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Set destination .NRV file", message}));
    EXPECT_EQ(ReadFileText(path), before);
    // A refusal never creates a file: "missing" must still be absent afterwards.
    EXPECT_EQ(fs::exists(path), !c.text.empty() || path == own);
  }
}

// Another program with the destination open would drop the player at its next save.
TEST_F(PlayerExportsTest, SelectedPlayerIsNotCopiedIntoATournamentOpenElsewhere) {
  const std::string path = TempFolder() + "autumn.nrv";
  const std::string before = DestinationText(9, PairingSystem::SwissDutch, false);
  WriteText(path, before);
  // The other program takes the destination's lock and answers 'y' once the lock is held.
  const OtherProgram other([&] {
    new TournamentLock(TournamentLock::Take(path));  // held until the program is killed
    return 'y';
  });
  TestRegistration().SetCursor(0);
  dialogs.SetNextFileChoice(path);
  EXPECT_FALSE(RunExportSelectedPlayer(TestRegistration()));
  ASSERT_EQ(MessageTexts().size(), 2u);
  // rfind at position 0 tests only for this prefix, which includes the other process's id, and
  // ignores the rest of the message.
  EXPECT_EQ(
      MessageTexts()[1].rfind(
          "This tournament is open in another Norv (process " + std::to_string(other.Pid()), 0),
      0u)
      << MessageTexts()[1];
  EXPECT_EQ(ReadFileText(path), before);
}

// Copied into a colleague's tournament in a folder their group shares, a player
// leaves the file as its owner had it: its mode, whatever this tournament's own,
// and its owner and group. A colleague, who cannot give the file back, is asked
// first, as the file would become his.
TEST_F(PlayerExportsTest, SelectedPlayerLeavesAColleaguesTournamentToItsOwner) {
  // The test changes file owners and runs a program as another user, so it is skipped when that
  // cannot be done.
  if (!OtherProgram::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  // The previous umask is saved here and restored at the end of the test.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  // After this chmod and the second save, the open tournament's file is 0600, which must not carry
  // over to the destination.
  ASSERT_EQ(::chmod((TempFolder() + "Spring.nrv").c_str(), 0600), 0);
  ASSERT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);  // this tournament private from now on
  const std::string folder = TempFolder() + "Club/";
  // The setgid bit in 02775 makes files created in the folder take the folder's group.
  ASSERT_TRUE(MakeSharedFolder(folder, 02775));
  const std::string path = folder + "Dest.nrv";
  WriteText(path, DestinationText(9, PairingSystem::SwissDutch, false));
  ASSERT_EQ(::chown(path.c_str(), OtherProgram::kOtherUser, OtherProgram::kSharingGroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
  TestRegistration().SetCursor(0);
  dialogs.SetNextFileChoice(path);
  ASSERT_TRUE(RunExportSelectedPlayer(TestRegistration()));
  // Copying into the colleague's file keeps its owner, group and mode 0664.
  EXPECT_EQ(OwnerOf(path),
            (FileOwner{OtherProgram::kOtherUser, OtherProgram::kSharingGroup, 0664}));

  // The file now belongs to root, so a colleague who copies into it would become its owner and
  // could not give it back.
  ASSERT_EQ(::chown(path.c_str(), 0, OtherProgram::kSharingGroup), 0);
  const std::string before = ReadFileText(path);
  // In another program, as a colleague sharing the folder's group, the question
  // about the owner answered: 'y' copied after it, 'n' not copied after it.
  auto colleague = [&](const char* answer) {
    // The lambda runs in a process acting as the colleague and returns 'x' when no ownership
    // question was asked, 'y' when the player was copied after the question and 'n' when not.
    return OtherProgram(
               [&] {
                 dialogs.Clear();
                 // Row 1 is Müller-Lüdenscheid, the player searched for below.
                 TestRegistration().SetCursor(1);
                 dialogs.SetNextFileChoice(path);
                 dialogs.Answer(answer);
                 const bool copied = RunExportSelectedPlayer(TestRegistration());
                 const bool asked = MessageTexts().size() > 1 &&
                                    MessageTexts()[1].rfind(EscapeQtf(path) +
                                                                " belongs to root.&With the "
                                                                "player copied",
                                                            0) == 0;
                 return !asked ? 'x' : copied ? 'y' : 'n';
               },
               OtherProgram::kOtherUser, OtherProgram::kSharingGroup)
        .Answer();
  };
  // Answering "no" must leave the file byte for byte as it was.
  EXPECT_EQ(colleague("no"), 'n');
  EXPECT_EQ(ReadFileText(path), before);
  EXPECT_EQ(colleague("yes"), 'y');
  EXPECT_NE(ReadFileText(path).find("M\u00fcller"), std::string::npos);
  // After "yes" the file belongs to the colleague, keeping the shared group and mode 0664.
  EXPECT_EQ(OwnerOf(path),
            (FileOwner{OtherProgram::kOtherUser, OtherProgram::kSharingGroup, 0664}));
  ::umask(mask);
}

TEST_F(PlayerExportsTest, SelectedPlayerWithoutASelectedRowAsksForNoFile) {
  // A cursor of -1 means no row is selected, so the hint is the only message and no file is asked
  // for.
  TestRegistration().SetCursor(-1);
  EXPECT_FALSE(RunExportSelectedPlayer(TestRegistration()));
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Choose the player first:&click his row in the list"});
  // With the list emptied, the refusal for an empty list is the last message recorded.
  TestRegistration().Clear();
  EXPECT_FALSE(RunExportSelectedPlayer(TestRegistration()));
  EXPECT_EQ(MessageTexts().back(), "There are no players to export");
}

}  // namespace
