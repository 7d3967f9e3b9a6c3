// The FSI membership check on a member list inside every bound (100,000
// entries of 640 bytes) whose every entry names every player it has room for:
// each of them is found in each entry, and the check still takes one pass over
// the list, its log a few entries a player. Target: well under 2 s of CPU for
// the 64 MB list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/fsi/fsimemberlist.h"
#include "federations/fsi/fsimembershipcheck.h"
#include "support/programsession.h"

using namespace norv;

namespace {

void BM_MembershipCheck(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  theTournament = Tournament();
  theTournament.tournamentFolder =
      (std::filesystem::temp_directory_path() / "norv-bench-fsi").string() + "/";
  std::filesystem::create_directories(theTournament.tournamentFolder);
  theTournament.numplayers = players;
  std::string entry;
  for (int id = 1; id <= players; ++id) {
    thePlayers[id] = PlayerRecord();
    thePlayers[id].name = "Player" + std::to_string(id) + " Mario";
    thePlayers[id].idnat = std::to_string(100000 + id);
    if (entry.size() < 600) entry += thePlayers[id].idnat + ";";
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
    benchmark::DoNotOptimize(check.Apply(theTournament, thePlayers, std::move(downloaded)));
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
