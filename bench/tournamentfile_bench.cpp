// Writing and reading the tournament file of a full Swiss tournament: 999
// players after 25 rounds (target: each well under 20 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "commands/session.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"

using namespace norv;

namespace {

// 999 is odd, so each round has 500 boards and the last one pairs player 999 against 0, the bye.
constexpr int kPlayers = 999;
constexpr int kRounds = 25;

// A plausible full tournament: every player paired each round with the next
// one (the last one gets the BYE), results and colours filled.
void BuildFullTournament(Session& s) {
  Tournament& t = s.tournament;
  t = Tournament();
  t.system = PairingSystem::SwissLim;
  t.SetPairingSystem(PairingSystem::SwissLim);
  t.tournamentName = "Bench Open";
  t.rounds = kRounds;
  t.currentRound = kRounds;
  t.isClosed = 1;
  t.draw = 0.5;
  t.numplayers = kPlayers;
  for (int i = 1; i <= kPlayers; ++i) {
    PlayerRecord& p = s.players[i];
    p.name = "Player, Number " + std::to_string(i);
    p.country = "ITA";
    p.title = i % 10 == 0 ? "FM" : "--";
    p.idfide = 800000 + i;
    p.rtgfide = 2600 - i;
    p.idnat = std::to_string(10000 + i);
    p.rtgnat = 2550 - i;
    p.kcoeff = 20;
  }
  for (int r = 1; r <= kRounds; ++r) {
    int board = 0;
    // White is each odd player and black the next one; only i = 999 has no partner.
    for (int i = 1; i <= kPlayers; i += 2) {
      const int black = i + 1 <= kPlayers ? i + 1 : 0;
      // The digit is 3 for the bye, 5 when (i + r) is a multiple of 3 (a draw), otherwise 1 (a
      // white win). For example, r = 1 and i = 5 give 5, and r = 1 and i = 1 give 1.
      const int digit = black == 0 ? 3 : (i + r) % 3 == 0 ? 5 : 1;
      // Boards are numbered from 1. After the loop, board holds the round's board count, 500.
      t.SetPairCode(++board, r, t.EncodePair(i, black, digit));
      // The bye player gets colour 0, and its opponent stays 0.
      t.SetColor(i, r, black ? 1 : 0);
      t.SetOpponent(i, r, black);
      // The player's result follows the pair digit: 3 for the bye, 2 for a draw, 1 for a white
      // win. Black gets 2 or 0 below.
      t.SetResult(i, r, black == 0 ? 3 : digit == 5 ? 2 : 1);
      if (black) {
        t.SetColor(black, r, -1);
        t.SetOpponent(black, r, i);
        t.SetResult(black, r, digit == 5 ? 2 : 0);
        // Only black players carry a floater mark, and it alternates with the round's parity.
        t.SetFloater(black, r, r % 2);
      }
    }
    // Slot 0 of each round holds the number of boards written above.
    t.SetPairCode(0, r, board);
  }
}

void BM_WriteText(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  BuildFullTournament(s);
  for (auto _ : state) {
    std::string text = TournamentFile::Write(s.tournament, s.players);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);

void BM_ParseText(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  BuildFullTournament(s);
  // The text is written once, outside the loop, so only parsing is timed. Each iteration parses
  // into the same tournament and table.
  const std::string text = TournamentFile::Write(s.tournament, s.players);
  auto t = std::make_unique<Tournament>();
  auto players = std::make_unique<PlayerTable>();
  for (auto _ : state) {
    bool ok = TournamentFile::Parse(text, *t, *players).done;
    benchmark::DoNotOptimize(ok);
  }
  // The file size is reported alongside the time.
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseText)->Unit(benchmark::kMillisecond);

// The whole commands: the atomic save to disk (with its flush) and the read
// into the session with its validation and commit.
std::string BenchFolder() {
  // The folder is created if it is absent. It is returned with a trailing slash because callers
  // append file names to it directly.
  const auto folder = std::filesystem::temp_directory_path() / "norv-bench";
  std::filesystem::create_directories(folder);
  return folder.string() + "/";
}

void BM_SaveFile(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  BuildFullTournament(s);
  s.tournament.tournamentFolder = BenchFolder();
  s.tournament.fileName = "bench";
  for (auto _ : state)
    benchmark::DoNotOptimize(
        s.tournament.SaveFile(SaveTarget::TournamentFile(), s.players, s.lock).done);
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

void BM_ReadTournamentFile(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  BuildFullTournament(s);
  s.tournament.tournamentFolder = BenchFolder();
  s.tournament.fileName = "bench";
  // The benchmark aborts if the save fails, since the read loop needs the file on disk.
  if (!s.tournament.SaveFile(SaveTarget::TournamentFile(), s.players, s.lock).done) std::abort();
  // The name must match the folder and the fileName "bench" set above.
  const std::string path = s.tournament.tournamentFolder + "bench.nrv";
  // Each read overwrites the session that the file was saved from.
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadTournamentFile(path, s.tournament, s.players).done);
}
BENCHMARK(BM_ReadTournamentFile)->Unit(benchmark::kMillisecond);

}  // namespace
