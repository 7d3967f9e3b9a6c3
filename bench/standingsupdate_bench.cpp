// The standings update of a 999-player Swiss tournament after round 9, as the
// open of the tournament, the last result, a cross-table edit, a deleted or a
// loaded round run it: the standings computed, then every report and page
// written (player cards, standings, cross table, rating variation), the site's
// folder there. Target: a third of the CPU it took (0.18 s for the open on a
// quiet machine, so under 0.06 s). The counters tell the first update of the
// process apart, and the pages of memory each update was given anew.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "bench/benchmemory.h"
#include "bench/benchrounds.h"
#include "commands/session.h"
#include "commands/standingsupdate.h"
#include "core/tournament.h"

using namespace norv;

namespace {

constexpr int kPlayers = 999;
constexpr int kRounds = 9;

// Names, titles, federations and national ratings as a real list has them,
// some with letters outside ASCII.
void DescribePlayers(Session& s) {
  static const char* const kSurnames[] = {"Rossi",  "Keller", "Novák",    "Larsen",  "López",
                                          "Smith",  "Tanaka", "Öztürk",   "Bianchi", "Müller",
                                          "Ivanov", "Petrov", "Kowalski", "Dubois"};
  static const char* const kTitles[] = {"--", "GM", "IM", "FM", "CM", "WGM", "--", "--"};
  static const char* const kFeds[] = {"ITA", "GER", "CZE", "DEN", "ESP", "ENG", "JPN", "TUR"};
  for (int i = 1; i <= kPlayers; ++i) {
    PlayerRecord& p = s.players[i];
    p.name = std::string(kSurnames[i % 14]) + ", Name" + std::to_string(i % 101);
    p.title = kTitles[i % 8];
    p.country = kFeds[i % 8];
    p.idfide = 800000 + i;
    p.idnat = std::to_string(100000 + i);
    p.rtgnat = p.pairingRating > 0 ? p.pairingRating - 50 : 0;
    p.kcoeff = i % 3 == 0 ? 40 : 20;
  }
}

bool SetUpUpdate(Session& s) {
  if (!SetUpBenchTournament(s, PairingSystem::SwissDubov, kPlayers, 11, kRounds)) return false;
  Tournament& t = s.tournament;
  DescribePlayers(s);
  t.tournamentName = "Bench Open";
  t.city = "Città";
  t.begin = "01/07/2024";
  t.end = "09/07/2024";
  t.fileName = "bench";
  t.webFolder = t.tournamentFolder + "wwwbench/";
  t.webFlagFolder = t.webFolder + "flag/";
  std::filesystem::create_directories(t.webFlagFolder);
  t.optelo = 1;
  return true;
}

// Argument: 1 for a tournament on national grades (the ECF's grading cards).
void BM_StandingsUpdate999PlayersRound9(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  if (!SetUpUpdate(s)) {
    state.SkipWithError("an earlier round could not be paired");
    return;
  }
  s.tournament.isNationalGrades = state.range(0) != 0 ? 1 : 0;
  // The first update of the process, as opening the tournament runs it: its
  // texts take memory the process has not had yet.
  const double firstPages = PagesGiven();
  const auto firstStart = std::clock();
  UpdateStandings(s.tournament, s.players);
  state.counters["first_cpu_ms"] =
      1000.0 * static_cast<double>(std::clock() - firstStart) / CLOCKS_PER_SEC;
  state.counters["first_pages_given"] = PagesGiven() - firstPages;
  const double pages = PagesGiven();
  for (auto _ : state) UpdateStandings(s.tournament, s.players);
  state.counters["pages_given"] =
      benchmark::Counter(PagesGiven() - pages, benchmark::Counter::kAvgIterations);
  std::error_code ec;
  state.counters["cards_bytes"] = static_cast<double>(
      std::filesystem::file_size(s.tournament.tournamentFolder + "playercd.txt", ec) +
      std::filesystem::file_size(s.tournament.webFolder + "playercard.html", ec));
}
BENCHMARK(BM_StandingsUpdate999PlayersRound9)
    ->ArgName("grades")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
