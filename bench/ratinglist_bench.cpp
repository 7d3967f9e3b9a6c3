// Opening and searching a FIDE-layout rating list of 1,000,000 lines, and FIDE's
// whole list (1.6 million lines of 160 bytes, 256 MB), and one twice as long
// (target: opened within 0.3 s of CPU, with no memory of its own beyond the
// system's cache of the file): the file is checked whole at the open through a
// small buffer, and each search reads it again the same way. Files that are no
// list (zeros, empty lines) are refused without being read whole. The counter
// peak_MB is the resident memory the open added at its highest; cold_cpu_ms the
// CPU of the first open of the process, search_cpu_ms that of the search "****"
// right after each open.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/benchmemory.h"
#include "commands/databasecommands.h"
#include "commands/session.h"
#include "core/tournament.h"
#include "players/playerdatabase.h"

using namespace norv;

namespace {

constexpr int kLines = 1000000;

// One line in the older layout of FIDE's list: id 0-7, name 9-33, title 35-36,
// federation 38-40, rating 42-45, birth year 47-50, sex 52.
std::string MakeLine(int i) {
  static const char* const kSurnames[] = {"Rossi", "Keller", "Novak",  "Larsen",  "Lopez",
                                          "Smith", "Tanaka", "Ozturk", "Bianchi", "Müller"};
  static const char* const kTitles[] = {"  ", "g ", "wg", " m", "f ", "c "};
  static const char* const kFeds[] = {"ITA", "GER", "CZE", "DEN", "ESP", "ENG", "JPN", "TUR"};
  char name[64];
  std::snprintf(name, sizeof name, "%s%d, Name%d", kSurnames[i % 10], i % 9973, i % 101);
  char line[128];
  std::snprintf(line, sizeof line, "%08d %-25s %-2s %-3s %4d %4d %c", 10000000 + i, name,
                kTitles[i % 6], kFeds[i % 8], 1000 + i % 1800, 1940 + i % 70,
                i % 4 == 0 ? 'w' : ' ');
  return line;
}

// A line of FIDE's whole list: the columns of the older layout, then the
// list's other ratings, games, K factors and flags, 160 bytes in all.
std::string MakeWholeListLine(int i) {
  char line[192];
  std::snprintf(line, sizeof line, "%s %4d %3d %2d %4d %3d %2d %4d %3d %2d %-4s %-20s %-30s",
                MakeLine(i).c_str(), 1000 + i % 1500, i % 40, 20, 1000 + i % 1300, i % 30, 20,
                1000 + i % 1400, i % 20, 20, i % 7 == 0 ? "i" : "", "", "");
  std::string text(line);
  text.resize(158, ' ');
  return text;
}

std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

// Opens `path` as a FIDE list again and again; the counters tell the lines the
// search "****" lists, the memory the open added at its highest (the pages of
// the file it reads included), and the memory of its own it holds once open
// (anon_MB: beyond the system's cache of the file).
void MeasureOpen(Session& s, benchmark::State& state, const std::string& path) {
  s.tournament.programFolder = std::filesystem::temp_directory_path().string();
  double peak = 0, own = 0, cold = -1, search = 0;
  size_t lines = 0;
  const auto cpuMs = [](std::clock_t since) {
    return 1000.0 * static_cast<double>(std::clock() - since) / CLOCKS_PER_SEC;
  };
  for (auto _ : state) {
    const double before = ResidentMegabytes("VmRSS:");
    const double anonBefore = ResidentMegabytes("RssAnon:");
    ResetPeakMemory();
    const std::clock_t start = std::clock();
    PlayerDatabase database;
    OpenRatingList(database, path, RatingListKind::FideList, s.tournament);
    if (cold < 0) cold = cpuMs(start);
    peak = std::max(peak, ResidentMegabytes("VmHWM:") - before);
    own = std::max(own, ResidentMegabytes("RssAnon:") - anonBefore);
    state.PauseTiming();
    const std::clock_t searched = std::clock();
    if (database.Search("****").found == SearchOutcome::Listed) lines = database.ResultCount();
    search = std::max(search, cpuMs(searched));
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peak;
  state.counters["anon_MB"] = own;
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["cold_cpu_ms"] = cold;
  state.counters["search_cpu_ms"] = search;
}

const std::string& ListPath() {
  static const std::string path = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / "norv-ratinglist-bench.txt").string();
    std::ofstream out(p, std::ios::binary);
    for (int i = 0; i < kLines; ++i) out << MakeLine(i) << "\r\n";
    return p;
  }();
  return path;
}

void BM_OpenList(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const std::string& path = ListPath();
  s.tournament.programFolder = std::filesystem::temp_directory_path().string();
  for (auto _ : state) {
    PlayerDatabase database;
    OpenRatingList(database, path, RatingListKind::FideList, s.tournament);
    benchmark::DoNotOptimize(database.FilterSample());
  }
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond)->Iterations(3);

// Argument: the lines of the list, in thousands.
void BM_OpenWholeFideList(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const auto lines = static_cast<int>(state.range(0)) * 1000;
  const std::string path =
      TempPath(("norv-ratinglist-whole" + std::to_string(lines) + ".txt").c_str());
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < lines; ++i) out << MakeWholeListLine(i) << "\r\n";
  }
  MeasureOpen(s, state, path);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenWholeFideList)
    ->Arg(1'600)
    ->Arg(3'200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A file of empty lines, 100 MB and as large as the largest list: no list.
void BM_OpenEmptyLines(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const std::string path = TempPath("norv-ratinglist-newlines.txt");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string block(1 << 20, '\n');
    for (int64_t mb = 0; mb < state.range(0); ++mb) out << block;
  }
  MeasureOpen(s, state, path);
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenEmptyLines)->Arg(100)->Arg(760)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Search(benchmark::State& state, const char* text) {
  SessionOwner owner;
  Session& s = owner.Lent();
  s.tournament.programFolder = std::filesystem::temp_directory_path().string();
  PlayerDatabase database;
  OpenRatingList(database, ListPath(), RatingListKind::FideList, s.tournament);
  size_t found = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(database.Search(text));
    found = database.ResultCount();
  }
  state.counters["lines"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_Search, rare_name, "keller997,")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, common_name, "ross")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, accented_capitals, "MÜLLER12")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, every_line, "****")->Unit(benchmark::kMillisecond);

// A file of zeros in place of the list, as large as the largest list: refused
// after its first bytes.
void BM_OpenZeros(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const std::string path =
      (std::filesystem::temp_directory_path() / "norv-ratinglist-zeros.txt").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).close();
  std::filesystem::resize_file(path, uintmax_t{760} << 20);
  s.tournament.programFolder = std::filesystem::temp_directory_path().string();
  for (auto _ : state) {
    PlayerDatabase database;
    OpenRatingList(database, path, RatingListKind::FideList, s.tournament);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenZeros)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
