#include "pairing/pairingengines.h"

#include <algorithm>
#include <vector>

#include "core/gamecodes.h"
#include "core/tournament.h"
#include "pairing/dialognotices.h"
#include "pairing/swisslimengine.h"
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
int PairWith(int round, RoundLogs& logs, PairingNotices& notices) {
  Engine engine(logs, notices);
  return StoreRoundPairing(engine.PairRound(theTournament.numplayers, round), round, notices);
}

}  // namespace

int PairWithEngine(PairingSystem system, int round, RoundLogs& logs, PairingNotices& notices) {
  switch (system) {
    case PairingSystem::ExternalEngine:
      return theTournament.RunExternalEngine();
    // Each Swiss and Amalfi engine plugs in here, built on the stack for this one
    // call: SwissEngine (1, 3), SwissUSCFEngine (4), SvizzeroAmalfi (6; 8 in the
    // last planned round), SwissLimEngine (7), SvizzeroAmalfiColor (8),
    // SwissDutchEngine (10), SwissGroupEngine (11). Systems 1 and 3 have no
    // engine until their group steps are built: no other system's engine pairs
    // them or writes its logs for them.
    case PairingSystem::SwissUSCF:
      return PairWith<SwissUSCFEngine>(round, logs, notices);
    case PairingSystem::SwissLim:
      return PairWith<SwissLimEngine>(round, logs, notices);
    default:
      // Any other code has no engine yet: the pairing fails.
      return NoEngine(notices);
  }
}

int StoreRoundPairing(const RoundPairing& result, int round, PairingNotices& notices) {
  if (!result.paired) {
    notices.Notice(result.failure);
    return 0;
  }
  Tournament& t = theTournament;
  int board = 0;
  for (const PlayerPair& p : result.pairs)
    t.SetPairCode(++board, round, t.EncodePair(p.first, p.second, kOpenDigit));
  if (result.bye) t.SetPairCode(++board, round, t.EncodePair(result.bye, 0, kByeDigit));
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
  // SwissGroupEngine::PairRound(players, round) plugs in here.
  (void)players;
  (void)round;
  DialogNotices notices;
  return NoEngine(notices);
}

}  // namespace norv
