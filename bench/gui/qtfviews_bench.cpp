// The QTF outputs of a large tournament as the arbiter opens them: the output
// tab's Ranking List, Pairing and Board Card (NorvTab4::ShowOutput) and the
// document windows of the badges (NorvTab4::MakeBadge, MakeLargeBadge), the
// clock stopped once the view has painted its first screen (the arbiter's
// wait); whole_cpu_ms counts the layout of the rest too, which the view goes
// on with while the window is idle. Hostile documents in the views and on
// print pages, and hostile texts in the text view.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/session.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "gui/outputs/documentprint.h"
#include "gui/outputs/norvtab4.h"
#include "gui/outputs/qtfeditor.h"
#include "gui/outputs/uword.h"
#include "gui/toolkit/qtfdocument.h"
#include "outputs/badges.h"
#include "results/tournamentstandingsreport.h"

using namespace norv;

namespace {

constexpr const char* kCountries[] = {"ITA", "ENG", "GER", "FRA", "USA", "ESP", "NED", "XYZ"};
constexpr const char* kTitles[] = {"GM", "IM", "FM", "--", "--", "CM", "WGM", "--"};

// `players` registered players at round 1, paired board by board (the last one
// of an odd field has the bye), the standings written; its files in a folder of
// its own, the program's flag folder that of the build.
void SetUpTournament(Session& s, int players) {
  Tournament& t = s.tournament;
  t = Tournament();
  for (auto& p : s.players) p = PlayerRecord();
  const auto folder = std::filesystem::temp_directory_path() / "norv-bench-qtf";
  std::filesystem::create_directories(folder);
  t.tournamentFolder = folder.string() + "/";
  t.programFolder = NORV_PROGRAM_FOLDER;
  t.tournamentName = "Bench Open";
  t.hostfed = "ITA";
  t.isDefined = t.isClosed = 1;
  t.win = 1.0;
  t.draw = 0.5;
  t.numplayers = players;
  t.currentRound = 1;
  for (int id = 1; id <= players; ++id) {
    PlayerRecord& p = s.players[id];
    p.name = "Player Name Number " + std::to_string(id);
    p.pairingRating = p.rtgfide = 1000 + (id * 37) % 1700;
    p.country = kCountries[id % 8];
    p.title = kTitles[id % 8];
    p.score = static_cast<float>(id % 7) / 2;
  }
  const int boards = (players + 1) / 2;
  t.SetPairCode(0, 1, boards);
  for (int b = 1; b <= boards; ++b)
    t.SetPairCode(b, 1, t.EncodePair(2 * b - 1, 2 * b > players ? 0 : 2 * b, 9));
  if (!WriteStandings(t, s.players, players).done) std::abort();
}

double CpuMs(std::clock_t since) {
  return 1000.0 * static_cast<double>(std::clock() - since) / CLOCKS_PER_SEC;
}

// The CPU of the first run of the process, which takes its memory anew: the
// cold figure beside the mean of the runs (cold_cpu_ms).
class ColdRun {
 public:
  explicit ColdRun(benchmark::State& state) : state_(state), start_(std::clock()) {}
  void Done() {
    if (done_) return;
    done_ = true;
    state_.counters["cold_cpu_ms"] = CpuMs(start_);
  }

 private:
  benchmark::State& state_;
  std::clock_t start_;
  bool done_ = false;
};

void LayOut(QtfEditor& editor) {
  benchmark::DoNotOptimize(editor.document()->documentLayout()->documentSize());
  QApplication::processEvents();
}

// The view's first screen painted, as the window shows it.
void PaintFirstScreen(QtfEditor& editor) { editor.viewport()->repaint(); }

// The event loop run until the view has laid out the whole document, as a
// window left alone does; the longest turn of the loop in CPU (the longest the
// window would not answer).
double LayOutWhileIdle(QtfEditor& editor) {
  double longest = 0;
  const QTextBlock last = editor.document()->lastBlock();
  while (last.layout()->lineCount() == 0) {
    const std::clock_t start = std::clock();
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    longest = std::max(longest, CpuMs(start));
  }
  return longest;
}

// The CPU of the runs with the layout of the rest of the document, outside the
// clock, done by the event loop: the mean, the first run's (cold_whole_cpu_ms),
// and the longest turn of the event loop meanwhile (longest_turn_ms).
class WholeLayout {
 public:
  explicit WholeLayout(benchmark::State& state) : state_(state) {}
  ~WholeLayout() {
    if (runs_ > 0) state_.counters["whole_cpu_ms"] = sum_ / runs_;
    state_.counters["longest_turn_ms"] = longest_;
  }
  void Add(std::clock_t start, QtfEditor& editor) {
    state_.PauseTiming();
    longest_ = std::max(longest_, LayOutWhileIdle(editor));
    LayOut(editor);
    const double ms = CpuMs(start);
    if (runs_++ == 0) state_.counters["cold_whole_cpu_ms"] = ms;
    sum_ += ms;
    state_.ResumeTiming();
  }

 private:
  benchmark::State& state_;
  double sum_ = 0, longest_ = 0;
  int runs_ = 0;
};

void ShowOutput(benchmark::State& state, int kind) {
  SessionOwner owner;
  Session& s = owner.Lent();
  SetUpTournament(s, static_cast<int>(state.range(0)));
  NorvTab4 tab(s.tournament, s.players);
  tab.resize(1000, 700);
  tab.show();
  ColdRun cold(state);
  WholeLayout whole(state);
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    benchmark::DoNotOptimize(tab.ShowOutput(kind));
    PaintFirstScreen(*tab.editorQTF);
    cold.Done();
    whole.Add(start, *tab.editorQTF);
  }
}

// The window the badge maker opened, shown, then closed outside the clock.
void MakeBadges(benchmark::State& state, void (NorvTab4::*make)()) {
  SessionOwner owner;
  Session& s = owner.Lent();
  SetUpTournament(s, static_cast<int>(state.range(0)));
  NorvTab4 tab(s.tournament, s.players);
  ColdRun cold(state);
  WholeLayout whole(state);
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    (tab.*make)();
    UWord* window = UWord::Windows().back();
    PaintFirstScreen(*window->editor);
    cold.Done();
    whole.Add(start, *window->editor);
    state.PauseTiming();
    delete window;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// The print of what the output tab shows, painted to PDF: the pages as the
// preview and the printer get them.
void PrintOutput(benchmark::State& state, int kind) {
  SessionOwner owner;
  Session& s = owner.Lent();
  SetUpTournament(s, static_cast<int>(state.range(0)));
  NorvTab4 tab(s.tournament, s.players);
  tab.resize(1000, 700);
  tab.show();
  if (!tab.ShowOutput(kind)) std::abort();
  LayOut(*tab.editorQTF);
  const auto pdf = std::filesystem::temp_directory_path() / "norv-bench-output.pdf";
  ColdRun cold(state);
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    DocumentPrint::Print(*tab.editorQTF->document(), kQtfOutputPage, printer);
    cold.Done();
  }
  std::filesystem::remove(pdf);
}

void BM_RankingList(benchmark::State& state) { ShowOutput(state, kOutputRankingList); }
void BM_PrintRankingList(benchmark::State& state) { PrintOutput(state, kOutputRankingList); }
void BM_PrintPairingList(benchmark::State& state) { PrintOutput(state, kOutputPairing); }
void BM_PairingList(benchmark::State& state) { ShowOutput(state, kOutputPairing); }
void BM_BoardCards(benchmark::State& state) { ShowOutput(state, kOutputBoardCard); }
void BM_Badges(benchmark::State& state) { MakeBadges(state, &NorvTab4::MakeBadge); }
// The writer alone: the text of the badges with their flags.
void BM_BadgesText(benchmark::State& state) {
  SessionOwner owner;
  Session& s = owner.Lent();
  SetUpTournament(s, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SmallBadgesQtf(s.tournament, s.players));
  state.counters["MB"] = static_cast<double>(SmallBadgesQtf(s.tournament, s.players).size()) / 1e6;
}
void BM_LargeBadges(benchmark::State& state) { MakeBadges(state, &NorvTab4::MakeLargeBadge); }

// Hostile documents as a view reads and lays them out on the output tab's page
// width: one paragraph of N letters without a break (its layout grows with the
// square of N), N empty paragraphs, N cells of a table of four columns. Past
// the views' bounds the document is refused before it is read.
std::string Hostile(int kind, int64_t n) {
  const auto count = static_cast<size_t>(n);
  if (kind == 0) return std::string(count, 'a');
  if (kind == 1) return std::string(count, '&');
  std::string cells = "{{1:1:1:1 ";
  for (size_t i = 0; i < count; ++i) cells += "x::";
  return cells + "}}";
}

// The text read and laid out on the output tab's page width.
void ReadAndLayOut(benchmark::State& state, const std::string& qtf) {
  for (auto _ : state) {
    QTextDocument document;
    const bool read = QtfToDocument(qtf, document);
    document.setTextWidth(QtfDotsToPixels(4750));
    benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    state.counters["refused"] = read ? 0 : 1;
  }
}

void ReadAndLayOut(benchmark::State& state, int kind) {
  ReadAndLayOut(state, Hostile(kind, state.range(0)));
}

// Each kind at sizes within the views' bounds and beyond them.
struct HostileSizes {
  const char* name;
  std::vector<int64_t> sizes;
};
const bool kHostileRegistered = [] {
  const HostileSizes kinds[] = {{"BM_UnbrokenParagraph", {1'000, 5'000, 200'000, 1'000'000}},
                                {"BM_EmptyParagraphs", {10'000, 100'000, 10'000'000}},
                                {"BM_TableCells", {5'000, 20'000, 262'000}}};
  for (int kind = 0; kind < 3; ++kind) {
    auto* b = benchmark::RegisterBenchmark(
        kinds[kind].name, [kind](benchmark::State& state) { ReadAndLayOut(state, kind); });
    for (int64_t n : kinds[kind].sizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  return true;
}();

// A document of N different pictures of 19 KB each, as the badges of a
// thousand players each with a flag of its own would be: 57 MB for 3,000,
// refused before it is read; 300 are read.
void BM_DifferentPictures(benchmark::State& state) {
  std::string qtf;
  for (int64_t i = 0; i < state.range(0); ++i) {
    std::string data = std::to_string(i);
    data.resize(19'000, 'A');
    qtf += "[s0;= @@PNG:400&300(" + data + ") ]&";
  }
  ReadAndLayOut(state, qtf);
  state.counters["MB"] = static_cast<double>(qtf.size()) / 1e6;
}
BENCHMARK(BM_DifferentPictures)->Arg(300)->Arg(3'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A print, laid out on pages and painted to PDF, of a table of 1,840 rows
// whose header row holds a table of 8,000 tiny cells (some 9,840 cells in
// 94 KB): with the header row and without it.
void BM_PrintHeaderHoldingATable(benchmark::State& state) {
  std::string inner = "{{1";
  for (int c = 1; c < 64; ++c) inner += ":1";
  inner += "* ";
  for (int i = 0; i < 8000; ++i) inner += i ? "::[+1 x]" : "[+1 x]";
  std::string qtf = "{{1" + std::string(state.range(0) ? "h1" : "") + " [ " + inner + "}}]";
  for (int row = 0; row < 1840; ++row) qtf += "::[+400 row " + std::to_string(row) + "]";
  qtf += "}}";
  const auto document = QtfDocument(qtf);
  const auto pdf = std::filesystem::temp_directory_path() / "norv-bench-print.pdf";
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    DocumentPrint::Print(*document, QSizeF(4750, 6074), printer);
  }
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_PrintHeaderHoldingATable)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Tables within tables `depth` levels deep, each a table of two columns with a
// header row whose body rows hold a word in one cell and a table of the level
// below in the other; the innermost cells hold text, as much as makes the whole
// some 118 KB. Levels past the reader's deepest table read as paragraphs.
std::string NestedHeaderTables(int depth, int rows, const std::string& text, bool header) {
  if (depth == 0) return "[s0; " + text + "]";
  std::string q =
      header ? "[ {{3000:7000h1 [s0;* Name]::[s0;* Content]" : "[ {{3000:7000 [s0; -]::[s0; -]";
  for (int r = 0; r < rows; ++r)
    q += "::[s0; row" + std::to_string(r) +
         "]::" + NestedHeaderTables(depth - 1, rows, text, header);
  return q + "}}&]";
}

std::string NestedHeaderTablesOfSize(int depth, bool header, size_t size) {
  const int rows = 2;
  std::string words;
  while (NestedHeaderTables(depth, rows, words + "word ", header).size() <= size) words += "word ";
  return NestedHeaderTables(depth, rows, words, header);
}

// The nested tables (arg 0: depth; arg 1: with header rows) laid out on the
// pages of a print, and printed whole to PDF.
void NestedTablesPrint(benchmark::State& state, bool paint) {
  const std::string qtf =
      NestedHeaderTablesOfSize(static_cast<int>(state.range(0)), state.range(1) != 0, 118'000);
  const auto document = QtfDocument(qtf);
  const auto pdf = std::filesystem::temp_directory_path() / "norv-bench-nested.pdf";
  for (auto _ : state) {
    if (!paint) {
      benchmark::DoNotOptimize(DocumentPrint::Paged(*document, QSizeF(4750, 6074)));
      continue;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    DocumentPrint::Print(*document, QSizeF(4750, 6074), printer);
  }
  state.counters["KB"] = static_cast<double>(qtf.size()) / 1000;
  state.counters["fits"] = QtfFitsViews(qtf) ? 1 : 0;
  std::filesystem::remove(pdf);
}
void BM_PagesOfNestedTables(benchmark::State& state) { NestedTablesPrint(state, false); }
void BM_PrintNestedTables(benchmark::State& state) { NestedTablesPrint(state, true); }
BENCHMARK(BM_PagesOfNestedTables)
    ->ArgsProduct({{5, 6, 7}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PrintNestedTables)->Args({7, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

// The output tab's text view on a report of N bytes of 80-character lines, and
// on one line of N characters: refused past the views' bounds without a layout.
void ShowText(benchmark::State& state, bool oneLine) {
  SessionOwner owner;
  Session& s = owner.Lent();
  const auto count = static_cast<size_t>(state.range(0));
  const std::string line(79, 'x');
  std::string text;
  if (oneLine) {
    text.assign(count, 'x');
  } else {
    for (text.reserve(count); text.size() + 80 <= count;) text += line + "\n";
  }
  const auto path = std::filesystem::temp_directory_path() / "norv-bench-text.txt";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  NorvTab4 tab(s.tournament, s.players);
  tab.resize(1000, 700);
  tab.show();
  for (auto _ : state) {
    tab.ShowTextFile(QString::fromStdString(path.string()));
    benchmark::DoNotOptimize(tab.editor->document()->documentLayout()->documentSize());
    QApplication::processEvents();
  }
  std::filesystem::remove(path);
}
void BM_TextReport(benchmark::State& state) { ShowText(state, false); }
void BM_TextLine(benchmark::State& state) { ShowText(state, true); }
BENCHMARK(BM_TextReport)
    ->Arg(4'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_TextLine)->Arg(5'000)->Arg(500'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK(BM_RankingList)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PairingList)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintRankingList)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintPairingList)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BoardCards)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Badges)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BadgesText)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LargeBadges)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(3);
