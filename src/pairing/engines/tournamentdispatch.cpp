#include "pairing/engines/tournamentdispatch.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/roundaccess.h"
#include "core/translation.h"
#include "pairing/engines/pairingengines.h"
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

int Players(const Tournament& t) { return std::clamp(t.numplayers, 0, kMaxPlayerId); }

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

// The user groups of "groups.txt" part the players of the system that has them.
int PairingGroup(const PairingContext& ctx, int id) {
  return RulesOf(ctx.t.system).userGroups ? ctx.players[id].group : 1;
}

// The BYE's row: no due colour, flexible.
void ResetByeRow(PairingFields& fields) {
  fields[0].dueColour = DueColour::None;
  fields[0].colourFlexible = 1;
}

// Round 1 starts from clean rows: nobody has a colour, a point or an opponent.
void ResetPairingFields(const PairingContext& ctx) {
  for (int i = 1; i <= Players(ctx.t); ++i) {
    PairingRow& p = ctx.fields[i];
    p = PairingRow{};
    p.byeState = ByeState::Eligible;
    p.listColour = static_cast<int>(DueColour::None);
    p.mayFloatUp = 1;
    p.sortKey = ctx.players[i].pairingRating;
    p.group = PairingGroup(ctx, i);
  }
  ResetByeRow(ctx.fields);
}

// The due colour: against the colour difference, or when it is even against the
// latest colour; none without one.
DueColour DueColourOf(const Tournament& t, int id, int r, int difference) {
  if (difference > 0) return DueColour::Black;
  if (difference < 0) return DueColour::White;
  for (int k = r; k >= 1; --k) {
    const int c = t.Color(id, k);
    if (c == kBlack) return DueColour::White;
    if (c == kWhite) return DueColour::Black;
  }
  return DueColour::None;
}

// The colours of rounds r down to 1 equal to `colour` before the other one;
// rounds without a colour do not break the run.
int RunOf(const Tournament& t, int id, int r, int colour) {
  int run = 0;
  for (int k = r; k >= 1; --k) {
    const int c = t.Color(id, k);
    if (c == colour) ++run;
    if (c == -colour) break;
  }
  return run;
}

// The colour fields of one player, e the colour limit.
void SetColourFields(const Tournament& t, int id, int r, int e, PairingRow& p) {
  int difference = 0;
  for (int k = 1; k <= r; ++k) difference += t.Color(id, k);
  p.colourDifference = difference;
  const DueColour due = DueColourOf(t, id, r, difference);
  p.dueColour = due;
  p.listColour = static_cast<int>(due);
  const int blacksSinceWhite = RunOf(t, id, r, kBlack);
  const int whitesSinceBlack = RunOf(t, id, r, kWhite);
  // At the limit or past it (the limit of an earlier round may have been higher)
  // the due colour is a must.
  p.colourFlexible = std::abs(difference) >= e ? 0 : 1;
  if (due == DueColour::White && blacksSinceWhite >= e) p.colourFlexible = 0;
  if (due == DueColour::Black && whitesSinceBlack >= e) p.colourFlexible = 0;
}

// The mean pairing rating of the opponents of the games played.
float AroOf(const PairingContext& ctx, int id, int r) {
  long double ratings = 0;
  int games = 0;
  for (int k = 1; k <= r; ++k) {
    if (!IsPlayedGame(ctx.t, id, k)) continue;
    ratings += ctx.players[ctx.t.Opponent(id, k)].pairingRating;
    ++games;
  }
  return games > 0 ? static_cast<float>(ratings / games) : 0.0f;
}

ByeState ByeStateOf(const Tournament& t, int id, int r) {
  bool fullBye = false, halfBye = false;
  for (int k = 1; k <= r; ++k) {
    const int res = t.Result(id, k);
    if (res == static_cast<int>(PlayerResult::WinForfeit)) fullBye = true;
    if (res == static_cast<int>(PlayerResult::HalfNoGame) ||
        res == static_cast<int>(PlayerResult::HalfNoTieBreak))
      halfBye = true;
  }
  return fullBye ? ByeState::HadFullPoint : halfBye ? ByeState::HadHalfPoint : ByeState::Eligible;
}

// The points of the opponents (the player's own for a round won or lost by
// forfeit or a half point without a game). An opponent of a lower id carries
// this pass's points already, one of a higher id those of the standings.
double OpponentsPoints(const PairingContext& ctx, int id, int r) {
  const Tournament& t = ctx.t;
  double sum = 0;
  for (int k = 1; k <= r; ++k) {
    const int o = t.Opponent(id, k);
    const int res = t.Result(id, k);
    if (IsPlayedGame(t, id, k))
      sum += o < id ? ctx.fields[o].score : ctx.players[o].score;
    else if (res == static_cast<int>(PlayerResult::WinForfeit) ||
             res == static_cast<int>(PlayerResult::LossForfeit) ||
             res == static_cast<int>(PlayerResult::HalfNoGame))
      sum += ctx.fields[id].score;
  }
  return sum;
}

// One player's row from rounds 1..r, in the order of its fields.
void PrepareRow(const PairingContext& ctx, int id, int r, int e, bool bonus) {
  const Tournament& t = ctx.t;
  PairingRow& p = ctx.fields[id];
  SetColourFields(t, id, r, e, p);
  p.aro = AroOf(ctx, id, r);
  p.sortValue = p.aro;
  p.score = static_cast<float>(PointsOf(t, id, r));
  if (bonus) p.score += static_cast<float>(p.accelerationBonus);
  p.mayFloatUp = 1;
  p.byeState = ByeStateOf(t, id, r);
  p.floaterOpponentTaken = 0;
  p.group = PairingGroup(ctx, id);
  if (RulesOf(t.system).ranksByOpponentsPoints) {
    const double sum = OpponentsPoints(ctx, id, r);
    p.sortKey = static_cast<int>(10 * sum);
    p.sortValue = static_cast<float>(10 * sum);
  } else {
    p.sortKey = ctx.players[id].pairingRating;
  }
}

// A round of no board (nobody available) could never get its results.
Outcome BoardCountFits(const Tournament& t, int count) {
  if (count >= 1 && count <= t.MaxBoard()) return Outcome::Done();
  return Outcome::Refused(TrFormat("%d boards do not fit the table", count));
}

// The boards of the round as stored, White first.
std::vector<PlayerPair> StoredBoards(const Tournament& t, int round) {
  std::vector<PlayerPair> boards;
  for (int code : RoundCodes(t, round)) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(code, white, black, digit);
    boards.push_back({white, black});
  }
  return boards;
}

// Round 1 by the method of the system (an accelerated tournament by its rating
// groups; the GROUP system's within each of its sections, by its engine).
RoundPairing PairRoundOne(const PairingContext& ctx, RoundLogs& logs, PairingNotices& notices) {
  ResetPairingFields(ctx);
  // An accelerated round 1 ranks the players by their bonus points, as a
  // completion that keeps federations apart weighs them.
  if (ctx.t.isaccelerated) {
    ApplyAccelerationBonus(ctx);
    for (int i = 1; i <= Players(ctx.t); ++i)
      ctx.fields[i].score = static_cast<float>(ctx.fields[i].accelerationBonus);
  }
  const FirstRoundMethod method = RulesOf(ctx.t.system).firstRound;
  if (ctx.t.isaccelerated && method != FirstRoundMethod::GroupEngine)
    return PairFirstRoundAccelerated(ctx);
  if (method == FirstRoundMethod::Amalfi) return PairFirstRoundAmalfi(ctx);
  return PairFirstRound(ctx, logs, notices);
}

// The colours and the board order of a later round as stored, after what its
// system does with it first.
void FinishLaterRound(Tournament& t, const PairingContext& ctx, RoundLogs& logs,
                      PairingNotices& notices) {
  const PairingSystemRules& rules = RulesOf(t.system);
  const int round = t.currentRound;
  if (rules.finishRound) StoreRoundCodes(t, round, rules.finishRound(ctx, round, logs, notices));
  if (!rules.external) StoreRoundCodes(t, round, AllocateColors(ctx, round));
  StoreRoundCodes(t, round, SortBoards(ctx, RoundCodes(t, round)));
}

}  // namespace

int ColourLimit(const Tournament& t, int roundsPlayed) {
  const bool lastRound = roundsPlayed + 1 == t.rounds;
  if (lastRound && RulesOf(t.system).lastRoundAllowsThree) return 3;
  return t.isAcceptThree ? 3 : 2;
}

void ApplyAccelerationBonus(const PairingContext& ctx) {
  const Tournament& t = ctx.t;
  for (int i = 1; i <= Players(t); ++i) {
    const PlayerRecord& p = ctx.players[i];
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
    ctx.fields[i].accelerationBonus = bonus;
  }
}

void PreparePairingData(const PairingContext& ctx, int r) {
  const Tournament& t = ctx.t;
  r = std::clamp(r, 0, t.MaxRound());
  const int e = ColourLimit(t, r);
  const bool bonus = t.isaccelerated && r < t.accrounds;
  if (bonus) ApplyAccelerationBonus(ctx);
  for (int i = 1; i <= Players(t); ++i) PrepareRow(ctx, i, r, e, bonus);
  ResetByeRow(ctx.fields);
}

bool ColoursFlexible(const Tournament& t, const PlayerTable& players, int white, int black) {
  const auto fields = std::make_unique<PairingFields>();
  PreparePairingData({t, players, *fields}, t.currentRound - 1);
  const auto flexible = [&](int id) {
    return id < 0 || id > kMaxPlayerId || (*fields)[id].colourFlexible != 0;
  };
  return flexible(white) && flexible(black);
}

Outcome IsCompleteRound(const Tournament& t, const PlayerTable& players,
                        const std::vector<PlayerPair>& boards) {
  const int count = static_cast<int>(boards.size());
  if (Outcome fits = BoardCountFits(t, count); !fits.done) return fits;
  const int n = Players(t);
  std::vector<int> seen(n + 1, 0);
  for (int b = 1; b <= count; ++b) {
    const auto [white, black] = boards[b - 1];
    if (white == black || white == 0)
      return Outcome::Refused(TrFormat("board %d holds no pair", b));
    for (int id : {white, black}) {
      if (id == 0) continue;
      if (id < 0 || id > n || players[id].status != Availability::Available)
        return Outcome::Refused(TrFormat("board %d: player %d is not available", b, id));
      if (++seen[id] > 1) return Outcome::Refused(TrFormat("player %d is on two boards", id));
    }
  }
  for (int id = 1; id <= n; ++id) {
    if (players[id].status == Availability::Available && seen[id] == 0)
      return Outcome::Refused(TrFormat("player %d is not paired", id));
  }
  return Outcome::Done();
}

Outcome IsCompleteRound(const Tournament& t, const PlayerTable& players, int round) {
  if (Outcome fits = BoardCountFits(t, t.Boards(round)); !fits.done) return fits;
  return IsCompleteRound(t, players, StoredBoards(t, round));
}

int PairNextRound(Tournament& t, const PlayerTable& players, PairingNotices& notices,
                  bool whiteToHigher) {
  if (!t.isSwissLayout) return 0;
  const PairingSystemRules& rules = RulesOf(t.system);
  const Outcome exchange = WriteKxfFile(t, players);
  // Only the external engine reads the file: any other system pairs without it.
  if (rules.external && !exchange.done)
    notices.DetailNotice(PairingNotice::ExchangeWriteFailed, exchange.text);
  if (t.currentRound == 0 ? !t.isClosed : t.currentRound >= t.MaxRound()) return 0;
  // The engine would pair on the exchange file of an earlier round.
  if (t.currentRound > 0 && rules.external && !exchange.done) return 0;
  // Whatever a failing method or engine wrote goes back: a failed pairing
  // leaves every table and the round counter as they were.
  const auto before = std::make_unique<SwissLayout>(t.swiss);
  const int roundBefore = t.currentRound;
  const auto fields = std::make_unique<PairingFields>();
  const PairingContext ctx{t, players, *fields, whiteToHigher};
  if (roundBefore > 0) PreparePairingData(ctx, roundBefore);
  ++t.currentRound;
  // Nothing of an earlier attempt at this round may pass for the engine's work.
  t.swiss.ClearRound(t.currentRound);
  // The logs go to the tournament folder, from the pairing to the colour equalisation.
  RoundLogFiles logs(t.tournamentFolder, t.currentRound, t.verbose != 0, t.readers, t.webFolder);
  const RoundPairing result =
      roundBefore == 0 ? PairRoundOne(ctx, logs, notices)
                       : rules.pairLaterRound(ctx, t.numplayers, t.currentRound, logs, notices);
  int paired = StoreRoundPairing(t, result, t.currentRound, notices);
  // One check before the round is kept, whoever paired it.
  if (paired && !IsCompleteRound(t, players, t.currentRound).done) {
    notices.Notice(PairingNotice::Impossible);
    paired = 0;
  }
  // The first-round methods give the colours and the order themselves.
  if (paired && roundBefore > 0) FinishLaterRound(t, ctx, logs, notices);
  // Logs that could not be written are told, whether the round was paired or not.
  if (!logs.Finish()) notices.Notice(PairingNotice::VerboseWriteFailed);
  if (paired) return 1;
  t.swiss = *before;
  t.currentRound = roundBefore;
  return 0;
}

}  // namespace norv
