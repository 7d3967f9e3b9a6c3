// The database browser's commands: opening a list, the search rules, and the
// import of a listed line with its save and flag copy.
#include "players/playerdatabase.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "commands/databasecommands.h"
#include "core/activitylog.h"
#include "core/casefold.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/qtfplain.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "core/tournamentlock.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NORV_TEST_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(NORV_TEST_ADDRESS_SANITIZER)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// The bytes of the address space the process has now.
size_t AddressSpaceBytes() {
  std::ifstream in("/proc/self/status");
  std::string key;
  size_t kilobytes = 0;
  while (in >> key && key != "VmSize:") {
  }
  in >> kilobytes;
  return kilobytes * 1024;
}

// The text with its first `from` (which must be there) replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The registration values of a player by the labels of the form's fields.
std::string Value(const PlayerRecord& p, const std::string& field) {
  if (field == "Player Name") return p.name;
  if (field == "Fed") return p.country;
  if (field == "Birthday") return p.birthday;
  if (field == "Gender") return p.gender;
  if (field == "Title") return p.title;
  if (field == "ID FIDE") return std::to_string(p.idfide);
  if (field == "Rtg FIDE") return std::to_string(p.rtgfide);
  if (field == "ID Nat") return p.idnat;
  if (field == "Rtg Nat") return std::to_string(p.rtgnat);
  if (field == "K") return std::to_string(p.kcoeff);
  ADD_FAILURE() << field;
  return {};
}

std::string AllValues(const PlayerRecord& p) {
  std::string all;
  for (const char* field : {"Player Name", "Fed", "Birthday", "Gender", "Title", "ID FIDE",
                            "Rtg FIDE", "ID Nat", "Rtg Nat", "K"})
    all += Value(p, field) + "|";
  return all + std::to_string(p.titleCode);
}

class PlayerDatabaseTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    TestTournament().programFolder = TempFolder() + "program";
    fs::create_directories(TestTournament().programFolder + "/flag");
    database.SetImportSink([this](int id, const PlayerRecord& player) {
      imported.push_back(id);
      EXPECT_EQ(&player, &TestPlayers()[static_cast<size_t>(id)]);
      // Shown once he joined the registration list.
      EXPECT_EQ(TestRegistration().RowCount(), id);
      EXPECT_EQ(TestRegistration().Rows().back().name, player.name);
    });
  }
  // A defined tournament with its folders, as the tournament dialog leaves it.
  void DefineTournament() {
    TestTournament().SetPairingSystem(PairingSystem::SwissLim);
    TestTournament().fileName = "cup";
    TestTournament().tournamentFolder = TempFolder();
    TestTournament().webFlagFolder = TempFolder() + "www/flag/";
    fs::create_directories(TestTournament().webFlagFolder);
  }
  // The tournament file each save writes anew: taken away here, so that the
  // next call tells whether a save came in between.
  bool SavedAgain() {
    const std::string file = TempFolder() + "cup.nrv";
    const bool saved = fs::exists(file);
    fs::remove(file);
    return saved;
  }
  void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // The tournament file the imports saved, opened as File > Open does.
  std::unique_ptr<PlayerTable> Reopened() {
    auto t = std::make_unique<Tournament>();
    auto players = std::make_unique<PlayerTable>();
    const Outcome read = ReadTournamentFile(TempFolder() + "cup.nrv", *t, *players);
    EXPECT_TRUE(read.done);
    EXPECT_EQ(read.box, OutcomeBox::None) << read.text;
    return players;
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < database.ResultCount(); ++i) out.push_back(database.ResultLine(i));
    return out;
  }

  PlayerDatabase database;
  std::vector<int> imported;
};

TEST_F(PlayerDatabaseTest, SearchRules) {
  OpenRatingList(database, FixturePath("ratinglist-fide.txt"), RatingListKind::FideList,
                 TestTournament());
  dialogs.Clear();
  const std::string rossi = "90000011 Rossi, Marco              g  ITA 2512 1980";
  const std::string tanaka = "90000099 Tanaka                       JPN";
  struct Case {
    const char* typed;
    SearchOutcome outcome;
    size_t count;
    std::string first;
  };
  const std::vector<Case> cases = {
      {"ROSS", SearchOutcome::Listed, 1, rossi},      // case ignored
      {"ros", SearchOutcome::TooShort, 1, rossi},     // three characters: the list stays
      {"   ros", SearchOutcome::TooShort, 1, rossi},  // leading blanks do not count
      {"ka  ", SearchOutcome::Listed, 1, tanaka},     // trailing blanks count and are searched
      {"****", SearchOutcome::Listed, 10, "ID       Name                      Ti Fed Rtng Born S"},
      {"JÜRG", SearchOutcome::Listed, 1, "90000055 Müller, Jürgen             f AUT 2305 2001 M"},
      {"zzzz", SearchOutcome::NotFound, 0, ""},
      {"****x", SearchOutcome::NotFound, 0, ""},  // an ordinary search
      {", ", SearchOutcome::TooShort, 0, ""},
      {"ita ", SearchOutcome::Listed, 2, rossi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const SearchResult result = database.Search(c.typed);
    EXPECT_EQ(result.found, c.outcome);
    ASSERT_EQ(database.ResultCount(), c.count);
    if (c.count > 0) {
      EXPECT_EQ(database.ResultLine(0), c.first);
    }
    const bool notFound = c.outcome == SearchOutcome::NotFound;
    EXPECT_EQ(result.outcome.box, notFound ? OutcomeBox::Exclamation : OutcomeBox::None);
    EXPECT_EQ(result.outcome.text, notFound ? "not found" : "");
  }
}

// A name typed in capitals finds its line in any of the alphabets of names.
TEST_F(PlayerDatabaseTest, SearchFoldsTheCapitalsOfEveryAlphabet) {
  const std::string path = TempFolder() + "list.csv";
  WriteFile(path,
            "Ковалёв Иван;1;;;;;;;m\nDvořák Tomáš;2;;;;;;;m\nŁukasiewicz Ștefan;3;;;;;;;m\n"
            "Παπαδοπουλος Νίκος;4;;;;;;;m\n");
  OpenRatingList(database, path, RatingListKind::FsiList, TestTournament());
  struct Case {
    const char* typed;
    const char* line;
  };
  const Case cases[] = {
      {"КОВАЛЁВ", "Ковалёв Иван;1;;;;;;;m"},
      {"DVOŘÁK", "Dvořák Tomáš;2;;;;;;;m"},
      {"ŁUKASIEWICZ ȘT", "Łukasiewicz Ștefan;3;;;;;;;m"},
      {"ΠΑΠΑΔΟΠΟΥΛΟΣ", "Παπαδοπουλος Νίκος;4;;;;;;;m"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(database.Search(c.typed).found, SearchOutcome::Listed) << c.typed;
    EXPECT_EQ(Listed(), std::vector<std::string>{c.line});
  }
}

TEST_F(PlayerDatabaseTest, SearchReadsTheFileAgainOnlyAfterItChanged) {
  const std::string path = TempFolder() + "list.csv";
  WriteFile(path, "ALFA BETA;1;;;;;;;m\n");
  OpenRatingList(database, path, RatingListKind::FsiList, TestTournament());
  EXPECT_EQ(database.Search("alfa").found, SearchOutcome::Listed);
  WriteFile(path, "GAMMA DELTA;1;;;;;;;m\nALFA OMEGA;2;;;;;;;m\n");
  EXPECT_EQ(database.Search("alfa").found, SearchOutcome::Listed);
  EXPECT_EQ(Listed(), std::vector<std::string>{"ALFA OMEGA;2;;;;;;;m"});
  // Listed lines of an earlier read are dropped, never read from the new text.
  WriteFile(path, "ALFA OMEGA;2;;;;;;;m\nZETA;3;;;;;;;m\n");
  EXPECT_EQ(database.FilterSample(), "\nALFA OMEGA;2;;;;;;;m\nZETA;3;;;;;;;m\n\n");
  EXPECT_EQ(database.ResultCount(), 0u);
  ASSERT_EQ(database.Search("alfa").found, SearchOutcome::Listed);
  OpenRatingList(database, FixturePath("ratinglist-fsi.csv"), RatingListKind::FsiList,
                 TestTournament());
  EXPECT_EQ(database.ResultCount(), 0u);
  OpenRatingList(database, path, RatingListKind::FsiList, TestTournament());
  fs::remove(path);
  EXPECT_EQ(database.Search("alfa").found, SearchOutcome::NotFound)
      << "a missing file reads as empty";
  EXPECT_EQ(database.FilterSample(), "\n\n\n\n");
}

// A list downloaded again over the same name is first cut to nothing while the
// browser shows it: the lines past its new end read as empty, never as a fault,
// and the arbiter is told to connect it again. A line of a list written over in
// place is not imported, being another's now; one of a list replaced by another
// file is, its lines being those shown.
TEST_F(PlayerDatabaseTest, AListCutOrWrittenOverOnDiskIsToldAndNotImported) {
  DefineTournament();
  const std::string path = TempFolder() + "list.csv";
  const auto list = [](const char* name) {
    std::string lines;
    for (int i = 0; i < 5000; ++i)
      lines += name + std::to_string(i + 1000) + ";1850;;;SMR;;;   ;F\n";
    return lines;
  };
  const std::string changed = "The database file changed on disk:&connect it again";
  WriteFile(path, list("ROSSI "));
  OpenRatingList(database, path, RatingListKind::FsiList, TestTournament());
  ASSERT_EQ(database.Search("****").found, SearchOutcome::Listed);
  ASSERT_EQ(database.ResultCount(), 5000u);
  WriteFile(path, "BIANCHI");  // as a download over the file begins
  EXPECT_EQ(database.ResultLine(4999), "") << "past the new end";
  EXPECT_TRUE(database.ListCutShort());
  ImportOutcome read = database.ReadDatabasePlayer(4999, TestRegistration());
  EXPECT_FALSE(read.handled);
  EXPECT_EQ(read.outcome.text, changed);
  // Written over in place at the same length: no fault, the lines another's.
  WriteFile(path, list("ROSSI "));
  ASSERT_EQ(database.Search("ross").found, SearchOutcome::Listed);
  EXPECT_FALSE(database.ListCutShort()) << "read anew";
  WriteFile(path, list("VERDI "));
  EXPECT_EQ(database.ResultLine(0), "VERDI 1000;1850;;;SMR;;;   ;F");
  read = database.ReadDatabasePlayer(0, TestRegistration());
  EXPECT_EQ(read.outcome.text, changed);
  EXPECT_EQ(TestTournament().numplayers, 0);
  // Replaced by another file: the lines shown are still the old file's.
  ASSERT_EQ(database.Search("verd").found, SearchOutcome::Listed);
  WriteFile(path + ".new", list("NERI "));
  fs::rename(path + ".new", path);
  EXPECT_EQ(database.ResultLine(0), "VERDI 1000;1850;;;SMR;;;   ;F");
  read = database.ReadDatabasePlayer(0, TestRegistration());
  EXPECT_TRUE(read.added);
  EXPECT_EQ(TestPlayers()[1].name, "VERDI 1000");
}

// A file whose lines are mostly empty is no list, whether its head shows it or
// only the whole file does; a list with an empty line after each player is one.
TEST_F(PlayerDatabaseTest, AFileOfMostlyEmptyLinesIsNoList) {
  const std::string player = "90000011 Rossi, Marco              g  ITA 2512 1980\r\n";
  std::string list;
  for (int i = 0; i < 100; ++i) list += player;
  struct Case {
    const char* name;
    std::string text;
    bool isList;
  };
  const Case cases[] = {
      {"newlines.txt", std::string(200'000, '\n'), false},
      {"blanks.txt",
       [] {
         std::string text;
         for (int i = 0; i < 20'000; ++i) text += "   \t  \r\n";
         return text;
       }(),
       false},
      {"tail.txt", list + std::string(200'000, '\n'), false},
      {"spaced.txt",
       [&] {
         std::string text;
         for (int i = 0; i < 2'000; ++i) text += player + "\r\n";
         return text;
       }(),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = TempFolder() + c.name;
    WriteFile(path, c.text);
    dialogs.Clear();
    OpenRatingList(database, path, RatingListKind::FideList, TestTournament());
    if (c.isList) {
      EXPECT_TRUE(MessageTexts().empty());
      ASSERT_EQ(database.Search("ROSSI").found, SearchOutcome::Listed);
      EXPECT_EQ(database.ResultCount(), 2'000u);
      continue;
    }
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(
        MessageTexts()[0].rfind("The database file is not a text list of the kind chosen&", 0), 0u)
        << MessageTexts()[0];
    EXPECT_EQ(database.Search("****").found, SearchOutcome::NotFound);
  }
}

// The search folds a stretch of the text at a time: over a list of many
// stretches, with lines longer than one, a Latin-1 file and CR LF line ends,
// it lists each line that holds the text, once, as a search line by line does.
TEST_F(PlayerDatabaseTest, ASearchOverALongListFindsEachLineThatHoldsTheText) {
  std::mt19937 random(3);
  const char* const words[] = {"M\xDCLLER", "m\xFCller", "MUELLER", "Keller", "x", "M\xDC", "ller"};
  std::string latin1, utf8;
  std::vector<std::string> lines;
  for (int i = 0; i < 40'000; ++i) {
    std::string line = std::to_string(i) + ";";
    const size_t count = i % 5000 == 2500 ? 60'000 : random() % 12;  // longer than a stretch
    for (size_t w = 0; w < count; ++w) line += std::string(words[random() % 7]) + " ";
    lines.push_back(Latin1ToUtf8(line));
    latin1 += line + "\r\n";
  }
  WriteFile(TempFolder() + "latin1.csv", latin1);
  OpenRatingList(database, TempFolder() + "latin1.csv", RatingListKind::FsiList, TestTournament());
  for (const char* typed : {"MÜLLER", "müller ", "ller m", "keller;", "xxxx"}) {
    SCOPED_TRACE(typed);
    std::vector<std::string> expected;
    const std::string needle = FoldCaseKeepingLength(typed);
    for (const std::string& line : lines)
      if (FoldCaseKeepingLength(line).find(needle) != std::string::npos) expected.push_back(line);
    dialogs.Clear();
    const SearchOutcome outcome = database.Search(typed).found;
    EXPECT_EQ(outcome, expected.empty() ? SearchOutcome::NotFound : SearchOutcome::Listed);
    EXPECT_EQ(Listed(), expected);
  }
  EXPECT_EQ(database.Search("****").found, SearchOutcome::Listed);
  EXPECT_EQ(Listed(), lines);
}

// Memory for a list is not to be had: the arbiter is told, nothing is held, and
// the program goes on. Run in a child whose address space is bounded a little
// above what it has, so that the list's text does not fit.
TEST_F(PlayerDatabaseTest, AListThatDoesNotFitInMemoryIsToldAndTheProgramGoesOn) {
  if (kAddressSanitizer)
    GTEST_SKIP() << "the sanitizer's own memory does not live with a bounded address space";
  const std::string path = TempFolder() + "big.txt";
  {
    // Latin-1: a list that is UTF-8 is read from its file as it is searched,
    // one in Latin-1 is held decoded.
    std::ofstream out(path, std::ios::binary);
    const std::string line = "90000011 R\xF6ssi, Marco              g  ITA 2512 1980\r\n";
    std::string block;
    while (block.size() < (1 << 20)) block += line;
    for (int mb = 0; mb < 64; ++mb) out << block;
  }
  EXPECT_EXIT(
      {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max =
            static_cast<rlim_t>(AddressSpaceBytes() + (size_t{16} << 20));
        if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
        OpenRatingList(database, path, RatingListKind::FideList, TestTournament());
        const bool told =
            MessageTexts().size() == 1 &&
            MessageTexts()[0].rfind("There is not enough memory for the database file&", 0) == 0;
        std::_Exit(told && database.Search("****").found == SearchOutcome::NotFound ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(PlayerDatabaseTest, OpeningSetsTitleFilterButtonItaOptionAndDefaultFilter) {
  ConnectChosenDatabase(TestTournament(), database, RatingListKind::FsiList,
                        FixturePath("ratinglist-fsi.csv"), "/lists/", true);
  EXPECT_EQ(TestTournament().useItaFederation, 1);
  EXPECT_EQ(TestTournament().databasePath, "/lists/");
  EXPECT_FALSE(database.FilterEnabled());
  EXPECT_EQ(database.TitleQtf(), "[s0;*@6;2 [*@0 import from FSI db`:  ]ratinglist`-fsi.csv]");
  EXPECT_EQ(database.FilterSample(),
            "\nCAPPELLO NICCOLÒ;2105;CM;20;ITA;12.03.80;90000011;123456;m"
            "\nBIANCHI ANNA;1850;;;SMR;;;   ;F\nVERDI LUCA;1720;;0;;01.02.03;0;A77;f"
            "\nNERI PAOLA;1500;2N;40;ITA;05.05.05;0;B12;f;");

  // A FIDE list after it: the option is cleared, Set Filter is back, and the
  // default filter of the program folder (created when missing) is in force.
  ConnectChosenDatabase(TestTournament(), database, RatingListKind::FideList,
                        FixturePath("ratinglist-fide.txt"), "/lists/", true);
  EXPECT_EQ(TestTournament().useItaFederation, 0);
  EXPECT_TRUE(database.FilterEnabled());
  EXPECT_EQ(database.Filter()[kColumnFederation].startColumn, 76);  // today's FIDE list
  EXPECT_TRUE(fs::exists(TestTournament().programFolder + "/filter/fide.flt"));
  EXPECT_TRUE(dialogs.Messages().empty());

  TestTournament().isClosed = 1;
  OpenRatingList(database, FixturePath("ratinglist-fixed.txt"), RatingListKind::FixedLengthList,
                 TestTournament());
  EXPECT_TRUE(database.FilterEnabled());
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Because the registration are closed & you "
                                     "cannot import players & but only browse the DB"});
}

TEST_F(PlayerDatabaseTest, ImportAddsSavesAndCopiesTheFlag) {
  DefineTournament();
  WriteFile(TestTournament().programFolder + "/flag/ita.png", "ita flag");
  WriteFile(TestTournament().webFlagFolder + "---.png", "already there");
  OpenRatingList(database, FixturePath("ratinglist-fsi.csv"), RatingListKind::FsiList,
                 TestTournament());
  ASSERT_EQ(database.Search("****").found, SearchOutcome::Listed);

  // SMR has no flag: the host federation's flag is copied under its name.
  ImportOutcome out = ImportDatabasePlayer(database, 1, TestRegistration());
  EXPECT_TRUE(out.handled && out.added);
  EXPECT_EQ(imported, std::vector<int>{1});
  EXPECT_EQ(TestPlayers()[1].name, "BIANCHI ANNA");
  EXPECT_NE(ReadFileText(TempFolder() + "cup.nrv").find("BIANCHI ANNA"), std::string::npos);
  EXPECT_TRUE(SavedAgain());
  EXPECT_EQ(ReadFileText(TestTournament().webFlagFolder + "smr.png"), "ita flag");
  EXPECT_EQ(database.ResultCount(), 3u) << "the imported line leaves the list";

  // An existing flag is not copied over; "---" from an empty federation.
  out = ImportDatabasePlayer(database, 1, TestRegistration());  // VERDI LUCA moved up to row 1
  EXPECT_EQ(TestPlayers()[2].name, "VERDI LUCA");
  EXPECT_TRUE(SavedAgain());
  EXPECT_EQ(ReadFileText(TestTournament().webFlagFolder + "---.png"), "already there");

  // A refused line still leaves the list and the file is saved; nobody joins.
  out = ImportDatabasePlayer(database, 1, TestRegistration());  // NERI PAOLA: ten fields
  EXPECT_TRUE(out.handled);
  EXPECT_FALSE(out.added);
  EXPECT_EQ(imported, (std::vector<int>{1, 2}));
  EXPECT_EQ(TestTournament().numplayers, 2);
  EXPECT_TRUE(SavedAgain());
  EXPECT_EQ(database.ResultCount(), 1u);
  EXPECT_EQ(PlayerDatabase::CountQtf(TestTournament()), "[s0;*@6;2 2]");

  // No cursor line: nothing.
  out = ImportDatabasePlayer(database, -1, TestRegistration());
  EXPECT_FALSE(out.handled);
  EXPECT_FALSE(SavedAgain());
}

TEST_F(PlayerDatabaseTest, ImportBeforeATournamentIsDefinedWritesNothing) {
  WriteFile(TestTournament().programFolder + "/flag/ita.png", "ita flag");
  OpenRatingList(database, FixturePath("ratinglist-fsi.csv"), RatingListKind::FsiList,
                 TestTournament());
  ASSERT_EQ(database.Search("capp").found, SearchOutcome::Listed);
  const auto before = std::distance(fs::recursive_directory_iterator(TempFolder()), {});
  EXPECT_TRUE(ImportDatabasePlayer(database, 0, TestRegistration()).added);
  EXPECT_EQ(imported, std::vector<int>{1});
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(TempFolder()), {}), before);
}

TEST_F(PlayerDatabaseTest, ImportJoinsTheRegistrationHandedWithItsTournamentAndPlayers) {
  auto t = std::make_unique<Tournament>();
  auto players = std::make_unique<PlayerTable>();
  t->numplayers = 1;
  TournamentLock lock;
  ActivityLog log;
  PlayerRegistration own(*t, *players, lock, log);
  database.SetImportSink([&](int id, const PlayerRecord& player) {
    imported.push_back(id);
    EXPECT_EQ(&player, &(*players)[static_cast<size_t>(id)]);
    ASSERT_EQ(own.RowCount(), 1);
    EXPECT_EQ(own.Rows()[0].name, player.name);
  });
  OpenRatingList(database, FixturePath("ratinglist-fsi.csv"), RatingListKind::FsiList, *t);
  ASSERT_EQ(database.Search("capp").found, SearchOutcome::Listed);
  EXPECT_TRUE(ImportDatabasePlayer(database, 0, own).added);
  EXPECT_EQ(imported, std::vector<int>{2});
  EXPECT_EQ(t->numplayers, 2);
  EXPECT_EQ((*players)[2].name, "CAPPELLO NICCOLÒ");
  EXPECT_EQ(TestTournament().numplayers, 0);
  EXPECT_EQ(TestPlayers()[2].name, "BYE");
  EXPECT_EQ(TestRegistration().RowCount(), 0);
}

TEST_F(PlayerDatabaseTest, ClosedRegistrationAndFullTableRefuseTheImport) {
  struct Case {
    int system;
    bool closed;
    int players;
    const char* message;
  };
  const std::vector<Case> cases = {
      {7, true, 4, "You cannot add player from the DB.&Insert it from Edit Mask"},
      {2, true, 4, "Option not available for Round Robin tournament"},
      {2, false, 23, "exceeded maximum number of players"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ResetTestSession();
    DefineTournament();
    TestTournament().SetPairingSystem(static_cast<PairingSystem>(c.system));
    TestTournament().numplayers = c.players;
    OpenRatingList(database, FixturePath("ratinglist-fsi.csv"), RatingListKind::FsiList,
                   TestTournament());
    TestTournament().isClosed = c.closed ? 1 : 0;
    ASSERT_EQ(database.Search("verdi").found, SearchOutcome::Listed);
    dialogs.Clear();
    const ImportOutcome out = ImportDatabasePlayer(database, 0, TestRegistration());
    EXPECT_FALSE(out.handled || out.added);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(TestTournament().numplayers, c.players);
    EXPECT_EQ(database.ResultCount(), 1u);
  }
  EXPECT_TRUE(imported.empty());
  EXPECT_FALSE(SavedAgain());
}

// FIDE's list as published today, opened on a new installation (no filter
// folder): the filter Norv writes reads each player's id whole (nine and ten
// digits), title, sex, rating, federation and birth year, and the tournament
// file gives them back.
TEST_F(PlayerDatabaseTest, TodaysFideListOnANewInstallationImportsEveryPlayerWhole) {
  struct Expected {
    const char* name;
    const char* country;
    const char* birthday;
    const char* gender;
    FideId idfide;
    int rtgfide;
    const char* title;
    int titleCode;
  };
  const Expected expected[] = {
      {"Aalto Mikko", "FIN", "1990", "m", 90100011, 2705, "GM", 20},
      // A woman grandmaster: the title column says GM, her WGM stands apart.
      {"Bergstrom Ingrid", "SWE", "1994", "f", 90100022, 2561, "GM", 20},
      {"Castillo Ana Lucia", "MEX", "2009", "f", 350123456, 1712, "--", 0},
      {"Diallo Ousmane", "SEN", "1998", "m", 4123456789, 2411, "IM", 16},
      {"Eriksen Lars", "DEN", "2001", "m", 90100055, 2305, "FM", 12},
      {"Fonseca Rui", "POR", "1985", "m", 90100066, 2204, "CM", 9},
      {"Gulyas Reka", "HUN", "1984", "f", 90100077, 2380, "WGM", 18},
      {"Horvat Jana", "CRO", "1995", "f", 90100088, 2290, "WIM", 14},
      {"Ishida Sakura", "JPN", "2003", "f", 90100099, 2102, "WFM", 11},
      // WCM is kept as written; it has no title code of its own.
      {"Jaber Layla", "JOR", "2011", "f", 351234567, 1850, "WCM", 0},
      {"Kask Toomas", "EST", "1972", "m", 90100121, 0, "--", 0},
      // A woman written with a small "f".
      {"Lowe Emma", "ENG", "2012", "f", 352000111, 1640, "--", 0},
  };
  DefineTournament();
  TestTournament().isDefined = 1;
  ASSERT_FALSE(fs::exists(TestTournament().programFolder + "/filter"));
  OpenRatingList(database, FixturePath("ratinglist-fide-today.txt"), RatingListKind::FideList,
                 TestTournament());
  ASSERT_EQ(database.Search("****").found, SearchOutcome::Listed);
  // Row 0 is the header; each imported line leaves the list.
  for (size_t i = 0; i < std::size(expected); ++i)
    ASSERT_TRUE(ImportDatabasePlayer(database, 1, TestRegistration()).added) << i;
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{}) << "nothing changed, nothing told";
  const auto reopened = Reopened();
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    SCOPED_TRACE(e.name);
    for (const PlayerRecord* p : {&TestPlayers()[i + 1], &(*reopened)[i + 1]}) {
      EXPECT_EQ(p->name, e.name);
      EXPECT_EQ(p->country, e.country);
      EXPECT_EQ(p->birthday, e.birthday);
      EXPECT_EQ(p->gender, e.gender);
      EXPECT_EQ(p->idfide, e.idfide);
      EXPECT_EQ(p->rtgfide, e.rtgfide);
      EXPECT_EQ(p->title, e.title);
      EXPECT_EQ(p->titleCode, e.titleCode);
    }
  }
}

// Hostile values through import, save and reopen: each is stored as the list
// gives it, or in the file's form with its meaning, or the arbiter is told at
// the import what is kept instead; the file gives back what the list shows.
TEST_F(PlayerDatabaseTest, EachValueIsStoredAsGivenInTheFilesFormOrTold) {
  const std::string base = "Rossi, Marco;ITA;01.02.90;m;GM;90000011;2500;123456;2400;20";
  struct Case {
    RatingListKind kind;
    std::string line;
    const char* field;
    const char* given;  // as the message shows it; empty: nothing told
    const char* kept;
  };
  const Case cases[] = {
      {RatingListKind::NorvList, base, "Player Name", "", "Rossi, Marco"},
      {RatingListKind::NorvList, Replaced(base, "01.02.90", "12.03.1980"), "Birthday", "",
       "12.03.80"},
      {RatingListKind::NorvList, Replaced(base, "01.02.90", "  01.02.90  "), "Birthday", "",
       "01.02.90"},
      // "25" would read as 2025 in a tournament of 2025.
      {RatingListKind::NorvList, Replaced(base, "01.02.90", "12.03.1925"), "Birthday", "12.03.1925",
       "12.03.19"},
      {RatingListKind::NorvList, Replaced(base, "123456", "1234567890"), "ID Nat", "1234567890",
       "12345678"},
      {RatingListKind::NorvList, Replaced(base, "GM", "IGMX"), "Title", "IGMX", "IGM"},
      {RatingListKind::NorvList,
       Replaced(base, "Rossi, Marco", "Rossi-Bianchi, Marco Giovanni Maria"), "Player Name",
       "Rossi-Bianchi, Marco Giovanni Maria", "Rossi-Bianchi, Marco Giovanni"},
      {RatingListKind::UscfRegularList, "O;BRIEN, PAT\t123\tx\tNY\t1500\t0", "Player Name",
       "O;BRIEN, PAT", "O BRIEN, PAT"},
      {RatingListKind::NorvList, Replaced(base, ";ITA;", "; ITA  ;"), "Fed", "", "ITA"},
      {RatingListKind::NorvList, Replaced(base, "2400;20", "2400;150"), "K", "150", "100"},
      {RatingListKind::NorvList, Replaced(base, "2400;20", "2400;2147483647"), "K", "2147483647",
       "100"},
      {RatingListKind::NorvList, Replaced(base, "2500", "12000"), "Rtg FIDE", "12000", "9999"},
      {RatingListKind::NorvList, Replaced(base, "90000011", "4123456789"), "ID FIDE", "",
       "4123456789"},
      {RatingListKind::NorvList, Replaced(base, "90000011", "123456789012"), "ID FIDE",
       "123456789012", "0"},
  };
  const std::string list = TempFolder() + "hostile.csv";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ResetTestSession();
    DefineTournament();
    TestTournament().isDefined = 1;
    TestTournament().begin = "01/06/2025";
    WriteFile(list, c.line + "\r\n");
    OpenRatingList(database, list, c.kind, TestTournament());
    ASSERT_EQ(database.Search("****").found, SearchOutcome::Listed);
    dialogs.Clear();
    ASSERT_TRUE(ImportDatabasePlayer(database, 0, TestRegistration()).added);
    const PlayerRecord& shown = TestPlayers()[1];
    EXPECT_EQ(Value(shown, c.field), c.kept);
    if (*c.given == '\0') {
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    } else {
      ASSERT_EQ(MessageTexts().size(), 1u);
      EXPECT_NE(
          QtfPlainText(MessageTexts()[0])
              .find(std::string(c.field) + ": \"" + c.given + "\" is kept as \"" + c.kept + "\""),
          std::string::npos)
          << MessageTexts()[0];
    }
    EXPECT_EQ(AllValues((*Reopened())[1]), AllValues(shown));
  }
}

}  // namespace
