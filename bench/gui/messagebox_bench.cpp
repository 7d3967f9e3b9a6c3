// The program's message box on the longest message it shows: Find Duplicate
// Player lists one line for each pair of players of one name, so a name held
// by k players gives k(k-1)/2 lines: 134 players some 8,900 lines, 999 players
// some 500,000. The box built, shown and laid out before the clock stops.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyle>
#include <string>

#include "gui/toolkit/norvmessagebox.h"

using namespace norv;

namespace {

// The message as the duplicate search writes it for `players` of one name.
std::string Duplicates(int players) {
  std::string lines = "Found the following duplicates: &";
  const std::string line = "[s0;*2 Hoffmann, Player Name] &";
  const long pairs = static_cast<long>(players) * (players - 1) / 2;
  lines.reserve(lines.size() + static_cast<size_t>(pairs) * line.size());
  for (long i = 0; i < pairs; ++i) lines += line;
  return lines;
}

// The box built, shown and laid out, then hidden outside the clock.
void ShowMessage(benchmark::State& state, const std::string& qtf) {
  const QIcon picture = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (auto _ : state) {
    NorvMessageBox box(nullptr, QStringLiteral("Norv"), picture, qtf, {QStringLiteral("OK")});
    box.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(box.sizeHint());
    state.PauseTiming();
    box.hide();
    state.ResumeTiming();
  }
}

void BM_DuplicateNamesMessage(benchmark::State& state) {
  const std::string qtf = Duplicates(static_cast<int>(state.range(0)));
  ShowMessage(state, qtf);
  state.counters["lines"] = static_cast<double>(state.range(0) * (state.range(0) - 1) / 2);
}

// A message of `lines` lines of 500 characters each, words of a player's
// data: half a million characters for 999 players.
void BM_LongLinesMessage(benchmark::State& state) {
  std::string line = "[s0;*2 ";
  while (line.size() < 500) line += "Player Name, 2345 ITA ";
  line.resize(500);
  line += "] &";
  std::string qtf;
  for (int64_t i = 0; i < state.range(0); ++i) qtf += line;
  ShowMessage(state, qtf);
  state.counters["bytes"] = static_cast<double>(qtf.size());
}

}  // namespace

BENCHMARK(BM_LongLinesMessage)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DuplicateNamesMessage)
    ->Arg(134)
    ->Arg(999)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
