#include "pairing/engines/tournamentdispatch.h"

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
#include "pairing/engines/tournamentcolours.h"
#include "pairing/engines/tournamentfirstround.h"
#include "pairing/files/roundlogfiles.h"
#include "pairing/files/tournamentexternal.h"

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

int ColourLimit(const Tournament& t, int roundsPlayed) {
  const bool lastRound = roundsPlayed + 1 == t.rounds;
  if (lastRound && RulesOf(t.system).lastRoundAllowsThree) return 3;
  return t.isAcceptThree ? 3 : 2;
}

void ApplyAccelerationBonus(Tournament& t) {
  for (int i = 1; i <= t.numplayers && i <= kMaxPlayerId; ++i) {
    PlayerRecord& p = thePlayers[i];
    const float score = p.score;
    double bonus = 0;
    if (p.pairingRating >= t.acclimithigh) {
      bonus = t.accpointshigh;
    } else if (p.pairingRating >= t.acclimitlow) {
      bonus = t.accpointsmidlle;
      if (t.isDecreasingAcceleration) {
        if (score >= 1.5f) bonus += 0.5;
        if (score >= 3.0f) bonus += 0.5;
      }
    } else {
      bonus = t.accpointslow;
      if (t.isDecreasingAcceleration) {
        if (score >= 1.5f) bonus += 0.5;
        if (score >= 3.0f) bonus += 0.5;
        if (score >= 4.5f) bonus += 0.5;
        if (static_cast<int>(10 * score) == 5 * t.rounds) bonus += 0.5;
      }
    }
    p.accelerationBonus = bonus;
  }
}

void PreparePairingData(Tournament& t, int r) {
  r = std::clamp(r, 0, t.MaxRound());
  const int e = ColourLimit(t, r);
  const bool bonus = t.isaccelerated && r < t.accrounds;
  if (bonus) ApplyAccelerationBonus(t);
  const bool countsRuns = RulesOf(t.system).countsColourRuns;
  const bool byOpponentsPoints = RulesOf(t.system).ranksByOpponentsPoints;
  for (int i = 1; i <= t.numplayers && i <= kMaxPlayerId; ++i) {
    PlayerRecord& p = thePlayers[i];
    int difference = 0;
    for (int k = 1; k <= r; ++k) difference += t.Color(i, k);
    p.colourDifference = difference;

    DueColour due = DueColour::None;
    if (difference > 0) {
      due = DueColour::Black;
    } else if (difference < 0) {
      due = DueColour::White;
    } else {
      for (int k = r; k >= 1; --k) {
        const int c = t.Color(i, k);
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
      const int c = t.Color(i, k);
      if (c == kBlack) ++blacksSinceWhite;
      if (c == kWhite) break;
    }
    for (int k = r; k >= 1; --k) {
      const int c = t.Color(i, k);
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
      const int o = t.Opponent(i, k);
      const int res = t.Result(i, k);
      if (o != 0 && res >= 0 && res <= 2) {
        ratings += thePlayers[o].pairingRating;
        ++games;
      }
    }
    p.aroPlayed = games > 0 ? static_cast<float>(ratings / games) : 0.0f;
    p.sortValue = p.aroPlayed;

    p.score = static_cast<float>(PointsOf(t, i, r));
    if (bonus) p.score += static_cast<float>(p.accelerationBonus);

    p.mayFloatUp = 1;
    bool fullBye = false, halfBye = false;
    for (int k = 1; k <= r; ++k) {
      const int res = t.Result(i, k);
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
        const int o = t.Opponent(i, k);
        const int res = t.Result(i, k);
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

bool IsCompleteRound(const Tournament& t, int round, std::string& problem) {
  const int boards = t.Boards(round);
  // A round of no board (nobody available) could never get its results.
  if (boards < 1 || boards > t.MaxBoard()) {
    problem = TrFormat("%d boards do not fit the table", boards);
    return false;
  }
  const int n = std::min(t.numplayers, kMaxPlayerId);
  std::vector<int> seen(n + 1, 0);
  for (int b = 1; b <= boards; ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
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

int PairNextRound(Tournament& t) {
  if (!t.isSwissLayout) return 0;
  const bool exchangeWritten = WriteKxfFile(t);
  // Whatever a failing method or engine wrote goes back: a failed pairing
  // leaves every table and the round counter as they were.
  const auto before = std::make_unique<SwissLayout>(t.swiss);
  const int roundBefore = t.currentRound;
  const PointsAfterPairing points(t, roundBefore);
  auto fail = [&] {
    t.swiss = *before;
    t.currentRound = roundBefore;
    return 0;
  };

  // The engine tells its notices as exclamation boxes; its logs go to the
  // tournament folder, from the pairing to the colour equalisation.
  DialogNotices notices;
  std::optional<RoundLogFiles> logs;
  const PairingSystemRules& rules = RulesOf(t.system);
  int paired = 0;
  if (t.currentRound == 0) {
    if (!t.isClosed) return 0;
    ResetPairingFields(t);
    t.currentRound = 1;
    t.swiss.ClearRound(1);
    if (t.isaccelerated) {
      paired = PairFirstRoundAccelerated(t);
      PreparePairingData(t, 1);
    } else if (rules.firstRound == FirstRoundMethod::Amalfi) {
      paired = PairFirstRoundAmalfi(t);
    } else {
      paired = PairFirstRound(t);
    }
  } else {
    if (t.currentRound >= t.MaxRound()) return 0;
    // The engine would pair on the exchange file of an earlier round.
    if (rules.external && !exchangeWritten) return 0;
    PreparePairingData(t, t.currentRound);
    ++t.currentRound;
    // Nothing of an earlier attempt at this round may pass for the engine's work.
    t.swiss.ClearRound(t.currentRound);
    logs.emplace(t.tournamentFolder, t.currentRound, t.verbose != 0, t.webFolder);
    paired = rules.pairLaterRound(t, t.numplayers, t.currentRound, *logs, notices);
  }
  // Logs that could not be written are told, whether the round was paired or not.
  auto tellLogs = [&] {
    if (logs && !logs->Finish()) notices.Notice(PairingNotice::VerboseWriteFailed);
  };
  // One check before the round is kept, whoever paired it.
  std::string problem;
  if (paired && !IsCompleteRound(t, t.currentRound, problem)) {
    notices.Notice(PairingNotice::Impossible);
    paired = 0;
  }
  if (!paired) {
    tellLogs();
    return fail();
  }
  if (t.currentRound == 1) return 1;  // the first-round methods give colours and order

  if (rules.finishRound) rules.finishRound(t, t.currentRound, *logs, notices);
  tellLogs();
  if (!rules.external) AllocateColors(t, t.currentRound);
  SortBoards(t.currentRound);
  return 1;
}

}  // namespace norv
