/*
 * Writes the FIDE report layout from a tournament's tables. HeaderRecords numbers the header
 * values into records. PlayerRecords joins each player's details, a rank from the standings order
 * and one RoundEntry per round. The opponent comes from a per-round board map that BoardOpponents
 * builds from the pair codes; the colour and result come from the tournament. Every line ends in
 * CR LF.
 */
#include "core/trfrecords.h"

#include <algorithm>
#include <vector>

#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/standingsorder.h"
#include "core/tournament.h"

namespace norv {

namespace {

constexpr int kRoundEntryWidth = 10;

// Any gender but m or M, the empty one included, is written as w.
char SexLetter(const PlayerRecord& p) { return (p.gender == "m" || p.gender == "M") ? 'm' : 'w'; }

char TitleLetter(int titleCode) {
  switch (static_cast<PlayerTitle>(titleCode)) {
    case PlayerTitle::Gm:
    case PlayerTitle::Wgm:
      return 'g';
    case PlayerTitle::Im:
    case PlayerTitle::Wim:
      return 'm';
    case PlayerTitle::Fm:
    case PlayerTitle::Master:
      return 'f';
    default:
      return ' ';
  }
}

// The result letter of a round, or 0 when the code says nothing the layout can
// hold. Without an opponent only the games not played have a letter.
char ResultLetter(bool hasOpponent, int result) {
  switch (static_cast<PlayerResult>(result)) {
    case PlayerResult::Loss:
      return hasOpponent ? '0' : 0;
    case PlayerResult::Win:
      return hasOpponent ? '1' : 0;
    case PlayerResult::Draw:
      return hasOpponent ? '=' : 0;
    case PlayerResult::WinForfeit:
      return '+';
    case PlayerResult::LossForfeit:
      return '-';
    case PlayerResult::HalfNoGame:
    case PlayerResult::HalfNoTieBreak:
      return '=';
    default:
      return 0;
  }
}

// Who sat opposite whom on the boards of each round (0: nobody or the BYE).
std::vector<std::vector<int>> BoardOpponents(const Tournament& t, int players, int rounds) {
  // Indexed [round][player] from 1; row and column 0 stay unused, and a player on no board keeps
  // 0.
  std::vector<std::vector<int>> opposite(rounds + 1, std::vector<int>(players + 1, 0));
  for (int r = 1; r <= rounds; ++r) {
    const int boards = std::min(t.Boards(r), t.MaxBoard());
    for (int b = 1; b <= boards; ++b) {
      int white = 0, black = 0, digit = 0;
      Tournament::DecodePair(t.PairCode(b, r), white, black, digit);
      // Each board is entered both ways. An id outside 1..players gets no entry of its own, but
      // its partner still records it.
      if (white >= 1 && white <= players) opposite[r][white] = black;
      if (black >= 1 && black <= players) opposite[r][black] = white;
    }
  }
  return opposite;
}

}  // namespace

std::string TrfRecords::HeaderRecords(const HeaderValues& values) {
  std::string text;
  // Twelve records for eleven values: n 1..7 take values 0..6, n 8 is the fixed 082, and n 9..12
  // take values 7..10. So n=1 gives "012 " with the first value and n=12 gives "122 " with the
  // last.
  for (int n = 1; n <= kHeaderValues + 1; ++n) {
    if (n == 8) {
      text += "082 0\r\n";
      continue;
    }
    text += StrFormat("%02d2 %s\r\n", n, values[n < 8 ? n - 1 : n - 2].c_str());
  }
  return text;
}

std::string TrfRecords::RoundEntry(int opponent, int colour, int result) {
  const char letter = ResultLetter(opponent != 0, result);
  // Every branch gives ten characters: opponent 12, colour -1 and a win give "    12 b 1". Without
  // an opponent only a forfeit or half-point code gets this far, as "  0000 - +".
  if (letter == 0) return std::string(kRoundEntryWidth, ' ');
  if (opponent == 0) return StrFormat("  0000 - %c", letter);
  const char c = colour == 1 ? 'w' : (colour == -1 ? 'b' : '-');
  return StrFormat("  %4d %c %c", opponent, c, letter);
}

std::string TrfRecords::PlayerRecords(const Tournament& t, const PlayerTable& players, int count,
                                      int rounds) {
  const int n = std::clamp(count, 0, kMaxPlayerId);
  const int played = std::clamp(rounds, 0, t.MaxRound());
  const std::vector<std::vector<int>> opposite = BoardOpponents(t, n, played);
  std::vector<int> rank(n + 1, 0);
  const std::vector<int> order = SortByStandings(t, players, n);
  // A player missing from the order keeps rank 0.
  for (size_t k = 0; k < order.size(); ++k) rank[order[k]] = static_cast<int>(k) + 1;

  std::string text;
  for (int i = 1; i <= n; ++i) {
    const PlayerRecord& p = players[i];
    text += StrFormat("001 %4d %c  %c", i, SexLetter(p), TitleLetter(p.titleCode));
    text += StrFormat(" %-33.33s %4d %3.3s %11lld %-10.10s %4.1f %4d", p.name.c_str(), p.rtgfide,
                      p.country.c_str(), p.idfide, p.birthday.c_str(), p.score, rank[i]);
    for (int r = 1; r <= played; ++r)
      text += RoundEntry(opposite[r][i], t.Color(i, r), t.Result(i, r));
    text += "\r\n";
  }
  return text;
}

int TrfRecords::RatedPlayers(const PlayerTable& players, int count) {
  const int n = std::clamp(count, 0, kMaxPlayerId);
  int rated = 0;
  for (int i = 1; i <= n; ++i)
    if (players[i].rtgfide > 0) ++rated;
  return rated;
}

}  // namespace norv
