// The tournament's state and the texts of the status panel and the activity log.
#include "core/tournamentstate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/activitylog.h"
#include "core/charfilter.h"
#include "core/clock.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/systemnames.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translationtable.h"
#include "support/norvtest.h"

using namespace norv;

using TournamentStateTest = NorvTest;

// Each row drives StatusText through one branch: an undefined tournament, defined but not closed
// (registration), STATUS_ROUND 1 (results awaited), or otherwise a pairing awaited. At the end,
// Swiss compares currentRound with rounds, and round robin compares it with its own schedule.
TEST_F(TournamentStateTest, StateTextFollowsTheHeaderFlags) {
  struct Case {
    int defined, closed, status, round, rounds, system, players;
    const char* text;
  };
  // system 7 is Swiss; 2 single and 5 double round robin (6 players: 5 rounds,
  // 5 players: 5 rounds single, 10 double).
  const Case cases[] = {
      {0, 0, 0, 0, 6, 7, 0, "Open or Create a tournament!"},
      {1, 0, 0, 0, 6, 7, 12, "Registration of players"},
      {1, 1, 1, 3, 6, 7, 12, "Waiting insert results!"},
      {1, 1, 0, 3, 6, 7, 12, "Waiting new pairing"},
      {1, 1, 0, 0, 6, 7, 12, "Waiting new pairing"},
      // The last Swiss round shows "LAST ROUND!" with or without its results.
      {1, 1, 1, 7, 7, 7, 12, "LAST ROUND!"},
      {1, 1, 0, 7, 7, 7, 12, "LAST ROUND!"},
      {1, 1, 2, 7, 7, 7, 12, "LAST ROUND!"},
      // The round robin compares with its schedule, never shows "LAST ROUND!".
      {1, 1, 0, 5, 6, 2, 6, "Tournament finished!"},
      {1, 1, 1, 5, 5, 2, 6, "Waiting insert results!"},
      {1, 1, 0, 4, 4, 2, 6, "Waiting new pairing"},
      {1, 1, 0, 6, 6, 2, 6, "Waiting new pairing"},
      {1, 1, 2, 5, 6, 2, 6, "Waiting new pairing"},
      {1, 1, 0, 5, 6, 2, 5, "Tournament finished!"},
      {1, 1, 0, 5, 6, 5, 5, "Waiting new pairing"},
      {1, 1, 0, 10, 6, 5, 5, "Tournament finished!"},
  };
  // Worked rows: single round robin with 6 players has a 5-round schedule, so round 5 with status
  // 0 is finished even though rounds is 6. Double round robin with 5 players has a 10-round
  // schedule, so it finishes at round 10.
  for (const auto& c : cases) {
    Tournament t;
    t.isDefined = c.defined;
    t.isClosed = c.closed;
    t.STATUS_ROUND = c.status;
    t.currentRound = c.round;
    t.rounds = c.rounds;
    t.SetPairingSystem(static_cast<PairingSystem>(c.system));
    t.system = static_cast<PairingSystem>(c.system);
    t.isDefined = c.defined;
    t.numplayers = c.players;
    EXPECT_EQ(StatusText(t), c.text)
        << "defined " << c.defined << " closed " << c.closed << " status " << c.status << " round "
        << c.round << "/" << c.rounds << " system " << c.system;
  }
}

// Even counts give players minus one rounds and odd counts give as many rounds as players (6→5,
// 7→7); double round robin doubles that. Zero or negative players, and any system that is not
// round robin, give 0.
TEST_F(TournamentStateTest, RoundRobinScheduleLength) {
  using P = PairingSystem;
  EXPECT_EQ(RoundRobinScheduleLength(6, P::SingleRoundRobin), 5);
  EXPECT_EQ(RoundRobinScheduleLength(7, P::SingleRoundRobin), 7);
  EXPECT_EQ(RoundRobinScheduleLength(6, P::DoubleRoundRobin), 10);
  EXPECT_EQ(RoundRobinScheduleLength(7, P::DoubleRoundRobin), 14);
  EXPECT_EQ(RoundRobinScheduleLength(0, P::SingleRoundRobin), 0);
  EXPECT_EQ(RoundRobinScheduleLength(-3, P::DoubleRoundRobin), 0);
  EXPECT_EQ(RoundRobinScheduleLength(6, P::SwissLim), 0);
}

// Labels are indexed by pairing system code from 0 to 12; the codes shown with "" have no label of
// their own.
TEST_F(TournamentStateTest, SystemLabels) {
  const char* labels[] = {"",
                          "swiss Dubov",
                          "single RR",
                          "swiss norv",
                          "swiss USCF",
                          "double RR",
                          "Amalfi (rating)",
                          "swiss Lim",
                          "Amalfi (color)",
                          "",
                          "swiss Dutch",
                          "swiss GROUP",
                          ""};
  Tournament t;
  for (int code = 0; code <= 12; ++code) {
    t.system = static_cast<PairingSystem>(code);
    EXPECT_EQ(PairingSystemLabel(t), labels[code]) << code;
  }
  // The external engine shows its name as written, even an empty one.
  t.system = PairingSystem::ExternalEngine;
  // The plugin name is returned unchanged, brackets and ampersand included, with no escaping.
  t.pluginName = "Engine [x] & co";
  EXPECT_EQ(PairingSystemLabel(t), "Engine [x] & co");
  t.pluginName.clear();
  EXPECT_EQ(PairingSystemLabel(t), "");
}

// A label the translation table lacks would show in English in every language.
TEST_F(TournamentStateTest, EverySystemLabelHasItsTranslationRow) {
  // Every key of the translation table is gathered once, so each system label is looked up in the
  // set rather than by scanning the rows.
  std::set<std::string> keys;
  for (const TranslationRow& row : TranslationTable::Rows()) keys.insert(row.key);
  for (int code = kFirstPairingSystemCode; code <= kLastPairingSystemCode; ++code) {
    const std::string label = NamesOf(static_cast<PairingSystem>(code)).label;
    // An empty label stands for the external engine, whose shown name is its pluginName, so it has
    // no translation row to check.
    if (label.empty()) continue;  // the external engine shows its own name
    EXPECT_TRUE(keys.count(label)) << label;
  }
}

// countStatus packs byes times 1000 plus absentees, here 3*1000+2 = 3002. CountsText prints rows,
// rows minus absentees (10-2 = 8) and byes.
TEST_F(TournamentStateTest, CountsText) {
  // 10 rows, two unavailable ("0"), three asking for a bye (""): 10, 8, 3.
  for (int id = 1; id <= 10; ++id) TestPlayers()[id].status = Availability::Available;
  TestPlayers()[2].status = Availability::Absent;
  TestPlayers()[5].status = Availability::Absent;
  TestPlayers()[3].status = Availability::HalfPointBye;
  TestPlayers()[7].status = Availability::HalfPointBye;
  TestPlayers()[10].status = Availability::HalfPointBye;
  const RegistrationCounts counts = CountsOfPlayers(TestPlayers(), 10);
  EXPECT_EQ(counts.rows, 10);
  EXPECT_EQ(counts.countStatus, 3002);
  EXPECT_EQ(CountsText(counts), " 10,  8,  3");
  EXPECT_EQ(CountsText({0, 0}), "  0,  0,  0");
  // With {1000, 1001}: 1000-1 = 999 available and 1001/1000 = 1 bye; a four-digit count widens its
  // field rather than being cut.
  EXPECT_EQ(CountsText({1000, 1001}), "1000,999,  1");  // "%3d" is a minimum width
}

TEST_F(TournamentStateTest, UpdateStatusAppendsOneRowAndSetsThePlayerCount) {
  // tm_mon counts from 0, so 2 is March and the row reads 05/03/2024 in day/month/year order.
  std::tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;
  when.tm_mday = 5;
  when.tm_hour = 14;
  when.tm_min = 7;
  when.tm_sec = 9;
  // A tm_isdst of -1 lets mktime decide daylight saving, so the local time reads back as 14:07:09.
  when.tm_isdst = -1;
  const std::time_t t = std::mktime(&when);
  // The fixed clock makes the time field of every recorded row predictable.
  SetClockForTesting([t] { return t; });
  TestTournament().fileName = "open2024";
  TestTournament().isDefined = 1;
  TestTournament().isClosed = 1;
  TestTournament().STATUS_ROUND = 1;
  TestTournament().currentRound = 3;

  std::vector<ActivityLogRow> heard;
  // The listener is subscribed only around the first RecordStatus, so it must hear exactly one row
  // while the log still keeps both.
  const int id = TestSession().log.Subscribe([&](const ActivityLogRow& r) { heard.push_back(r); });
  RecordStatus(TestSession().log, TestTournament(), "Saved tournament data", {10, 3002});
  TestSession().log.Unsubscribe(id);
  RecordStatus(TestSession().log, TestTournament(), "Reset tournament", {10, 0});

  ASSERT_EQ(TestSession().log.Rows().size(), 2u);
  const ActivityLogRow& r = TestSession().log.Rows()[0];
  EXPECT_EQ(r.time, "05/03/2024 14:07:09");
  EXPECT_EQ(r.tournament, "open2024");
  // No pairing system is set on the test tournament, yet the row names swiss Lim.
  EXPECT_EQ(r.system, "swiss Lim");
  EXPECT_EQ(r.round, "3");
  // The counts {10, 3002} are formatted as in CountsText: 10 rows, 8 available, 3 byes.
  EXPECT_EQ(r.counts, " 10,  8,  3");
  EXPECT_EQ(r.action, "Saved tournament data");
  // Defined, closed and STATUS_ROUND 1 select the results-awaited text.
  EXPECT_EQ(r.status, "Waiting insert results!");
  EXPECT_EQ(heard.size(), 1u) << "an unsubscribed listener hears nothing more";
  // Before any tournament exists the update says so.
  ResetTestSession();
  RecordStatus(TestSession().log, TestTournament(), "Anna is available", {1, 0});
  EXPECT_EQ(TestSession().log.Rows().back().status, "Open or Create a tournament!");
  EXPECT_EQ(TestSession().log.Rows().back().system, "swiss Lim");
}

// StringContains is case-sensitive ("LIM" is not found in "swiss Lim"), and an empty part is found
// in any text, even an empty one.
TEST_F(TournamentStateTest, StringContainsAndCharFilters) {
  struct Case {
    const char* text;
    const char* part;
    bool found;
  } cases[] = {{"swiss Dutch", "swiss", true},
               {"swiss Dutch", "s D", true},
               {"swiss Dutch", "Dutch", true},
               {"Lim", "swiss Lim", false},
               {"", "", true},
               {"abc", "", true},
               {"swiss Lim", "LIM", false}};
  for (const auto& c : cases)
    EXPECT_EQ(StringContains(c.text, c.part), c.found) << c.text << " / " << c.part;

  struct Filter {
    // Each filter returns 0 for a rejected character and the character itself otherwise.
    int (*filter)(int);
    const char* rejected;
  } filters[] = {{CharFilterNoSemicolon, ";"},
                 {CharFilterNoSemicolonBackslash, ";\\"},
                 {CharFilterNoSeparator, " ,.;"}};
  // The probe holds letters, a digit, space and punctuation, so each filter meets both its
  // rejected characters and ones it must let through.
  const std::string probe = "aZ9 ,.;\\-/_[&";
  for (const auto& f : filters)
    for (char ch : probe) {
      const bool rejected = std::string(f.rejected).find(ch) != std::string::npos;
      EXPECT_EQ(f.filter(ch), rejected ? 0 : ch) << "'" << ch << "' rejected: " << f.rejected;
    }
}

// Only the text up to its last '/' is taken as the folder, without that separator, and only when
// it exists. A name after the final '/' is dropped whether it names a file or a folder, and "/"
// stays "/".
TEST_F(TournamentStateTest, FolderForBrowserGivesOnlyExistingFolders) {
  const std::string temp = TempFolder();  // ends with '/'
  std::filesystem::create_directory(temp + "tour");
  { std::ofstream(temp + "tour/run.sh") << "echo\n"; }
  // Without its trailing '/', the temp folder's own name is dropped as a last component, so its
  // parent is expected.
  const std::string tempFolder = temp.substr(0, temp.size() - 1);
  struct Case {
    std::string text, folder;
  } cases[] = {
      {temp + "tour/", temp + "tour"},        // the folder without its separator
      {temp + "tour/run.sh", temp + "tour"},  // a file: its folder, never the file
      {temp + "missing/", ""},                // nothing that does not exist
      {"", ""},
      {"/", "/"},
      {tempFolder, tempFolder.substr(0, tempFolder.find_last_of('/'))},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderForBrowser(c.text), c.folder) << c.text;
}
