// Tournament methods of the pairing's dispatch: the next round by the first-round
// method or the engine of the system, the players' pairing data before an engine
// runs, and the bonus points of accelerated rounds.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "pairing/commands/dialognotices.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/pairingsystems.h"
#include "pairing/files/roundlogfiles.h"

namespace norv {

namespace {

constexpr int kWhite = 1;
constexpr int kBlack = -1;

// Points of rounds 1..rounds, counted as the pairing counts them.
double PointsOf(const Tournament& t, int id, int rounds) {
  double points = 0;
  for (int k = 1; k <= rounds; ++k) {
    const int res = t.Result(id, k);
    if (PlayerResultIsWin(res)) points += t.win;
    if (PlayerResultIsDraw(res)) points += t.draw;
  }
  return points;
}

// The engines rank by the points plus the acceleration bonus; however a pairing
// ends, the lists and the round manager show the points again.
class PointsAfterPairing {
 public:
  PointsAfterPairing(const Tournament& t, int rounds) : t_(t), rounds_(rounds) {}
  ~PointsAfterPairing() {
    for (int i = 1; i <= t_.numplayers && i <= kMaxPlayerId; ++i)
      thePlayers[i].score = static_cast<float>(PointsOf(t_, i, rounds_));
  }
  PointsAfterPairing(const PointsAfterPairing&) = delete;
  PointsAfterPairing& operator=(const PointsAfterPairing&) = delete;

 private:
  const Tournament& t_;
  int rounds_;
};

// Round 1 starts from clean pairing fields: values left by a tournament opened
// earlier must not forbid pairs.
void ResetPairingFields(const Tournament& t) {
  const bool groupsFromFile = RulesOf(t.system).userGroups;
  for (int i = 1; i <= t.numplayers && i <= kMaxPlayerId; ++i) {
    PlayerRecord& p = thePlayers[i];
    p.aroPlayed = 0;
    p.score = 0;
    p.byeState = ByeState::Eligible;
    p.colourFlexible = 1;
    p.dueColour = DueColour::None;
    p.listColour = static_cast<int>(DueColour::None);
    p.colourDifference = 0;
    p.sameColourRun = 0;
    p.mayFloatUp = 1;
    p.floaterOpponentTaken = 0;
    p.sortKey = p.pairingRating;
    p.sortValue = 0;
    // The GROUP system takes each player's group from "groups.txt".
    if (!groupsFromFile) p.group = 1;
  }
  thePlayers[0].dueColour = DueColour::None;
  thePlayers[0].colourFlexible = 1;
}

}  // namespace

int Tournament::ColourLimit(int roundsPlayed) const {
  const bool lastRound = roundsPlayed + 1 == rounds;
  if (lastRound && RulesOf(system).lastRoundAllowsThree) return 3;
  return isAcceptThree ? 3 : 2;
}

void Tournament::ApplyAccelerationBonus() {
  for (int i = 1; i <= numplayers && i <= kMaxPlayerId; ++i) {
    PlayerRecord& p = thePlayers[i];
    const float score = p.score;
    double bonus = 0;
    if (p.pairingRating >= acclimithigh) {
      bonus = accpointshigh;
    } else if (p.pairingRating >= acclimitlow) {
      bonus = accpointsmidlle;
      if (isDecreasingAcceleration) {
        if (score >= 1.5f) bonus += 0.5;
        if (score >= 3.0f) bonus += 0.5;
      }
    } else {
      bonus = accpointslow;
      if (isDecreasingAcceleration) {
        if (score >= 1.5f) bonus += 0.5;
        if (score >= 3.0f) bonus += 0.5;
        if (score >= 4.5f) bonus += 0.5;
        if (static_cast<int>(10 * score) == 5 * rounds) bonus += 0.5;
      }
    }
    p.accelerationBonus = bonus;
  }
}

void Tournament::PreparePairingData(int r) {
  r = std::clamp(r, 0, MaxRound());
  const int e = ColourLimit(r);
  const bool bonus = isaccelerated && r < accrounds;
  if (bonus) ApplyAccelerationBonus();
  const bool countsRuns = RulesOf(system).countsColourRuns;
  const bool byOpponentsPoints = RulesOf(system).ranksByOpponentsPoints;
  for (int i = 1; i <= numplayers && i <= kMaxPlayerId; ++i) {
    PlayerRecord& p = thePlayers[i];
    int difference = 0;
    for (int k = 1; k <= r; ++k) difference += Color(i, k);
    p.colourDifference = difference;

    DueColour due = DueColour::None;
    if (difference > 0) {
      due = DueColour::Black;
    } else if (difference < 0) {
      due = DueColour::White;
    } else {
      for (int k = r; k >= 1; --k) {
        const int c = Color(i, k);
        if (c == kBlack) {
          due = DueColour::White;
          break;
        }
        if (c == kWhite) {
          due = DueColour::Black;
          break;
        }
      }
    }
    p.dueColour = due;
    p.listColour = static_cast<int>(due);

    // Blacks since the last White and Whites since the last Black; rounds
    // without a colour do not break a run.
    int blacksSinceWhite = 0, whitesSinceBlack = 0;
    for (int k = r; k >= 1; --k) {
      const int c = Color(i, k);
      if (c == kBlack) ++blacksSinceWhite;
      if (c == kWhite) break;
    }
    for (int k = r; k >= 1; --k) {
      const int c = Color(i, k);
      if (c == kWhite) ++whitesSinceBlack;
      if (c == kBlack) break;
    }
    p.colourFlexible = (difference == e || difference == -e) ? 0 : 1;
    if (due == DueColour::White && blacksSinceWhite == e) p.colourFlexible = 0;
    if (due == DueColour::Black && whitesSinceBlack == e) p.colourFlexible = 0;

    if (countsRuns) {
      if (blacksSinceWhite == 0 && whitesSinceBlack == 0)
        p.dueColour = DueColour::None;
      else
        p.sameColourRun = blacksSinceWhite > 0 ? blacksSinceWhite : whitesSinceBlack;
    }

    long double ratings = 0;
    int games = 0;
    for (int k = 1; k <= r; ++k) {
      const int o = Opponent(i, k);
      const int res = Result(i, k);
      if (o != 0 && res >= 0 && res <= 2) {
        ratings += thePlayers[o].pairingRating;
        ++games;
      }
    }
    p.aroPlayed = games > 0 ? static_cast<float>(ratings / games) : 0.0f;
    p.sortValue = p.aroPlayed;

    p.score = static_cast<float>(PointsOf(*this, i, r));
    if (bonus) p.score += static_cast<float>(p.accelerationBonus);

    p.mayFloatUp = 1;
    bool fullBye = false, halfBye = false;
    for (int k = 1; k <= r; ++k) {
      const int res = Result(i, k);
      if (res == static_cast<int>(PlayerResult::WinForfeit)) fullBye = true;
      if (res == static_cast<int>(PlayerResult::HalfNoGame) ||
          res == static_cast<int>(PlayerResult::HalfNoTieBreak))
        halfBye = true;
    }
    p.byeState = fullBye   ? ByeState::HadFullPoint
                 : halfBye ? ByeState::HadHalfPoint
                           : ByeState::Eligible;
    p.floaterOpponentTaken = 0;

    if (byOpponentsPoints) {
      // Opponents with a lower id already carry this pass's score.
      double sum = 0;
      for (int k = 1; k <= r; ++k) {
        const int o = Opponent(i, k);
        const int res = Result(i, k);
        if (o != 0 && res >= 0 && res <= 2)
          sum += thePlayers[o].score;
        else if (res == static_cast<int>(PlayerResult::WinForfeit) ||
                 res == static_cast<int>(PlayerResult::LossForfeit) ||
                 res == static_cast<int>(PlayerResult::HalfNoGame))
          sum += p.score;
      }
      p.sortKey = static_cast<int>(10 * sum);
      p.sortValue = static_cast<float>(10 * sum);
    } else {
      p.sortKey = p.pairingRating;
    }
  }
  thePlayers[0].dueColour = DueColour::None;
  thePlayers[0].colourFlexible = 1;
}

bool Tournament::IsCompleteRound(int round, std::string& problem) const {
  const int boards = Boards(round);
  if (boards < 0 || boards > MaxBoard()) {
    problem = TrFormat("%d boards do not fit the table", boards);
    return false;
  }
  const int n = std::min(numplayers, kMaxPlayerId);
  std::vector<int> seen(n + 1, 0);
  for (int b = 1; b <= boards; ++b) {
    int white = 0, black = 0, digit = 0;
    DecodePair(PairCode(b, round), white, black, digit);
    if (white == black || white == 0) {
      problem = TrFormat("board %d holds no pair", b);
      return false;
    }
    for (int id : {white, black}) {
      if (id == 0) continue;
      if (id < 0 || id > n || thePlayers[id].status != Availability::Available) {
        problem = TrFormat("board %d: player %d is not available", b, id);
        return false;
      }
      if (++seen[id] > 1) {
        problem = TrFormat("player %d is on two boards", id);
        return false;
      }
    }
  }
  for (int id = 1; id <= n; ++id) {
    if (thePlayers[id].status == Availability::Available && seen[id] == 0) {
      problem = TrFormat("player %d is not paired", id);
      return false;
    }
  }
  return true;
}

int Tournament::PairNextRound() {
  if (!isSwissLayout) return 0;
  const bool exchangeWritten = WriteKxfFile();
  // Whatever a failing method or engine wrote goes back: a failed pairing
  // leaves every table and the round counter as they were.
  const auto before = std::make_unique<SwissLayout>(swiss);
  const int roundBefore = currentRound;
  const PointsAfterPairing points(*this, roundBefore);
  auto fail = [&] {
    swiss = *before;
    currentRound = roundBefore;
    return 0;
  };

  // The engine tells its notices as exclamation boxes; its logs go to the
  // tournament folder, from the pairing to the colour equalisation.
  DialogNotices notices;
  std::optional<RoundLogFiles> logs;
  const PairingSystemRules& rules = RulesOf(system);
  int paired = 0;
  if (currentRound == 0) {
    if (!isClosed) return 0;
    ResetPairingFields(*this);
    currentRound = 1;
    swiss.ClearRound(1);
    if (isaccelerated) {
      paired = PairFirstRoundAccelerated();
      PreparePairingData(1);
    } else if (rules.firstRound == FirstRoundMethod::Amalfi) {
      paired = PairFirstRoundAmalfi();
    } else {
      paired = PairFirstRound();
    }
  } else {
    if (currentRound >= MaxRound()) return 0;
    // The engine would pair on the exchange file of an earlier round.
    if (rules.external && !exchangeWritten) return 0;
    PreparePairingData(currentRound);
    ++currentRound;
    // Nothing of an earlier attempt at this round may pass for the engine's work.
    swiss.ClearRound(currentRound);
    logs.emplace(tournamentFolder, currentRound, verbose != 0, webFolder);
    paired = rules.pairLaterRound(numplayers, currentRound, *logs, notices);
  }
  if (!paired) return fail();

  // One check before the round is kept, whoever paired it.
  std::string problem;
  if (!IsCompleteRound(currentRound, problem)) {
    notices.Notice(PairingNotice::Impossible);
    return fail();
  }
  if (currentRound == 1) return 1;  // the first-round methods give colours and order

  if (rules.finishRound) rules.finishRound(currentRound, *logs, notices);
  if (!rules.external) AllocateColors(currentRound);
  SortBoards(currentRound);
  return 1;
}

}  // namespace norv
