// Rating Report to FIDE: "fideelo.txt" compared with a file written by hand, the
// values the dialog opens with, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/fide/fidereportfields.h"
#include "federations/fide/fidereportfile.h"
#include "federations/fide/reportedtournament.h"
#include "results/tournamentresults.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// One player as SetUp copies it into the player table. Score and Buchholz total are given by hand,
// not computed from the stored rounds, so the ranks in the report follow these numbers.
struct ReportPlayer {
  const char* name;
  const char* gender;
  int titleCode;
  int rtgfide;
  const char* country;
  int idfide;
  const char* birthday;
  float score;
  float buchholzTotal;
};

// Seven players over two applied rounds, the third paired and waiting for results.
// Round 1: 1-4 1-0, 5-2 draw, 3-6 won by forfeit, 7 the BYE. Round 2: 2-1 0-1,
// 7-3 1-0, 4 the BYE, 5 a half-point bye, 6 absent. Petrov and Abercrombie-Fitzgerald
// share 2 points, Buchholz tells them apart; Müller and Rossi share everything.
class FideReportTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    // The values reach the report's limits: two names longer than the 33-character name column,
    // federations of two and of six letters, genders in either case or empty, and Rossi with no
    // rating, no FIDE id and a zero birthday.
    const ReportPlayer players[] = {
        {"Abercrombie-Fitzgerald, Maximilian", "m", 20, 2612, "ENG", 400017, "12.05.88", 2.0f,
         2.0f},
        {"Bartholomew-Smythe, Christopher J", "f", 14, 2288, "SCO", 2400011, "03.11.95", 0.5f,
         3.5f},
        {"Müller, Jürgen", "M", 10, 2150, "GER", 4611233, "24.12.70", 1.0f, 2.5f},
        {"Rossi, Paolo", "", 11, 0, "IT", 0, "00.00.00", 1.0f, 2.5f},
        {"Nakamura, Ken", "m", 12, 1987, "JPN", 7700123, "01.01.01", 1.0f, 3.0f},
        {"Olsen, Kari", "F", 16, 2301, "NOR", 1500000, "29.02.96", 0.0f, 2.0f},
        {"Petrov, Ivan", "m", 0, 1720, "RUSSIA", 34123456, "15.06.05", 2.0f, 3.0f},
    };
    // Ids start at 1 because of the pre-increment, so entry 0 of the table stays unused. After the
    // loop id is 7, and it becomes the tournament's player count.
    int id = 0;
    for (const ReportPlayer& r : players) {
      PlayerRecord& p = TestPlayers()[++id];
      p.name = r.name;
      p.gender = r.gender;
      p.titleCode = r.titleCode;
      p.rtgfide = r.rtgfide;
      p.country = r.country;
      p.idfide = r.idfide;
      p.birthday = r.birthday;
      p.score = r.score;
      p.buchholzTotal = r.buchholzTotal;
    }
    Tournament& t = TestTournament();
    // Sets the tournament folder to the test's temporary folder, where Report() reads the written
    // file.
    SetUpReportedTournament(id, TempFolder());
    t.SetPairingSystem(PairingSystem::SwissLim);
    // Only the second entry names a tie-break. Buchholz total separates Petrov (3.0) from
    // Abercrombie-Fitzgerald (2.0) on 2 points, which gives them ranks 1 and 2 in the records
    // below.
    t.tieBreaks = {0, static_cast<int>(TieBreak::BuchholzTotal)};

    // Each round is stored before it is applied, and rounds are applied in order.
    StoreRound(1, {10041, 50025, 30063, 70003});
    ApplyRoundResults(t, TestPlayers(), 1);
    // These are set between the two applies, so the half-point bye and the absence belong to round
    // 2 only.
    TestPlayers()[5].status = Availability::HalfPointBye;
    TestPlayers()[6].status = Availability::Absent;
    StoreRound(2, {20010, 70031, 40003});
    ApplyRoundResults(t, TestPlayers(), 2);
    // Written after round 2 is applied, so HalfNoGame is the entry player 5 keeps for that round.
    t.SetResult(5, 2, static_cast<int>(PlayerResult::HalfNoGame));
    // Round 3 as the pairing leaves it: boards open, colours given, no results.
    StoreRound(3, {10079, 30029, 40059});
    // For the three boards of round 3, the white players get colour 1 and the black players -1.
    for (int w : {1, 3, 4}) t.SetColor(w, 3, 1);
    for (int b : {7, 2, 5}) t.SetColor(b, 3, -1);
    t.currentRound = 3;
    // With STATUS_ROUND at 1 the paired round 3 stays out of the report; the second test clears it
    // once round 3 has results.
    t.STATUS_ROUND = 1;
  }

  // Entry 0 of the round holds the number of boards, and entries 1..n hold the codes in board
  // order; a list of three codes leaves 3 at entry 0.
  static void StoreRound(int round, std::initializer_list<int> codes) {
    Tournament& t = TestTournament();
    t.SetPairCode(0, round, static_cast<int>(codes.size()));
    int board = 0;
    for (int code : codes) t.SetPairCode(++board, round, code);
  }

  std::string Report() const { return ReadFileText(TempFolder() + "fideelo.txt"); }
};

}  // namespace

// Beyond FromTournament, only the fields a user types are filled. The file must match the
// hand-written fixture byte for byte, and a successful write shows no message.
TEST_F(FideReportTest, FileOfTheAppliedRoundsAsWrittenByHand) {
  FideReportFields fields = FideReportFields::FromTournament(TestTournament(), TestPlayers());
  fields.deputyArbiters = "Bianchi, Anna";
  fields.timeControl = "90'+30\"";
  ASSERT_TRUE(FideReportFile::Write(fields, TestTournament(), TestPlayers()).done);
  EXPECT_EQ(Report(), ReadFileText(FixturePath("fideelo-lakeside.txt")));
  EXPECT_TRUE(MessageTexts().empty()) << "no message confirms the report";
}

// Gives round 3 its results and clears STATUS_ROUND, so each record gains a third ten-character
// entry after the rank.
TEST_F(FideReportTest, TheRoundIsInOnceItsResultsAreApplied) {
  Tournament& t = TestTournament();
  t.SetPairCode(1, 3, 10075);  // drawn
  t.SetPairCode(2, 3, 30021);
  t.SetPairCode(3, 3, 40050);
  ApplyRoundResults(t, TestPlayers(), 3);
  t.STATUS_ROUND = 0;
  const std::string text = FideReportFile::Text(FideReportFields::FromTournament(t, TestPlayers()),
                                                TestTournament(), TestPlayers());
  // Abercrombie-Fitzgerald has 2.0 points and rank 2, then beat 4 with white, beat 2 with black
  // and drew with 7 with white.
  EXPECT_NE(text.find(" 12.05.88    2.0    2     4 w 1     2 b 1     7 w =\r\n"), std::string::npos)
      << text;
  // For Nakamura, the half-point bye of round 2 has no opponent and no colour, so it is written as
  // "0000 - =".
  EXPECT_NE(text.find(" 01.01.01    1.0    3     2 w =  0000 - =     4 b 1\r\n"), std::string::npos)
      << text;
}

// With currentRound 0 no round entries follow the rank. The records still show the cuts: "RUSSIA"
// becomes "RUS", and the long name keeps only its first 33 characters.
TEST_F(FideReportTest, RoundZeroEndsEveryRecordAfterTheRank) {
  Tournament& t = TestTournament();
  t.currentRound = 0;
  t.STATUS_ROUND = 0;
  const std::string text =
      FideReportFile::Text(FideReportFields::FromTournament(t, TestPlayers()), t, TestPlayers());
  EXPECT_NE(text.find("001    7 m    Petrov, Ivan                      1720 RUS    34123456 "
                      "15.06.05    2.0    1\r\n"),
            std::string::npos)
      << text;
  // The leading CR LF forces the match to start at the beginning of a record.
  EXPECT_NE(text.find("\r\n001    1 m  g Abercrombie-Fitzgerald, Maximilia 2612 ENG      400017 "
                      "12.05.88    2.0    2\r\n"),
            std::string::npos)
      << text;
}

// FIDE gives ids of nine digits, room is kept for ten: the id's eleven columns
// hold it whole, and FIDE gets the player's own number.
TEST_F(FideReportTest, IdsOfNineAndTenDigitsAreReportedWhole) {
  Tournament& t = TestTournament();
  t.currentRound = 0;
  t.STATUS_ROUND = 0;
  // Petrov's id takes ten digits and Nakamura's nine; both must appear unchanged and right-aligned
  // in the id columns.
  TestPlayers()[7].idfide = 4123456789;
  TestPlayers()[5].idfide = 350123456;
  const std::string text =
      FideReportFile::Text(FideReportFields::FromTournament(t, TestPlayers()), t, TestPlayers());
  EXPECT_NE(text.find("001    7 m    Petrov, Ivan                      1720 RUS  4123456789 "
                      "15.06.05    2.0    1\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" JPN   350123456 01.01.01 "), std::string::npos) << text;
}

// hostfed "ITAL" is cut to "ITA", and begin "12/04/2024" becomes "12.04.2024". ratedPlayers counts
// players whose FIDE rating is nonzero, so a rating of 1 counts.
TEST_F(FideReportTest, DialogValuesFromTheTournament) {
  Tournament& t = TestTournament();
  t.hostfed = "ITAL";
  t.end = "14.04.2024";  // no dd/mm/yyyy text: kept as it stands
  for (int id = 1; id <= t.numplayers; ++id) TestPlayers()[id].rtgfide = id == 3 ? 1 : 0;
  const FideReportFields f = FideReportFields::FromTournament(t, TestPlayers());
  EXPECT_EQ(f.tournamentName, "Lakeside Open");
  EXPECT_EQ(f.city, "Lakeside");
  EXPECT_EQ(f.federation, "ITA");
  EXPECT_EQ(f.startDate, "12.04.2024");
  EXPECT_EQ(f.endDate, "14.04.2024");
  EXPECT_EQ(f.totalPlayers, 7);
  EXPECT_EQ(f.ratedPlayers, 1);
  EXPECT_EQ(f.tournamentType, "Individual: Swiss-System (Lim)");
  EXPECT_EQ(f.timeControl, "moves/time, increment");
  EXPECT_EQ(f.chiefArbiter, "Neri, Paolo");
  EXPECT_EQ(f.deputyArbiters, "");
  TestPlayers()[3].rtgfide = 0;
  EXPECT_EQ(FideReportFields::FromTournament(t, TestPlayers()).ratedPlayers, 0)
      << "no FIDE-rated player";
}

TEST_F(FideReportTest, TypeOfTournamentOfEachSystem) {
  const std::pair<PairingSystem, const char*> types[] = {
      {PairingSystem::SwissDubov, "Individual: Swiss-System (Dubov)"},
      {PairingSystem::SingleRoundRobin, "Individual: Round Robin"},
      {PairingSystem::SwissNorv, "Individual: Swiss-System"},
      {PairingSystem::SwissUSCF, "Individual: Swiss-System (USCF)"},
      {PairingSystem::DoubleRoundRobin, "Individual: Double Round Robin"},
      {PairingSystem::AmalfiRating, "Individual: Amalfi Swiss (rating)"},
      {PairingSystem::SwissLim, "Individual: Swiss-System (Lim)"},
      {PairingSystem::AmalfiColor, "Individual: Amalfi Swiss (color)"},
      {PairingSystem::ExternalEngine, "Individual: Swiss-System (JaVaFo)"},
      {PairingSystem::SwissDutch, "Individual: Swiss-System (Dutch)"},
      {PairingSystem::SwissGroup, "Individual: Swiss-System"},
  };
  // The engine name passed in appears only in the ExternalEngine text; SwissNorv and SwissGroup
  // share the plain Swiss text.
  for (const auto& [system, text] : types)
    EXPECT_EQ(FideReportFields::TournamentType(system, "JaVaFo"), text) << CodeOf(system);
}

// With default fields, all twelve header records from 012 to 122 are written in order. Text
// records are the code plus a blank; the three counts 062, 072 and 082 are written as 0.
TEST_F(FideReportTest, EmptyFieldsAndZeroCountsAreWrittenAsTyped) {
  FideReportFields fields;
  const std::string text = FideReportFile::Text(fields, TestTournament(), TestPlayers());
  EXPECT_EQ(text.substr(0, text.find("001 ")),
            "012 \r\n022 \r\n032 \r\n042 \r\n052 \r\n062 0\r\n072 0\r\n082 0\r\n092 \r\n102 \r\n"
            "112 \r\n122 \r\n");
}

// The '&' in the refusal text is a line break, which the driver prints as " | ".
TEST_F(FideReportTest, RefusedBeforeTheClosureOfTheRegistration) {
  TestTournament().isClosed = 0;
  const Outcome open = FideReportFile::CanReport(TestTournament());
  EXPECT_FALSE(open.done);
  EXPECT_EQ(open.box, OutcomeBox::Exclamation);
  EXPECT_EQ(open.text, "Option available after the closure&of the registration");
  TestTournament().isClosed = 1;
  const Outcome closed = FideReportFile::CanReport(TestTournament());
  EXPECT_TRUE(closed.done);
  EXPECT_EQ(closed.box, OutcomeBox::None);
}

TEST_F(FideReportTest, AFailedWriteIsRefusedWithThePath) {
  // A directory at the file's path makes the write fail. The outcome carries the path, Write shows
  // no message itself, and the directory is left as it was.
  fs::create_directory(TempFolder() + "fideelo.txt");
  const Outcome failed =
      FideReportFile::Write(FideReportFields::FromTournament(TestTournament(), TestPlayers()),
                            TestTournament(), TestPlayers());
  EXPECT_FALSE(failed.done);
  EXPECT_EQ(failed.box, OutcomeBox::Exclamation);
  EXPECT_NE(failed.text.find("fideelo.txt"), std::string::npos) << failed.text;
  EXPECT_TRUE(MessageTexts().empty()) << "the caller shows it";
  EXPECT_TRUE(fs::is_directory(TempFolder() + "fideelo.txt"));
}
