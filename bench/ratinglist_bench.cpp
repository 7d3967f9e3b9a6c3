// Opening and searching a FIDE-layout rating list of 1,000,000 lines: the file
// is read once at the open; each search runs over the text held in memory.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/tournament.h"
#include "players/playerdatabase.h"

using namespace norv;

namespace {

constexpr int kLines = 1000000;

// One line in the layout of the shipped fide.flt: id 0-7, name 9-33, title 35-36,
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
  const std::string& path = ListPath();
  theTournament.programFolder = std::filesystem::temp_directory_path().string();
  for (auto _ : state) {
    PlayerDatabase database;
    database.OpenDatabase(path, RatingListKind::FideList);
    benchmark::DoNotOptimize(database.FilterSample());
  }
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Search(benchmark::State& state, const char* text) {
  theTournament.programFolder = std::filesystem::temp_directory_path().string();
  PlayerDatabase database;
  database.OpenDatabase(ListPath(), RatingListKind::FideList);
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
  const std::string path =
      (std::filesystem::temp_directory_path() / "norv-ratinglist-zeros.txt").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).close();
  std::filesystem::resize_file(path, uintmax_t{760} << 20);
  theTournament.programFolder = std::filesystem::temp_directory_path().string();
  for (auto _ : state) {
    PlayerDatabase database;
    database.OpenDatabase(path, RatingListKind::FideList);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenZeros)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
