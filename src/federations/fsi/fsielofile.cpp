#include "federations/fsi/fsielofile.h"

#include <array>

#include "core/escape.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/roundaccess.h"
#include "core/standingsorder.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "federations/fsi/fsimasternorm.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

constexpr const char* kLineEnd = "\r\n";
// Below this many rated games a player with a K above 0 gets no average.
constexpr int kFewestRatedGames = 3;

// What the rounds of one player add up to while his line is written.
struct Tallies {
  int games = 0;  // played over the board against an opponent
  int rated = 0;  // of them, against an opponent with a FIDE rating
  int ratingSum = 0;
  double points = 0;  // in the rated games
};

const char* ColourLetter(int colour) { return colour == 1 ? "b" : colour == -1 ? "n" : "-"; }

// What the line of one player is written from.
struct LineSource {
  const Tournament& t;
  const PlayerTable& players;
  int rounds;
};

std::string RoundGroup(const LineSource& s, int id, int round, Tallies& tallies) {
  const Tournament& t = s.t;
  const int opponent = OpponentAt(t, id, round);
  const int result = t.Result(id, round);
  const FsiResultPair pair = FsiResultCode(result, opponent);
  if (pair.played == 1 && opponent != 0) {
    ++tallies.games;
    const PlayerRecord& o = s.players[opponent];
    if (o.rtgfide >= 1) {
      ++tallies.rated;
      tallies.ratingSum += o.pairingRating;
      tallies.points += RatingPoints(result);
    }
  }
  return StrFormat("%d%03d%s%d", pair.played, opponent, ColourLetter(t.Color(id, round)),
                   pair.digit);
}

std::string AverageField(const PlayerRecord& p, const Tallies& tallies) {
  if (p.kcoeff < 0 || (p.kcoeff > 0 && tallies.rated < kFewestRatedGames)) return "   0,";
  return StrFormat("%4d,", tallies.rated > 0 ? tallies.ratingSum / tallies.rated : 0);
}

std::string PlayerLine(const LineSource& s, int id, int position, Tallies& tallies) {
  std::string groups;
  for (int round = 1; round <= s.rounds; ++round) groups += RoundGroup(s, id, round, tallies);
  const PlayerRecord& p = s.players[id];
  std::string line = StrFormat("%7.7d,%8lld,", ParseIntLenient(p.idnat), p.idfide) +
                     StrFormat("%-25.25s,%-3.3s,%-3.3s,%-8.8s,", p.name.c_str(), p.title.c_str(),
                               p.country.c_str(), p.birthday.c_str()) +
                     StrFormat("%4d,%2d,%4d,%4d,%2d,", p.rtgnat, p.kcoeff, p.rtgfide,
                               static_cast<int>(p.RatingChange), tallies.rated);
  return line + AverageField(p, tallies) + StrFormat("%4.1f,%4d,", tallies.points, position) +
         groups + kLineEnd;
}

std::string Header(const Tournament& t, int rounds, int players) {
  const int style = static_cast<int>(DateStyle::CompactDayFirst);
  return StrFormat("%-30.30s", t.tournamentName.c_str()) + kLineEnd +
         StrFormat("%-30.30s", t.city.c_str()) + kLineEnd + Tournament::FormatDate(t.begin, style) +
         "," + Tournament::FormatDate(t.end, style) + kLineEnd +
         StrFormat("%-30.30s", t.arbiter.c_str()) + kLineEnd + std::to_string(rounds) + kLineEnd +
         std::to_string(players) + kLineEnd;
}

}  // namespace

FsiResultPair FsiResultCode(int result, int opponent) {
  // By PlayerResult 0..8: a loss, win or draw over the board, a win without play
  // (also the BYE), a loss by forfeit, a rest of the round robin (no game, no
  // point), a half point without play, code 7 (none), a half point without
  // tie-break. Any other code, an open board among them, is no game and no point.
  static constexpr std::array<FsiResultPair, 9> kPairs = {
      {{1, 2}, {1, 1}, {1, 3}, {0, 1}, {0, 2}, {0, 2}, {0, 3}, {0, 2}, {0, 3}}};
  FsiResultPair pair = result >= 0 && result < static_cast<int>(kPairs.size())
                           ? kPairs[result]
                           : FsiResultPair{0, 2};
  if (opponent == 0) pair.played = 0;
  return pair;
}

int FsiEloFile::ReportedRounds(const Tournament& t) {
  return std::min(AppliedRounds(t), kRoundColumns - 1);
}

void FsiEloFile::KeepLeadersRating(PlayerTable& players, const std::vector<int>& standingsOrder) {
  if (standingsOrder.empty()) return;
  const float leaderScore = players[standingsOrder.front()].score;
  for (int id : standingsOrder) {
    PlayerRecord& p = players[id];
    if (p.score != leaderScore) break;
    if (p.RatingChange < 0) p.RatingChange = 0;
  }
}

std::string FsiEloFile::Text(const Tournament& t, const PlayerTable& players,
                             const std::vector<int>& standingsOrder,
                             std::vector<int>& normPlayers) {
  const int count = static_cast<int>(standingsOrder.size());
  const LineSource source{t, players, ReportedRounds(t)};
  std::vector<int> positions(count + 1, 0);
  for (int i = 0; i < count; ++i) positions[standingsOrder[i]] = i + 1;
  std::string text = Header(t, source.rounds, count);
  for (int id = 1; id <= count; ++id) {
    Tallies tallies;
    text += PlayerLine(source, id, positions[id], tallies);
    if (FsiMasterNorm::Listed(players[id], source.rounds, tallies.games)) normPlayers.push_back(id);
  }
  return text;
}

std::string FsiEloFile::Path(const Tournament& t) {
  return t.tournamentFolder + t.fileName + kExtension;
}

std::string FsiEloFile::NormMessage(const PlayerTable& players,
                                    const std::vector<int>& normPlayers) {
  if (normPlayers.empty()) return "";
  std::string message = "Norma Maestro FSI: & ";
  for (int id : normPlayers) message += StrFormat("%3d ", id) + EscapeQtf(players[id].name) + " & ";
  return message;
}

Outcome FsiEloFile::Write(const Tournament& t, PlayerTable& players) {
  const int count = LayoutPlayers(t);
  if (count < 1) return Outcome::Done();  // nothing to report
  const std::vector<int> order = SortByStandings(t, players, count);
  KeepLeadersRating(players, order);
  std::vector<int> normPlayers;
  ReportFiles files(t.readers);
  files.Write(Path(t), Text(t, players, order, normPlayers), Durability::Data);
  if (Outcome written = files.Report(); !written.done) return written;
  const std::string message = NormMessage(players, normPlayers);
  return message.empty() ? Outcome::Done() : Outcome::Warning(message);
}

Outcome WriteEloFile(const Tournament& t, PlayerTable& players) {
  return FsiEloFile::Write(t, players);
}

}  // namespace norv
