// Speed of the GROUP engine (system 11): round 6 of a 151- and a 999-player
// tournament in ten user groups, paired through the dispatcher (pairing data,
// engine, colours, board order); rounds 1 and 7 of 999 players in three
// sections, with and without two federations kept apart; and a field of 990
// players built so that the
// BYE the rule gives leaves every odd user group unpairable, the next candidates
// found by one matching a group and the round paired again with them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/benchrounds.h"
#include "commands/session.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/swissgroupengine.h"
#include "pairing/files/playergroups.h"
#include "pairing/files/roundlogfiles.h"

using namespace norv;

namespace {

constexpr int kRoundsBefore = 5;

// "groups.txt" in the folder: players 1..n in the ten groups in turn.
void WriteTenGroups(const std::string& folder, int players) {
  std::filesystem::create_directories(folder);
  std::vector<PlayerGroups::Member> members;
  for (int id = 1; id <= players; ++id)
    members.push_back({id, 1 + (id - 1) % PlayerGroups::kGroupCount});
  if (!PlayerGroups().WriteGroups(folder, players, members, ReadersLimit::None())) std::abort();
}

void BM_GroupRound6(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const int players = static_cast<int>(state.range(0));
  WriteTenGroups(BenchFolder(PairingSystem::SwissGroup), players);
  if (!SetUpBenchTournament(s, PairingSystem::SwissGroup, players, 11, kRoundsBefore)) {
    state.SkipWithError("an earlier round could not be paired");
    return;
  }
  MeasureNextRound(state, s);
}
BENCHMARK(BM_GroupRound6)->Arg(151)->Arg(999)->Unit(benchmark::kMillisecond);

// Round `round` of 999 players in three sections dealt in turn; with `apart`
// every other player of one of two federations, kept apart (so each section
// holds about as many of each).
void BM_GroupThreeSections999(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const int round = static_cast<int>(state.range(0));
  const bool apart = state.range(1) != 0;
  constexpr int kPlayers = 999;
  const std::string folder = BenchFolder(PairingSystem::SwissGroup);
  std::filesystem::create_directories(folder);
  std::vector<PlayerGroups::Member> members;
  for (int id = 1; id <= kPlayers; ++id) members.push_back({id, 1 + (id - 1) % 3});
  if (!PlayerGroups().WriteGroups(folder, kPlayers, members, ReadersLimit::None())) std::abort();
  if (!SetUpBenchTournament(s, PairingSystem::SwissGroup, kPlayers, 11, 0)) std::abort();
  s.tournament.isAvoidSameFederation = apart ? 1 : 0;
  for (int id = 1; id <= kPlayers; ++id) s.players[id].country = id % 2 ? "ITA" : "GER";
  std::mt19937 rng(11);
  for (int r = 1; r < round; ++r) {
    if (!PairNextRoundSilently(s)) {
      state.SkipWithError("an earlier round could not be paired");
      return;
    }
    PlayRound(s, r, rng);
  }
  MeasureNextRound(state, s);
}
BENCHMARK(BM_GroupThreeSections999)
    ->ArgNames({"round", "apart"})
    ->ArgsProduct({{1, 7}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Round 6 of 990 players in ten user groups of 99, on five scores, none of whom
// have met: in each group 50 must have White and 49 Black, so its BYE must go to
// one who must have White. With `ruleFits` 0 the lowest rated of each group, whom
// the rule picks, must have Black.
void SetUpByeField(Session& s, bool ruleFits) {
  constexpr int kSize = 99;
  Tournament& t = s.tournament;
  NewBenchTournament(s, PairingSystem::SwissGroup, kSize * PlayerGroups::kGroupCount,
                     BenchFolder(PairingSystem::SwissGroup) + "bye/");
  t.currentRound = 6;
  WriteTenGroups(t.tournamentFolder, t.numplayers);
  for (int i = 1; i <= t.numplayers; ++i) {
    PlayerRecord& p = s.players[i];
    PairingRow& row = BenchFields()[i];
    const int place = (i - 1) / PlayerGroups::kGroupCount;  // 0.. within the group
    const bool white = place < (kSize + 1) / 2;
    p.name = "Player " + std::to_string(i);
    p.status = Availability::Available;
    row.byeState = ByeState::Eligible;
    row.score = static_cast<float>(i % 5) * 0.5f;
    row.dueColour = white ? DueColour::White : DueColour::Black;
    row.colourFlexible = 0;
    // Ratings fall with the place, so the lowest of a group must have Black; when
    // the rule fits, those who must have White are rated below all the others.
    p.pairingRating = row.sortKey = 2400 - place - (ruleFits && white ? kSize : 0);
  }
}

void BM_GroupByeRetry(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  SetUpByeField(s, state.range(0) != 0);
  const auto start = std::make_unique<PairingFields>(BenchFields());
  RoundLogFiles logs(s.tournament.tournamentFolder, 6, false, ReadersLimit::None());
  SilentNotices notices;
  bool paired = false;
  for (auto _ : state) {
    BenchFields() = *start;
    SwissGroupEngine engine(BenchContext(s), logs, notices);
    paired = engine.PairRound(s.tournament.numplayers, 6).paired;
  }
  state.counters["paired"] = paired;
}
BENCHMARK(BM_GroupByeRetry)->ArgName("ruleFits")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
