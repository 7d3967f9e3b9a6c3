// Speed of the Amalfi engines (systems 6 and 8): round 6 of a 151- and a
// 999-player tournament, paired through the dispatcher (pairing data, engine,
// colours, board order), with the verbose option off and on; and the worst case of
// the undo of seeker pairs, on a field built for it: the seekers pair the top half
// among themselves, so the bottom half, who may not meet one another, is left over
// and seeker pairs must be undone, half of them before the rest can be paired, or
// every one of them before the round is found impossible; and an odd field whose
// first BYE leaves players over, paired again with the BYE to another.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/benchrounds.h"
#include "commands/session.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/svizzeroamalficolor.h"
#include "pairing/files/roundlogfiles.h"

using namespace norv;

namespace {

constexpr int kRoundsBefore = 5;

void BM_AmalfiRound6(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const auto system = static_cast<PairingSystem>(state.range(0));
  if (!SetUpBenchTournament(s, system, static_cast<int>(state.range(1)), 11, kRoundsBefore)) {
    state.SkipWithError("an earlier round could not be paired");
    return;
  }
  s.tournament.verbose = state.range(2) ? 1 : 0;
  MeasureNextRound(state, s);
}
BENCHMARK(BM_AmalfiRound6)
    ->ArgNames({"system", "players", "verbose"})
    ->Args({6, 151, 0})
    ->Args({6, 999, 0})
    ->Args({6, 999, 1})
    ->Args({8, 151, 0})
    ->Args({8, 999, 0})
    ->Args({8, 999, 1})
    ->Unit(benchmark::kMillisecond);

// Round 6 of 9: the top `free` players may meet anybody, the `strong` below them
// are all due White and may not take another White, so only the free can meet
// them; with `strongFirst` the strong stand on top instead.
void SetUpUndoField(Session& s, int free, int strong, bool strongFirst = false) {
  Tournament& t = s.tournament;
  t = Tournament();
  for (auto& p : s.players) p = PlayerRecord();
  BenchFields() = PairingFields{};
  t.SetPairingSystem(PairingSystem::AmalfiRating);
  t.system = PairingSystem::AmalfiRating;
  t.rounds = 9;
  t.currentRound = 6;
  t.verbose = 0;
  t.numplayers = free + strong;
  t.tournamentFolder =
      (std::filesystem::temp_directory_path() / "norv-bench-amalfi-undo").string() + "/";
  std::filesystem::create_directories(t.tournamentFolder);
  for (int i = 1; i <= t.numplayers; ++i) {
    PlayerRecord& p = s.players[i];
    p.name = "Player " + std::to_string(i);
    p.pairingRating = 2700 - i;
    p.status = Availability::Available;
    PairingRow& row = BenchFields()[i];
    row.byeState = ByeState::Eligible;
    const bool isStrong = strongFirst ? i <= strong : i > free;
    row.dueColour = isStrong ? DueColour::White : DueColour::None;
    row.colourFlexible = isStrong ? 0 : 1;
  }
}

void MeasureUndoField(benchmark::State& state, bool strongFirst) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const int free = static_cast<int>(state.range(0));
  const int strong = static_cast<int>(state.range(1));
  SetUpUndoField(s, free, strong, strongFirst);
  RoundLogFiles logs(s.tournament.tournamentFolder, 6, false, ReadersLimit::None());
  SilentNotices notices;
  size_t kept = 0, matched = 0;
  bool paired = false;
  for (auto _ : state) {
    SvizzeroAmalfi engine(BenchContext(s), logs, notices);
    paired = engine.PairRound(s.tournament.numplayers, 6).paired;
    kept = engine.seekerPairs.size();
    matched = engine.remainingPairs.size();
  }
  state.counters["paired"] = paired;
  state.counters["seeker_pairs_kept"] = static_cast<double>(kept);
  state.counters["matched_pairs"] = static_cast<double>(matched);
}

void BM_AmalfiUndoWorstCase(benchmark::State& state) { MeasureUndoField(state, false); }
// 499 against 499: only pairs across the two halves complete the round, so every
// seeker pair is undone and one weighted matching of all 998 follows; 599 against
// 399: most seeker pairs undone, a weighted matching of about 800; 498 against
// 500: no complete pairing exists, every seeker pair is undone and no weighted
// matching runs at all.
BENCHMARK(BM_AmalfiUndoWorstCase)
    ->ArgNames({"free", "strong"})
    ->Args({499, 499})
    ->Args({498, 500})
    ->Args({599, 399})
    ->Args({75, 75})
    ->Unit(benchmark::kMillisecond);

// 500 strong on top of 499 free: the BYE of the lowest place leaves two strong
// players over, so the round is tried again with the BYE to the lowest strong
// one (place 500), whose pairing again undoes every seeker pair.
void BM_AmalfiByeAfterARefusal(benchmark::State& state) { MeasureUndoField(state, true); }
BENCHMARK(BM_AmalfiByeAfterARefusal)
    ->ArgNames({"free", "strong"})
    ->Args({499, 500})
    ->Unit(benchmark::kMillisecond);

}  // namespace
