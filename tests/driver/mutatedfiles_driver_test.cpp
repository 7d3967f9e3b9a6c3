// Damaged tournament files never lead to a saved file that does not open:
// files the program wrote (the fixtures and tournaments played by script) are
// mutated as a disk, an editor or a careless copy might (lines lost, doubled,
// swapped or blank, numbers changed), then each is opened, paired, given
// results and saved by the driver. Whatever the program writes opens again,
// and no save is refused by its own reading back.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

constexpr int kMutatedFiles = 300;

std::string Players(int count) {
  std::string steps;
  for (int i = 1; i <= count; ++i)
    steps += "add name=\"Player " + std::to_string(i) +
             "\" country=ITA rtgfide=" + std::to_string(2400 - 25 * i) + "\n";
  return steps;
}

std::string Results(int round, int boards) {
  std::string step = "show-round " + std::to_string(round) + "\n";
  for (int b = 1; b <= boards; ++b)
    step += "result " + std::to_string(b) + " \"" + (b % 3 == 0 ? "1 1" : "2 0") + "\"\n";
  return step;
}

// Tournaments of both layouts at several stages, each in a folder of its own:
// a Swiss round applied, the next paired and waiting, a backup; the round
// robin of twelve players closed at round 0; an odd round robin after its
// first round, a double one after two.
std::vector<std::string> SeedScripts() {
  const std::string close = "answer yes\nanswer \"FIDE rule\"\nclose\n";
  return {
      "new tournamentName=Lake rounds=5 system=7 tieBreaks=1,2 tournamentFolder=lake\n" +
          Players(9) + close + "answer yes\npair\n" + Results(1, 4) + "pair\nbackup\n",
      "new tournamentName=Twelve system=2 tieBreaks=4 tournamentFolder=twelve\n" + Players(12) +
          close,
      "new tournamentName=Odd system=2 tieBreaks=4 tournamentFolder=odd\n" + Players(5) + close +
          "pair\n" + Results(1, 2),
      "new tournamentName=Double system=5 tieBreaks=4 tournamentFolder=double\n" + Players(4) +
          close + "pair\n" + Results(1, 2) + "pair\n" + Results(2, 2),
  };
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The driver's output around the first place it says `what`.
std::string Around(const std::string& out, const std::string& what) {
  const size_t at = out.find(what);
  if (at == std::string::npos) return {};
  const size_t from = at > 3000 ? at - 3000 : 0;
  return out.substr(from, at + 500 - from);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The positions of the numbers of a line: start and length.
std::vector<std::pair<size_t, size_t>> Numbers(const std::string& line) {
  std::vector<std::pair<size_t, size_t>> numbers;
  for (size_t i = 0; i < line.size();) {
    const bool sign = line[i] == '-' && i + 1 < line.size() &&
                      std::isdigit(static_cast<unsigned char>(line[i + 1]));
    if (!std::isdigit(static_cast<unsigned char>(line[i])) && !sign) {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) ++j;
    numbers.emplace_back(i, j - i);
    i = j;
  }
  return numbers;
}

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  std::string Mutate(const std::string& text) {
    std::vector<std::string> lines = SplitLines(text);
    const int count = 1 + Pick(2);
    for (int m = 0; m < count && !lines.empty(); ++m) MutateOnce(lines);
    return JoinLines(lines);
  }

 private:
  size_t Pick(size_t n) { return static_cast<size_t>(random_() % n); }

  void MutateOnce(std::vector<std::string>& lines) {
    const size_t at = Pick(lines.size());
    switch (Pick(7)) {
      case 0:
        lines.insert(lines.begin() + static_cast<long>(at), "");
        break;
      case 1:
        lines.erase(lines.begin() + static_cast<long>(at));
        break;
      case 2:
        lines.insert(lines.begin() + static_cast<long>(at), lines[at]);
        break;
      case 3:
        if (at + 1 < lines.size()) std::swap(lines[at], lines[at + 1]);
        break;
      case 4:  // the run state: rounds, round, system, FIDE, closed, status
        if (lines.size() > 8) ChangeNumber(lines[8]);
        break;
      default:  // a number of the rounds' tables, or of the settings
        ChangeNumber(lines[at]);
    }
  }

  void ChangeNumber(std::string& line) {
    const auto numbers = Numbers(line);
    if (numbers.empty()) return;
    const auto [start, length] = numbers[Pick(numbers.size())];
    const long old = std::stol(line.substr(start, length));
    const long values[] = {
        0,           1,       2,  3,       5,       6,        8,        9,
        -1,          12,      46, old + 1, old - 1, old * 10, old / 10, old - old % 10 + 6,
        old + 10000, old % 10};
    line.replace(start, length, std::to_string(values[Pick(std::size(values))]));
  }

  std::mt19937 random_;
};

bool Opens(const std::string& path, std::string& why) {
  auto t = std::make_unique<Tournament>();
  auto players = std::make_unique<PlayerTable>();
  const Outcome read = TournamentFile::Parse(ReadFileText(path), *t, *players);
  why = read.text;
  return read.done;
}

// Opens each mutated file, pairs, types results, saves; now and then a backup
// or a deleted round.
std::string PlayScript(int files) {
  std::string script = "new tournamentName=Base tournamentFolder=base\n";
  for (int k = 0; k < files; ++k) {
    script += "answer Continue\nopen mutated/m" + std::to_string(k) + ".nrv\npair\n";
    script += "show-round 99\n";
    for (int b = 1; b <= 12; ++b) script += "result " + std::to_string(b) + " \"2 1\"\n";
    if (k % 5 == 0) script += "backup\n";
    if (k % 3 == 0) script += "answer yes\ndelete-round\n";
    script += "save\n";
  }
  return script;
}

using MutatedFilesDriverTest = NorvTest;

TEST_F(MutatedFilesDriverTest, NoSaveOfAMutatedFileFailsToOpen) {
  // The seeds: the fixtures and the files the scripts leave.
  std::vector<std::string> seeds;
  for (const auto& entry : fs::directory_iterator(FixturePath("")))
    if (entry.path().extension() == ".nrv") seeds.push_back(ReadFileText(entry.path().string()));
  for (const std::string& script : SeedScripts()) {
    std::string out;
    ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  }
  for (const auto& entry : fs::recursive_directory_iterator(TempFolder())) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".nrv" || ext == ".bak") seeds.push_back(ReadFileText(entry.path().string()));
  }
  ASSERT_GE(seeds.size(), 14u);

  fs::create_directory(TempFolder() + "mutated");
  Mutator mutator(55);
  std::map<std::string, std::string> written;
  for (int k = 0; k < kMutatedFiles; ++k) {
    const std::string path = TempFolder() + "mutated/m" + std::to_string(k) + ".nrv";
    written[path] = mutator.Mutate(seeds[static_cast<size_t>(k) % seeds.size()]);
    WriteText(path, written[path]);
  }
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), PlayScript(kMutatedFiles), out), 0) << out;
  EXPECT_EQ(out.find("Error while writing .nrv file"), std::string::npos)
      << Around(out, "Error while writing .nrv file");

  // Every file the program wrote opens: the mutated files it saved over, and
  // every backup.
  int saved = 0, refused = 0;
  for (const auto& entry : fs::directory_iterator(TempFolder() + "mutated")) {
    const std::string path = entry.path().string();
    const std::string ext = entry.path().extension().string();
    if (ext != ".nrv" && ext != ".bak") continue;
    const auto it = written.find(path);
    std::string why;
    if (it != written.end() && ReadFileText(path) == it->second) {
      refused += Opens(path, why) ? 0 : 1;
      continue;
    }
    ++saved;
    EXPECT_TRUE(Opens(path, why)) << path << ": " << why;
  }
  // The mutations reach both sides: files refused, and files played and saved.
  EXPECT_GT(refused, kMutatedFiles / 10) << out;
  EXPECT_GT(saved, kMutatedFiles / 10) << out;
}

}  // namespace
