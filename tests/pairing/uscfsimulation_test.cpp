// Whole tournaments paired by the USCF, Lim, Dubov and Norv systems (the Lim
// one with and without accelerated rounds, Dubov and Norv with and without the
// Danubian variant), round after round, with results typed board by board as
// the round manager takes them: draws, forfeits, half-point byes and
// withdrawals. After every pairing the round must hold every available player
// once, no rematch, the BYE only for a player who may have it (under Lim, Dubov
// and Norv a half point without a game keeps that right), the colour limits,
// boards in order; the same input must give the same pairing, and a pairing
// that fails must change nothing; it may fail only when the round has no legal
// pairing at all. With the players of one federation kept apart, every system
// keeps them apart, round 1 included. A round that the search over all the
// players completed must be as close in score as the closest legal pairing
// with its BYEs (the largest score difference, then their sum).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "commands/manualpairingcommands.h"
#include "commands/resultcommands.h"
#include "commands/standingsupdate.h"
#include "core/format.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "pairing/commands/groupassignment.h"
#include "pairing/commands/manualpairing.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/legalpairing.h"
#include "pairing/pairingtesthelpers.h"
#include "results/resultentry.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"
#include "support/norvtest.h"
#include "support/testsession.h"

using namespace norv;

namespace {

constexpr PairingSystem kUscf = PairingSystem::SwissUSCF;
constexpr PairingSystem kLim = PairingSystem::SwissLim;
constexpr PairingSystem kDubov = PairingSystem::SwissDubov;
constexpr PairingSystem kNorv = PairingSystem::SwissNorv;
constexpr PairingSystem kAmalfiRating = PairingSystem::AmalfiRating;
constexpr PairingSystem kAmalfiColour = PairingSystem::AmalfiColor;
constexpr PairingSystem kDutch = PairingSystem::SwissDutch;
constexpr PairingSystem kGroup = PairingSystem::SwissGroup;

// The Swiss systems, which pair players of one score together as far as they
// can (Amalfi pairs across the scores by its rule, the external engine by its own).
constexpr PairingSystem kSwissSystems[] = {kDubov, kNorv, kUscf, kLim, kDutch, kGroup};
bool PairsByScore(PairingSystem system) {
  return std::find(std::begin(kSwissSystems), std::end(kSwissSystems), system) !=
         std::end(kSwissSystems);
}

struct Snapshot {
  std::unique_ptr<SwissLayout> swiss;
  int currentRound = 0;
  std::vector<PlayerRecord> players;
  static Snapshot Take(int n) {
    Snapshot s;
    s.swiss = std::make_unique<SwissLayout>(TestTournament().swiss);
    s.currentRound = TestTournament().currentRound;
    s.players.assign(TestPlayers().begin(), TestPlayers().begin() + n + 1);
    return s;
  }
  // Every cell of every per-round table as it was taken.
  bool SameTables() const {
    return std::memcmp(swiss.get(), &TestTournament().swiss, sizeof(SwissLayout)) == 0;
  }
  void Restore() const {
    TestTournament().swiss = *swiss;
    TestTournament().currentRound = currentRound;
    std::copy(players.begin(), players.end(), TestPlayers().begin());
  }
};

std::vector<int> RoundColumn(int round) {
  std::vector<int> codes;
  for (int b = 0; b <= std::max(TestTournament().Boards(round), 0); ++b)
    codes.push_back(TestTournament().PairCode(b, round));
  return codes;
}

class UscfSimulationTest : public NorvTest {
 protected:
  // Small fields played until their players run out of opponents, with and
  // without players sitting rounds out and taking half-point byes: every round
  // refused is searched for a legal pairing, and there must be none. Dubov and
  // Norv take the Danubian variant on odd seeds.
  // `mine` tells whether the group of cases of a system, absences and seed
  // (numbered from 1), each of every size, is to be played; `refusals` the
  // least number of rounds its cases refuse.
  void PlaySmallFields(std::initializer_list<PairingSystem> systems, unsigned seedStep,
                       const std::function<bool(int)>& mine, int refusals) {
    struct Size {
      int players, rounds;
    };
    const Size sizes[] = {{4, 3},  {5, 5},   {6, 5},   {7, 7},   {8, 7},  {9, 9},
                          {10, 9}, {11, 11}, {12, 11}, {13, 13}, {14, 13}};
    typedResults = false;
    repeatEachPairing = false;
    for (const PairingSystem& system : systems) {
      const auto nth = static_cast<int>(&system - systems.begin());
      for (const unsigned percent : {0u, 8u}) {
        halfByePercent = absentPercent = percent;
        for (const Size& s : sizes) {
          for (unsigned seed = 1; seed <= 6; ++seed) {
            if (!mine(12 * nth + 6 * (percent > 0) + static_cast<int>(seed))) continue;
            danubian = (system == kDubov || system == kNorv) && seed % 2 == 1;
            Play(s.players, s.rounds, seed * seedStep + s.players, system);
            ASSERT_FALSE(HasFailure()) << "players " << s.players << " seed " << seed << " system "
                                       << static_cast<int>(system) << " absences " << percent;
            dialogs.Clear();
          }
        }
      }
    }
    // The fields did run out of pairings: the search was put to work.
    EXPECT_GT(refused, refusals);
  }

  // Checks the round just paired; `available` are the players with status "1".
  void CheckRound(int round, const std::set<int>& available, const std::string& where) {
    const Tournament& t = TestTournament();
    const Outcome complete = IsCompleteRound(t, TestPlayers(), round);
    ASSERT_TRUE(complete.done) << where << complete.text;
    const int boards = t.Boards(round);
    const int byes = ExpectedByes(available);
    ASSERT_EQ(boards, static_cast<int>(available.size() - byes) / 2 + byes) << where;
    // The pairing's table as the round was paired from it: the due colours and
    // the points (with an accelerated round's bonus) the engine ranked by.
    PreparePairingData(TestContext(), round - 1);
    const std::vector<int> codes = RoundCodes(t, round);
    for (int b = 1; b <= boards; ++b) {
      const auto [w, k] = BoardPlayers(b, round);
      if (k == 0) {
        // The BYEs: the last boards of the round, to players without an unplayed point.
        EXPECT_GT(b, boards - byes) << where;
        EXPECT_TRUE(MayHaveBye(w, round)) << where << "BYE to " << w;
        continue;
      }
      for (int r = 1; r < round; ++r) EXPECT_NE(t.Opponent(w, r), k) << where << "rematch";
      EXPECT_EQ(TestFields()[w].group, TestFields()[k].group) << where << "pair across sections";
      if (t.isAvoidSameFederation && SameFederation(TestPlayers()[w], TestPlayers()[k])) {
        ++sameFederationPairs;
        EXPECT_TRUE(countOnly) << where << w << " meets " << k << " of his federation";
      }
      // Who may not change colour gets his due colour.
      const PairingRow& pw = TestFields()[w];
      const PairingRow& pk = TestFields()[k];
      EXPECT_TRUE(pw.colourFlexible || pw.dueColour != DueColour::Black)
          << where << "colour of " << w;
      EXPECT_TRUE(pk.colourFlexible || pk.dueColour != DueColour::White)
          << where << "colour of " << k;
      // Round 1 keeps the order of the first-round method.
      if (round > 1 && b > 1 && BoardPlayers(b - 1, round).second != 0) {
        EXPECT_NE(CompareBoards(TestContext(), codes[b - 2], codes[b - 1]), -1)
            << where << "board order at " << b;
      }
    }
    // The colour limits: a difference of at most 2 and no three alike in a row
    // (rounds without a colour do not count), counting the colours just given;
    // the systems that allow it take 3 in the last round.
    const int limit = ColourLimit(t, round - 1);
    for (int id : available) {
      int sum = 0, run = 0, last = 0;
      for (int r = 1; r <= round; ++r) {
        int c = t.Color(id, r);
        if (r == round) {
          c = 0;
          for (int b = 1; b <= boards; ++b) {
            const auto [w, k] = BoardPlayers(b, round);
            if (k != 0 && w == id) c = 1;
            if (k != 0 && k == id) c = -1;
          }
        }
        if (c == 0) continue;
        sum += c;
        run = c == last ? run + 1 : 1;
        last = c;
        EXPECT_LE(run, limit) << where << "colours of " << id;
      }
      EXPECT_LE(std::abs(sum), limit) << where << "colour difference of " << id;
    }
  }

  std::string ReasoningLog(int round) const {
    return TestTournament().tournamentFolder + "verbose" + std::to_string(round) + ".txt";
  }

  // The players of a round who play a game and their pairs, by section (all in
  // one but under GROUP).
  struct SectionPairing {
    std::vector<int> players;
    std::vector<std::pair<int, int>> pairs;
  };
  static std::map<int, SectionPairing> PairedSections(int round, const std::set<int>& available) {
    std::map<int, SectionPairing> sections;
    std::set<int> byes;
    for (int b = 1; b <= TestTournament().Boards(round); ++b) {
      const auto [w, k] = BoardPlayers(b, round);
      if (k == 0)
        byes.insert(w);
      else
        sections[TestFields()[w].group].pairs.push_back({w, k});
    }
    for (int id : available)
      if (!byes.count(id)) sections[TestFields()[id].group].players.push_back(id);
    return sections;
  }
  // The points the pairing ranked by (CheckRound has prepared them), in hundredths.
  static int64_t PairingPoints(int id) { return std::llround(TestFields()[id].score * 100.0); }

  // A round that the search completed against the closest legal pairing there
  // is with the same BYEs: within each section under GROUP, each section as
  // close as it can be.
  void CheckCompletedRound(int round, const std::set<int>& available, const std::string& where) {
    const std::string log = std::filesystem::exists(ReasoningLog(round))
                                ? ReadFileText(ReasoningLog(round))
                                : std::string();
    if (log.find("The round is paired by a search over all the players") == std::string::npos)
      return;
    ++completedCompared;
    for (const auto& [section, paired] : PairedSections(round, available)) {
      const std::optional<Closeness> closest =
          ClosestLegalPairing(paired.players, round, PairingPoints);
      ASSERT_TRUE(closest.has_value()) << where << "section " << section;
      const Closeness found = ClosenessOf(paired.pairs, PairingPoints);
      EXPECT_EQ(found.largest, closest->largest)
          << where << "largest difference, section " << section;
      EXPECT_EQ(found.sum, closest->sum) << where << "sum of the differences, section " << section;
    }
  }

  // How close in score the rounds of a system came to the closest legal pairing.
  struct ClosenessTally {
    int rounds = 0;
    int atLargest = 0;      // the smallest largest difference there is
    int withinSum = 0;      // and the sum within a quarter of the least, plus a point
    int atSum = 0;          // and the least sum
    double worstRatio = 1;  // of a sum to the least (a least sum of 0 counting as 1 point)
    std::string worst;
  };

  // Every round of a Swiss system (Amalfi aside, which pairs across scores by
  // its rule) with federations kept apart, against the closest legal pairing
  // with the same BYEs: the smallest largest score difference there is, and a
  // sum of the differences within a quarter of the least plus one point; under
  // GROUP each section by itself.
  void CheckCloseness(int round, const std::set<int>& available, const std::string& where) {
    ClosenessTally& tally = closeness[static_cast<int>(TestTournament().system)];
    bool atLargest = true, withinSum = true, atSum = true;
    for (const auto& [section, paired] : PairedSections(round, available)) {
      const std::optional<Closeness> closest =
          ClosestLegalPairing(paired.players, round, PairingPoints);
      ASSERT_TRUE(closest.has_value()) << where << "section " << section;
      const Closeness found = ClosenessOf(paired.pairs, PairingPoints);
      EXPECT_GE(found.largest, closest->largest) << where << "below the closest legal pairing";
      atLargest = atLargest && found.largest == closest->largest;
      withinSum = withinSum && 4 * found.sum <= 5 * closest->sum + 400;
      atSum = atSum && found.sum == closest->sum;
      const double ratio = static_cast<double>(found.sum) / std::max<int64_t>(closest->sum, 100);
      if (ratio > tally.worstRatio) {
        tally.worstRatio = ratio;
        tally.worst = where + std::to_string(paired.players.size()) + " paired, sum " +
                      std::to_string(found.sum) + " where " + std::to_string(closest->sum) +
                      " is possible";
      }
      if (countOnly) continue;
      EXPECT_EQ(found.largest, closest->largest)
          << where << "largest difference, section " << section;
      EXPECT_LE(4 * found.sum, 5 * closest->sum + 400)
          << where << "sum of the differences " << found.sum << " where " << closest->sum
          << " is possible, section " << section;
    }
    ++tally.rounds;
    tally.atLargest += atLargest;
    tally.withinSum += atLargest && withinSum;
    tally.atSum += atLargest && atSum;
  }
  std::map<int, ClosenessTally> closeness;

  void PrintCloseness() const {
    ClosenessTally all;
    const auto print = [](const std::string& what, const ClosenessTally& c) {
      const auto share = [&](int k) {
        return StrFormat("%.1f %%", 100.0 * k / std::max(c.rounds, 1));
      };
      std::cout << what << ": " << c.rounds << " rounds; the largest difference the least "
                << share(c.atLargest) << ", and the sum within the bound " << share(c.withinSum)
                << ", the least " << share(c.atSum) << "; worst sum " << c.worstRatio
                << " times the least (" << c.worst << ")\n";
    };
    for (const auto& [system, c] : closeness) {
      print("system " + std::to_string(system), c);
      all.rounds += c.rounds;
      all.atLargest += c.atLargest;
      all.withinSum += c.withinSum;
      all.atSum += c.atSum;
      if (c.worstRatio > all.worstRatio) {
        all.worstRatio = c.worstRatio;
        all.worst = "system " + std::to_string(system) + " " + c.worst;
      }
    }
    print("all", all);
  }

  // The BYEs of a round: one for each section of the GROUP system with an odd
  // number of available players, else one for an odd field.
  static int ExpectedByes(const std::set<int>& available) {
    if (TestTournament().system != PairingSystem::SwissGroup) return available.size() % 2;
    std::map<int, int> sizes;
    for (int id : available) ++sizes[TestPlayers()[id].group];
    return static_cast<int>(
        std::count_if(sizes.begin(), sizes.end(), [](const auto& s) { return s.second % 2 == 1; }));
  }

  // Players 1..n in `sections_` sections in turn, as the groups dialog writes
  // them into "groups.txt".
  void WriteSections(int players) {
    GroupAssignment groups{TestTournament(), TestPlayers()};
    for (int id = 1; id <= players; ++id)
      EXPECT_TRUE(groups.SetGroup({groups.RowOf(id)}, 1 + (id - 1) % sections_));
    ASSERT_TRUE(groups.Done().done);
    // The players' records take the groups, as the group standings load them.
    PlayerGroups written;
    ASSERT_EQ(written.LoadGroups(TestTournament().tournamentFolder), GroupsFileState::Loaded);
    written.AssignGroups(TestPlayers());
  }
  int sections_ = 0;

  // The manual pairing dialog given the players in a shuffled order.
  static bool PairByHand(const std::set<int>& available, unsigned seed) {
    std::vector<int> ids(available.begin(), available.end());
    std::shuffle(ids.begin(), ids.end(), std::mt19937(seed));
    ManualPairing dialog(TestTournament(), TestPlayers(), ManualPairingMode::NextRound);
    for (size_t i = 0; i + 1 < ids.size(); i += 2)
      if (!AddManualPair(dialog, ids[i], ids[i + 1])) return false;
    if (ids.size() % 2 == 1 && !AddManualPair(dialog, ids.back(), 0)) return false;
    return Show(dialog.Done(false));
  }

  // Plays one tournament; gives the number of rounds paired.
  // With `manualFirst` round 1 is paired by hand, in a random order, the BYE last.
  int Play(int players, int rounds, unsigned seed, PairingSystem system = kUscf,
           bool accelerated = false, bool manualFirst = false) {
    ResetTestSession();
    std::mt19937 rng(seed);
    std::vector<int> ratings;
    for (int i = 0; i < players; ++i)
      ratings.push_back(rng() % 8 == 0 ? 0 : 1200 + static_cast<int>(rng() % 1200));
    if (!givenRatings.empty()) ratings = givenRatings;
    MakeSwiss(static_cast<PairingSystem>(system), rounds, ratings);
    Tournament& t = TestTournament();
    if (accelerated) {
      // Two accelerated rounds: a point for the top third, half a point for the middle.
      t.isaccelerated = 1;
      t.accrounds = 2;
      t.acclimithigh = 2000;
      t.acclimitlow = 1600;
      t.accpointshigh = 1.0;
      t.accpointsmidlle = 0.5;
      t.accpointslow = 0.0;
    }
    t.tournamentFolder = TempFolder();
    t.fileName = "uscf";  // the round manager saves each round's results
    t.isDanubian = danubian ? 1 : 0;
    if (federations > 0) {
      // Players of so many federations, drawn apart from the rest of the tournament.
      // "---": players without a federation, whom the option keeps apart from nobody.
      static const char* const kFederations[] = {"ITA", "GER", "FRA", "ESP", "---"};
      std::mt19937 draw(seed * 7 + 1);
      for (int id = 1; id <= players; ++id)
        TestPlayers()[id].country = kFederations[draw() % federations];
      t.isAvoidSameFederation = 1;
    }
    if (sections_ > 0) WriteSections(players);
    // The reasoning log tells the rounds that the search completed: always kept
    // under the Swiss systems, whose rounds it completes.
    const bool amalfi = system == kAmalfiRating || system == kAmalfiColour;
    t.verbose = amalfi || system == PairingSystem::ExternalEngine ? seed % 2 : 1;
    std::set<int> withdrawn;
    int paired = 0;
    for (int round = 1; round <= rounds; ++round) {
      const std::string where = "players " + std::to_string(players) + " seed " +
                                std::to_string(seed) + " round " + std::to_string(round) + ": ";
      std::set<int> halfBye, away;
      if (round > 1) {
        for (int id = 1; id <= players; ++id) {
          if (withdrawn.count(id)) continue;
          const unsigned roll = rng() % 100;
          if (roll < 2)
            withdrawn.insert(id);
          else if (roll < 2 + halfByePercent)
            halfBye.insert(id);
          else if (roll < 2 + halfByePercent + absentPercent)
            away.insert(id);
        }
      }
      std::set<int> available;
      for (int id = 1; id <= players; ++id) {
        TestPlayers()[id].status =
            withdrawn.count(id) || away.count(id)
                ? Availability::Absent
                : (halfBye.count(id) ? Availability::HalfPointBye : Availability::Available);
        if (TestPlayers()[id].status == Availability::Available) available.insert(id);
      }
      if (available.size() < 2) break;
      if (round == 1) dialogs.Answer("yes");

      const Snapshot before = Snapshot::Take(players);
      const size_t messages = MessageTexts().size();
      // The folder is shared by the test's tournaments: no log of another.
      std::filesystem::remove(ReasoningLog(round));
      if (round == 1 && manualFirst) {
        EXPECT_TRUE(PairByHand(available, seed)) << where;
        if (HasFailure()) return paired;
      } else if (!PairNextRoundWithDialogs(t)) {
        // A failure says so and leaves every table as it was.
        EXPECT_GT(MessageTexts().size(), messages) << where;
        EXPECT_EQ(t.currentRound, before.currentRound) << where;
        EXPECT_TRUE(before.SameTables()) << where;
        // Every system gives up only when no legal pairing exists (under GROUP,
        // within the user groups).
        const bool pairable = LegalPairingExists({available.begin(), available.end()}, round);
        EXPECT_TRUE(countOnly || !pairable) << where << "refused a round that has a legal pairing";
        ++refused;
        if (pairable) {
          ++refusedPairable;
          if (countOnly)
            std::cout << "refused pairable: system " << static_cast<int>(system) << " " << where
                      << available.size() << " available\n";
        }
        if (ToldIterationLimit(messages)) ++limitOnRefused;
        break;
      }
      ++paired;
      if (ToldIterationLimit(messages)) ++limitOnPaired;
      CheckRound(round, available, where);
      CheckCompletedRound(round, available, where);
      if (t.isAvoidSameFederation && PairsByScore(system)) CheckCloseness(round, available, where);
      // The search for a legal pairing knows one when the engine found one.
      EXPECT_TRUE(LegalPairingExists({available.begin(), available.end()}, round)) << where;
      if (HasFailure() && !countOnly) return paired;

      // The same input gives the same pairing.
      if (round > 1 && repeatEachPairing) {
        const std::vector<int> first = RoundColumn(round);
        const Snapshot after = Snapshot::Take(players);
        before.Restore();
        if (round == 1) dialogs.Answer("yes");
        EXPECT_EQ(PairNextRoundWithDialogs(t), 1) << where;
        EXPECT_EQ(RoundColumn(round), first) << where;
        after.Restore();
      }

      // Results typed into the "Partial" cells: the last one applies the round.
      // Or, without the round manager and its saves, the results put on the
      // boards and applied: wins, draws and forfeits.
      t.STATUS_ROUND = 1;
      for (int b = 1; b <= t.Boards(round); ++b) {
        if (!IsOpenBoard(TestTournament(), round, b)) continue;
        const unsigned roll = rng() % 100;
        if (!typedResults) {
          const auto [w, k] = BoardPlayers(b, round);
          const int digit = roll < 35 ? 1 : roll < 70 ? 0 : roll < 94 ? 5 : roll < 97 ? 3 : 4;
          t.SetPairCode(b, round, t.EncodePair(w, k, digit));
          continue;
        }
        const char* cell = roll < 35   ? "2 0"
                           : roll < 70 ? "0 2"
                           : roll < 94 ? "1 1"
                           : roll < 97 ? "1 0"
                                       : "0 1";
        EXPECT_TRUE(EnterBoardResult(TestSession(), round, b, cell).entered);
      }
      if (!typedResults) {
        ApplyRoundResults(t, TestPlayers(), round);
        UpdateStandings(t, TestPlayers());  // as "Update results" runs it
        t.STATUS_ROUND = 0;
      }
      EXPECT_EQ(t.STATUS_ROUND, 0) << where << "results not applied";
      for (int id : halfBye) TestPlayers()[id].status = Availability::Available;
      for (int id : away) TestPlayers()[id].status = Availability::Available;
    }
    return paired;
  }

  // Whether the iteration-limit box was among the messages after the first `from`.
  bool ToldIterationLimit(size_t from) const {
    const std::vector<std::string> texts = MessageTexts();
    return std::any_of(
        texts.begin() + static_cast<long>(from), texts.end(),
        [](const std::string& m) { return m.find("iteration limit") != std::string::npos; });
  }

  // Each round after the first, out of 100 players: 2 withdraw for good, so many
  // take a half-point bye, so many sit this round out.
  unsigned halfByePercent = 4;
  unsigned absentPercent = 0;
  // Whether the results go through the round manager (which saves the
  // tournament), and whether each round is paired a second time from the same input.
  bool typedResults = true;
  bool repeatEachPairing = true;
  // The players' ratings, when not drawn at random.
  std::vector<int> givenRatings;
  // The Danubian variant of the Dubov system.
  bool danubian = false;
  // Players of this many federations kept apart (0: the option is off).
  int federations = 0;
  // Only count what happens, for the long runs: no refusal fails the test.
  bool countOnly = false;
  // Rounds refused so far; those of them that had a legal pairing; rounds on
  // which the iteration-limit box was shown, refused and paired.
  int refused = 0;
  int refusedPairable = 0;
  int limitOnRefused = 0;
  int limitOnPaired = 0;
  // Pairs of one federation while the option keeps them apart.
  int sameFederationPairs = 0;
  // Rounds the search completed, compared with the closest legal pairing.
  int completedCompared = 0;

  void TearDown() override {
    if (completedCompared > 0)
      std::cout << "rounds completed by the search, each as close in score as the closest legal "
                   "pairing: "
                << completedCompared << "\n";
    NorvTest::TearDown();
  }
};

// The long simulations, each split into N shards that ctest runs side by side.
// A test numbers its cases, or the groups of cases its counts need whole (a
// group of every size, say); shard k plays those whose number leaves k when
// divided by N, and keeps its share of what the test counts.
template <int N>
class UscfSimulationShards : public UscfSimulationTest, public ::testing::WithParamInterface<int> {
 protected:
  // Whether the case or group numbered `k` is this shard's.
  bool Mine(int k) const { return k % N == GetParam(); }
  // At least `total` over all the shards: this shard's share of it.
  static int Share(int total) { return total / N; }
};

using UscfSimulationIn6 = UscfSimulationShards<6>;
using UscfSimulationIn8 = UscfSimulationShards<8>;
INSTANTIATE_TEST_SUITE_P(Shards, UscfSimulationIn6, ::testing::Range(0, 6));
INSTANTIATE_TEST_SUITE_P(Shards, UscfSimulationIn8, ::testing::Range(0, 8));

// A shard a seed, of every other size.
TEST_P(UscfSimulationIn8, TournamentsOfManySizesPairEveryRound) {
  struct Size {
    int players, rounds;
  };
  const Size sizes[] = {{6, 5},  {7, 6},  {8, 7},  {9, 7},  {12, 9}, {15, 9},
                        {20, 9}, {25, 9}, {30, 9}, {31, 9}, {64, 9}};
  int total = 0, complete = 0;
  for (const Size& s : sizes) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
      if (!Mine(2 * static_cast<int>(seed) + (&s - sizes) % 2)) continue;
      const int paired = Play(s.players, s.rounds, seed * 7919 + s.players);
      ASSERT_FALSE(HasFailure()) << "players " << s.players << " seed " << seed;
      ++total;
      dialogs.Clear();
      if (paired == s.rounds) ++complete;
      // A field of more than twice the rounds never runs out of pairings.
      if (s.players > 2 * s.rounds) {
        EXPECT_EQ(paired, s.rounds) << "players " << s.players;
      }
    }
  }
  EXPECT_GT(complete, total / 2);
}

// A shard a seed with or without acceleration, of every size.
TEST_P(UscfSimulationIn6, LimTournamentsWithAndWithoutAccelerationPairEveryRound) {
  struct Size {
    int players, rounds;
  };
  const Size sizes[] = {{6, 5},  {7, 5},  {8, 7},  {9, 7},  {10, 7}, {13, 7},
                        {16, 9}, {21, 9}, {24, 9}, {27, 9}, {30, 9}};
  int total = 0, complete = 0;
  for (const bool accelerated : {false, true}) {
    for (const Size& s : sizes) {
      for (unsigned seed = 1; seed <= 3; ++seed) {
        if (!Mine(3 * accelerated + static_cast<int>(seed))) continue;
        const int paired = Play(s.players, s.rounds, seed * 104729 + s.players, kLim, accelerated);
        ASSERT_FALSE(HasFailure())
            << "players " << s.players << " seed " << seed << " accelerated " << accelerated;
        ++total;
        dialogs.Clear();
        if (paired == s.rounds) ++complete;
        if (s.players > 2 * s.rounds) {
          EXPECT_EQ(paired, s.rounds) << "players " << s.players << " seed " << seed;
        }
      }
    }
  }
  EXPECT_GT(complete, total / 2);
}

// A shard a system, variant and seed, of every size.
TEST_P(UscfSimulationIn8, DubovAndNorvTournamentsWithAndWithoutTheDanubianVariantPairEveryRound) {
  struct Size {
    int players, rounds;
  };
  const Size sizes[] = {{6, 5},  {7, 5},  {8, 7},  {9, 7}, {10, 7},
                        {13, 7}, {16, 9}, {21, 9}, {30, 9}};
  int total = 0, complete = 0;
  for (const PairingSystem system : {kDubov, kNorv}) {
    for (const bool withDanubian : {false, true}) {
      danubian = withDanubian;
      for (const Size& s : sizes) {
        for (unsigned seed = 1; seed <= 2; ++seed) {
          if (!Mine(4 * (system == kNorv) + 2 * withDanubian + static_cast<int>(seed))) continue;
          const int paired = Play(s.players, s.rounds, seed * 7907 + s.players, system);
          const std::string what = "players " + std::to_string(s.players) + " seed " +
                                   std::to_string(seed) + " system " +
                                   std::to_string(static_cast<int>(system)) + " Danubian " +
                                   std::to_string(danubian);
          ASSERT_FALSE(HasFailure()) << what;
          ++total;
          dialogs.Clear();
          if (paired == s.rounds) ++complete;
          if (s.players > 2 * s.rounds) {
            EXPECT_EQ(paired, s.rounds) << what;
          }
        }
      }
    }
  }
  EXPECT_GT(complete, total / 2);
}

// The Amalfi systems take the same checks: their BYE goes only to a player without
// a point from a round he did not play, and a round they give up on has no
// complete pairing at all.
// A shard a system and seed, of every size.
TEST_P(UscfSimulationIn6, AmalfiTournamentsByRatingAndByColourPairEveryRound) {
  struct Size {
    int players, rounds;
  };
  const Size sizes[] = {{6, 5},  {7, 5},  {8, 7},  {9, 7},  {10, 5}, {11, 7},
                        {14, 9}, {17, 9}, {22, 9}, {27, 9}, {32, 9}};
  int total = 0, complete = 0;
  for (const PairingSystem system : {PairingSystem::AmalfiRating, PairingSystem::AmalfiColor}) {
    for (const Size& s : sizes) {
      for (unsigned seed = 1; seed <= 3; ++seed) {
        if (!Mine(3 * (system == kAmalfiColour) + static_cast<int>(seed))) continue;
        const int paired = Play(s.players, s.rounds, seed * 7933 + s.players, system);
        ASSERT_FALSE(HasFailure()) << "system " << static_cast<int>(system) << " players "
                                   << s.players << " seed " << seed;
        ++total;
        dialogs.Clear();
        if (paired == s.rounds) ++complete;
        if (s.players > 2 * s.rounds) {
          EXPECT_EQ(paired, s.rounds) << "players " << s.players << " seed " << seed;
        }
      }
    }
  }
  EXPECT_GT(complete, total / 2);
}

// Each a shard a system, absences and seed, of every size.
TEST_P(UscfSimulationIn8, SmallAmalfiFieldsRefuseOnlyRoundsWithoutALegalPairing) {
  // Half-point byes cost the right to the BYE, which the Amalfi rule must then
  // look for further up.
  PlaySmallFields(
      {kAmalfiRating, kAmalfiColour}, 6011, [this](int k) { return Mine(k); }, Share(20));
}

TEST_F(UscfSimulationTest, AManualFirstRoundIsFollowedByAutomaticRounds) {
  struct Size {
    int players, rounds;
  };
  const Size sizes[] = {{7, 5}, {10, 7}, {16, 7}, {21, 9}};
  for (const PairingSystem system : {kUscf, kLim}) {
    for (const Size& s : sizes) {
      for (unsigned seed = 1; seed <= 2; ++seed) {
        const int paired = Play(s.players, s.rounds, seed * 7927 + s.players, system, false, true);
        ASSERT_FALSE(HasFailure()) << "players " << s.players << " seed " << seed;
        dialogs.Clear();
        if (s.players > 2 * s.rounds) {
          EXPECT_EQ(paired, s.rounds) << "players " << s.players << " seed " << seed;
        }
      }
    }
  }
}

// The Dutch system, and the GROUP system with two and three sections, with and
// without accelerated rounds: the same checks, and no pair across sections
// (each odd section has its own BYE), round 1 included.
TEST_P(UscfSimulationIn8, DutchAndGroupTournamentsPairEveryRound) {
  struct Size {
    PairingSystem system;
    int players, rounds, sections;
    bool accelerated = false;
  };
  const Size sizes[] = {
      {kDutch, 6, 5, 0},  {kDutch, 7, 5, 0},  {kDutch, 9, 7, 0},        {kDutch, 12, 7, 0},
      {kDutch, 15, 9, 0}, {kDutch, 20, 9, 0}, {kDutch, 25, 9, 0},       {kDutch, 31, 9, 0},
      {kGroup, 9, 4, 2},  {kGroup, 13, 5, 3}, {kGroup, 24, 5, 2},       {kGroup, 27, 5, 3},
      {kGroup, 31, 7, 2}, {kGroup, 47, 7, 3}, {kGroup, 13, 5, 3, true}, {kGroup, 24, 5, 2, true}};
  for (const Size& s : sizes) {
    sections_ = s.sections;
    for (unsigned seed = 1; seed <= 3; ++seed) {
      if (!Mine(3 * static_cast<int>(&s - sizes) + static_cast<int>(seed))) continue;
      const int paired =
          Play(s.players, s.rounds, seed * 6151 + s.players, s.system, s.accelerated);
      ASSERT_FALSE(HasFailure()) << "players " << s.players << " seed " << seed;
      dialogs.Clear();
      // Each section of more than twice the rounds never runs out of pairings.
      if (s.players / std::max(s.sections, 1) > 2 * s.rounds) {
        EXPECT_EQ(paired, s.rounds) << "players " << s.players << " seed " << seed;
      }
    }
  }
}

// The GROUP system in two and three sections, played until the sections run out
// of opponents, with and without players sitting rounds out and taking half-point
// byes: each odd section needs a BYE of its own, and a round refused must have no
// legal pairing within the sections.
// A shard a seed with or without absences, of every size.
TEST_P(UscfSimulationIn8, GroupTournamentsRefuseOnlyRoundsWithoutALegalPairing) {
  struct Size {
    int players, rounds, sections;
  };
  const Size sizes[] = {{7, 6, 2},  {8, 7, 2},  {9, 8, 2},  {10, 9, 3},
                        {11, 9, 2}, {12, 9, 4}, {13, 9, 3}, {14, 11, 2}};
  struct Absences {
    unsigned halfBye, absent;
  };
  typedResults = false;
  repeatEachPairing = false;
  for (const Absences a : {Absences{0, 0}, Absences{8, 8}}) {
    halfByePercent = a.halfBye;
    absentPercent = a.absent;
    for (const Size& s : sizes) {
      sections_ = s.sections;
      for (unsigned seed = 1; seed <= 8; ++seed) {
        if (!Mine(8 * (a.absent > 0) + static_cast<int>(seed))) continue;
        Play(s.players, s.rounds, seed * 6029 + s.players, PairingSystem::SwissGroup);
        ASSERT_FALSE(HasFailure())
            << "players " << s.players << " seed " << seed << " absences " << a.absent;
        dialogs.Clear();
      }
    }
  }
  // The sections did run out of pairings: the search was put to work.
  EXPECT_GT(refused, Share(20));
}

TEST_F(UscfSimulationTest, ExtremeRatingsArePairedLikeAnyOthers) {
  // Ratings at both ends of an int, and beyond any real one: the pairing, the
  // BYE and the colour equalisation between boards compute with them unharmed.
  // (The results are applied without the rating preview of the round manager.)
  givenRatings = {INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1, 0, 99999, 1500, -1, 2000};
  typedResults = false;
  for (const PairingSystem system : {kUscf, kLim}) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
      const int paired = Play(9, 5, seed * 7 + 3, system);
      ASSERT_FALSE(HasFailure()) << "seed " << seed << " system " << static_cast<int>(system);
      EXPECT_EQ(paired, 5) << "seed " << seed << " system " << static_cast<int>(system);
      dialogs.Clear();
    }
  }
}

TEST_P(UscfSimulationIn8, SmallUscfAndLimFieldsRefuseOnlyRoundsWithoutALegalPairing) {
  PlaySmallFields(
      {kUscf, kLim}, 6007, [this](int k) { return Mine(k); }, Share(20));
}

TEST_P(UscfSimulationIn8, SmallDubovAndNorvFieldsRefuseOnlyRoundsWithoutALegalPairing) {
  PlaySmallFields(
      {kDubov, kNorv}, 6007, [this](int k) { return Mine(k); }, Share(20));
}

}  // namespace

// The systems that pair rounds of their own (the round robins pair theirs when
// the registration closes).
constexpr PairingSystem kSystemsPairingRounds[] = {kDubov,
                                                   kNorv,
                                                   kUscf,
                                                   kAmalfiRating,
                                                   kLim,
                                                   kAmalfiColour,
                                                   PairingSystem::ExternalEngine,
                                                   PairingSystem::SwissDutch,
                                                   PairingSystem::SwissGroup};

// Every system with the players of one federation kept apart (the round robins
// pair no rounds of their own; the external engine is asked from round 2 on,
// so only its round 1 is played): 2 to 5 federations, 7 to 60 players, absences
// and half-point byes, played until the fields run out of pairings.
TEST_F(UscfSimulationTest, EverySystemKeepsFederationsApartAndRefusesOnlyUnpairableRounds) {
  typedResults = false;
  repeatEachPairing = false;
  halfByePercent = absentPercent = 4;
  const int sizes[] = {7, 12, 25, 60, 9, 16, 33, 48};
  int rounds = 0;
  for (const PairingSystem system : kSystemsPairingRounds) {
    for (unsigned k = 0; k < 8; ++k) {
      federations = 2 + static_cast<int>(k % 4);
      sections_ = system == PairingSystem::SwissGroup ? 2 + static_cast<int>(k % 2) : 0;
      danubian = (system == kDubov || system == kNorv) && k % 2 == 1;
      const bool accelerated =
          (system == kLim || system == PairingSystem::SwissGroup) && k % 4 == 2;
      const int planned = system == PairingSystem::ExternalEngine ? 1 : 9;
      rounds += Play(sizes[k], planned, k * 6121 + 13 * static_cast<unsigned>(system), system,
                     accelerated);
      ASSERT_FALSE(HasFailure()) << "system " << static_cast<int>(system) << " players " << sizes[k]
                                 << " federations " << federations;
      dialogs.Clear();
    }
  }
  // The fields did run out of pairings: the search was put to work.
  EXPECT_GT(rounds, 300);
  EXPECT_GT(refused, 20);
}

// The Swiss systems with federations kept apart, small fields of 2 to 5
// federations played until they run out of pairings: every round as close in
// score as the legal pairings allow (CheckCloseness), the engine's own rounds
// and those its search could not pair alike.
TEST_F(UscfSimulationTest, EverySwissSystemKeepsFederationsApartAsCloseInScoreAsItCan) {
  typedResults = false;
  repeatEachPairing = false;
  halfByePercent = absentPercent = 4;
  const int sizes[] = {9, 14, 20, 11, 26, 17, 23, 12};
  for (const PairingSystem system : kSwissSystems) {
    for (unsigned k = 0; k < std::size(sizes); ++k) {
      federations = 2 + static_cast<int>(k % 4);
      // Each section of the GROUP system as large as another system's field.
      sections_ = system == kGroup ? 2 + static_cast<int>(k % 2) : 0;
      const int players = sizes[k] * std::max(sections_, 1);
      danubian = (system == kDubov || system == kNorv) && k % 2 == 1;
      const bool accelerated = (system == kLim || system == kGroup) && k % 3 == 1;
      Play(players, 9, k * 4099 + 17 * static_cast<unsigned>(system), system, accelerated);
      ASSERT_FALSE(HasFailure()) << "system " << static_cast<int>(system) << " players " << players
                                 << " federations " << federations;
      dialogs.Clear();
    }
  }
  PrintCloseness();
  int rounds = 0;
  for (const auto& [system, tally] : closeness) rounds += tally.rounds;
  EXPECT_GT(rounds, 250);
}

// The long run behind the closeness figures of the federation option, run by
// hand: tournaments of 6 to 999 players (as many of each size's magnitude), 2
// to 5 federations, every Swiss system, with absences and half-point byes; it
// prints what it counts. NORV_CLOSENESS_TOURNAMENTS sets the tournaments a
// system (40).
TEST_F(UscfSimulationTest, DISABLED_MeasureClosenessWithFederationsApart) {
  countOnly = true;
  typedResults = false;
  repeatEachPairing = false;
  halfByePercent = absentPercent = 4;
  const char* count = std::getenv("NORV_CLOSENESS_TOURNAMENTS");
  const unsigned tournaments = count ? static_cast<unsigned>(std::atoi(count)) : 40;
  for (const PairingSystem system : kSwissSystems) {
    for (unsigned k = 0; k < tournaments; ++k) {
      std::mt19937 pick(k * 131 + static_cast<unsigned>(system));
      const double u = std::uniform_real_distribution<double>(0, 1)(pick);
      const int players = static_cast<int>(std::lround(6 * std::pow(999.0 / 6, u)));
      federations = 2 + static_cast<int>(pick() % 4);
      sections_ = system == kGroup ? 2 + static_cast<int>(pick() % 2) : 0;
      danubian = (system == kDubov || system == kNorv) && k % 2 == 1;
      const bool accelerated = (system == kLim || system == kGroup) && k % 3 == 0;
      Play(players, 9, k * 7717 + 11, system, accelerated);
      dialogs.Clear();
    }
  }
  PrintCloseness();
}

// The long run behind the figures of the federation option, run by hand: 45
// tournaments a system with the option ticked, of 2 to 5 federations and 6 to 60
// players, with absences and half-point byes; it prints what it counts.
TEST_F(UscfSimulationTest, DISABLED_CountRoundsRefusedWithFederationsApart) {
  countOnly = true;
  typedResults = false;
  repeatEachPairing = false;
  halfByePercent = absentPercent = 4;
  for (const PairingSystem system : kSystemsPairingRounds) {
    refused = refusedPairable = limitOnRefused = limitOnPaired = sameFederationPairs = 0;
    int rounds = 0;
    for (unsigned k = 0; k < 45; ++k) {
      std::mt19937 pick(k * 97 + static_cast<unsigned>(system));
      const int players = 6 + static_cast<int>(pick() % 55);
      federations = 2 + static_cast<int>(pick() % 4);
      sections_ = system == PairingSystem::SwissGroup ? 2 + static_cast<int>(pick() % 2) : 0;
      danubian = (system == kDubov || system == kNorv) && k % 2 == 1;
      const bool accelerated = system == kLim && k % 3 == 0;
      const int planned = system == PairingSystem::ExternalEngine ? 1 : 9;
      rounds += Play(players, planned, k * 7717 + 5, system, accelerated);
      dialogs.Clear();
    }
    std::cout << "system " << static_cast<int>(system) << ": " << rounds << " rounds paired, "
              << refused << " refused, " << refusedPairable << " of them pairable; limit box on "
              << limitOnRefused << " refused and " << limitOnPaired << " paired rounds; "
              << sameFederationPairs << " pairs of one federation\n";
  }
}
