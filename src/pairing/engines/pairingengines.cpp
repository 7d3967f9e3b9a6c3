#include "pairing/engines/pairingengines.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "core/gamecodes.h"
#include "core/playertable.h"
#include "core/tournament.h"
#include "pairing/engines/swissuscfengine.h"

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

[[maybe_unused]] bool IsRoundPlayer(const Tournament& t, int id) {
  return id >= 1 && id <= t.numplayers && id <= kMaxPlayerId;
}

// What an engine hands back names the tournament's players, no one against
// himself, and fits the board table: a board dropped here would go unseen.
[[maybe_unused]] bool FitsTheRound(const Tournament& t, const RoundPairing& result) {
  const size_t boards = result.pairs.size() + (result.bye ? 1 : 0) + result.groupByes.size();
  bool inRange = boards <= static_cast<size_t>(t.MaxBoard());
  for (const PlayerPair& p : result.pairs)
    inRange = inRange && IsRoundPlayer(t, p.first) && p.first != p.second &&
              (p.second == 0 || IsRoundPlayer(t, p.second));
  for (int id : result.groupByes) inRange = inRange && IsRoundPlayer(t, id);
  return inRange && (result.bye == 0 || IsRoundPlayer(t, result.bye));
}

}  // namespace

int StoreRoundPairing(Tournament& t, const RoundPairing& result, int round,
                      PairingNotices& notices) {
  if (!result.paired) {
    TellFailure(result, notices);
    return 0;
  }
  assert(round >= 1 && round <= t.MaxRound() && FitsTheRound(t, result));
  int board = 0;
  for (const PlayerPair& p : result.pairs)
    t.SetPairCode(++board, round,
                  t.EncodePair(p.first, p.second, p.second ? kOpenBoardDigit : kByeBoardDigit));
  if (result.bye) t.SetPairCode(++board, round, t.EncodePair(result.bye, 0, kByeBoardDigit));
  for (int id : result.groupByes)
    t.SetPairCode(++board, round, t.EncodePair(id, 0, kByeBoardDigit));
  t.SetPairCode(0, round, board);
  RecordHalfPointByes(t, result.halfPointByes, round);
  // The BYE's row is never saved: a mark there would make the standings differ
  // once the tournament is opened again.
  for (const FloaterMark& mark : result.floaterMarks)
    if (mark.player != 0) t.SetFloater(mark.player, round, mark.flag);
  return 1;
}

void RecordHalfPointByes(Tournament& t, const std::vector<int>& ids, int round) {
  for (int id : ids) {
    assert(IsRoundPlayer(t, id));
    t.SetOpponent(id, round, 0);
    t.SetResult(id, round, static_cast<int>(PlayerResult::HalfNoGame));
    t.SetColor(id, round, 0);
  }
}

std::vector<int> RoundCodes(const Tournament& t, int round) {
  const int count = std::clamp(t.Boards(round), 0, t.MaxBoard());
  std::vector<int> codes;
  for (int b = 1; b <= count; ++b) codes.push_back(t.PairCode(b, round));
  return codes;
}

void StoreRoundCodes(Tournament& t, int round, const std::vector<int>& codes) {
  // The codes of a round that fitted the table, reordered or recoloured.
  assert(codes.size() <= static_cast<size_t>(t.MaxBoard()) && round >= 1 && round <= t.MaxRound());
  for (size_t b = 0; b < codes.size(); ++b) t.SetPairCode(static_cast<int>(b) + 1, round, codes[b]);
}

std::vector<int> EqualizeUscfColors(const PairingContext& ctx, int round, RoundLogs& logs,
                                    PairingNotices& notices) {
  std::vector<int> codes = RoundCodes(ctx.t, round);
  std::vector<PlayerPair> boards(1);
  for (int code : codes) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(code, white, black, digit);
    boards.push_back({white, black});
  }
  const std::vector<PlayerPair> before = boards;
  SwissUSCFEngine(ctx, logs, notices).EqualizeColors(boards);
  for (size_t b = 1; b < boards.size(); ++b)
    if (!(boards[b] == before[b]))
      codes[b - 1] = ctx.t.EncodePair(boards[b].first, boards[b].second, kOpenBoardDigit);
  return codes;
}

}  // namespace norv
