// The table of the pairing systems: every stored code finds its own rules, and a
// code without a system finds no engine.
#include "pairing/engines/pairingsystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pairing/files/roundlogs.h"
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
    // groups, and a finishing step
    const char* flags;
    int cycles;
  };
  const Case cases[] = {
      {1, F::TopHalfAgainstBottom, false, C::Standard, L::Dubov, "-f----", 0},
      {2, F::TopHalfAgainstBottom, false, C::Standard, L::ScoreThenRating, "------", 1},
      {3, F::TopHalfAgainstBottom, false, C::Standard, L::Norv, "---o--", 0},
      {4, F::TopHalfAgainstBottom, true, C::Uscf, L::ScoreThenRating, "-----s", 0},
      {5, F::TopHalfAgainstBottom, false, C::Standard, L::ScoreThenRating, "------", 2},
      {6, F::Amalfi, false, C::Amalfi, L::ScoreThenRating, "--3---", 0},
      {7, F::TopHalfAgainstBottom, false, C::Lim, L::ScoreThenRating, "--3---", 0},
      {8, F::Amalfi, false, C::Amalfi, L::ScoreThenRating, "--3---", 0},
      {9, F::TopHalfAgainstBottom, false, C::Standard, L::ScoreThenRating, "x-----", 0},
      {10, F::TopHalfAgainstBottom, false, C::Standard, L::ScoreThenRating, "--3---", 0},
      {11, F::GroupEngine, false, C::Standard, L::ScoreThenRating, "----g-", 0},
  };
  for (const Case& c : cases) {
    const PairingSystemRules& r = RulesOf(static_cast<PairingSystem>(c.code));
    const std::string flags = {r.external ? 'x' : '-',
                               r.floaterFlags ? 'f' : '-',
                               r.lastRoundAllowsThree ? '3' : '-',
                               r.ranksByOpponentsPoints ? 'o' : '-',
                               r.userGroups ? 'g' : '-',
                               r.finishRound ? 's' : '-'};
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
TEST(PairingSystemTable, SystemsWithoutAnEngineRefuseTheRound) {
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

}  // namespace
