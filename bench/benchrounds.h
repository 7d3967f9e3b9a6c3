#pragma once
// Shared by the pairing benchmarks, each on a session of its own (a
// SessionOwner, as the program's start-up makes one): a seeded tournament, random results for a
// round's open boards, and the measure of the next round's pairing.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/benchmemory.h"
#include "commands/session.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/files/playergroups.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"

namespace norv {

// Random results (white wins, black wins, draws) for every open board of the
// round, then applied and the standings counted, as "Update results" does.
inline void PlayRound(Session& s, int round, std::mt19937& rng) {
  Tournament& t = s.tournament;
  for (int b = 1; b <= t.Boards(round); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    if (black == 0) continue;
    const unsigned roll = rng() % 100;
    digit = roll < 40 ? 1 : roll < 75 ? 0 : 5;
    t.SetPairCode(b, round, t.EncodePair(white, black, digit));
  }
  ApplyRoundResults(t, s.players, round);
  (void)ComputeStandings(t, s.players, round);
}

// The pairing's table that the benches of a single engine or matcher fill by
// hand, and the context of a session's tournament and players over it.
inline PairingFields& BenchFields() {
  static const auto fields = std::make_unique<PairingFields>();
  return *fields;
}
inline PairingContext BenchContext(Session& s) { return {s.tournament, s.players, BenchFields()}; }

// The folder of a system's bench tournaments, under the temporary folder.
inline std::string BenchFolder(PairingSystem system) {
  const std::string name = "norv-bench-" + std::to_string(static_cast<int>(system));
  return (std::filesystem::temp_directory_path() / name).string() + "/";
}

// The notices of an engine built by a bench, kept from anybody.
struct SilentNotices : PairingNotices {
  void Notice(PairingNotice) override {}
  void GroupNotice(PairingNotice, int) override {}
  void DetailNotice(PairingNotice, const std::string&) override {}
};

// The next round of the session's tournament paired through the dispatcher, its
// notices kept from anybody and round 1's WHITE question answered no.
inline int PairNextRoundSilently(Session& s) {
  SilentNotices notices;
  return PairNextRound(s.tournament, s.players, notices, false);
}

// A closed tournament of `system` over 9 rounds, without the verbose option, its
// files in `folder`; `players` players, every record empty.
inline void NewBenchTournament(Session& s, PairingSystem system, int players,
                               const std::string& folder) {
  Tournament& t = s.tournament;
  t = Tournament();
  for (auto& p : s.players) p = PlayerRecord();
  BenchFields() = PairingFields{};
  std::filesystem::create_directories(folder);
  t.SetPairingSystem(system);
  t.system = system;
  t.rounds = 9;
  t.win = 1.0;
  t.draw = 0.5;
  t.isClosed = 1;
  t.isDefined = 1;
  t.verbose = 0;
  t.tournamentFolder = folder;
  t.numplayers = players;
}

// A closed tournament of `system` over 9 rounds, its files in a folder of the
// system's own under the temporary folder, without the verbose option: `players`
// players with seeded ratings (a tenth unrated); with `accelerated` two rounds of
// acceleration (a point from 2000, half a point from 1500). Then `roundsBefore`
// rounds paired and played with random results; false when one could not be paired.
inline bool SetUpBenchTournament(Session& s, PairingSystem system, int players, unsigned seed,
                                 int roundsBefore, bool accelerated = false) {
  Tournament& t = s.tournament;
  NewBenchTournament(s, system, players, BenchFolder(system));
  if (accelerated) {
    t.isaccelerated = 1;
    t.accrounds = 2;
    t.acclimithigh = 2000;
    t.acclimitlow = 1500;
    t.accpointshigh = 1.0;
    t.accpointsmidlle = 0.5;
  }
  std::mt19937 rng(seed);
  for (int i = 1; i <= players; ++i) {
    PlayerRecord& p = s.players[i];
    p.name = "Player " + std::to_string(i);
    p.pairingRating = p.rtgfide = rng() % 10 == 0 ? 0 : 1000 + static_cast<int>(rng() % 1700);
    p.status = Availability::Available;
  }
  for (int round = 1; round <= roundsBefore; ++round) {
    if (!PairNextRoundSilently(s)) return false;
    PlayRound(s, round, rng);
  }
  return true;
}

// A clock's time in seconds.
inline double ClockSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The next round paired through the dispatcher again and again, each time from
// the same tables; the counters tell which round it was and whether it was
// paired. A benchmark with UseManualTime counts the processor time of the
// pairing alone.
inline void MeasureNextRound(benchmark::State& state, Session& s) {
  Tournament& t = s.tournament;
  const auto tables = std::make_unique<SwissLayout>(t.swiss);
  const int round = t.currentRound;
  int paired = 0;
  for (auto _ : state) {
    t.swiss = *tables;
    t.currentRound = round;
    const double cpu = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    paired = PairNextRoundSilently(s);
    state.SetIterationTime(ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu);
    benchmark::DoNotOptimize(paired);
  }
  state.counters["round"] = round + 1;
  state.counters["paired"] = paired;
}

// The players' federations, drawn apart from the ratings: two of about half
// the field each, or more with 45 % in the first and the rest shared evenly
// (none for 0). With `sections` the players of each federation are then dealt
// into so many user groups in turn, so that every group can be paired.
inline void GiveBenchFederations(Session& s, int federations, unsigned seed, int sections) {
  static const char* const kNames[] = {"ITA", "GER", "FRA", "ESP", "ENG", "NED", "BEL",
                                       "SUI", "AUT", "POL", "CZE", "HUN", "ROU", "BUL",
                                       "SRB", "CRO", "SLO", "SVK", "GRE", "TUR"};
  static_assert(std::size(kNames) == 20);
  const int players = s.tournament.numplayers;
  std::vector<int> ids;
  for (int id = 1; id <= players; ++id) ids.push_back(id);
  std::shuffle(ids.begin(), ids.end(), std::mt19937(seed));
  const int first = federations == 2 ? (players + 1) / 2 : players * 45 / 100;
  std::vector<int> federationOf(players + 1, 0);
  for (int k = 0; k < players && federations > 0; ++k) {
    const int f = k < first ? 0 : 1 + (k - first) % (federations - 1);
    s.players[ids[k]].country = kNames[f];
    federationOf[ids[k]] = f;
  }
  std::stable_sort(ids.begin(), ids.end(),
                   [&](int a, int b) { return federationOf[a] < federationOf[b]; });
  std::vector<PlayerGroups::Member> members;
  for (int k = 0; k < players && sections > 0; ++k) members.push_back({ids[k], 1 + k % sections});
  if (sections > 0 && !PlayerGroups().WriteGroups(s.tournament.tournamentFolder, players, members,
                                                  ReadersLimit::None()))
    std::abort();
}

// What a pairing in a child process of its own cost: its processor time and
// elapsed time in seconds, the pages it was given, and whether it paired.
struct ChildPairing {
  double cpu = 0;
  double wall = 0;
  double pages = 0;
  double paired = 0;
};

// The next round paired in a child process forked for it; false when the
// child did not tell.
inline bool PairInChild(Session& s, ChildPairing& measured) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    const double pages = PagesGiven();
    const double cpu = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double start = ClockSeconds(CLOCK_MONOTONIC);
    ChildPairing m;
    m.paired = PairNextRoundSilently(s);
    m.cpu = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
    m.wall = ClockSeconds(CLOCK_MONOTONIC) - start;
    m.pages = PagesGiven() - pages;
    _exit(write(pipeEnds[1], &m, sizeof m) == sizeof m ? 0 : 1);
  }
  close(pipeEnds[1]);
  const bool read = child > 0 && ::read(pipeEnds[0], &measured, sizeof measured) == sizeof measured;
  close(pipeEnds[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The next round paired cold, as the first pairing after the program starts:
// each time in a child process of its own, whose memory stays the parent's
// only until it writes there, so that every page the pairing touches costs as
// a fresh one does. The time is the child's processor time for the pairing
// (the benchmark runs with UseManualTime); the counters give its elapsed time
// too, which a busy machine stretches, and the pages it was given.
inline void MeasureNextRoundCold(benchmark::State& state, Session& s) {
  double wall = 0;
  ChildPairing measured;
  for (auto _ : state) {
    if (!PairInChild(s, measured)) {
      state.SkipWithError("the child process did not pair the round");
      return;
    }
    state.SetIterationTime(measured.cpu);
    wall = std::max(wall, measured.wall);
  }
  state.counters["round"] = s.tournament.currentRound + 1;
  state.counters["paired"] = measured.paired;
  state.counters["worst_wall_ms"] = 1000 * wall;
  state.counters["pages"] = measured.pages;
}

}  // namespace norv
