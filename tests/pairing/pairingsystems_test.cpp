// The table of the pairing systems: every stored code finds its own rules, names
// and engine, and a code without a system finds no engine.
#include "pairing/engines/pairingsystems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/systemnames.h"
#include "core/tournamentdefinition.h"
#include "outputs/tournamentoutputs.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/files/roundlogs.h"
#include "pairingtesthelpers.h"
#include "support/norvtest.h"
#include "support/testpairingfields.h"

using namespace norv;

namespace {

struct NoLogs : RoundLogs {
  std::ostream* Verbose() override { return nullptr; }
  void GroupReport(int, const std::string&) override {}
  void ColourLog(const std::string&) override {}
  void ScoreGroupPage(const std::string&) override {}
  void NamedLog(const std::string&, const std::string&) override {}
};

struct RecordedNotices : PairingNotices {
  std::vector<PairingNotice> told;
  void Notice(PairingNotice notice) override { told.push_back(notice); }
  void GroupNotice(PairingNotice notice, int) override { told.push_back(notice); }
  void DetailNotice(PairingNotice notice, const std::string&) override { told.push_back(notice); }
};

TEST(PairingSystemTable, EveryStoredCodeHasItsRules) {
  using F = FirstRoundMethod;
  using C = ColourRule;
  using L = ListOrder;
  struct Case {
    int code;
    F first;
    bool lowestRatedBye;
    C colours;
    L order;
    // external, floater flags, three in the last round, opponents' points, user
    // groups, a finishing step, the site's score-group page
    const char* flags;
    int cycles;
  };
  const Case cases[] = {
      {1, F::TopHalfAgainstBottom, false, C::Standard, L::Dubov, "-f----p", 0},
      {2, F::TopHalfAgainstBottom, false, C::Standard, L::ScoreThenRating, "-------", 1},
      {3, F::TopHalfAgainstBottom, false, C::Standard, L::Norv, "---o---", 0},
      {4, F::TopHalfAgainstBottom, true, C::Uscf, L::ScoreThenRating, "-----s-", 0},
      {5, F::TopHalfAgainstBottom, false, C::Standard, L::ScoreThenRating, "-------", 2},
      {6, F::Amalfi, false, C::Amalfi, L::ScoreThenRating, "--3----", 0},
      {7, F::TopHalfAgainstBottom, false, C::Lim, L::ScoreThenRating, "--3----", 0},
      {8, F::Amalfi, false, C::Amalfi, L::ScoreThenRating, "--3----", 0},
      {9, F::TopHalfAgainstBottom, false, C::Standard, L::ScoreThenRating, "x------", 0},
      {10, F::TopHalfAgainstBottom, false, C::Standard, L::ScoreThenRating, "--3----", 0},
      {11, F::GroupEngine, false, C::Standard, L::ScoreThenRating, "----g--", 0},
  };
  for (const Case& c : cases) {
    const PairingSystemRules& r = RulesOf(static_cast<PairingSystem>(c.code));
    const std::string flags = {r.external ? 'x' : '-',
                               r.floaterFlags ? 'f' : '-',
                               r.lastRoundAllowsThree ? '3' : '-',
                               r.ranksByOpponentsPoints ? 'o' : '-',
                               r.userGroups ? 'g' : '-',
                               r.finishRound ? 's' : '-',
                               r.scoreGroupPage ? 'p' : '-'};
    EXPECT_EQ(CodeOf(r.system), c.code);
    EXPECT_TRUE(r.firstRound == c.first) << c.code;
    EXPECT_EQ(r.firstRoundBye == FirstRoundBye::LowestRated, c.lowestRatedBye) << c.code;
    EXPECT_TRUE(r.colours == c.colours) << c.code;
    EXPECT_TRUE(r.listOrder == c.order) << c.code;
    EXPECT_EQ(flags, c.flags) << c.code;
    EXPECT_EQ(RoundRobinCycles(r.system), c.cycles) << c.code;
    EXPECT_NE(r.pairLaterRound, nullptr) << c.code;
  }
}

// Neither a round robin nor a damaged code has an engine: its later round fails
// with the notice of an impossible pairing.
// On a session of its own: the engines read the test's tournament.
class PairingSystemEngines : public NorvTest {};

TEST_F(PairingSystemEngines, SystemsWithoutAnEngineRefuseTheRound) {
  for (int code : {0, 2, 5, 12, -1}) {
    const PairingSystemRules& r = RulesOf(static_cast<PairingSystem>(code));
    NoLogs logs;
    RecordedNotices notices;
    const RoundPairing round = r.pairLaterRound(TestContext(), 4, 2, logs, notices);
    EXPECT_FALSE(round.paired) << code;
    EXPECT_EQ(round.failure, PairingNotice::Impossible) << code;
    EXPECT_TRUE(notices.told.empty()) << code;  // the dispatcher tells it
  }
}

namespace fs = std::filesystem;

class PairingSystemCodesTest : public NorvTest {
 protected:
  // Round 2 of six players after a round 1 of draws, top half against bottom half,
  // in a folder of the system's own with the site's folder there: paired by the
  // system's engine, or 0.
  int PairRoundTwo(PairingSystem system) {
    ResetTestSession();
    MakeSwiss(system, 5, {2400, 2300, 2200, 2100, 2000, 1900});
    Tournament& t = TestTournament();
    t.tournamentFolder = TempFolder() + std::to_string(CodeOf(system)) + "/";
    t.webFolder = t.tournamentFolder + "www/";
    fs::create_directories(t.webFolder);
    SetDrawnRound(1, {{1, 4}, {5, 2}, {3, 6}});
    SetRoundBoards(1, {{1, 4}, {5, 2}, {3, 6}});
    t.currentRound = 1;
    return PairNextRoundWithDialogs(t);
  }
};

// Every code from the first system to the last, with no list of them to forget
// one: its rules and names are its own, its entry in the definition gives it back,
// and a Swiss system's engine pairs a round (a round robin is paired when the
// registration closes, the external engine by the user's program). The site links
// the score-group page exactly for the systems whose engine writes it.
TEST_F(PairingSystemCodesTest, EveryCodeHasItsRulesNamesAndEngine) {
  for (int code = kFirstPairingSystemCode; code <= kLastPairingSystemCode; ++code) {
    const auto system = static_cast<PairingSystem>(code);
    const PairingSystemRules& rules = RulesOf(system);
    const PairingSystemNames& names = NamesOf(system);
    EXPECT_EQ(CodeOf(rules.system), code);
    EXPECT_EQ(CodeOf(names.system), code);
    ASSERT_NE(rules.pairLaterRound, nullptr) << code;
    if (rules.external) continue;
    EXPECT_EQ(TournamentDefinition::SystemCode(names.entry, "Kx"), system) << names.entry;
    EXPECT_STRNE(names.label, "") << code;
    EXPECT_STRNE(names.statistics, "") << code;
    if (IsRoundRobinSystem(system)) continue;
    ASSERT_EQ(PairRoundTwo(system), 1) << code << testing::PrintToString(MessageTexts());
    const Tournament& t = TestTournament();
    ASSERT_EQ(t.Boards(2), 3) << code;
    std::set<int> paired;
    for (int b = 1; b <= 3; ++b) {
      const auto [white, black] = BoardPlayers(b, 2);
      paired.insert({white, black});
      EXPECT_NE(t.Opponent(white, 1), black) << code << ": a pair of round 1 again";
    }
    EXPECT_EQ(paired, std::set<int>({1, 2, 3, 4, 5, 6})) << code;
    const bool linked = NavBarText(t).find("scrgrp.html") != std::string::npos;
    EXPECT_EQ(linked, fs::exists(t.webFolder + "scrgrp.html")) << code;
  }
}

}  // namespace
