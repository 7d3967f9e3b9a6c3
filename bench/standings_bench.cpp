// A full standings update of a large Swiss tournament (the report writers are
// not installed, so only the computation is timed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "commands/session.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/tournamentstandings.h"

using namespace norv;

namespace {

constexpr int kPlayers = 999;
constexpr int kRounds = 25;

// 999 players and 25 rounds of shuffled pairings with mixed results; the odd
// player out of each round has a bye.
void BuildTournament(Session& s) {
  Tournament& t = s.tournament;
  t = Tournament();
  t.numplayers = kPlayers;
  t.currentRound = kRounds;
  t.isClosed = 1;
  t.win = 1.0;
  t.draw = 0.5;
  for (int i = 0; i < 10; ++i) t.tieBreaks[i] = 0;
  t.tieBreaks[1] = 1;
  t.tieBreaks[2] = 4;
  std::mt19937 rng(12345);
  for (int id = 1; id <= kPlayers; ++id) {
    s.players[id].pairingRating = 1200 + static_cast<int>(rng() % 1600);
    s.players[id].kcoeff = 20;
  }
  std::vector<int> ids(kPlayers);
  std::iota(ids.begin(), ids.end(), 1);
  for (int r = 1; r <= kRounds; ++r) {
    std::shuffle(ids.begin(), ids.end(), rng);
    for (int i = 0; i + 1 < kPlayers; i += 2) {
      const int w = ids[i], b = ids[i + 1];
      const int res = static_cast<int>(rng() % 3);  // 0 loss, 1 win, 2 draw for white
      t.SetResult(w, r, res);
      t.SetResult(b, r, res == 2 ? 2 : 1 - res);
      t.SetOpponent(w, r, b);
      t.SetOpponent(b, r, w);
      t.SetColor(w, r, 1);
      t.SetColor(b, r, -1);
      t.SetFloater(w, r, static_cast<int>(rng() % 3));
      t.SetFloater(b, r, static_cast<int>(rng() % 3));
    }
    t.SetResult(ids.back(), r, 3);
  }
}

void BM_StandingsUpdate999Players25Rounds(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  BuildTournament(s);
  for (auto _ : state) {
    ComputeStandings(s.tournament, s.players, kRounds);
    benchmark::DoNotOptimize(s.players[1].buchholzCut1);
  }
}
BENCHMARK(BM_StandingsUpdate999Players25Rounds)->Unit(benchmark::kMillisecond);

}  // namespace
