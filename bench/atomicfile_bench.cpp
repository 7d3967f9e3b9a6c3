// Writing an output beside many unrelated files (a folder shared with years of
// other work): a write must not cost a look at the whole folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/atomicfile.h"

using namespace norv;

namespace {

std::string FolderOfFiles(int files) {
  char pattern[] = "/tmp/norvbench-XXXXXX";
  const std::string folder = std::string(::mkdtemp(pattern)) + "/";
  for (int i = 0; i < files; ++i) std::ofstream(folder + "other" + std::to_string(i) + ".txt");
  return folder;
}

void BM_OutputBesideManyFiles(benchmark::State& state) {
  const std::string folder = FolderOfFiles(static_cast<int>(state.range(0)));
  const std::string text(4096, 'x');
  for (auto _ : state)
    benchmark::DoNotOptimize(
        WriteFileAtomic(folder + "player.html", text, Durability::Output, ReadersLimit::None())
            .done);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OutputBesideManyFiles)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
