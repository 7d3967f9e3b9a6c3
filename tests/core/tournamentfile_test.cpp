// The tournament file: exact layout of both table layouts, reading back, refusal
// of files the tables cannot hold, and saving without ever losing the old file.
#include "core/tournamentfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/memostore.h"
#include "core/playerrecord.h"
#include "core/playerscsv.h"
#include "core/qtfplain.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/tournamentexportfile.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/engines/tournamentdispatch.h"
#include "support/norvtest.h"
#include "support/playerrow.h"
#include "support/testpairingfields.h"
#include "support/writesfail.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// The seven players the Swiss and round-robin files share.
const PlayerRow kSeven[] = {
    {"Alfa, Anna", "ITA", "01.02.90", "f", "WFM", 800001, 2150, "1001", 2100, 20, "1"},
    {"Bravo, Bruno", "ITA", "15.06.85", "m", "CM", 800002, 2050, "1002", 2000, 20, "1"},
    {"Conti, Carla", "SUI", "03.03.03", "f", "--", 800003, 1900, "1003", 1850, 40, "1"},
    {"Delta, Dario", "ITA", "00.00.00", "m", "--", 0, 0, "1004", 1800, 40, "1"},
    {"Esposito, Elena", "ITA", "21.12.99", "f", "--", 800005, 1750, "1005", 1700, 40, "0"},
    {"Ferri, Fabio", "FRA", "07.07.77", "m", "A", 800006, 1600, "1006", 1620, 40, "1"},
    {"Gallo, Gina", "ITA", "11.11.11", "f", "--", 0, 0, "1007", 0, 0, "1"},
};

// Sets the count first, then copies rows[0..count-1] into players 1..count; player 0, the BYE, is
// left alone.
void SetPlayers(const PlayerRow* rows, int count) {
  TestTournament().numplayers = count;
  for (int i = 1; i <= count; ++i) SetPlayer(TestPlayers()[i], rows[i - 1]);
}

// The system arrives as a plain number and is cast to PairingSystem; the host federation is ITA
// for every tournament built this way.
void SetHeader(const char* name, const char* city, const char* begin, const char* end,
               const char* arbiter, double draw, double win, std::initializer_list<int> tieBreaks,
               int rounds, int currentRound, int system, bool isfide, bool closed) {
  Tournament& t = TestTournament();
  t.tournamentName = name;
  t.city = city;
  t.hostfed = "ITA";
  t.begin = begin;
  t.end = end;
  t.arbiter = arbiter;
  t.draw = draw;
  t.win = win;
  // Codes fill the slots from 1 upward, and the loop below zeroes the rest up to slot 10. So {1,
  // 2} gives the line " 1 2 0 0 0 0 0 0 0 0" that open3.nrv holds.
  int slot = 1;
  for (int code : tieBreaks) t.tieBreaks[slot++] = code;
  while (slot <= 10) t.tieBreaks[slot++] = 0;
  t.system = static_cast<PairingSystem>(system);
  // SetPairingSystem picks the table layout that isSwissLayout reports. The system field is
  // assigned separately above, and the round-trip test compares both.
  t.SetPairingSystem(static_cast<PairingSystem>(system));
  t.rounds = rounds;
  t.currentRound = currentRound;
  t.isfide = isfide;
  t.isClosed = closed;
}

// Per player and round: colour, opponent, floater, result.
struct Cells {
  // One record per player and round; each game is entered twice, once from each side.
  int player, round, color, opponent, floater, result;
};
void SetCells(std::initializer_list<Cells> cells) {
  for (const Cells& c : cells) {
    TestTournament().SetColor(c.player, c.round, c.color);
    TestTournament().SetOpponent(c.player, c.round, c.opponent);
    TestTournament().SetFloater(c.player, c.round, c.floater);
    TestTournament().SetResult(c.player, c.round, c.result);
  }
}
// Board rows 0.. of one round.
void SetRound(int round, std::initializer_list<int> rows) {
  // Row 0 of a round holds its board count and rows 1 onward hold its boards, so each list starts
  // with the number of codes after it.
  int board = 0;
  for (int code : rows) TestTournament().SetPairCode(board++, round, code);
}

void BuildOpenThree() {
  // The open file: registration open (closed false) before round 1 under system 7, with tie-breaks
  // 1 and 2.
  SetHeader("Spring Open", "Lecco", "05/03/2009", "08/03/2009", "Bianchi, Anna", 0.5, 1.0, {1, 2},
            7, 0, 7, true, false);
  // Player 2 has an empty country and player 3 an empty status; the reading tests expect "" and a
  // half-point bye for them.
  const PlayerRow rows[] = {
      {"Müller, Jürgen", "GER", "12.05.80", "m", "FM", 4612345, 2310, "0", 0, 20, "1"},
      {"Rossi, Mario", "", "01.01.95", "m", "--", 0, 0, "A12345", 1650, 40, "1"},
      {"Verdi, Lucia", "ITA", "00.00.00", "f", "WIM", 812345, 2205, "99", 2150, 10, ""},
  };
  SetPlayers(rows, 3);
}

void BuildSwissRoundZero() {
  // A closed Swiss file before round 1, with isfide set and system 10.
  SetHeader("Club Championship", "Milano", "10/01/2024", "20/01/2024", "Neri, Paolo", 0.5, 1.0,
            {1, 2, 4, 5}, 5, 0, 10, true, true);
  Tournament& t = TestTournament();
  // Acceleration over 2 rounds: one point from rating 2000, half a point from 1800, nothing below.
  // The bonus test checks this player by player.
  t.isaccelerated = 1;
  t.issetaccelerated = 1;
  t.accrounds = 2;
  t.acclimithigh = 2000;
  t.acclimitlow = 1800;
  t.accpointshigh = 1.0;
  t.accpointsmidlle = 0.5;
  t.accpointslow = 0.0;
  SetPlayers(kSeven, 7);
}

// Round 1: 1-4 1-0, 5-2 draw, 3-6 0-1, 7 has the BYE.
// Round 2: 6-1 0-1, 7-2 draw, 4-5 0-1 by forfeit, 3 has the BYE.
void BuildSwissRoundTwo() {
  SetHeader("Autumn Swiss", "Como", "01/10/2023", "02/10/2023", "Neri, Paolo", 0.5, 1.0, {2, 1}, 5,
            2, 7, false, true);
  SetPlayers(kSeven, 7);
  // Colours 1 and -1 pair up within each game. A BYE has colour 0 and opponent 0, as for player 7
  // in round 1 and player 3 in round 2.
  SetCells({{1, 1, 1, 4, 0, 1},
            {2, 1, -1, 5, 0, 2},
            {3, 1, 1, 6, 0, 0},
            {4, 1, -1, 1, 0, 0},
            {5, 1, 1, 2, 0, 2},
            {6, 1, -1, 3, 1, 1},
            {7, 1, 0, 0, 0, 3},
            {1, 2, -1, 6, 0, 1},
            {2, 2, -1, 7, 1, 2},
            {3, 2, 0, 0, 0, 3},
            {4, 2, 1, 5, 0, 4},
            {5, 2, -1, 4, 0, 3},
            {6, 2, 1, 1, 0, 0},
            {7, 2, 1, 2, 0, 2}});
  // Four boards in each round, the last being the BYE. 70003 in round 1 and 30003 in round 2 put
  // players 7 and 3 alone, matching EncodePair(n, 0, 3) = n * 10000 + 3 as the full-layout test
  // checks.
  SetRound(1, {4, 10041, 50025, 30060, 70003});
  SetRound(2, {4, 60010, 70025, 40054, 30003});
}

// Five players: one rests each round, paired with the dummy (black 0, digit 8).
void BuildRoundRobinFive() {
  // Draw 1 and win 3, a single tie-break, system 2. Nothing is played yet, so only the schedule is
  // set and no cells.
  SetHeader("Round Robin Five", "Bergamo", "01/06/2024", "05/06/2024", "Neri, Paolo", 1.0, 3.0, {4},
            5, 0, 2, false, true);
  SetPlayers(kSeven, 5);
  // Three boards a round for five players: two games and one player with the dummy.
  SetRound(1, {3, 20059, 30049, 10008});
  SetRound(2, {3, 50039, 10029, 40008});
  SetRound(3, {3, 30019, 40059, 20008});
  SetRound(4, {3, 10049, 20039, 50008});
  SetRound(5, {3, 40029, 50019, 30008});
}

// Double round robin of four after three rounds; rounds 4..6 are the return games.
void BuildDoubleRoundRobinFour() {
  SetHeader("Club Match", "Torino", "02/02/2022", "16/02/2022", "Rossi, Maria", 0.5, 1.0, {4, 5}, 6,
            3, 5, false, true);
  SetPlayers(kSeven, 4);
  // Cells only for the three rounds played; the schedule below runs to round 6.
  SetCells({{1, 1, 1, 4, 0, 1},
            {2, 1, 1, 3, 0, 2},
            {3, 1, -1, 2, 0, 2},
            {4, 1, -1, 1, 0, 0},
            {1, 2, 1, 2, 0, 2},
            {2, 2, -1, 1, 0, 2},
            {3, 2, -1, 4, 0, 1},
            {4, 2, 1, 3, 0, 0},
            {1, 3, -1, 3, 0, 0},
            {2, 3, 1, 4, 0, 1},
            {3, 3, 1, 1, 0, 1},
            {4, 3, -1, 2, 0, 0}});
  SetRound(1, {2, 10041, 20035});
  SetRound(2, {2, 40030, 10025});
  SetRound(3, {2, 20041, 30011});
  // Each return round pairs the same players as the round three earlier with the two sides
  // swapped, for example 10041 in round 1 and 40019 in round 4.
  SetRound(4, {2, 40019, 30029});
  SetRound(5, {2, 30049, 20019});
  SetRound(6, {2, 40029, 10039});
}

// A fixture file paired with the builder that must produce exactly its bytes.
struct Golden {
  const char* file;
  std::function<void()> build;
};
const Golden kGolden[] = {
    {"open3.nrv", BuildOpenThree},
    {"swiss7-round0.nrv", BuildSwissRoundZero},
    {"swiss7-round2.nrv", BuildSwissRoundTwo},
    {"rr5-round0.nrv", BuildRoundRobinFive},
    {"rr4-round3.nrv", BuildDoubleRoundRobinFour},
};

// The text TournamentFile::Write makes from the session's tournament and players, without touching
// the disk.
std::string Written() { return TournamentFile::Write(TestTournament(), TestPlayers()); }

void WriteText(const std::string& path, const std::string& text) {
  // Binary mode writes CR LF and every other byte exactly as given, with no newline translation.
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Replaces the first `from` of a text (which must be there).
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  // A missing `from` fails the test instead of silently leaving the text unchanged, which would
  // make a case test the good file by mistake.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A round robin of 14 players before its first round, as saved, its rounds'
// board counts in the row after "# code pairing": its schedule needs 7 boards a
// round, and the round-robin board table holds 12.
std::string FourteenPlayerRoundRobin(int boardsOfRound1) {
  // Built apart from the session, so the open tournament is not touched.
  auto t = std::make_unique<Tournament>();
  auto players = std::make_unique<PlayerTable>();
  t->SetPairingSystem(PairingSystem::SingleRoundRobin);
  t->system = PairingSystem::SingleRoundRobin;
  t->rounds = 13;
  t->isClosed = 1;
  t->numplayers = 14;
  for (int i = 1; i <= t->numplayers; ++i) (*players)[i].name = "Player " + std::to_string(i);
  // Every round gets the 7 boards the schedule needs; then round 1 gets the count under test. The
  // boards themselves stay empty.
  for (int r = 1; r <= t->rounds; ++r) t->SetPairCode(0, r, 7);
  // With 13 the count is one past the 12 rows of the round-robin table, and the refusal test
  // expects that count to be named.
  t->SetPairCode(0, 1, boardsOfRound1);
  return TournamentFile::Write(*t, *players);
}

// `count` times " 0".
std::string Zeros(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += " 0";
  return out;
}

// The line `index` (0-based) of a CR LF text.
std::string LineOf(const std::string& text, int index) {
  size_t start = 0;
  // Each step moves past the next CR LF (2 bytes). Index 0 is the first line, and LineOf(text, 13)
  // is the first player line of these files.
  for (int i = 0; i < index; ++i) start = text.find("\r\n", start) + 2;
  // The line runs to the next CR LF, or to the end of the text when there is none.
  return text.substr(start, text.find("\r\n", start) - start);
}

void ExpectSameTables(const Tournament& a, const Tournament& b) {
  // Every cell of the five tables of both layouts is compared, so a value left in the layout the
  // file does not use counts as a difference too.
  EXPECT_TRUE(a.swiss.PairCodeTable.cells == b.swiss.PairCodeTable.cells);
  EXPECT_TRUE(a.swiss.ResultTable.cells == b.swiss.ResultTable.cells);
  EXPECT_TRUE(a.swiss.ColorTable.cells == b.swiss.ColorTable.cells);
  EXPECT_TRUE(a.swiss.OpponentTable.cells == b.swiss.OpponentTable.cells);
  EXPECT_TRUE(a.swiss.FloaterTable.cells == b.swiss.FloaterTable.cells);
  EXPECT_TRUE(a.roundRobin.PairCodeTable.cells == b.roundRobin.PairCodeTable.cells);
  EXPECT_TRUE(a.roundRobin.ResultTable.cells == b.roundRobin.ResultTable.cells);
  EXPECT_TRUE(a.roundRobin.ColorTable.cells == b.roundRobin.ColorTable.cells);
  EXPECT_TRUE(a.roundRobin.OpponentTable.cells == b.roundRobin.OpponentTable.cells);
  EXPECT_TRUE(a.roundRobin.FloaterTable.cells == b.roundRobin.FloaterTable.cells);
}

class TournamentFileTest : public NorvTest {};

TEST_F(TournamentFileTest, WritesEachLayoutExactlyAsTheHandWrittenFile) {
  for (const Golden& g : kGolden) {
    // A fresh session before each build, so nothing from the previous fixture reaches this one.
    ResetTestSession();
    g.build();
    EXPECT_EQ(Written(), ReadFileText(FixturePath(g.file))) << g.file;
  }
}

TEST_F(TournamentFileTest, ReadingGivesTheTournamentThatWroteTheFileAndTheSameBytesAgain) {
  for (const Golden& g : kGolden) {
    ResetTestSession();
    g.build();
    // The built tournament and players are copied before the session is reset for the read.
    const auto built = std::make_unique<Tournament>(TestTournament());
    const auto builtPlayers = std::make_unique<PlayerTable>(TestPlayers());

    ResetTestSession();
    // Read from the fixture, not from Written(), so the comparison holds against the hand-written
    // file.
    ASSERT_TRUE(ReadTournamentFile(FixturePath(g.file), TestTournament(), TestPlayers()).done)
        << g.file;
    const Tournament& t = TestTournament();
    EXPECT_EQ(t.tournamentName, built->tournamentName) << g.file;
    EXPECT_EQ(t.city, built->city);
    EXPECT_EQ(t.begin, built->begin);
    EXPECT_EQ(t.end, built->end);
    EXPECT_EQ(t.arbiter, built->arbiter);
    EXPECT_EQ(t.draw, built->draw);
    EXPECT_EQ(t.win, built->win);
    EXPECT_TRUE(t.tieBreaks == built->tieBreaks) << g.file;
    EXPECT_EQ(t.rounds, built->rounds);
    EXPECT_EQ(t.currentRound, built->currentRound);
    EXPECT_EQ(t.system, built->system);
    EXPECT_EQ(t.isSwissLayout, built->isSwissLayout);
    EXPECT_EQ(t.capacity, built->capacity);
    // isDefined is not part of the built tournament; the reader sets it to 1.
    EXPECT_EQ(t.isDefined, 1);
    EXPECT_EQ(t.isfide, built->isfide);
    EXPECT_EQ(t.isClosed, built->isClosed);
    EXPECT_EQ(t.accrounds, built->accrounds);
    EXPECT_EQ(t.acclimitlow, built->acclimitlow);
    EXPECT_EQ(t.accpointsmidlle, built->accpointsmidlle);
    EXPECT_EQ(t.numplayers, built->numplayers);
    for (int i = 1; i <= t.numplayers; ++i) {
      const PlayerRecord& p = TestPlayers()[i];
      const PlayerRecord& q = (*builtPlayers)[i];
      // The name comes back without the padding of its column.
      EXPECT_EQ(p.name, q.name) << g.file << " " << i;
      EXPECT_EQ(p.country, q.country);
      EXPECT_EQ(p.birthday, q.birthday);
      EXPECT_EQ(p.gender, q.gender);
      EXPECT_EQ(p.title, q.title);
      EXPECT_EQ(p.idfide, q.idfide);
      EXPECT_EQ(p.rtgfide, q.rtgfide);
      EXPECT_EQ(p.idnat, q.idnat);
      EXPECT_EQ(p.rtgnat, q.rtgnat);
      EXPECT_EQ(p.kcoeff, q.kcoeff);
      EXPECT_EQ(p.status, q.status);
    }
    // The read fills the same table cells the builder set, in the same layout.
    ExpectSameTables(t, *built);
    // A write of what was read gives the fixture's bytes again.
    EXPECT_EQ(Written(), ReadFileText(FixturePath(g.file))) << g.file;
  }
}

TEST_F(TournamentFileTest, ReaderDerivesFileNameRatingsTitlesAndThePairingTheBonus) {
  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("swiss7-round0.nrv"), TestTournament(), TestPlayers()).done);
  // The pairing of round 1 gives the bonus of the groups the file defines.
  PreparePairingData(TestContext(), 0);
  // fileName is the file's name without its folder and extension.
  EXPECT_EQ(TestTournament().fileName, "swiss7-round0");
  // The host federation is ITA here; the test with an "Eng" host below expects 1.
  EXPECT_EQ(TestTournament().isNationalGrades, 0);
  // isfide is set: FIDE rating, the national one when the FIDE one is 0.
  // Acceleration: from 2000 one point, from 1800 half a point, below nothing.
  struct Expect {
    int id, titleCode, pairingRating;
    double bonus;
  };
  // The title codes come from the title texts (WFM, CM, A, and 0 for "--"). pairingRating is the
  // FIDE rating; Delta's FIDE 0 gives his national 1800, which still earns half a point, and
  // Gallo, with neither rating, gets 0.
  for (const Expect& e : {Expect{1, 11, 2150, 1.0}, Expect{2, 9, 2050, 1.0},
                          Expect{3, 0, 1900, 0.5}, Expect{4, 0, 1800, 0.5}, Expect{5, 0, 1750, 0.0},
                          Expect{6, 8, 1600, 0.0}, Expect{7, 0, 0, 0.0}}) {
    EXPECT_EQ(TestPlayers()[e.id].titleCode, e.titleCode) << e.id;
    EXPECT_EQ(TestPlayers()[e.id].pairingRating, e.pairingRating) << e.id;
    EXPECT_EQ(TestFields()[e.id].accelerationBonus, e.bonus) << e.id;
  }
  // Without isfide the national rating leads; no acceleration, no bonus.
  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("swiss7-round2.nrv"), TestTournament(), TestPlayers()).done);
  // The national 2100 where the previous file used the FIDE 2150.
  EXPECT_EQ(TestPlayers()[1].pairingRating, 2100);
  EXPECT_EQ(TestPlayers()[7].pairingRating, 0);
  // Clears the fields so the bonuses computed for swiss7-round0 cannot pass for this file's.
  ResetTestFields();
  PreparePairingData(TestContext(), TestTournament().currentRound);
  EXPECT_EQ(TestFields()[1].accelerationBonus, 0.0);
}

TEST_F(TournamentFileTest, EmptyCountryAndEmptyStatusKeepTheColumns) {
  ASSERT_TRUE(ReadTournamentFile(FixturePath("open3.nrv"), TestTournament(), TestPlayers()).done);
  // The country is empty, yet the columns after it stay in place: birthday, national id and rating
  // are read from their own fields.
  EXPECT_EQ(TestPlayers()[2].country, "");
  EXPECT_EQ(TestPlayers()[2].birthday, "01.01.95");
  EXPECT_EQ(TestPlayers()[2].idnat, "A12345");
  EXPECT_EQ(TestPlayers()[2].rtgnat, 1650);
  EXPECT_EQ(TestPlayers()[2].status, Availability::Available);
  EXPECT_EQ(TestPlayers()[3].status, Availability::HalfPointBye) << "half-point bye wanted";
  EXPECT_EQ(TestPlayers()[3].kcoeff, 10);
  EXPECT_EQ(TestPlayers()[1].name, "Müller, Jürgen");
  // Player 0 is the BYE after a read.
  EXPECT_EQ(TestPlayers()[0].name, "BYE");
}

// Only "1" is available and only an empty text asks for the half-point bye; a
// text edited into the column is not "1": the player is not available.
TEST_F(TournamentFileTest, AnAvailabilityTextOtherThanOneOrEmptyIsNotAvailable) {
  const std::string open3 = ReadFileText(FixturePath("open3.nrv"));
  const std::string line2 = LineOf(open3, 14);  // player 2
  ASSERT_EQ(line2.substr(line2.size() - 3), "; 1");
  const struct {
    const char* text;
    Availability status;
  } cases[] = {
      {" 1", Availability::Available},    {"1", Availability::Available},
      {"  ", Availability::HalfPointBye}, {"", Availability::HalfPointBye},
      {" 0", Availability::Absent},       {" x", Availability::Absent},
      {"yes", Availability::Absent},      {" 2", Availability::Absent},
      {"1 ", Availability::Absent},       {"-1", Availability::Absent},
  };
  // Only " 1" and "1" read as available, and only blanks or nothing as the half-point bye. "1 "
  // with a trailing blank, "-1" and " 2" are all absent.
  for (const auto& c : cases) {
    const std::string path = TempFolder() + "t.nrv";
    // The same path is written and read for each case, and each read replaces the tournament.
    WriteText(path, Replaced(open3, line2, line2.substr(0, line2.size() - 2) + c.text));
    ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done) << c.text;
    EXPECT_EQ(TestPlayers()[2].status, c.status) << "'" << c.text << "'";
  }
}

TEST_F(TournamentFileTest, NamesAreCutToThirtyCharactersNeverInsideALetter) {
  // Thirty Cyrillic letters of two bytes each: 60 bytes but 30 characters, so the cut must count
  // characters, not bytes.
  const std::string cyrillic30 = "Абвгдеёжзийклмнопрстуфхцчшщъыь";
  ASSERT_EQ(cyrillic30.size(), 60u);
  struct Case {
    std::string name, field;
  } cases[] = {
      {"Abcdefghijklmnopqrstuvwxyz12345", "Abcdefghijklmnopqrstuvwxyz1234"},
      {cyrillic30, cyrillic30},
      {cyrillic30 + "я", cyrillic30},
      {"Ørsted, Åse", "Ørsted, Åse                   "},
  };
  // Thirty-one ASCII letters lose the last one; thirty Cyrillic letters stay whole, and a 31st is
  // dropped without splitting its two bytes. A short name is padded with blanks to 30 characters:
  // "Ørsted, Åse" has 11, so 19 blanks.
  for (const Case& c : cases) {
    ResetTestSession();
    const PlayerRow row{"", "NOR", "00.00.00", "f", "--", 0, 0, "0", 0, 0, "1"};
    SetPlayers(&row, 1);
    TestPlayers()[1].name = c.name;
    const std::string line = LineOf(Written(), 13);
    // The name field is the line up to its first ';'.
    EXPECT_EQ(line.substr(0, line.find(';')), c.field) << c.name;
    const std::string path = TempFolder() + "names.nrv";
    WriteText(path, Written());
    ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
    // Read back, the padding is trimmed and the cut stays.
    EXPECT_EQ(TestPlayers()[1].name, TrimRight(c.field)) << c.name;
    EXPECT_EQ(TestPlayers()[1].country, "NOR");
  }
}

// A name read back is the name without the blanks the writer pads it with.
// Every file that writes it again pads it to its width once more, so the whole
// field the line holds (the name with its padding) would give the same bytes;
// and two fields are equal exactly when the names are.
TEST_F(TournamentFileTest, ANameReadBackWritesTheSameBytesAsItsWholeField) {
  const std::string open3 = ReadFileText(FixturePath("open3.nrv"));
  ASSERT_TRUE(ReadTournamentFile(FixturePath("open3.nrv"), TestTournament(), TestPlayers()).done);
  // Read back without its padding.
  EXPECT_EQ(TestPlayers()[2].name, "Rossi, Mario");
  auto fields = std::make_unique<PlayerTable>(TestPlayers());
  for (int i = 1; i <= 3; ++i) {
    const std::string line = LineOf(open3, 12 + i);
    (*fields)[i].name = line.substr(0, line.find(';'));
    // Each whole field is 30 characters counted in UTF-8 characters; Müller's field has more bytes
    // than that.
    ASSERT_EQ(Utf8Length((*fields)[i].name), 30u);
  }
  // Names holding their padding write the same tournament file, export file and players list as
  // the trimmed names do.
  EXPECT_EQ(TournamentFile::Write(TestTournament(), *fields), open3);
  EXPECT_EQ(Written(), open3);
  EXPECT_EQ(TournamentExportFile::Text(TestTournament(), *fields, {1, 2, 3}),
            TournamentExportFile::Text(TestTournament(), TestPlayers(), {1, 2, 3}));
  EXPECT_EQ(PlayersCsv::Text(*fields, 3), PlayersCsv::Text(TestPlayers(), 3));
  // "Rossi, Mario" saved with a trailing blank typed after it: one field.
  const std::string path = TempFolder() + "twice.nrv";
  // "Verdi, Lucia  " becomes "Rossi, Mario  ", the same 14 characters, so the column keeps its
  // width and player 3 reads as exactly player 2's name.
  WriteText(path, Replaced(open3, "Verdi, Lucia  ", "Rossi, Mario  "));
  ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestPlayers()[3].name, TestPlayers()[2].name);
}

TEST_F(TournamentFileTest, ATabInANameIsKeptByTheWriterAndTheReader) {
  struct Case {
    std::string name, field, read;
  } cases[] = {
      {"Rossi\tMario", "Rossi\tMario" + std::string(19, ' '), "Rossi\tMario"},
      // Cut to 30 just after the tab: the tab is no padding.
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabc\tZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZabc\t",
       "ABCDEFGHIJKLMNOPQRSTUVWXYZabc\t"},
      {"\tLead", "\tLead" + std::string(25, ' '), "\tLead"},
  };
  // Only blanks count as padding, so a tab is kept. "Rossi\tMario" has 11 characters and takes 19
  // blanks; the second name is cut at 30 right after its tab, dropping the Z, and the trim leaves
  // the tab in place.
  for (const Case& c : cases) {
    ResetTestSession();
    const PlayerRow row{"", "NOR", "00.00.00", "f", "--", 0, 0, "0", 0, 0, "1"};
    SetPlayers(&row, 1);
    TestPlayers()[1].name = c.name;
    const std::string first = Written();
    const std::string line = LineOf(first, 13);
    EXPECT_EQ(line.substr(0, line.find(';')), c.field);
    const std::string path = TempFolder() + "tab.nrv";
    WriteText(path, first);
    ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
    EXPECT_EQ(TestPlayers()[1].name, c.read);
    EXPECT_EQ(Written(), first) << "write, read, write gives the same bytes";
  }
}

// The settings' texts are lines of their own: only a line break inside one
// becomes a blank, a ';' stays. A player's fields are split at ';'.
TEST_F(TournamentFileTest, LineEndsInsideTextsAndSeparatorsInsidePlayerFieldsBecomeBlanks) {
  BuildOpenThree();
  // The tournament name holds a CR LF; the city, the arbiter and the begin date each hold a ';'.
  TestTournament().tournamentName = "Open\r\nA";
  TestTournament().city = "Lecco;Como";
  TestTournament().arbiter = "Bianchi; Anna";
  TestTournament().begin = "05/03;2009";
  TestPlayers()[1].country = "G;R";
  TestPlayers()[2].name = "Rossi;\nMario";
  const std::string text = Written();
  EXPECT_EQ(LineOf(text, 1), "Open  A");
  // Settings lines keep their ';'.
  EXPECT_EQ(LineOf(text, 2), "Lecco;Como");
  EXPECT_EQ(LineOf(text, 4), "05/03;2009, 08/03/2009");
  EXPECT_EQ(LineOf(text, 5), "Bianchi; Anna");
  // 37 bytes: Müller's 30-character field is 32 bytes because of its two ü, followed by ";G R;",
  // where the country's ';' became a blank.
  EXPECT_EQ(LineOf(text, 13).substr(0, 37), "Müller, Jürgen                ;G R;");
  // The ';' and the line feed of the name each became a blank; the country is empty, hence ";;".
  EXPECT_EQ(LineOf(text, 14).substr(0, 32), "Rossi  Mario                  ;;");
  const std::string path = TempFolder() + "t.nrv";
  WriteText(path, text);
  ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestTournament().numplayers, 3);
  EXPECT_EQ(TestTournament().city, "Lecco;Como");
  EXPECT_EQ(TestTournament().arbiter, "Bianchi; Anna");
  EXPECT_EQ(TestTournament().begin, "05/03;2009");
  // Player 3's fields did not shift: status and title are still read from their own columns.
  EXPECT_EQ(TestPlayers()[3].status, Availability::HalfPointBye);
  EXPECT_EQ(TestPlayers()[3].title, "WIM");
  EXPECT_EQ(Written(), text) << "read and written again, the same bytes";
}

TEST_F(TournamentFileTest, PointsNotExactAtOneDecimalKeepTwo) {
  struct Case {
    double draw, win, high;
    const char* points;
    const char* accelerationTail;
  } cases[] = {
      {0.5, 1.0, 1.0, "0.5  1.0", " 1.0   0.5   0.0  "},
      {1.0, 3.0, 2.0, "1.0  3.0", " 2.0   0.5   0.0  "},
      {0.45, 1.0, 0.75, "0.45  1.0", "0.75   0.5   0.0  "},
      {0.25, 2.5, 1.25, "0.25  2.5", "1.25   0.5   0.0  "},
  };
  // Points exact at one decimal are written with one, others with two: 0.5 as "0.5", 0.45 as
  // "0.45", 2.5 as "2.5".
  for (const Case& c : cases) {
    ResetTestSession();
    BuildSwissRoundZero();
    TestTournament().draw = c.draw;
    TestTournament().win = c.win;
    TestTournament().accpointshigh = c.high;
    const std::string text = Written();
    EXPECT_EQ(LineOf(text, 6), c.points);
    EXPECT_EQ(LineOf(text, 9), std::string("1  1  0  2  2000  1800   ") + c.accelerationTail);
    const std::string path = TempFolder() + "p.nrv";
    WriteText(path, text);
    ResetTestSession();
    ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
    EXPECT_EQ(TestTournament().draw, c.draw);
    EXPECT_EQ(TestTournament().win, c.win);
    EXPECT_EQ(TestTournament().accpointshigh, c.high);
    PreparePairingData(TestContext(), 0);
    // Player 1 is rated 2150, above the 2000 limit, so his bonus is the high points read back
    // exactly as written.
    EXPECT_EQ(TestFields()[1].accelerationBonus, c.high);
  }
}

TEST_F(TournamentFileTest, DamagedButReadableFilesWriteBackCleanlyAndStably) {
  // The good file is both the source of every damaged text and, for most cases, what the first
  // save must give.
  const std::string golden = ReadFileText(FixturePath("open3.nrv"));
  std::string lfOnly;
  // A copy with every CR removed, leaving LF-only line ends.
  for (char c : golden)
    if (c != '\r') lfOnly += c;
  struct Case {
    const char* what;
    std::string text;
    std::string firstWrite;  // what the first save gives
  } cases[] = {
      {"LF line ends", lfOnly, golden},
      {"a Latin-1 name", Replaced(golden, "Müller, Jürgen", "M\xfcller, J\xfcrgen"), golden},
      {"a NUL byte in a country", Replaced(golden, ";GER;", std::string(";G\0ER;", 7)), golden},
      {"control and bidirectional characters in a name",
       Replaced(golden, "Müller",
                "M\x01\x1B\xE2\x80\xAE\x7F"
                "üller"),
       golden},
      {"blanks around a country", Replaced(golden, ";GER;", "; GER  ;"), golden},
      {"a CR inside the city", Replaced(golden, "Lecco\r\n", "Lec\rco\r\n"),
       Replaced(golden, "Lecco\r\n", "Lec co\r\n")},
      {"a ';' in the name of the tournament", Replaced(golden, "Spring Open", "Spring; Open"),
       Replaced(golden, "Spring Open", "Spring; Open")},
  };
  // The NUL case above is built with an explicit length of 7, because a literal alone would end at
  // the NUL.
  const std::string path = TempFolder() + "damaged.nrv";
  // Each damaged text must read, its first save must give the expected bytes, and a second read
  // and save must give those bytes again. The Latin-1 ü comes back as UTF-8, the NUL and the
  // control and bidirectional characters are dropped, the blanks around the country go, and a CR
  // inside the city becomes a blank.
  for (const Case& c : cases) {
    ResetTestSession();
    WriteText(path, c.text);
    ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done) << c.what;
    const std::string first = Written();
    EXPECT_EQ(first, c.firstWrite) << c.what;
    WriteText(path, first);
    ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done) << c.what;
    EXPECT_EQ(Written(), first) << c.what;
  }
}

TEST_F(TournamentFileTest, ShortTieBreakLineLeavesTheOtherSlots) {
  const std::string path = TempFolder() + "short.nrv";
  // The file's tie-break line holds only 4 and 5.
  WriteText(path, Replaced(ReadFileText(FixturePath("open3.nrv")), " 1 2 0 0 0 0 0 0 0 0\r\n",
                           " 4 5\r\n"));
  // Before the read, slots 1 to 9 hold 8, 7, ... 0 and slot 10 holds 0.
  for (int slot = 1; slot <= 10; ++slot)
    TestTournament().tieBreaks[slot] = slot == 10 ? 0 : 9 - slot;
  ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
  // Slots 1 and 2 take 4 and 5 from the file, and slots 3 to 10 keep 6, 5, 4, 3, 2, 1, 0, 0 from
  // before; index 0 is unused.
  const int expected[] = {0, 4, 5, 6, 5, 4, 3, 2, 1, 0, 0};
  for (int slot = 1; slot <= 10; ++slot)
    EXPECT_EQ(TestTournament().tieBreaks[slot], expected[slot]);
}

TEST_F(TournamentFileTest, NationalGradesFollowTheHostFederation) {
  const std::string path = TempFolder() + "eng.nrv";
  // The host federation is the line after the city; "Eng" sets isNationalGrades to 1, where ITA
  // gave 0.
  WriteText(path, Replaced(ReadFileText(FixturePath("open3.nrv")), "Lecco\r\nITA", "York\r\nEng"));
  ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestTournament().hostfed, "Eng");
  EXPECT_EQ(TestTournament().isNationalGrades, 1);
}

TEST_F(TournamentFileTest, FullLayoutsComeBackToTheirLastBoardAndRound) {
  // 999 players each alone on a board (a manual round of BYEs) need board 999;
  // 23 players in a double round robin fill all 46 columns with 12 boards each,
  // the last player resting on the last.
  struct Case {
    int system, players, lastBoard, lastColumn;
  } cases[] = {{7, 999, 999, 1}, {5, 23, 12, 46}};
  // System 7 takes the Swiss layout with one column used; system 5 takes a double round robin
  // whose 46 columns are all filled.
  for (const Case& c : cases) {
    ResetTestSession();
    Tournament& t = TestTournament();
    t.system = static_cast<PairingSystem>(c.system);
    t.SetPairingSystem(static_cast<PairingSystem>(c.system));
    t.numplayers = c.players;
    t.isClosed = 1;
    t.currentRound = 1;
    for (int r = 1; r <= c.lastColumn; ++r) {
      t.SetPairCode(0, r, c.lastBoard);
      // Boards before the last: the Swiss layout puts player b alone, and the round robin pairs 2b
      // - 1 with 2b. So 23 players take 11 pairs on boards 1 to 11 and player 23 rests alone on
      // board 12.
      for (int b = 1; b < c.lastBoard; ++b)
        t.SetPairCode(b, r,
                      t.isSwissLayout ? t.EncodePair(b, 0, 3) : t.EncodePair(2 * b - 1, 2 * b, 9));
      t.SetPairCode(c.lastBoard, r, t.EncodePair(c.players, 0, 3));
    }
    // A result in the last player's row reaches the result table's last row as well.
    t.SetResult(c.players, 1, 3);
    const std::string path = TempFolder() + "full.nrv";
    WriteText(path, Written());
    ResetTestSession();
    ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done) << c.players;
    EXPECT_EQ(t.numplayers, c.players);
    EXPECT_EQ(t.Boards(c.lastColumn), c.lastBoard);
    // EncodePair(n, 0, 3) reads back as n * 10000 + 3, for example 9990003 for player 999 and
    // 230003 for player 23.
    EXPECT_EQ(t.PairCode(c.lastBoard, c.lastColumn), c.players * 10000 + 3);
    EXPECT_EQ(t.Result(c.players, 1), 3);
  }
}

TEST_F(TournamentFileTest, ARoundWithMoreBoardsThanHalfThePlayersKeepsEveryBoard) {
  // Round 3 of the seven (Esposito absent): 1-2 and four BYEs, five boards where
  // half the players would give four rows.
  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("swiss7-round2.nrv"), TestTournament(), TestPlayers()).done);
  Tournament& t = TestTournament();
  // The file is at round 2; round 3 is added by hand.
  t.currentRound = 3;
  // Esposito's status is "0" in kSeven, so six players are paired: one game and four players
  // alone, five boards.
  const int boards[] = {t.EncodePair(1, 2, 9), t.EncodePair(3, 0, 3), t.EncodePair(4, 0, 3),
                        t.EncodePair(6, 0, 3), t.EncodePair(7, 0, 3)};
  t.SetPairCode(0, 3, 5);
  for (int b = 1; b <= 5; ++b) t.SetPairCode(b, 3, boards[b - 1]);
  const std::string text = Written();
  const std::string codes = text.substr(text.find("# code pairing"));
  // One heading line and six rows: row 0 with the board counts, then rows 1 to 5.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), '\n'), 1 + 6) << codes;
  // Rounds 1 and 2 have only four boards, so row 5 holds 0 for them and 70003 for round 3.
  EXPECT_TRUE(codes.ends_with("      0       0   70003 \r\n")) << codes;

  const std::string path = TempFolder() + "byes.nrv";
  WriteText(path, text);
  ResetTestSession();
  ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
  EXPECT_EQ(t.Boards(3), 5);
  for (int b = 1; b <= 5; ++b) EXPECT_EQ(t.PairCode(b, 3), boards[b - 1]) << b;
  EXPECT_EQ(Written(), text);

  // The count still has to find its rows in the file.
  WriteText(path, text.substr(0, text.rfind("      0       0   70003 ")));
  dialogs.Clear();
  // The cut removes the whole last row, yet the count 5 still asks for it.
  EXPECT_FALSE(Show(ReadTournamentFile(path, TestTournament(), TestPlayers())));
  ASSERT_EQ(MessageTexts().size(), 1u);
  // QtfPlainText turns the message's markup into plain text, with the heading and the reason on
  // two lines.
  EXPECT_EQ(QtfPlainText(MessageTexts()[0]),
            "Error reading the .nrv FILE\nThe file is damaged: the file ends before its last line");
}

struct RefusedFile {
  const char* what;
  std::string text;
};

class RefusedFileTest : public TournamentFileTest {
 protected:
  // Each text is refused with the reader's message, and the tournament open
  // before (swiss7-round2) stays as it was.
  void ExpectRefused(const std::vector<RefusedFile>& cases) {
    const std::string path = TempFolder() + "bad.nrv";
    for (const RefusedFile& c : cases) {
      ResetTestSession();
      // Each case starts from swiss7-round2, so the refused read has a whole tournament it must
      // leave alone.
      ASSERT_TRUE(
          ReadTournamentFile(FixturePath("swiss7-round2.nrv"), TestTournament(), TestPlayers())
              .done);
      const std::string before = Written();
      // Player 8 lies past the file's seven, so a refused file announcing more players must not
      // write into it either.
      const PlayerRecord eighth = TestPlayers()[8];
      WriteText(path, c.text);
      dialogs.Clear();
      EXPECT_FALSE(Show(ReadTournamentFile(path, TestTournament(), TestPlayers()))) << c.what;
      // The reader's message, then what is wrong, for the arbiter to mend.
      ASSERT_EQ(MessageTexts().size(), 1u) << c.what;
      const std::string shown = QtfPlainText(MessageTexts()[0]);
      const std::string damaged = "Error reading the .nrv FILE\nThe file is damaged: ";
      EXPECT_EQ(shown.substr(0, damaged.size()), damaged) << c.what;
      // A reason must follow the common prefix.
      EXPECT_GT(shown.size(), damaged.size()) << c.what;
      // Nothing of the refused file reached the tournament: it writes the same bytes and keeps its
      // name.
      EXPECT_EQ(Written(), before) << c.what;
      EXPECT_EQ(TestTournament().fileName, "swiss7-round2") << c.what;
      EXPECT_EQ(TestPlayers()[8].name, eighth.name);
    }
  }
};

TEST_F(RefusedFileTest, FilesTheTablesCannotHoldAreRefusedAndChangeNothing) {
  // Row 0 of the codes, "      4       4 ", holds the board counts of rounds 1 and 2. "  1  1 1 "
  // is player 1's result row for two rounds, so 24 zeros added give 26 values. "  1    4   6 "
  // holds player 1's opponents and "  3    1   0 " player 3's colours.
  const std::string good = ReadFileText(FixturePath("swiss7-round2.nrv"));
  // The round-robin cases: 24 players refused where the full-layout test fits 23, and a row of 6
  // board counts plus 41 zeros, 47 values where that test fills 46 columns.
  const std::string roundRobin = ReadFileText(FixturePath("rr4-round3.nrv"));
  std::string binary;
  // 3000 bytes from a fixed formula, a text that holds none of the layout.
  for (int i = 0; i < 3000; ++i) binary += static_cast<char>((i * 7919 + 13) % 256);
  // "5  2  7  0  1  0" matches BuildSwissRoundTwo's header in order: 5 rounds, round 2, system 7,
  // isfide 0, closed 1; the "round status 2" case changes its last value.
  ExpectRefused({
      {"5000 players", Replaced(good, "\r\n7\r\n", "\r\n5000\r\n")},
      {"negative players", Replaced(good, "\r\n7\r\n", "\r\n-1\r\n")},
      {"40 rounds", Replaced(good, "5  2  7  0  1  0", "40  2  7  0  1  0")},
      {"round 40", Replaced(good, "5  2  7  0  1  0", "5  40  7  0  1  0")},
      {"system 42", Replaced(good, "5  2  7  0  1  0", "5  2  42  0  1  0")},
      {"no system", Replaced(good, "5  2  7  0  1  0", "5  2")},
      {"tie-break 99", Replaced(good, " 2 1 0 0", " 2 99 0 0")},
      {"tie-break -1", Replaced(good, " 2 1 0 0", " 2 -1 0 0")},
      {"round status 2", Replaced(good, "5  2  7  0  1  0", "5  2  7  0  1  2")},
      {"600 boards", Replaced(good, "      4       4 ", "    600       4 ")},
      {"row of 26 rounds", Replaced(good, "  1  1 1 ", "  1  1 1" + Zeros(24) + " ")},
      {"opponent 8", Replaced(good, "  1    4   6 ", "  1    4   8 ")},
      {"colour 5", Replaced(good, "  3    1   0 ", "  3    1   5 ")},
      {"result -3", Replaced(good, "  4  0 4 ", "  4  0 -3 ")},
      {"pairing code of player 9", Replaced(good, "  10041   60010 ", "  90041   60010 ")},
      {"negative pairing code", Replaced(good, "  10041   60010 ", " -10041   60010 ")},
      {"points not a number", Replaced(good, "0.5  1.0", "nan  1.0")},
      // Beyond the score systems the tournament dialog offers and the header's own
      // points (win 1 to 5, draw 0 to 2).
      {"1e308 for a win", Replaced(good, "0.5  1.0", "0.5  1e308")},
      {"an infinite draw", Replaced(good, "0.5  1.0", "inf  1.0")},
      {"a win worth 6", Replaced(good, "0.5  1.0", "0.5  6.0")},
      {"a negative win", Replaced(good, "0.5  1.0", "0.5  -1.0")},
      {"a negative draw", Replaced(good, "0.5  1.0", "-0.5  1.0")},
      {"a draw worth 2.5", Replaced(good, "0.5  1.0", "2.5  3.0")},
      {"no points", Replaced(good, "0.5  1.0", "")},
      {"24 players in a closed round robin", Replaced(roundRobin, "\r\n4\r\n", "\r\n24\r\n")},
      {"round robin row of 47 rounds",
       Replaced(roundRobin, "      2       2       2       2       2       2 ",
                "      2       2       2       2       2       2" + Zeros(41) + " ")},
      {"a binary file", binary},
      {"an empty file", ""},
  });
  // A missing path and a folder both fail to read, each with one message, and the open tournament
  // stays swiss7-round2.
  dialogs.Clear();
  EXPECT_FALSE(
      Show(ReadTournamentFile(TempFolder() + "missing.nrv", TestTournament(), TestPlayers())));
  EXPECT_FALSE(Show(ReadTournamentFile(TempFolder(), TestTournament(), TestPlayers())));
  EXPECT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(TestTournament().fileName, "swiss7-round2");
}

TEST_F(RefusedFileTest, DamagedFilesAreRefusedAndChangeNothing) {
  const std::string good = ReadFileText(FixturePath("swiss7-round2.nrv"));
  // The same file with its registration open: round 0, not closed, status 0.
  const std::string open = Replaced(good, "5  2  7  0  1  0", "5  0  7  0  0  0");
  // open7 ends with the last player line, as open3.nrv does, so the file holds no table blocks.
  const std::string open7 = open.substr(0, open.find("# players color"));
  // Counts that disagree with the lines are refused in both directions, 999 or 5 announced for
  // seven lines. So are a pair code that puts player 1 on a second board (40054 made 40014) and
  // board counts beyond the players (8 or 499 for 7) or beyond the rows (5 on 4).
  ExpectRefused({
      {"cut after 3 of 7 player lines", good.substr(0, good.find("Delta"))},
      {"cut after 3 of 7 player lines, registration open", open7.substr(0, open7.find("Delta"))},
      {"cut inside the last player line, registration open", open7.substr(0, open7.size() - 8)},
      {"cut before the pairing codes", good.substr(0, good.find("# code pairing"))},
      {"cut before the last pairing row", good.substr(0, good.find("  70003   30003 "))},
      {"999 players on 7 player lines", Replaced(good, "\r\n7\r\n", "\r\n999\r\n")},
      {"8 players on 7 player lines, registration open", Replaced(open7, "\r\n7\r\n", "\r\n8\r\n")},
      {"5 players on 7 player lines", Replaced(good, "\r\n7\r\n", "\r\n5\r\n")},
      {"a block header missing", Replaced(good, "# players opponent\r\n", "")},
      {"a player on two boards", Replaced(good, "  30060   40054 ", "  30060   40014 ")},
      {"the BYE twice to one player", Replaced(good, "  70003   30003 ", "  70003   70003 ")},
      {"499 boards for 7 players", Replaced(good, "      4       4 ", "    499       4 ")},
      {"8 boards for 7 players", Replaced(good, "      4       4 ", "      8       4 ")},
      {"5 boards on 4 rows", Replaced(good, "      4       4 ", "      4       5 ")},
  });
}

// Files no run of a tournament can leave: refused, since the tournament opened
// from them could not go on or would count what never happened.
TEST_F(RefusedFileTest, FilesNoTournamentCanReachAreRefusedAndChangeNothing) {
  const std::string good = ReadFileText(FixturePath("swiss7-round2.nrv"));
  const std::string roundRobin = ReadFileText(FixturePath("rr4-round3.nrv"));
  // The files are well formed but describe a state no run reaches: a current round past the
  // planned rounds, a waiting round with no boards, results awaited before round 1, a player as
  // his own opponent, and a round past a six-round schedule.
  ExpectRefused({
      {"round 2 of 1 planned", Replaced(good, "5  2  7  0  1  0", "1  2  7  0  1  0")},
      {"round 5 of 3 planned, waiting", Replaced(good, "5  2  7  0  1  0", "3  5  7  0  1  1")},
      {"round 25 of 25 holding 2", Replaced(good, "5  2  7  0  1  0", "25  25  7  0  1  0")},
      {"round 2 waiting without boards",
       Replaced(Replaced(good, "5  2  7  0  1  0", "5  2  7  0  1  1"), "      4       4 ",
                "      4       0 ")},
      {"round 1 without boards", Replaced(good, "      4       4 ", "      0       4 ")},
      {"results awaited before round 1", Replaced(good, "5  2  7  0  1  0", "5  0  7  0  1  1")},
      {"player 1 his own opponent", Replaced(good, "  1    4   6 ", "  1    1   6 ")},
      {"round 7 of a 6-round schedule",
       Replaced(roundRobin, "6  3  5  0  1  0", "6  7  5  0  1  0")},
  });
  // One side of a game changed by the cross-table editor, which leaves the
  // other side and the board as they were: a file the program writes.
  WriteText(TempFolder() + "edited.nrv", Replaced(good, "  1    4   6 ", "  1    5   6 "));
  // An opponent changed on one side only is accepted, and the edited side is read as written.
  EXPECT_TRUE(
      ReadTournamentFile(TempFolder() + "edited.nrv", TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestTournament().Opponent(1, 1), 5);
  // The editor gives one player a result of his own too: both players of board
  // 1 of round 1 winners, until the round is applied again.
  WriteText(TempFolder() + "edited.nrv", Replaced(good, "  4  0 4 ", "  4  1 4 "));
  // Two winners on one board are accepted too, as the editor can leave them.
  EXPECT_TRUE(
      ReadTournamentFile(TempFolder() + "edited.nrv", TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestTournament().Result(1, 1), 1);
  EXPECT_EQ(TestTournament().Result(4, 1), 1);
}

// Rounds no run of the program stores: a board of the BYE against the BYE, a
// result digit no result has, and a round-robin schedule that lost its boards
// or a player (a blank line in its table, a Swiss file given the round-robin
// system). Each is refused for what it is.
TEST_F(RefusedFileTest, RoundsNoRunCanStoreAreRefusedWithTheirReason) {
  const std::string good = ReadFileText(FixturePath("swiss7-round2.nrv"));
  const std::string swiss0 = ReadFileText(FixturePath("swiss7-round0.nrv"));
  const std::string roundRobin = ReadFileText(FixturePath("rr5-round0.nrv"));
  const struct {
    RefusedFile file;
    const char* reason;
  } cases[] = {
      {{"the BYE against the BYE", Replaced(good, "  70003   30003 ", "      3   30003 ")},
       "board 4 of round 1 pairs the BYE with the BYE"},
      {{"result digit 6", Replaced(good, "  10041   60010 ", "  10046   60010 ")},
       "board 1 of round 1 holds the result digit 6, which no result has"},
      // The pairing would read the player before the first one.
      {{"a negative opponent", Replaced(good, "  1    4   6 ", "  1    4  -1 ")},
       "opponent -1 of player 1 is out of range"},
      {{"a blank line in the schedule",
        Replaced(roundRobin, "# code pairing\r\n", "# code pairing\r\n\r\n")},
       "round 1 of the schedule has no boards"},
      {{"player 5 missing from round 1",
        Replaced(roundRobin, "  20059   50039 ", "  20009   50039 ")},
       "player 5 is missing from round 1 of the schedule"},
      {{"a Swiss file at round 0 given system 2",
        Replaced(swiss0, "5  0  10  1  1  0", "5  0  2  1  1  0")},
       "player 1 is missing from round 1 of the schedule"},
      // One past the board table: the rows the count announces would be read past it.
      {{"13 boards in a round robin of 14", FourteenPlayerRoundRobin(13)},
       "board count 13 in row 0 is out of range"},
      {{"1000 boards in a Swiss round", Replaced(good, "      4       4 ", "   1000       4 ")},
       "board count 1000 in row 0 is out of range"},
  };
  // Parse alone gives the bare reason with no heading, checked first; the same texts then go
  // through ExpectRefused for the shown message and the untouched tournament.
  std::vector<RefusedFile> files;
  for (const auto& c : cases) {
    files.push_back(c.file);
    // A fresh tournament for each parse, so one case's leftovers cannot make another's reason.
    auto t = std::make_unique<Tournament>();
    auto players = std::make_unique<PlayerTable>();
    const Outcome read = TournamentFile::Parse(c.file.text, *t, *players);
    EXPECT_FALSE(read.done) << c.file.what;
    EXPECT_EQ(read.text, c.reason) << c.file.what;
  }
  ExpectRefused(files);
}

// What is wrong with a damaged file is told in the arbiter's language, the names
// of the blocks too: a German arbiter reads no English reason.
TEST_F(RefusedFileTest, TheReasonIsToldInTheArbitersLanguage) {
  const std::string good = ReadFileText(FixturePath("swiss7-round2.nrv"));
  const std::string path = TempFolder() + "bad.nrv";
  const struct {
    std::string text;
    Language language;
    const char* shown;
  } cases[] = {
      {good.substr(0, good.rfind("\r\n", good.size() - 3) + 2), Language::German,
       "Fehler beim Lesen der .nrv-DATEI\nDie Datei ist beschädigt: die Datei endet vor ihrer "
       "letzten Zeile"},
      {Replaced(good, "  1    4   6 ", "  1    4  -1 "), Language::Italian,
       "Errore nella lettura del FILE .nrv\nIl file è danneggiato: avversario -1 del giocatore 1 "
       "è fuori dall'intervallo"},
      {Replaced(good, "  10041   60010 ", "  10046   60010 "), Language::Russian,
       "Ошибка чтения ФАЙЛА .nrv\nФайл повреждён: доска 1 тура 1 содержит цифру результата 6, "
       "которой нет ни у одного результата"},
  };
  // The German case keeps the text through its second-to-last line end, dropping the whole last
  // line; searching back from size - 3 skips the final CR LF.
  for (const auto& c : cases) {
    WriteText(path, c.text);
    dialogs.Clear();
    TestSession().language.Choose(c.language);
    EXPECT_FALSE(Show(ReadTournamentFile(path, TestTournament(), TestPlayers())));
    // English is chosen again right after the read, before any assertion can end the test, so
    // later tests do not run in another language.
    TestSession().language.Choose(Language::English);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(QtfPlainText(MessageTexts()[0]), c.shown);
  }
}

// A file of gigabytes in place of the tournament file is refused at once, unread.
TEST_F(RefusedFileTest, AFileLargerThanAnyTournamentIsRefusedUnread) {
  const std::string path = TempFolder() + "huge.nrv";
  WriteText(path, ReadFileText(FixturePath("swiss7-round2.nrv")));
  // The file is enlarged to 2 GiB (2 << 30 bytes); the fixture's content is only at its start.
  fs::resize_file(path, size_t{2} << 30);
  // open3 is the tournament that must still be open after the refusal.
  ASSERT_TRUE(ReadTournamentFile(FixturePath("open3.nrv"), TestTournament(), TestPlayers()).done);
  dialogs.Clear();
  EXPECT_FALSE(Show(ReadTournamentFile(path, TestTournament(), TestPlayers())));
  // The file and why are named.
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Error reading the .nrv FILE&" +
                                     EscapeQtf(path + ": larger than the 16 MB a file of its "
                                                      "kind holds")});
  EXPECT_EQ(TestTournament().fileName, "open3");
}

// A file cut anywhere has lost a line or a value and is refused, unless only the
// end of its last line is gone: an editor may drop it, and the file then reads as
// the whole one does. A last player line may also lose its status, whose empty
// value an editor trims: the status then reads as empty. A cut inside the last
// value the line must hold cannot be told from a shorter value, and either
// outcome is sound there.
TEST_F(TournamentFileTest, AFileCutAnywhereIsRefusedUnlessOnlyItsLastLineEndIsGone) {
  for (const char* fixture : {"swiss7-round2.nrv", "open3.nrv", "rr4-round3.nrv"}) {
    const std::string text = ReadFileText(FixturePath(fixture));
    // Each fixture ends with CR LF; body is the file without it.
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n") << fixture;
    const std::string body = text.substr(0, text.size() - 2);
    // The start of the last line, one past the line feed before it.
    const size_t lastLine = body.rfind('\n') + 1;
    // The last value a line must hold: a row's last number; a player line's K,
    // the field between its ninth and its tenth ';'.
    size_t lastValue = body.find_last_of(' ', body.find_last_not_of(' ')) + 1;
    // For a line of numbers, lastValue (set just above) is the start of its last number, one past
    // the blank before its last non-blank, and the value runs to the body's end.
    size_t lastValueEnd = body.size();
    // For a player line, lastValue skips nine ';' to the start of K, and lastValueEnd is the tenth
    // ';', where the status starts; in open3 that K is "10".
    if (body.find(';', lastLine) != std::string::npos) {
      lastValue = lastLine;
      for (int k = 0; k < 9; ++k) lastValue = body.find(';', lastValue) + 1;
      lastValueEnd = body.find(';', lastValue);
    }
    auto t = std::make_unique<Tournament>();
    auto players = std::make_unique<PlayerTable>();
    // The whole fixture is parsed and written once to give the bytes every readable cut must
    // reproduce.
    ASSERT_TRUE(TournamentFile::Parse(text, *t, *players).done) << fixture;
    const std::string whole = TournamentFile::Write(*t, *players);
    // For each prefix: from the body's length on it must read as the whole file; up to the start
    // of the last required value it must be refused; from the end of K on it must read. A cut
    // inside that last value is left unchecked.
    for (size_t length = 0; length < text.size(); ++length) {
      const bool read = TournamentFile::Parse(text.substr(0, length), *t, *players).done;
      if (length >= body.size()) {
        // Only the final CR, or the CR LF, is missing here.
        ASSERT_TRUE(read) << fixture << " without " << text.size() - length << " end bytes";
        EXPECT_EQ(TournamentFile::Write(*t, *players), whole) << fixture;
      } else if (length <= lastValue) {
        EXPECT_FALSE(read) << fixture << " cut after " << length << " bytes";
      } else if (length >= lastValueEnd) {
        EXPECT_TRUE(read) << fixture << " cut after " << length << " bytes, in the status";
      }
    }
  }
}

// The last player line of a file whose registration is open, without its line
// end: ending in an empty status (its blanks trimmed), or without the status
// field at all, it reads as the line with its status empty, a half-point bye.
TEST_F(TournamentFileTest, ALastPlayerLineWithoutLineEndReadsAMissingStatusAsEmpty) {
  const std::string open3 = ReadFileText(FixturePath("open3.nrv"));
  // open3's last line: Verdi, K 10, and an empty status of two blanks.
  const std::string last =
      "Verdi, Lucia                  ;ITA;00.00.00;f;WIM;  812345; 2205;"
      "      99; 2150;10;  \r\n";
  ASSERT_EQ(open3.substr(open3.size() - last.size()), last);
  const std::string before = open3.substr(0, open3.size() - last.size());
  const std::string path = TempFolder() + "trimmed.nrv";
  // The line ends after K: with its ';' and nothing after it, without the ';', with one blank, or
  // with LF alone after the two blanks. Each reads with the status empty.
  for (const char* end : {";10;", ";10", ";10; ", ";10;  \n"}) {
    SCOPED_TRACE(end);
    WriteText(path, before + last.substr(0, last.find(";10;")) + end);
    ResetTestSession();
    ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
    EXPECT_EQ(TestTournament().numplayers, 3);
    EXPECT_EQ(TestPlayers()[3].kcoeff, 10);
    EXPECT_EQ(TestPlayers()[3].rtgnat, 2150);
    EXPECT_EQ(TestPlayers()[3].status, Availability::HalfPointBye);
    // The save writes the full line again, with its status blanks and CR LF.
    EXPECT_EQ(Written(), open3) << "saved again, the whole file";
  }
  // A line cut before its K holds a value is still refused: the file lost one.
  for (const char* end : {";", "; 2150;", "; 2150; "}) {
    SCOPED_TRACE(end);
    WriteText(path, before + last.substr(0, last.find("; 2150;")) + end);
    EXPECT_FALSE(Show(ReadTournamentFile(path, TestTournament(), TestPlayers())));
  }
}

TEST_F(TournamentFileTest, LinesOfMillionsOfFieldsAreReadOnlyAsFarAsTheLayoutGoes) {
  const std::string good = ReadFileText(FixturePath("swiss7-round2.nrv"));
  std::string numbers;
  // Five million " 3", ten million bytes in one line.
  for (int i = 0; i < 5'000'000; ++i) numbers += " 3";
  const std::string path = TempFolder() + "long.nrv";
  // The tie-break line keeps its first ten numbers; a player line its eleven fields.
  WriteText(path, Replaced(Replaced(good, " 2 1 0 0 0 0 0 0 0 0\r\n", " 2 1" + numbers + "\r\n"),
                           "11.11.11;f; --;       0;    0;    1007;    0; 0; 1",
                           "11.11.11;f; --;       0;    0;    1007;    0; 0; 1" +
                               std::string(5'000'000, ';')));
  // The file holds both long lines and still reads.
  ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestTournament().tieBreaks[2], 1);
  // Slots 3 to 10 take the first eight added 3s; the rest of the line is not read.
  EXPECT_EQ(TestTournament().tieBreaks[3], 3);
  EXPECT_EQ(TestTournament().tieBreaks[10], 3);
  // The player line's extra ';' fields are ignored, so the status is still "1".
  EXPECT_EQ(TestPlayers()[7].status, Availability::Available);
  // Player 7's result row "  7  3 2 " still gives 2 in round 2.
  EXPECT_EQ(TestTournament().Result(7, 2), 2);
  // A round row of millions of numbers is more rounds than the table holds.
  WriteText(path, Replaced(good, "  7  3 2 ", "  7  3 2" + numbers + " "));
  // The same numbers added to player 7's result row make it far longer than the rounds the table
  // holds, so that file is refused.
  EXPECT_FALSE(Show(ReadTournamentFile(path, TestTournament(), TestPlayers())));
}

TEST_F(TournamentFileTest, ARoundRobinWithTheRegistrationOpenHoldsAnyNumberOfPlayers) {
  // Registered under a Swiss system, then the system changed: the closure
  // refuses them, the file keeps them.
  const std::string open3 = ReadFileText(FixturePath("open3.nrv"));
  std::string lines;
  // "%-30.30s" pads or cuts each name to 30 characters, the writer's own field width, so the file
  // writes back byte for byte.
  for (int i = 4; i <= 30; ++i)
    lines += StrFormat("%-30.30s;ITA;00.00.00;m; --;       0;    0;       0; 1500; 0; 1\r\n",
                       ("Player " + std::to_string(i)).c_str());
  // System 7 becomes 2, a round robin, and the count 3 becomes 30.
  const std::string text =
      Replaced(Replaced(open3, "7  0  7  1  0  0", "7  0  2  1  0  0"), "\r\n3\r\n", "\r\n30\r\n") +
      lines;
  const std::string path = TempFolder() + "rr30.nrv";
  WriteText(path, text);
  ASSERT_TRUE(ReadTournamentFile(path, TestTournament(), TestPlayers()).done);
  // The round-robin layout, which refuses 24 players once closed.
  EXPECT_EQ(TestTournament().isSwissLayout, 0);
  EXPECT_EQ(TestTournament().numplayers, 30);
  EXPECT_EQ(TestPlayers()[30].rtgnat, 1500);
  EXPECT_EQ(Written(), text) << "and it is written again as it was";
}

TEST_F(TournamentFileTest, NothingOfThePreviousTournamentReachesTheNextOne) {
  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("swiss7-round2.nrv"), TestTournament(), TestPlayers()).done);
  TestTournament().swiss.ResultTable.Set(3, 20, 1);  // a cell beyond the file's rounds
  TestTournament().unratedEstimates[2] = 1999;
  TestPlayers()[6].score = 4.5f;
  // Reading the next file must clear the stray cell, the estimate and the score set above, none of
  // which swiss7-round0 holds.
  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("swiss7-round0.nrv"), TestTournament(), TestPlayers()).done);
  const auto fresh = std::make_unique<Tournament>();
  // A fresh Tournament is the measure of cleared tables.
  ExpectSameTables(TestTournament(), *fresh);
  EXPECT_EQ(TestTournament().unratedEstimates[2], 0);
  EXPECT_EQ(TestPlayers()[6].score, 0.0f);

  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("rr4-round3.nrv"), TestTournament(), TestPlayers()).done);
  // After rr4 (4 players) and then open3 (3 players), the players past the count, up to slot 999,
  // are the BYE record again.
  ASSERT_TRUE(ReadTournamentFile(FixturePath("open3.nrv"), TestTournament(), TestPlayers()).done);
  ExpectSameTables(TestTournament(), *fresh);
  for (int id : {4, 5, 7, 999}) {
    EXPECT_EQ(TestPlayers()[id].name, "BYE") << id;
    EXPECT_EQ(TestPlayers()[id].rtgnat, 0) << id;
  }
}

TEST_F(TournamentFileTest, SettingsTheFileDoesNotCarryKeepTheirValues) {
  Tournament& t = TestTournament();
  // None of these settings is in the file, so a read must leave each of them as it was.
  t.tournamentFolder = TempFolder();
  t.webFolder = "web/";
  t.pluginPath = "engine";
  t.isDanubian = 1;
  t.isAvoidSameFederation = 1;
  t.isAcceptThree = 1;
  t.verbose = 0;
  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("rr4-round3.nrv"), TestTournament(), TestPlayers()).done);
  EXPECT_EQ(t.tournamentFolder, TempFolder());
  EXPECT_EQ(t.webFolder, "web/");
  EXPECT_EQ(t.pluginPath, "engine");
  EXPECT_EQ(t.isDanubian, 1);
  EXPECT_EQ(t.isAvoidSameFederation, 1);
  EXPECT_EQ(t.isAcceptThree, 1);
  EXPECT_EQ(t.verbose, 0);
}

TEST_F(TournamentFileTest, MemoRoundComesFromTheTournamentFolder) {
  TestTournament().tournamentFolder = TempFolder();
  // memoround.txt in the tournament folder gives memoRound 4.
  WriteText(TempFolder() + "memoround.txt", "4\r\n");
  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("rr4-round3.nrv"), TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestTournament().memoRound, 4);
  EXPECT_TRUE(MemoStore::IsDue(TestTournament())) << "round 3 played, the memo is for round 4";
  // Without the file, memoRound is 0 and no memo is due.
  fs::remove(TempFolder() + "memoround.txt");
  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("rr4-round3.nrv"), TestTournament(), TestPlayers()).done);
  EXPECT_EQ(TestTournament().memoRound, 0);
  EXPECT_FALSE(MemoStore::IsDue(TestTournament()));
}

TEST_F(TournamentFileTest, SaveModesNameTheirFilesAndRoundBackupsReopenUnderTheirOwnName) {
  BuildSwissRoundTwo();
  // The name "x" and the temp folder decide every path below.
  TestTournament().fileName = "x";
  TestTournament().tournamentFolder = TempFolder();
  const std::string text = Written();
  struct Case {
    SaveTarget target;
    const char* file;
  } cases[] = {{SaveTarget::TournamentFile(), "x.nrv"},
               {SaveTarget::Backup(), "x.bak"},
               {SaveTarget::RoundBackup(3), "x-NRV-3.bak"},
               {SaveTarget::RoundBackup(49), "x-NRV-49.bak"}};
  for (const Case& c : cases) {
    // Each target gets the same bytes, under x.nrv, x.bak or x-NRV-<round>.bak.
    EXPECT_TRUE(TestTournament().SaveFile(c.target, TestPlayers(), TestSession().lock).done)
        << c.file;
    EXPECT_EQ(ReadFileText(TempFolder() + c.file), text) << c.file;
  }
  // No message from any save, and no temporary x.nrv.tmp left behind.
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(fs::exists(TempFolder() + "x.nrv.tmp"));

  ASSERT_TRUE(
      ReadTournamentFile(TempFolder() + "x-NRV-3.bak", TestTournament(), TestPlayers()).done);
  // A round backup opens under its own name, not as x.
  EXPECT_EQ(TestTournament().fileName, "x-NRV-3");
  EXPECT_EQ(Written(), text);
}

// A tournament and players other than the open ones are saved and read as they
// are handed: the open tournament and its players stay untouched.
TEST_F(TournamentFileTest, SavesAndReadsTheTournamentAndPlayersItIsHanded) {
  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("swiss7-round2.nrv"), TestTournament(), TestPlayers()).done);
  // Copies of the open tournament and players, handed to SaveFile and the reader in place of the
  // open ones.
  auto other = std::make_unique<Tournament>(TestTournament());
  auto players = std::make_unique<PlayerTable>(TestPlayers());
  other->fileName = "other";
  other->tournamentFolder = TempFolder();
  (*players)[1].name = "Handed, Player";
  ASSERT_TRUE(other->SaveFile(SaveTarget::TournamentFile(), *players, TestSession().lock).done);
  // The save leaves the open players as they were.
  EXPECT_NE(TestPlayers()[1].name, "Handed, Player");

  auto read = std::make_unique<Tournament>(*other);
  auto readPlayers = std::make_unique<PlayerTable>();
  ASSERT_TRUE(ReadTournamentFile(TempFolder() + "other.nrv", *read, *readPlayers).done);
  EXPECT_EQ((*readPlayers)[1].name, "Handed, Player");
  EXPECT_EQ(read->numplayers, TestTournament().numplayers);
  EXPECT_NE(TestPlayers()[1].name, "Handed, Player");
}

// A tournament in memory whose file the reader would refuse (here a board of
// the BYE against the BYE) is not saved, backups neither: the last file that
// opens stays, and the arbiter is told why.
TEST_F(TournamentFileTest, ASaveTheReaderWouldRefuseKeepsTheOldFile) {
  ASSERT_TRUE(
      ReadTournamentFile(FixturePath("swiss7-round2.nrv"), TestTournament(), TestPlayers()).done);
  Tournament& t = TestTournament();
  t.fileName = "club";
  t.tournamentFolder = TempFolder();
  WriteText(TempFolder() + "club.nrv", "old bytes");
  // Code 0 on board 4 of round 1 leaves no player on either side, the BYE against the BYE.
  t.SetPairCode(4, 1, 0);
  dialogs.Clear();
  EXPECT_FALSE(Show(t.SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)));
  // The backup is refused for the same reason, and no club.bak is created.
  EXPECT_FALSE(Show(t.SaveFile(SaveTarget::Backup(), TestPlayers(), TestSession().lock)));
  EXPECT_EQ(ReadFileText(TempFolder() + "club.nrv"), "old bytes");
  EXPECT_FALSE(fs::exists(TempFolder() + "club.bak"));
  const std::string said =
      "Error while writing .nrv file&The data would not open again, the file keeps its last "
      "contents:&board 4 of round 1 pairs the BYE with the BYE";
  // One message for each refused save.
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{said, said}));

  // Putting player 7's BYE back lets the save through, with the fixture's exact bytes.
  t.SetPairCode(4, 1, t.EncodePair(7, 0, 3));
  EXPECT_TRUE(t.SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock).done);
  EXPECT_EQ(ReadFileText(TempFolder() + "club.nrv"),
            ReadFileText(FixturePath("swiss7-round2.nrv")));
}

// The backups of a tournament made private, opened or saved, are private too.
TEST_F(TournamentFileTest, TheCopiesOfAPrivateTournamentArePrivate) {
  BuildOpenThree();
  TestTournament().fileName = "club";
  TestTournament().tournamentFolder = TempFolder();
  // With umask 022 a new file would get 0644, so a backup at 0600 takes its mode from the
  // tournament, not from the mask.
  const mode_t mask = ::umask(022);
  const std::string file = TempFolder() + "club.nrv";
  ASSERT_TRUE(TestTournament()
                  .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                  .done);
  // The main file is made private by hand.
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  for (const bool opened : {false, true}) {
    // First pass: a save after the chmod. Second pass: a read of the private file.
    ASSERT_TRUE(opened
                    ? ReadTournamentFile(file, TestTournament(), TestPlayers()).done
                    : TestTournament()
                          .SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)
                          .done);
    for (const SaveTarget copy : {SaveTarget::Backup(), SaveTarget::RoundBackup(1)}) {
      const std::string path = TournamentFile::PathFor(TestTournament(), copy);
      // Removed so that each copy is a new file whose mode the save chooses.
      std::filesystem::remove(path);
      ASSERT_TRUE(TestTournament().SaveFile(copy, TestPlayers(), TestSession().lock).done);
      struct stat st {};
      ASSERT_EQ(::stat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0600u) << path << (opened ? " after the open" : " after a save");
    }
    // readers is reset after each pass, so the second pass's privacy has to come from reading the
    // file.
    TestTournament().readers = ReadersLimit::None();
  }
  ::umask(mask);
}

TEST_F(TournamentFileTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  BuildOpenThree();
  TestTournament().fileName = "club";
  TestTournament().tournamentFolder = TempFolder();
  WriteText(TempFolder() + "club.nrv", "old bytes");
  {
    // While this object lives, writes fail with "File too large".
    WritesFail full;
    EXPECT_FALSE(Show(TestTournament().SaveFile(SaveTarget::TournamentFile(), TestPlayers(),
                                                TestSession().lock)));
  }
  // The old bytes stay, and the message names the file and the reason.
  EXPECT_EQ(ReadFileText(TempFolder() + "club.nrv"), "old bytes");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{SaveError(TempFolder() + "club.nrv",
                                                               "cannot write: File too large")});

  dialogs.Clear();
  // A name holding ".." is refused, so a save cannot leave the tournament folder.
  TestTournament().fileName = "../elsewhere";
  EXPECT_FALSE(Show(
      TestTournament().SaveFile(SaveTarget::TournamentFile(), TestPlayers(), TestSession().lock)))
      << "a file name is never a path";
  TestTournament().fileName = "club";
  // Round 0 has no round backup.
  EXPECT_FALSE(Show(
      TestTournament().SaveFile(SaveTarget::RoundBackup(0), TestPlayers(), TestSession().lock)))
      << "no backup of round 0";
  // One message for each of the two refusals.
  EXPECT_EQ(MessageTexts().size(), 2u);
}

// The file keeps what the form and the lists take: a FIDE id of ten digits
// widens its field (a cut one would be another player's), and a birthday with
// a four-digit year keeps its meaning in the eight characters of its field.
TEST_F(TournamentFileTest, TenDigitIdsAndFourDigitYearsComeBackWithTheirMeaning) {
  // The tournament begins in 2025.
  TestTournament().begin = "01/06/2025";
  const PlayerRow rows[] = {
      {"Diallo, Ousmane", "SEN", "12.03.1980", "m", "IM", 4123456789, 2411, "0", 0, 20, "1"},
      {"Castillo, Ana", "MEX", "1.2.2009", "f", "--", 350123456, 1712, "0", 0, 40, "1"},
  };
  SetPlayers(rows, 2);
  const std::string text = Written();
  // Ids longer than the usual eight characters widen their field instead of being cut (4123456789,
  // and 350123456 on the next line), and the year 1980 is written as "80" to keep the birthday in
  // eight characters.
  EXPECT_EQ(
      LineOf(text, 13),
      "Diallo, Ousmane               ;SEN;12.03.80;m; IM;4123456789; 2411;       0;    0;20; 1");
  EXPECT_EQ(
      LineOf(text, 14),
      "Castillo, Ana                 ;MEX;1.2.2009;f; --;350123456; 1712;       0;    0;40; 1");
  const std::string path = TempFolder() + "ids.nrv";
  WriteText(path, text);
  const Outcome read = ReadTournamentFile(path, TestTournament(), TestPlayers());
  EXPECT_TRUE(read.done);
  // No box: no value had to change.
  EXPECT_EQ(read.box, OutcomeBox::None);
  // 4123456789 is beyond a 32-bit int and comes back whole.
  EXPECT_EQ(TestPlayers()[1].idfide, 4123456789);
  EXPECT_EQ(TestPlayers()[1].birthday, "12.03.80");
  EXPECT_EQ(TestPlayers()[2].idfide, 350123456);
  EXPECT_EQ(TestPlayers()[2].birthday, "1.2.2009");
  EXPECT_EQ(Written(), text);
}

// A number beyond what Norv takes opens as its bound, and the arbiter is told
// whose values changed; the file keeps them until the next save.
TEST_F(TournamentFileTest, NumbersBeyondWhatNorvTakesOpenAsTheirBoundsAndAreTold) {
  const PlayerRow rows[] = {
      {"Aalto, Mikko", "FIN", "00.00.00", "m", "--", 0, 2100, "0", 0, 20, "1"},
      {"Berg, Ola", "NOR", "00.00.00", "m", "--", 0, 2000, "0", 0, 20, "1"},
      {"Cruz, Ana", "ESP", "00.00.00", "f", "--", 0, 1900, "0", 0, 20, "1"},
  };
  SetPlayers(rows, 3);
  // Aalto's K becomes 150.
  std::string text = Written();
  text = Replaced(text, "FIN;00.00.00;m; --;       0; 2100;       0;    0;20",
                  "FIN;00.00.00;m; --;       0; 2100;       0;    0;150");
  // Berg gets a twelve-digit FIDE id, a FIDE rating of 12000 and the largest 32-bit int as his K.
  text = Replaced(text, "NOR;00.00.00;m; --;       0; 2000;       0;    0;20",
                  "NOR;00.00.00;m; --;123456789012;12000;       0;    0;2147483647");
  const std::string path = TempFolder() + "bounds.nrv";
  WriteText(path, text);
  const Outcome read = ReadTournamentFile(path, TestTournament(), TestPlayers());
  EXPECT_TRUE(read.done);
  // The file opens, with a warning box.
  EXPECT_EQ(read.box, OutcomeBox::Exclamation);
  // One line per changed value, giving the player, column, file text and kept value: K is bounded
  // at 100, the FIDE rating at 9999, and the id too long to keep becomes 0.
  EXPECT_EQ(QtfPlainText(read.text, "|"),
            "These values of the file are beyond what Norv takes and were changed:"
            "|Aalto, Mikko, K: \"150\" is kept as \"100\""
            "|Berg, Ola, ID FIDE: \"123456789012\" is kept as \"0\""
            "|Berg, Ola, Rtg FIDE: \"12000\" is kept as \"9999\""
            "|Berg, Ola, K: \"2147483647\" is kept as \"100\"");
  EXPECT_EQ(TestPlayers()[1].kcoeff, 100);
  EXPECT_EQ(TestPlayers()[2].idfide, 0);
  EXPECT_EQ(TestPlayers()[2].rtgfide, 9999);
  EXPECT_EQ(TestPlayers()[2].kcoeff, 100);
  // Cruz's K of 20 is in range and stays as written.
  EXPECT_EQ(TestPlayers()[3].kcoeff, 20);
}

}  // namespace
