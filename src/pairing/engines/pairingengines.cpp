#include "pairing/engines/pairingengines.h"

#include <algorithm>
#include <vector>

#include "core/gamecodes.h"
#include "core/tournament.h"
#include "pairing/commands/dialognotices.h"
#include "pairing/engines/swissgroupengine.h"
#include "pairing/engines/swissuscfengine.h"
#include "pairing/files/roundlogfiles.h"

namespace norv {

namespace {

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

int StoreRoundPairing(Tournament& t, const RoundPairing& result, int round,
                      PairingNotices& notices) {
  if (!result.paired) {
    TellFailure(result, notices);
    return 0;
  }
  int board = 0;
  for (const PlayerPair& p : result.pairs)
    t.SetPairCode(++board, round, t.EncodePair(p.first, p.second, kOpenBoardDigit));
  if (result.bye) t.SetPairCode(++board, round, t.EncodePair(result.bye, 0, kByeBoardDigit));
  for (int id : result.groupByes)
    t.SetPairCode(++board, round, t.EncodePair(id, 0, kByeBoardDigit));
  t.SetPairCode(0, round, board);
  for (int id : result.halfPointByes) {
    t.SetOpponent(id, round, 0);
    t.SetResult(id, round, static_cast<int>(PlayerResult::HalfNoGame));
    t.SetColor(id, round, 0);
  }
  for (const FloaterMark& mark : result.floaterMarks) t.SetFloater(mark.player, round, mark.flag);
  return 1;
}

void EqualizeUscfColors(Tournament& t, int round, RoundLogs& logs, PairingNotices& notices) {
  const int count = std::clamp(t.Boards(round), 0, t.MaxBoard());
  std::vector<PlayerPair> boards(1);
  for (int b = 1; b <= count; ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    boards.push_back({white, black});
  }
  const std::vector<PlayerPair> before = boards;
  SwissUSCFEngine(t, logs, notices).EqualizeColors(boards);
  for (int b = 1; b <= count; ++b)
    if (!(boards[b] == before[b]))
      t.SetPairCode(b, round, t.EncodePair(boards[b].first, boards[b].second, kOpenBoardDigit));
}

int PairFirstRoundWithGroupEngine(Tournament& t, int players, int round) {
  RoundLogFiles logs(t.tournamentFolder, round, t.verbose != 0);
  DialogNotices notices;
  const int paired = PairWith<SwissGroupEngine>(t, players, round, logs, notices);
  if (!logs.Finish()) notices.Notice(PairingNotice::VerboseWriteFailed);
  return paired;
}

}  // namespace norv
