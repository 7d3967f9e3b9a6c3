// The FSI membership check on a member list inside every bound (100,000
// entries of 640 bytes) whose every entry names every player it has room for:
// each of them is found in each entry, and the check still takes one pass over
// the list, its log a few entries a player. Target: well under 2 s of CPU for
// the 64 MB list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>

#include "commands/session.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/fsi/fsimemberlist.h"
#include "federations/fsi/fsimembershipcheck.h"

using namespace norv;

namespace {

void BM_MembershipCheck(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const int players = static_cast<int>(state.range(0));
  s.tournament = Tournament();
  s.tournament.tournamentFolder =
      (std::filesystem::temp_directory_path() / "norv-bench-fsi").string() + "/";
  std::filesystem::create_directories(s.tournament.tournamentFolder);
  s.tournament.numplayers = players;
  std::string entry;
  for (int id = 1; id <= players; ++id) {
    s.players[id] = PlayerRecord();
    s.players[id].name = "Player" + std::to_string(id) + " Mario";
    s.players[id].idnat = std::to_string(100000 + id);
    if (entry.size() < 600) entry += s.players[id].idnat + ";";
  }
  entry.resize(640, 'x');
  FsiMemberReply reply;
  reply.ok = true;
  reply.body.reserve(FsiMemberList::kMaxEntries * (entry.size() + 1));
  for (size_t i = 0; i < FsiMemberList::kMaxEntries; ++i) reply.body.append("<").append(entry);
  for (auto _ : state) {
    // The download hands its reply over; its copy here is not the check's work.
    state.PauseTiming();
    FsiMemberReply downloaded = reply;
    state.ResumeTiming();
    FsiMembershipCheck check;
    benchmark::DoNotOptimize(check.Apply(s.tournament, s.players, std::move(downloaded)));
    state.counters["log"] = static_cast<double>(check.Log().size());
  }
}
BENCHMARK(BM_MembershipCheck)
    ->Arg(3)
    ->Arg(10)
    ->Arg(999)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
