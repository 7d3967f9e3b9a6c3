#pragma once
// Small tournaments in memory for the pairing tests.
#include <string>
#include <utility>
#include <vector>

#include "commands/dialognotices.h"
#include "commands/pairnextround.h"
#include "core/outcome.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingengines.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/files/roundlogfiles.h"
#include "support/testpairingfields.h"
#include "support/testsession.h"

namespace norv {

// The bye states as the tables of cases write them.
constexpr ByeState kMay = ByeState::Eligible;
constexpr ByeState kFull = ByeState::HadFullPoint;
constexpr ByeState kHalf = ByeState::HadHalfPoint;

// Players 1..ratings.size() with these pairing ratings, available, named "P<id>";
// a closed Swiss tournament of `system` over `rounds` rounds, 1 for a win, 0.5 a draw.
inline void MakeSwiss(Tournament& t, PlayerTable& players, PairingSystem system, int rounds,
                      const std::vector<int>& ratings) {
  t.SetPairingSystem(system);
  t.system = system;
  t.rounds = rounds;
  t.win = 1.0;
  t.draw = 0.5;
  t.isClosed = 1;
  t.isDefined = 1;
  t.numplayers = static_cast<int>(ratings.size());
  for (int i = 1; i <= t.numplayers; ++i) {
    PlayerRecord& p = players[i];
    p.name = "P" + std::to_string(i);
    p.pairingRating = ratings[i - 1];
    p.rtgfide = ratings[i - 1];
    p.status = Availability::Available;
  }
}
// The same in the test's session.
inline void MakeSwiss(PairingSystem system, int rounds, const std::vector<int>& ratings) {
  MakeSwiss(TestTournament(), TestPlayers(), system, rounds, ratings);
}
// The ratings of a field of `players` in id order, from 2700 down by one.
inline std::vector<int> FallingRatings(int players) {
  std::vector<int> ratings;
  for (int i = 0; i < players; ++i) ratings.push_back(2700 - i);
  return ratings;
}

// MakeSwiss at `round`, files in `folder`, players whose pairing rows (TestFields)
// hold these scores, sorted by rating, free to take the BYE, flexible and
// without a due colour.
inline void MakeSwissField(PairingSystem system, const std::vector<int>& ratings,
                           const std::vector<float>& scores, int round, const std::string& folder) {
  MakeSwiss(static_cast<PairingSystem>(system), 9, ratings);
  Tournament& t = TestTournament();
  t.currentRound = round;
  t.tournamentFolder = folder;
  for (int i = 1; i <= t.numplayers; ++i) {
    PairingRow& p = TestFields()[i];
    p.score = scores[i - 1];
    p.sortKey = TestPlayers()[i].pairingRating;
    p.byeState = kMay;
    p.dueColour = DueColour::None;
    p.colourFlexible = 1;
  }
}

// Colours of a player over rounds 1..: 'W', 'B' or '-' (no colour).
inline void SetColours(int player, const std::string& colours) {
  for (size_t k = 0; k < colours.size(); ++k)
    TestTournament().SetColor(player, static_cast<int>(k) + 1,
                              colours[k] == 'W' ? 1 : (colours[k] == 'B' ? -1 : 0));
}

// The players' tables of a round whose games were all drawn, the first of each
// pair White.
inline void SetDrawnRound(int round, const std::vector<std::pair<int, int>>& pairs) {
  Tournament& t = TestTournament();
  for (auto [w, b] : pairs) {
    t.SetColor(w, round, 1), t.SetColor(b, round, -1);
    t.SetOpponent(w, round, b), t.SetOpponent(b, round, w);
    t.SetResult(w, round, 2), t.SetResult(b, round, 2);
  }
}

// The boards of a round: each pair open, a pair with 0 the BYE's full point.
inline void SetRoundBoards(int round, const std::vector<std::pair<int, int>>& pairs) {
  Tournament& t = TestTournament();
  t.SetPairCode(0, round, static_cast<int>(pairs.size()));
  for (size_t i = 0; i < pairs.size(); ++i)
    t.SetPairCode(static_cast<int>(i) + 1, round,
                  t.EncodePair(pairs[i].first, pairs[i].second, pairs[i].second ? 9 : 3));
}

// Eight players of a USCF tournament, files in `folder`: round 1 gave 1-2, 3-4,
// 5-6, 7-8 (all drawn); round 2 waits for its results with 4-1, 6-3, 8-5, 2-7.
inline void MakeRoundTwoOfEight(const std::string& folder) {
  MakeSwiss(PairingSystem::SwissUSCF, 5, {2400, 2350, 2200, 2150, 2000, 1950, 1800, 1700});
  Tournament& t = TestTournament();
  t.tournamentFolder = folder;
  SetDrawnRound(1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
  t.currentRound = 2;
  t.STATUS_ROUND = 1;
  SetRoundBoards(2, {{4, 1}, {6, 3}, {8, 5}, {2, 7}});
}

// (white, black) of a board.
inline std::pair<int, int> BoardPlayers(int board, int round) {
  int w = 0, b = 0, d = 0;
  Tournament::DecodePair(TestTournament().PairCode(board, round), w, b, d);
  return {w, b};
}

// What the pairing command hands an engine: the round's log files in the
// tournament folder (the score-group page in the web folder) and the notices
// shown as messages. Build it once the tournament is set up: it takes the
// folders, the round and the verbose option.
struct EngineSeams {
  RoundLogFiles logs{TestTournament().tournamentFolder, TestTournament().currentRound,
                     TestTournament().verbose != 0, TestTournament().readers,
                     TestTournament().webFolder};
  DialogNotices notices;
};

// The next round of the test's tournament paired as the pairing command pairs
// it, its notices shown as messages.
inline int PairNextRoundWithDialogs(Tournament& t) {
  DialogNotices notices;
  return PairNextRoundAsking(t, TestPlayers(), notices);
}

// An engine built as the pairing command builds it, on the test's pairing table.
template <class Engine>
class WiredEngine : private EngineSeams, public Engine {
 public:
  WiredEngine() : Engine(TestContext(), logs, notices) {}
  // The round paired and stored as the dispatcher stores it: 1, or 0 after the
  // notice of why not. The reasoning log is written for the test to read.
  int PairAndStore(int numplayers, int round) {
    const int paired =
        StoreRoundPairing(TestTournament(), Engine::PairRound(numplayers, round), round, notices);
    (void)logs.Finish();  // the folder is the test's own
    return paired;
  }
};

// What an outcome tells, as a test writes it: "done", "failed" (not done, nothing
// told), or the box and its text: "refused: ...", "warning: ..." (done, in an
// exclamation box), "notice: ...".
inline std::string Told(const Outcome& o) {
  switch (o.box) {
    case OutcomeBox::None:
      return o.done ? "done" : "failed";
    case OutcomeBox::Exclamation:
      return (o.done ? "warning: " : "refused: ") + o.text;
    case OutcomeBox::Information:
      return (o.done ? "notice: " : "refused notice: ") + o.text;
  }
  return "?";
}

}  // namespace norv
