// Tournaments played by script up to a round that waits for its results, then
// reported to FIDE; the file is read back through the layout's columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "federations/fide/trfreader.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

char OppositeColour(char c) { return c == 'w' ? 'b' : c == 'b' ? 'w' : c; }

char OppositeResult(char r) {
  switch (r) {
    case '1':
      return '0';
    case '0':
      return '1';
    case '+':
      return '-';
    case '-':
      return '+';
    default:
      return r;
  }
}

// Points of a result letter with 1 for a win and 0.5 for a draw.
double Points(char r) { return r == '1' || r == '+' ? 1.0 : r == '=' ? 0.5 : 0.0; }

// Every game stands on both sides with opposite colours and results, the points
// are the sum of the results, the ranks are 1..N each once, the header counts
// the records, and each record holds `rounds` entries.
void CheckReport(const std::string& text, int players, int rounds) {
  const TrfFile f = ReadTrf(text);
  EXPECT_TRUE(f.crlf);
  ASSERT_EQ(f.players.size(), static_cast<size_t>(players));
  EXPECT_EQ(f.header.at("062"), std::to_string(players));
  EXPECT_EQ(f.header.at("082"), "0");
  std::vector<int> ranks;
  for (const TrfPlayer& p : f.players) {
    SCOPED_TRACE("player " + std::to_string(p.id));
    EXPECT_EQ(p.id, static_cast<int>(ranks.size()) + 1);
    ASSERT_EQ(p.rounds.size(), static_cast<size_t>(rounds));
    EXPECT_EQ(p.length, 89u + 10u * rounds);
    double points = 0;
    for (int r = 0; r < rounds; ++r) {
      const TrfRound& mine = p.rounds[r];
      points += Points(mine.result);
      if (mine.blank || mine.opponent == 0) continue;
      ASSERT_GE(mine.opponent, 1);
      ASSERT_LE(mine.opponent, players);
      const TrfRound& theirs = f.players[mine.opponent - 1].rounds[r];
      EXPECT_EQ(theirs.opponent, p.id) << "round " << r + 1;
      EXPECT_EQ(theirs.colour, OppositeColour(mine.colour)) << "round " << r + 1;
      EXPECT_EQ(theirs.result, OppositeResult(mine.result)) << "round " << r + 1;
    }
    EXPECT_DOUBLE_EQ(p.points, points);
    ranks.push_back(p.rank);
  }
  std::sort(ranks.begin(), ranks.end());
  std::vector<int> permutation(players);
  std::iota(permutation.begin(), permutation.end(), 1);
  EXPECT_EQ(ranks, permutation);
}

// The results of `boards` boards of a round, forfeits among them, in turns.
std::string TypeResults(int round, int boards) {
  const char* results[] = {"2 0", "1 1", "0 2", "1 0", "0 1"};
  std::string script = "show-round " + std::to_string(round) + "\n";
  for (int b = 1; b <= boards; ++b)
    script += "result " + std::to_string(b) + " \"" + results[(b + round) % 5] + "\"\n";
  return script;
}

using FideReportRoadTest = NorvTest;

}  // namespace

TEST_F(FideReportRoadTest, SwissWithByesAbsenceAndForfeits) {
  // Eleven registered, one absent, one asking for a half-point bye: four boards and the BYE.
  std::string script =
      "new tournamentName=\"Road Open\" city=Pisa hostfed=ITA begin=01/03/2026 end=05/03/2026 "
      "rounds=5 win=1 draw=0.5 tieBreaks=2,4 tournamentFolder=road\n"
      "add name=\"Abercrombie-Fitzgerald, Maximilian\" rtgfide=2210 title=GM\n"
      "add name=\"Baker, Bo\" rtgfide=2105 country=IT\n"
      "add name=\"Clark, Cy\" rtgfide=1990 gender=f\n"
      "add name=\"Dunn, Di\" rtgfide=1875\n"
      "add name=\"Evans, Ed\" rtgfide=1760 status=0\n"
      "add name=\"Ford, Fay\" rtgfide=1650\n"
      "add name=\"Gray, Gus\" rtgfide=1540 status=bye\n"
      "add name=\"Hill, Hal\" rtgfide=1430\n"
      "add name=\"Ives, Ida\"\n"
      "add name=\"Jones, Jo\" rtgfide=1320\n"
      "add name=\"Kent, Kay\"\n"
      "answer yes\nanswer \"FIDE rule\"\nclose\nanswer yes\n";
  for (int round = 1; round <= 3; ++round) script += "pair\n" + TypeResults(round, 4);
  script += "pair\nreport fide deputyArbiters=\"Bianchi, Anna\" federation=SUIX ratedPlayers=0\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  ASSERT_TRUE(Has(out, "paired round 4\n")) << out;
  EXPECT_TRUE(Has(out, "state: Waiting insert results!\n")) << out;
  ASSERT_TRUE(Has(out, "written: ")) << out;
  const std::string text = ReadFileText(TempFolder() + "road/fideelo.txt");
  CheckReport(text, 11, 3);
  const TrfFile f = ReadTrf(text);
  EXPECT_EQ(f.header.at("112"), "Bianchi, Anna");
  EXPECT_EQ(f.header.at("032"), "SUI") << "as the field of three letters keeps it";
  EXPECT_EQ(f.header.at("072"), "0");
  EXPECT_EQ(f.header.at("092"), "Individual: Swiss-System (Lim)");
}

TEST_F(FideReportRoadTest, RoundRobinOfFivePlayers) {
  // Someone sits out every round: his entry is blank.
  std::string script =
      "new tournamentName=\"Club RR\" system=2 win=1 draw=0.5 tournamentFolder=club\n"
      "add name=A rtgfide=1500\nadd name=B rtgfide=1400\nadd name=C\nadd name=D\nadd name=E\n"
      "answer yes\nanswer \"no sort\"\nclose\n";
  for (int round = 1; round <= 2; ++round) script += "pair\n" + TypeResults(round, 2);
  script += "pair\nreport fide\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  ASSERT_TRUE(Has(out, "written: ")) << out;
  const std::string text = ReadFileText(TempFolder() + "club/fideelo.txt");
  CheckReport(text, 5, 2);
  const TrfFile f = ReadTrf(text);
  for (int r = 0; r < 2; ++r) {
    const auto blanks = std::count_if(f.players.begin(), f.players.end(),
                                      [r](const TrfPlayer& p) { return p.rounds[r].blank; });
    EXPECT_EQ(blanks, 1) << "round " << r + 1;
  }
  EXPECT_EQ(f.header.at("072"), "2");
}

TEST_F(FideReportRoadTest, DriverRefusesAnOpenRegistrationAndABadCount) {
  const std::string open =
      "new tournamentName=Early tournamentFolder=early\nadd name=A\n"
      "report fide\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), open, out), 0) << out;
  EXPECT_TRUE(Has(out,
                  "message: exclamation: Option available after the closure | of the "
                  "registration\n"))
      << out;
  EXPECT_FALSE(Has(out, "written: ")) << out;
  EXPECT_EQ(RunDriver(TempFolder(), "report fide ratedPlayers=1000\n", out), 2) << out;
  EXPECT_EQ(RunDriver(TempFolder(), "report fide colour=white\n", out), 2) << out;
}
