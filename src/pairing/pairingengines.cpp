#include "pairing/pairingengines.h"

#include <algorithm>
#include <vector>

#include "core/gamecodes.h"
#include "core/tournament.h"
#include "pairing/dialognotices.h"
#include "pairing/roundlogfiles.h"
#include "pairing/svizzeroamalficolor.h"
#include "pairing/swissdubovengine.h"
#include "pairing/swissdutchengine.h"
#include "pairing/swissgroupengine.h"
#include "pairing/swisslimengine.h"
#include "pairing/swissnorvengine.h"
#include "pairing/swissuscfengine.h"

namespace norv {

namespace {

constexpr int kOpenDigit = static_cast<int>(BoardResult::NotPlayed);
constexpr int kByeDigit = static_cast<int>(BoardResult::WhiteWinsForfeit);

// What a system without an engine of its own yet reports.
int NoEngine(PairingNotices& notices) {
  notices.Notice(PairingNotice::Impossible);
  return 0;
}

template <class Engine>
int PairWith(int round, RoundLogs& logs, PairingNotices& notices,
             int players = theTournament.numplayers) {
  Engine engine(logs, notices);
  return StoreRoundPairing(engine.PairRound(players, round), round, notices);
}

// The Amalfi engines: the rating one, or the colour one whose two steps replace
// the rating one's.
int PairWithAmalfi(bool byColour, int round, RoundLogs& logs, PairingNotices& notices) {
  SvizzeroAmalfi byRating(logs, notices);
  SvizzeroAmalfiColor colour(logs, notices);
  SvizzeroAmalfi& engine = byColour ? colour : byRating;
  return StoreRoundPairing(engine.PairRound(round), round, notices);
}

// Why the round was not paired, with the user group or the damaged line it names.
void TellFailure(const RoundPairing& result, PairingNotices& notices) {
  if (!result.failureDetail.empty())
    notices.DetailNotice(result.failure, result.failureDetail);
  else if (result.failureGroup)
    notices.GroupNotice(result.failure, result.failureGroup);
  else
    notices.Notice(result.failure);
}

}  // namespace

int PairWithEngine(PairingSystem system, int round, RoundLogs& logs, PairingNotices& notices) {
  switch (system) {
    case PairingSystem::ExternalEngine:
      return theTournament.RunExternalEngine();
    // Each Swiss and Amalfi engine plugs in here, built on the stack for this one
    // call: SwissEngine (1, 3), SwissUSCFEngine (4), SvizzeroAmalfi (6; 8 in the
    // last planned round), SwissLimEngine (7), SvizzeroAmalfiColor (8),
    // SwissDutchEngine (10), SwissGroupEngine (11).
    case PairingSystem::SwissDubov:
      return PairWith<SwissDubovEngine>(round, logs, notices);
    case PairingSystem::SwissNorv:
      return PairWith<SwissNorvEngine>(round, logs, notices);
    case PairingSystem::SwissUSCF:
      return PairWith<SwissUSCFEngine>(round, logs, notices);
    case PairingSystem::SwissLim:
      return PairWith<SwissLimEngine>(round, logs, notices);
    case PairingSystem::AmalfiRating:
      return PairWithAmalfi(false, round, logs, notices);
    case PairingSystem::AmalfiColor:
      // The last planned round goes by rating.
      return PairWithAmalfi(round != theTournament.rounds, round, logs, notices);
    case PairingSystem::SwissDutch:
      return PairWith<SwissDutchEngine>(round, logs, notices);
    case PairingSystem::SwissGroup:
      return PairWith<SwissGroupEngine>(round, logs, notices);
    default:
      // Any other code has no engine yet: the pairing fails.
      return NoEngine(notices);
  }
}

int StoreRoundPairing(const RoundPairing& result, int round, PairingNotices& notices) {
  if (!result.paired) {
    TellFailure(result, notices);
    return 0;
  }
  Tournament& t = theTournament;
  int board = 0;
  for (const PlayerPair& p : result.pairs)
    t.SetPairCode(++board, round, t.EncodePair(p.first, p.second, kOpenDigit));
  if (result.bye) t.SetPairCode(++board, round, t.EncodePair(result.bye, 0, kByeDigit));
  for (int id : result.groupByes) t.SetPairCode(++board, round, t.EncodePair(id, 0, kByeDigit));
  t.SetPairCode(0, round, board);
  for (int id : result.halfPointByes) {
    t.SetOpponent(id, round, 0);
    t.SetResult(id, round, static_cast<int>(PlayerResult::HalfNoGame));
    t.SetColor(id, round, 0);
  }
  for (const FloaterMark& mark : result.floaterMarks) t.SetFloater(mark.player, round, mark.flag);
  return 1;
}

void EqualizeUscfColors(int round, RoundLogs& logs, PairingNotices& notices) {
  Tournament& t = theTournament;
  const int count = std::clamp(t.Boards(round), 0, t.MaxBoard());
  std::vector<PlayerPair> boards(1);
  for (int b = 1; b <= count; ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    boards.push_back({white, black});
  }
  const std::vector<PlayerPair> before = boards;
  SwissUSCFEngine(logs, notices).EqualizeColors(boards);
  for (int b = 1; b <= count; ++b)
    if (!(boards[b] == before[b]))
      t.SetPairCode(b, round, t.EncodePair(boards[b].first, boards[b].second, kOpenDigit));
}

int PairFirstRoundWithGroupEngine(int players, int round) {
  const Tournament& t = theTournament;
  RoundLogFiles logs(t.tournamentFolder, round, t.verbose != 0);
  DialogNotices notices;
  return PairWith<SwissGroupEngine>(round, logs, notices, players);
}

}  // namespace norv
