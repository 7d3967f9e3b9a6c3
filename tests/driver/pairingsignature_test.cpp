// The pairing signature: seeded tournaments of every system that pairs, played
// through the driver with seeded results, and the boards of every round hashed.
// A changed hash means a changed pairing: whoever changes one on purpose updates
// the value here and says why in the commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

enum class FirstRound { Standard, AvoidFederation, Accelerated, Amalfi };

struct SignatureCase {
  const char* name;
  int system;
  int players;
  int rounds;
  uint32_t seed;
  FirstRound method;
  bool absences;  // some players sit out a round or take a half-point bye
  uint64_t expected;
  int sections = 0;       // swiss GROUP: players in this many groups in turn, set after the closure
  bool danubian = false;  // the Danubian variant of the Dubov system
};

// A small deterministic generator: the same seed gives the same tournament on
// every machine and compiler.
class Seeded {
 public:
  explicit Seeded(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  uint32_t Next(uint32_t bound) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state_ >> 33) % bound;
  }

 private:
  uint64_t state_;
};

uint64_t Fnv1a(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The lines that tell a pairing: the round paired and its boards in order.
std::string PairingLines(const std::string& out) {
  static const std::regex line(R"(^(paired round \d+|board \d+: \d+ - \d+ \(\d\))$)");
  std::string kept;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (std::regex_match(l, line)) kept += l + "\n";
  return kept;
}

std::string Registration(const SignatureCase& c, Seeded& rng) {
  static const char* const kFeds[] = {"ITA", "GER", "FRA", "ESP", "ENG"};
  std::string s = "new tournamentName=" + std::string(c.name) +
                  " rounds=" + std::to_string(c.rounds) + " system=" + std::to_string(c.system) +
                  " win=1 draw=0.5 tournamentFolder=" + c.name + "\n";
  for (int k = 1; k <= c.players; ++k) {
    const int rating = rng.Next(8) == 0 ? 0 : 1000 + static_cast<int>(rng.Next(1500));
    s += "add name=\"Player " + std::to_string(100 + k) + "\" rtgfide=" + std::to_string(rating) +
         " country=" + kFeds[rng.Next(5)] + "\n";
  }
  if (c.method == FirstRound::AvoidFederation) s += "option avoid 1\n";
  if (c.danubian) s += "option danubian 1\n";
  return s + "answer yes\nanswer \"FIDE rule\"\nclose\n";
}

// The BYEs of a round: one for each user group (or the whole field) with an odd
// number of players left to pair once those of `away` sit out.
int Byes(const SignatureCase& c, const std::vector<int>& away) {
  const int groups = std::max(c.sections, 1);
  std::vector<int> paired(static_cast<size_t>(groups), 0);
  for (int id = 1; id <= c.players; ++id)
    if (std::find(away.begin(), away.end(), id) == away.end()) ++paired[(id - 1) % groups];
  return static_cast<int>(std::count_if(paired.begin(), paired.end(), [](int n) { return n % 2; }));
}

// Round r: who sits out, the pairing, and a seeded result on every game board
// (the games come first; a BYE or a rest stands last, and keeps its result: a
// result drawn for a board of a BYE is not typed).
std::string PlayRound(const SignatureCase& c, int r, Seeded& rng) {
  static const char* const kResults[] = {"2 0", "1 1", "0 2", "2 0", "0 2", "1 0"};
  std::string s;
  std::vector<int> away;
  if (c.absences && r >= 2) {
    const int absent = 1 + static_cast<int>(rng.Next(c.players));
    const int halfBye = 1 + static_cast<int>(rng.Next(c.players));
    s += "status " + std::to_string(absent) + " 0\n";
    away.push_back(absent);
    if (halfBye != absent) {
      s += "status " + std::to_string(halfBye) + " bye\n";
      away.push_back(halfBye);
    }
  }
  s += "answer yes\npair\nshow-round " + std::to_string(r) + "\n";
  const int left = c.players - static_cast<int>(away.size());
  const int games = (left - Byes(c, away)) / 2;
  for (int b = 1; b <= left / 2; ++b) {
    const char* result = kResults[rng.Next(6)];
    if (b <= games) s += "result " + std::to_string(b) + " \"" + result + "\"\n";
  }
  if (c.absences)
    for (int id = 1; id <= c.players; ++id) s += "status " + std::to_string(id) + " 1\n";
  return s;
}

// The acceleration the tournament dialog's groups would give: 2 and 1 points
// above 1900 and 1500, over two rounds.
void Accelerate(const std::string& file) {
  const std::string before = ReadFileText(file);
  const std::regex acc(R"(\n0  0  0  0 [^\r\n]*\r\n)");
  const std::string text =
      std::regex_replace(before, acc, "\n1  1  0  2  1900  1500    2.0   1.0   0.0  \r\n",
                         std::regex_constants::format_first_only);
  EXPECT_NE(text, before) << "no acceleration line in " << file;
  std::ofstream(file, std::ios::binary) << text;
}

// The groups command that puts the players into the case's sections in turn.
std::string Sections(const SignatureCase& c) {
  std::string s = "groups";
  for (int id = 1; id <= c.players; ++id)
    s += " " + std::to_string(id) + "=" + std::to_string(1 + (id - 1) % c.sections);
  return s + "\n";
}

std::string Play(const SignatureCase& c, const std::string& folder) {
  Seeded rng(c.seed);
  std::string out, more;
  std::string script = Registration(c, rng);
  if (c.sections > 0) script += Sections(c);
  if (c.method == FirstRound::Accelerated) {
    EXPECT_EQ(RunDriver(folder, script + "save\n", out), 0) << out;
    Accelerate(folder + c.name + "/" + c.name + ".nrv");
    script = "open " + std::string(c.name) + "/" + c.name + ".nrv\n";
  }
  for (int r = 1; r <= c.rounds; ++r) script += PlayRound(c, r, rng);
  EXPECT_EQ(RunDriver(folder, script, more), 0) << more;
  return out + more;
}

// Round robin single and double, USCF, Lim, Dutch, GROUP in two and three sections,
// Amalfi by rating and by colour, Dubov (with and without the Danubian variant),
// Norv, and round 1 by each method.
const SignatureCase kCases[] = {
    {"rrsingle", 2, 8, 7, 11, FirstRound::Standard, false, 0x4fe529af2495706aull},
    {"rrodd", 2, 7, 7, 12, FirstRound::Standard, false, 0x56dbc645070fd027ull},
    {"rrdouble", 5, 6, 10, 13, FirstRound::Standard, false, 0x28df5252bdd34b6dull},
    {"uscf", 4, 14, 6, 21, FirstRound::Standard, false, 0x7612c837321d293aull},
    {"uscfodd", 4, 19, 7, 22, FirstRound::Standard, true, 0xf242cd4de0c923c7ull},
    {"lim", 7, 16, 7, 31, FirstRound::Standard, false, 0x0229980533880049ull},
    {"limodd", 7, 21, 7, 32, FirstRound::Standard, true, 0x81c1dbf3258d7f20ull},
    {"limlarge", 7, 40, 9, 33, FirstRound::Standard, true, 0x88afeb4b00d8c511ull},
    {"avoidfed", 7, 13, 5, 41, FirstRound::AvoidFederation, false, 0xe01d592ca1af0b17ull},
    {"accelerated", 7, 18, 6, 51, FirstRound::Accelerated, false, 0x9286a6127abde23cull},
    {"amalfi", 6, 11, 5, 61, FirstRound::Amalfi, false, 0xf50dd1ca916e7646ull},
    {"amalficolor", 8, 13, 6, 62, FirstRound::Amalfi, true, 0xa216d2f458987317ull},
    {"dutch", 10, 16, 6, 71, FirstRound::Standard, false, 0xec66b45e224d7e4cull},
    {"dutchodd", 10, 19, 7, 72, FirstRound::Standard, true, 0xe1487b1fa75996c4ull},
    {"group", 11, 22, 5, 81, FirstRound::Standard, false, 0x305e9503754f9a85ull, 2},
    {"group3", 11, 27, 5, 82, FirstRound::Standard, true, 0x018ba72ff5bf4734ull, 3},
    {"dubov", 1, 16, 7, 91, FirstRound::Standard, false, 0x3339f16dca59ccffull},
    {"dubovodd", 1, 21, 7, 92, FirstRound::Standard, true, 0x5b57ae016a6bb730ull},
    {"danubian", 1, 19, 7, 93, FirstRound::Standard, true, 0x36e07315e0dd272cull, 0, true},
    {"norv", 3, 16, 7, 94, FirstRound::Standard, false, 0xec06cf5e18c45a6full},
    {"norvodd", 3, 21, 7, 95, FirstRound::Standard, true, 0x5efd7b5b3542f1e0ull},
    {"norvdanubian", 3, 19, 7, 96, FirstRound::Standard, true, 0x9f1748c345b8c5afull, 0, true},
};

// The cases in shards that ctest runs side by side: shard k takes every
// fourth case from the k-th on.
constexpr int kShards = 4;

class PairingSignatureTest : public NorvTest, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Shards, PairingSignatureTest, ::testing::Range(0, kShards));

TEST_P(PairingSignatureTest, SeededTournamentsPairAsBefore) {
  for (size_t k = static_cast<size_t>(GetParam()); k < std::size(kCases); k += kShards) {
    const SignatureCase& c = kCases[k];
    const std::string folder = TempFolder() + c.name + "-run/";
    fs::create_directories(folder);
    const std::string out = Play(c, folder);
    const std::string pairs = PairingLines(out);
    EXPECT_NE(pairs.find("paired round " + std::to_string(c.rounds) + "\n"), std::string::npos)
        << c.name << " did not reach its last round\n"
        << out;
    char hash[32];
    snprintf(hash, sizeof hash, "0x%016llx", static_cast<unsigned long long>(Fnv1a(pairs)));
    EXPECT_EQ(Fnv1a(pairs), c.expected) << c.name << " pairs to " << hash << "\n" << pairs;
  }
}

}  // namespace
