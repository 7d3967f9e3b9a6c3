#include "pairing/engines/tournamentfirstround.h"

#include <vector>

#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/engines/pairingengines.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/pairingsystems.h"

namespace norv {

namespace {

constexpr int kUnratedForBye = 10000;

// Yes: the higher-placed player of board 1 plays White.
bool AskWhiteToHigher() {
  return Dialogs().YesNo(Tr("Do you want to assign the WHITE&to the higher rated players?"));
}

std::vector<int> AvailablePlayers(const Tournament& t) {
  std::vector<int> list;
  for (int i = 1; i <= t.numplayers && i <= kMaxPlayerId; ++i)
    if (thePlayers[i].status == Availability::Available) list.push_back(i);
  return list;
}

// Board k (1-based) of a pair whose first member is the higher-placed one:
// with `whiteToHigher` odd boards give him White, even boards Black.
void StorePair(Tournament& t, int board, int higher, int lower, bool whiteToHigher, int round) {
  const bool higherWhite = (board % 2 == 1) == whiteToHigher;
  t.SetPairCode(board, round,
                higherWhite ? t.EncodePair(higher, lower, kOpenBoardDigit)
                            : t.EncodePair(lower, higher, kOpenBoardDigit));
}

void StoreBye(Tournament& t, int board, int player, int round) {
  t.SetPairCode(board, round, t.EncodePair(player, 0, kByeBoardDigit));
}

// Round 1 of a tournament that keeps players of one federation apart: the top
// half against the bottom half as far as the matching allows.
int PairFirstRoundByMatching(Tournament& t) {
  const int round = t.currentRound;
  const bool whiteToHigher = AskWhiteToHigher();
  std::vector<int> list = AvailablePlayers(t);
  int bye = 0;
  if (list.size() % 2 == 1) {
    bye = list.back();
    list.pop_back();
  }
  const int n = static_cast<int>(list.size());
  const int h = n / 2;
  if (bye) StoreBye(t, h + 1, bye, round);
  std::vector<int> ids(n + 1, 0);
  for (int k = 1; k <= n; ++k) ids[k] = list[k - 1];
  std::vector<PlayerPair> pairs;
  const int matched = n == 0 ? 0 : MatchFirstRound(n, ids, pairs, round);
  if (matched != h || h == 0) {
    Dialogs().Exclamation(PairingNoticeText(PairingNotice::Impossible));
    return 0;
  }
  for (int k = 1; k <= h; ++k)
    StorePair(t, k, pairs[k].first, pairs[k].second, whiteToHigher, round);
  t.SetPairCode(0, round, h + (bye ? 1 : 0));
  RecordHalfPointByes(t, round);
  return 1;
}

}  // namespace

void RecordHalfPointByes(Tournament& t, int round) {
  for (int i = 1; i <= t.numplayers && i <= kMaxPlayerId; ++i) {
    if (thePlayers[i].status != Availability::HalfPointBye) continue;
    t.SetOpponent(i, round, 0);
    t.SetResult(i, round, static_cast<int>(PlayerResult::HalfNoGame));
    t.SetColor(i, round, 0);
  }
}

int PairFirstRound(Tournament& t) {
  if (t.isAvoidSameFederation) return PairFirstRoundByMatching(t);
  const PairingSystemRules& rules = RulesOf(t.system);
  if (rules.firstRound == FirstRoundMethod::GroupEngine)
    return PairFirstRoundWithGroupEngine(t, t.numplayers, t.currentRound);
  const int round = t.currentRound;
  const bool whiteToHigher = AskWhiteToHigher();
  std::vector<int> list = AvailablePlayers(t);
  int bye = 0;
  if (list.size() % 2 == 1) {
    size_t at = list.size() - 1;
    if (rules.firstRoundBye == FirstRoundBye::LowestRated) {
      // The lowest rated (unrated counting as 10000); among equals the highest id.
      int lowest = kUnratedForBye + 1;
      for (size_t k = list.size(); k-- > 0;) {
        const int rating = thePlayers[list[k]].pairingRating;
        const int value = rating == 0 ? kUnratedForBye : rating;
        if (value < lowest) {
          lowest = value;
          at = k;
        }
      }
    }
    bye = list[at];
    list.erase(list.begin() + static_cast<long>(at));
  }
  const int h = static_cast<int>(list.size()) / 2;
  for (int k = 1; k <= h; ++k) StorePair(t, k, list[k - 1], list[h + k - 1], whiteToHigher, round);
  if (bye) StoreBye(t, h + 1, bye, round);
  t.SetPairCode(0, round, h + (bye ? 1 : 0));
  RecordHalfPointByes(t, round);
  return 1;
}

int PairFirstRoundAmalfi(Tournament& t) {
  const int round = t.currentRound;
  const bool whiteToHigher = AskWhiteToHigher();
  std::vector<int> list = AvailablePlayers(t);
  int bye = 0;
  const int byeBoard = static_cast<int>(list.size()) / 2 + 1;
  if (list.size() % 2 == 1) {
    bye = list.back();
    list.pop_back();
    StoreBye(t, byeBoard, bye, round);
  }
  const int n = static_cast<int>(list.size());
  const int r = t.rounds;
  std::vector<bool> taken(n, false);
  std::vector<std::pair<int, int>> pairs;  // list positions, the lower first
  int i = 0;
  for (; i + r < n - 1; ++i) {
    if (taken[i]) continue;
    pairs.emplace_back(i, i + r);
    taken[i] = taken[i + r] = true;
  }
  // The players left, the first against the last.
  std::vector<int> free;
  for (int k = 0; k < n; ++k)
    if (!taken[k]) free.push_back(k);
  for (size_t a = 0, b = free.size(); a + 1 < b; ++a, --b) pairs.emplace_back(free[a], free[b - 1]);
  int board = 0;
  for (const auto& [p, q] : pairs) {
    ++board;
    StorePair(t, board, list[p], list[q], whiteToHigher, round);
  }
  t.SetPairCode(0, round, n / 2 + (bye ? 1 : 0));
  RecordHalfPointByes(t, round);
  return 1;
}

int PairFirstRoundAccelerated(Tournament& t) {
  const int round = t.currentRound;
  const bool whiteToHigher = AskWhiteToHigher();
  std::vector<int> high, middle, low;
  for (int id : AvailablePlayers(t)) {
    const int rating = thePlayers[id].pairingRating;
    if (rating >= t.acclimithigh)
      high.push_back(id);
    else if (rating >= t.acclimitlow)
      middle.push_back(id);
    else
      low.push_back(id);
  }
  if (high.size() % 2 == 1) {
    std::vector<int>& from = !middle.empty() ? middle : low;
    if (!from.empty()) {
      high.push_back(from.front());
      from.erase(from.begin());
    }
  }
  if (middle.size() % 2 == 1) {
    if (!low.empty()) {
      middle.push_back(low.front());
      low.erase(low.begin());
    } else {
      low.push_back(middle.back());
      middle.pop_back();
    }
  }
  int bye = 0;
  if (low.size() % 2 == 1) {
    bye = low.back();
    low.pop_back();
  }
  // Everybody in the high group and an odd count: its last player gets the BYE.
  if (high.size() % 2 == 1) {
    bye = high.back();
    high.pop_back();
  }
  int board = 0;
  for (const std::vector<int>* group : {&high, &middle, &low}) {
    const size_t half = group->size() / 2;
    for (size_t k = 0; k < half; ++k) {
      ++board;
      int white = (*group)[k], black = (*group)[half + k];
      // The WHITE choice alternates over all boards as if the groups were one list.
      const bool swap = whiteToHigher ? board % 2 == 0 : board % 2 == 1;
      if (swap) std::swap(white, black);
      t.SetPairCode(board, round, t.EncodePair(white, black, kOpenBoardDigit));
    }
  }
  if (bye) StoreBye(t, board + 1, bye, round);
  t.SetPairCode(0, round, board + (bye ? 1 : 0));
  RecordHalfPointByes(t, round);
  return 1;
}

}  // namespace norv
