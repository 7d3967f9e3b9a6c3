/*
 * Writes, reads and checks pair lists, and moves pairs between such lists and a tournament's
 * rounds. Text builds a count line and then one "white black" line per pair, and Write stores that
 * text atomically. Parse checks a text against the player count and the board limit and hands over
 * the pairs only when every line passes; Read loads a file and then calls Parse. PairsOfRound and
 * StorePairsOfRound convert between pairs and the tournament's pair codes, and UnavailablePlayerIn
 * checks the players of finished pairs.
 */
#include "pairing/files/manfile.h"

#include <algorithm>
#include <set>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"

namespace norv {

namespace {

// Parts of a line split at blanks; tabs are not separators.
std::vector<std::string> SplitAtSpaces(const std::string& line) {
  return SplitSkipEmpty(line, ' ');
}

// A whole part of decimal digits with an optional minus; false otherwise or when
// it does not fit an int.
bool ParseNumber(const std::string& text, int& value) {
  // i skips a leading minus, so "-" alone leaves no digits and is refused by the next test.
  size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
  // At most nine digits keeps v below 10^9, so the int cast cannot overflow. The range is
  // -999999999..999999999, and any ten-digit text is refused.
  if (i == text.size() || text.size() - i > 9) return false;
  long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  // The sign is applied only at the end, so "-0" gives 0.
  value = static_cast<int>(text[0] == '-' ? -v : v);
  return true;
}

}  // namespace

// Example in the Manual style with {3,5},{7,0}: "2\r\n  3    5\r\n  7    0\r\n". In Plain style
// the same pairs give "2\n3    5\n7    0\n". An empty vector gives only the count line "0".
std::string ManFile::Text(const std::vector<ManPair>& pairs, Style style) {
  const bool manual = style == Style::Manual;
  const char* end = manual ? "\r\n" : "\n";
  std::string text = StrFormat("%d", static_cast<int>(pairs.size())) + end;
  for (const auto& p : pairs)
    text += (manual ? StrFormat("%3d  %3d", p.white, p.black)
                    : StrFormat("%d    %d", p.white, p.black)) +
            end;
  return text;
}

Outcome ManFile::Write(const std::string& path, const std::vector<ManPair>& pairs, Style style,
                       ReadersLimit readers) {
  return WriteFileAtomic(path, Text(pairs, style), Durability::Data, readers);
}

ManFile::ReadResult ManFile::Parse(const std::string& text, int numPlayers, int maxBoards,
                                   std::vector<ManPair>& pairs, std::string& error) {
  const std::vector<std::string> lines = SplitLines(text);
  const std::vector<std::string> head =
      lines.empty() ? std::vector<std::string>{} : SplitAtSpaces(lines[0]);
  int count = 0;
  // An empty text, a first part that is not a number, or a count of 0 all mean NoPairs, and
  // `error` is left unset.
  if (head.empty() || !ParseNumber(head[0], count) || count == 0) return ReadResult::NoPairs;
  // A negative count is Invalid, not NoPairs, because only 0 and unreadable heads are taken as "no
  // pairs".
  if (count < 0 || count > maxBoards) {
    error = TrFormat("line 1: %d pairs, the table holds 1 to %d", count, maxBoards);
    return ReadResult::Invalid;
  }
  // Lines beyond the count are ignored. Example: a count of 3 with only two lines after it gives
  // "3 pairs announced, 2 lines follow".
  if (static_cast<int>(lines.size()) - 1 < count) {
    error =
        TrFormat("%d pairs announced, %d lines follow", count, static_cast<int>(lines.size()) - 1);
    return ReadResult::Invalid;
  }
  // Pairs are gathered in a local vector so that `pairs` stays as it was on every Invalid return.
  std::vector<ManPair> read;
  std::set<int> seen;
  for (int i = 1; i <= count; ++i) {
    const std::vector<std::string> parts = SplitAtSpaces(lines[i]);
    ManPair p;
    // Parts after the first two on a line are ignored.
    if (parts.size() < 2 || !ParseNumber(parts[0], p.white) || !ParseNumber(parts[1], p.black)) {
      error = TrFormat("line %d: two player numbers expected", i + 1);
      return ReadResult::Invalid;
    }
    for (int id : {p.white, p.black}) {
      // Id 0 passes this range check because it stands for the BYE.
      if (id < 0 || id > numPlayers) {
        error = TrFormat("line %d: player %d is not in the tournament", i + 1, id);
        return ReadResult::Invalid;
      }
    }
    // A line "0 0" is refused here, before the duplicate check, which skips 0.
    if (p.white == p.black) {
      error = TrFormat("line %d: player %d paired with himself", i + 1, p.white);
      return ReadResult::Invalid;
    }
    // Id 0 is the BYE, not a player: it may stand in several pairs.
    for (int id : {p.white, p.black}) {
      if (id != 0 && !seen.insert(id).second) {
        error = TrFormat("line %d: player %d is paired twice", i + 1, id);
        return ReadResult::Invalid;
      }
    }
    read.push_back(p);
  }
  pairs = std::move(read);
  return ReadResult::Pairs;
}

ManFile::ReadResult ManFile::Read(const std::string& path, int numPlayers, int maxBoards,
                                  std::vector<ManPair>& pairs, std::string& error) {
  std::string text;
  // When the read fails, the path is checked so that a file that is absent is told apart from one
  // that exists but cannot be read.
  if (!ReadWholeFile(path, text, FileKind::PlayerList).done) {
    // Something that is no readable list in its place (a folder, a FIFO, a
    // file without rights or too large) is no missing list: it is told.
    if (!PathExists(path)) return ReadResult::Missing;
    error = Tr("the file cannot be read");
    return ReadResult::Invalid;
  }
  return Parse(text, numPlayers, maxBoards, pairs, error);
}

Outcome ManFile::Refusal(const std::string& path, const std::string& error) {
  // The path and the reason are each escaped with EscapeQtf and joined to the heading with "&".
  return Outcome::Refused(Tr("The pair list cannot be used:") + "&" + EscapeQtf(path) + "&" +
                          EscapeQtf(error));
}

std::vector<ManPair> PairsOfRound(const Tournament& t, int round) {
  std::vector<ManPair> pairs;
  // Boards past MaxBoard are never read, even when the round claims more.
  const int n = std::min(t.Boards(round), t.MaxBoard());
  for (int board = 1; board <= n; ++board) {
    int white = 0, black = 0, digit = 0;
    // The third decoded value is thrown away; only the two ids become the pair.
    Tournament::DecodePair(t.PairCode(board, round), white, black, digit);
    pairs.push_back({white, black});
  }
  return pairs;
}

void StorePairsOfRound(Tournament& t, int round, const std::vector<ManPair>& pairs) {
  // Board 0 of the round holds the number of boards, not a pair.
  t.SetPairCode(0, round, static_cast<int>(pairs.size()));
  int board = 0;
  for (const ManPair& p : pairs) {
    ++board;
    // With the BYE on the white side, the real player is moved to the first place, so {0,7} is
    // stored as EncodePair(7, 0, kByeBoardDigit), the same as {7,0}.
    if (p.white == 0)
      t.SetPairCode(board, round, t.EncodePair(p.black, 0, kByeBoardDigit));
    else
      t.SetPairCode(
          board, round,
          t.EncodePair(p.white, p.black, p.black == 0 ? kByeBoardDigit : kOpenBoardDigit));
  }
}

std::string UnavailablePlayerIn(const PlayerTable& players, const std::vector<ManPair>& pairs) {
  for (const ManPair& p : pairs) {
    for (int id : {p.white, p.black}) {
      // Id 0 (the BYE) and ids above kMaxPlayerId are skipped. The first unavailable player found
      // is the one reported.
      if (id > 0 && id <= kMaxPlayerId && players[id].status != Availability::Available)
        return TrFormat("player %d is not available", id);
    }
  }
  return {};
}

}  // namespace norv
