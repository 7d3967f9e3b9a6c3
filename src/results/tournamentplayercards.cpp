/*
 * Builds per-player reports from the round grid and the player table. WriteEloPreview finds each
 * player's opponent in a freshly paired round. It then projects his rating change for a loss, a
 * draw or a win, on top of the games already played. WritePlayerCards builds one PlayerCard per
 * player through BuildCard and CardLineOf. It renders that same card into the text cards, the
 * variation list and, when the site's folder is ready, the HTML page. The summaries read
 * PerformanceRating and RatingChange from the player's record, so PerformanceRating is stored
 * before each card is rendered.
 */
#include "results/tournamentplayercards.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/reportfooter.h"
#include "core/roundaccess.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "results/ratingtables.h"
#include "results/tournamentratings.h"
#include "results/tournamentresults.h"
#include "results/tournamentstandings.h"

namespace norv {

namespace {

// Cap on the rating difference for the expected score of the game being previewed; it matches the
// 350 that ExpectedScores uses for earlier rounds, so both parts of the expected sum are on one
// scale.
constexpr int kPreviewCap = 350;

// "W " for White, " B" for Black, blanks when the table holds no colour.
const char* ColourText(int colour) { return colour == 1 ? "W " : colour == -1 ? " B" : "  "; }

// The opponent of each player in the boards of a round; a bye gives none.
std::vector<int> RoundOpponents(const Tournament& t, int round) {
  // Indexed by player id, with 0 meaning no opponent; players on no board of the round keep 0.
  std::vector<int> opponent(kPlayerRecords, 0);
  // Only boards that exist both in the round's count and in the grid are read.
  for (int b = 1; b <= std::min(t.Boards(round), t.MaxBoard()); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    // An id past the player range would index beyond the vector, so such a board is skipped.
    if (white > kMaxPlayerId || black > kMaxPlayerId) continue;
    // With a bye one side is 0: the other player's opponent becomes 0, and index 0 itself is never
    // written.
    if (white != 0) opponent[white] = black;
    if (black != 0) opponent[black] = white;
  }
  return opponent;
}

// Sums points and expected score over the played games before `round`, adds the expected score of
// the game against `o`, then gives the rating change for each possible result. Example: 2 points
// against an expected 1.8, plus 0.6 expected for the new game, gives changes for 2, 2.5 and 3
// points against 2.4, scaled by the player's K.
std::string PreviewLine(const Tournament& t, const PlayerTable& players, int i, int o, int round) {
  const PlayerRecord& p = players[i];
  ExpectedScoreTable entries{};
  // Rounds 1..round-1 only: the round being previewed has no result yet.
  ExpectedScores(t, players, i, entries, round - 1);
  double points = 0, expected = 0;
  for (int k = 1; k < round; ++k) {
    // Byes, forfeits and unplayed rounds add neither points nor expectation.
    if (!IsPlayedGame(t, i, k)) continue;
    points += RatingPoints(t.Result(i, k));
    expected += entries[k].expected;
  }
  expected += ExpectedScoreOf(p.pairingRating, players[o].pairingRating, kPreviewCap).expected;
  std::string line =
      StrFormat("%4d  %-20.20s  %4d  %3d  ", i, p.name.c_str(), p.pairingRating, p.kcoeff);
  for (double x : {0.0, 0.5, 1.0})
    line += StrFormat(" %5d ", RatingChangeOf(points + x, expected, p.kcoeff));
  return line + "\n";
}

// One round of a card: the game against an opponent, or a round without one.
struct CardLine {
  int round = 0;
  int opponent = 0;
  int colour = 0;
  bool played = false;
  double res = 0;  // tournament points
  // Running total of res through this round, including rounds without a played game.
  double cum = 0;
  // Left at its default on rounds without a played game, as is grade.
  ExpectedScoreEntry expected;  // rating cards
  int grade = 0;                // national grades
};

// A player's card over the counted rounds and its sums.
struct PlayerCard {
  std::vector<CardLine> lines;
  // Played games only; the divisor of both averages, which give 0 when it is 0.
  int games = 0;
  double opponentsRating = 0;
  double expectedSum = 0;
  int gradeSum = 0;

  // Example: opponents of 1800, 1900 and 2005 sum to 5705, and 5705 / 3 = 1901.67 rounds to 1902.
  int AverageOpponent() const { return games > 0 ? RoundToInt(opponentsRating / games) : 0; }
  int GradingPerformance() const {
    return games > 0 ? RoundToInt(static_cast<double>(gradeSum) / games) : 0;
  }
};

// Tournament points of a round without a played game.
double UnplayedPoints(const Tournament& t, int result) {
  // A forfeit win scores like a win and the half-point codes like a draw, so the card's running
  // total includes them even though they count for no rating.
  switch (static_cast<PlayerResult>(result)) {
    case PlayerResult::Win:
    case PlayerResult::WinForfeit:
      return t.win;
    case PlayerResult::Draw:
    case PlayerResult::HalfNoGame:
    case PlayerResult::HalfNoTieBreak:
      return t.draw;
    default:
      return 0;
  }
}

// One round of player i's card; `entries` are his expected scores.
CardLine CardLineOf(const Tournament& t, const PlayerTable& players, int i, int k,
                    const ExpectedScoreTable& entries) {
  CardLine line;
  line.round = k;
  line.opponent = OpponentAt(t, i, k);
  line.colour = t.Color(i, k);
  line.played = IsPlayedGame(t, i, k);
  const int result = t.Result(i, k);
  // Returns before the expected score and grade are read, so those stay zero and BuildCard leaves
  // the round out of its sums.
  if (!line.played) {
    line.res = UnplayedPoints(t, result);
    return line;
  }
  // Code 1 scores the tournament's win value and 2 its draw value, any other 0, so the card shows
  // the tournament's own scoring rather than rating points.
  line.res = result == 1 ? t.win : result == 2 ? t.draw : 0;
  line.expected = entries[k];
  line.grade = EcfGameGrade(players[i].rtgnat, players[line.opponent].rtgnat, result);
  return line;
}

// Computes the expected scores once for all counted rounds, then builds each round's line,
// accumulating the running total and the played-game sums.
PlayerCard BuildCard(const Tournament& t, const PlayerTable& players, int i, int rounds) {
  PlayerCard card;
  ExpectedScoreTable entries{};
  ExpectedScores(t, players, i, entries, rounds);
  double cum = 0;
  for (int k = 1; k <= rounds; ++k) {
    CardLine line = CardLineOf(t, players, i, k, entries);
    // Every round adds to the running total, played or not; only played games feed the averages.
    cum += line.res;
    line.cum = cum;
    if (line.played) {
      ++card.games;
      card.opponentsRating += players[line.opponent].pairingRating;
      card.expectedSum += line.expected.expected;
      card.gradeSum += line.grade;
    }
    card.lines.push_back(line);
  }
  return card;
}

void AppendCardLine(std::string& text, const Tournament& t, const PlayerTable& players,
                    const PlayerRecord& p, const CardLine& l) {
  const PlayerRecord& o = players[l.opponent];
  // An unplayed round still prints the opponent id and his pairing rating, with dashes for colour
  // and expectation and 0.0 in the opponent's points column.
  if (!l.played)
    AppendFormat(text, "%2d  -- %3d %-20.20s %4d %4s %5s %4.1f %4.1f %5.1f\n", l.round, l.opponent,
                 "not played", o.pairingRating, " - ", " - ", l.res, l.cum, 0.0);
  else if (t.isNationalGrades)
    AppendFormat(text, "%2d  %2s %3d %-20.20s %4d %4d %5d %4.1f %4.1f %5.1f\n", l.round,
                 ColourText(l.colour), l.opponent, o.name.c_str(), o.rtgnat, p.rtgnat - o.rtgnat,
                 l.grade, l.res, l.cum, o.score);
  else
    AppendFormat(text, "%2d  %2s %3d %-20.20s %4d %4d %5.2f %4.1f %4.1f %5.1f\n", l.round,
                 ColourText(l.colour), l.opponent, o.name.c_str(), o.pairingRating,
                 static_cast<int>(l.expected.difference), l.expected.expected, l.res, l.cum,
                 o.score);
}

// Grades mode prints the card's own grading performance and grade sum. Otherwise var and PRtg come
// from the player's record, so RatingChange and PerformanceRating must be set before this call.
void AppendCardSummary(std::string& text, const Tournament& t, const PlayerRecord& p,
                       const PlayerCard& card) {
  if (t.isNationalGrades)
    AppendFormat(text, "  Grading Performance =%4.0f,               %4d %4.1f %4.1f\n",
                 static_cast<double>(card.GradingPerformance()), card.gradeSum, p.score,
                 p.cumulative);
  else
    AppendFormat(text, "  var=%3d, PRtg=%5d,      ARO=%4d,     %5.2f %4.1f %4.1f\n",
                 static_cast<int>(p.RatingChange), static_cast<int>(p.PerformanceRating),
                 card.AverageOpponent(), card.expectedSum, p.score, p.cumulative);
}

// Tournament and player header, column heads framed by rules of 63 dashes, one line per card
// round, a closing rule, then the summary.
void AppendCardText(std::string& text, const Tournament& t, const PlayerTable& players, int i,
                    const PlayerCard& card) {
  const PlayerRecord& p = players[i];
  const bool grades = t.isNationalGrades;
  text.append("\n\n").append(t.tournamentName).append("\n").append(t.city).append(", ");
  text.append(t.begin).append(", ").append(t.end).append("\n");
  if (grades)
    AppendFormat(text, " %3d  %s %-20.20s, Grade=%4d, ID=%s\n", i, p.title.c_str(), p.name.c_str(),
                 p.rtgnat, p.idnat.c_str());
  else
    AppendFormat(text, " %3d  %s %-20.20s, K=%2d, Rtg=%4d, ID=%s\n", i, p.title.c_str(),
                 p.name.c_str(), p.kcoeff, p.pairingRating, p.idnat.c_str());
  text.append(63, '-').append("\n");
  text += grades ? " R  Col ID Opponent              Grd diff  prtl  res  Cum   Pts\n"
                 : " R  Col ID Opponent             Rtg  diff  exp.  res  Cum   Pts\n";
  text.append(63, '-').append("\n");
  for (const CardLine& l : card.lines) AppendCardLine(text, t, players, p, l);
  text.append(64, '-').append("\n");
  AppendCardSummary(text, t, p, card);
}

// Title and column heads of the variation list for t.currentRound; each mode's rule matches its
// own header width.
std::string VariationHeader(const Tournament& t) {
  std::string text = t.tournamentName + "\n" + t.city + " - " + t.begin + ", " + t.end + "\n\n";
  if (t.isNationalGrades)
    return text + Tr("Grades report at round ") + std::to_string(t.currentRound) + "\n\n" +
           "  ID  NAME                   Grd    GrdPer\n" + std::string(44, '-') + "\n";
  return text + Tr("Rating variation at round ") + std::to_string(t.currentRound) + "\n\n" +
         "  ID  NAME                  K   Rtg     var   Per.Rtg\n" + std::string(57, '-') + "\n";
}

// In grades mode PerformanceRating holds the grading performance that WritePlayerCards stored,
// printed beside the player's grade.
void AppendVariationLine(std::string& text, const Tournament& t, const PlayerTable& players,
                         int i) {
  const PlayerRecord& p = players[i];
  if (t.isNationalGrades)
    AppendFormat(text, " %3d  %-20.20s  %4d   %5d\n", i, p.name.c_str(), p.rtgnat,
                 static_cast<int>(p.PerformanceRating));
  else
    AppendFormat(text, " %3d  %-20.20s  %2d  %4d  %4d    %5d\n", i, p.name.c_str(), p.kcoeff,
                 p.pairingRating, static_cast<int>(p.RatingChange),
                 static_cast<int>(p.PerformanceRating));
}

// ---- the page

std::string HtmlName(const PlayerRecord& p) {
  // The name is cut and padded to 20 characters before escaping, so the cut can never split an
  // entity.
  return EscapeHtml(StrFormat("%-20.20s", p.name.c_str()));
}

std::string CardPageStart(const Tournament& t) {
  return t.HtmlHead() + "<h2>" + EscapeHtml(Tr("National Player Cards")) +
         "</h2>\n<table cellpadding=4 cellspacing=0 border=1> \n<tbody>\n";
}

// The title line is built once and used twice: at the top of the cell and again under the
// tournament's name. The anchor named by the player id is the target of the opponent links in
// AppendCardPageRow.
void AppendCardPageHead(std::string& html, const Tournament& t, const PlayerTable& players, int i) {
  const PlayerRecord& p = players[i];
  const bool grades = t.isNationalGrades;
  std::string titleLine = StrFormat(" %3d  ", i);
  if (grades) {
    titleLine.append("<b>").append(HtmlName(p));
    AppendFormat(titleLine, "</b>, Grade=%4d, ID=", p.rtgnat);
  } else {
    titleLine.append(EscapeHtml(p.title)).append(" <b>").append(HtmlName(p));
    AppendFormat(titleLine, "</b>, K=%2d, Elo=%4d, ID=", p.kcoeff, p.pairingRating);
  }
  titleLine.append(EscapeHtml(p.idnat)).append("\n");
  html.append("\n<tr> <td>\n").append(titleLine);
  AppendFormat(html, "\n\n <a name=\"%d\"></a>%s", i, grades ? " " : "");
  html.append(EscapeHtml(t.tournamentName)).append(" <br> ").append(EscapeHtml(t.city));
  html.append(", ").append(EscapeHtml(t.begin)).append(", ").append(EscapeHtml(t.end));
  html.append("<br>\n").append(titleLine).append("\n");
  html += "<table bgcolor=#e2e2f8 cellpadding=3 cellspacing=0 border=0> \n<tbody>\n<tr> ";
  html += grades ? "<th width=\"30\">R</th>" : "<th width=\"20\">R</th>";
  html +=
      " <th width=\"30\">C</th> <th width=\"30\">ID</th> <th width=\"30\">T</th> <th "
      "width=165>OPPONENT</th> ";
  html += grades ? "<th>Grd</th>  <th>diff</th> <th>prtl</th>"
                 : "<th>Rtg</th>  <th>diff</th> <th>exp.</th>";
  html += " <th>res</th> <th>Cum</th> <th>Pts</th>\n</tr> \n";
}

void AppendCardPageRow(std::string& html, const Tournament& t, const PlayerTable& players, int i,
                       const CardLine& l) {
  const PlayerRecord& p = players[i];
  const PlayerRecord& o = players[l.opponent];
  // Odd rounds keep the table's background and even ones get white, striping the rows.
  html += l.round % 2 == 1 ? "<tr> " : "<tr bgcolor=#ffffff> ";
  // An unplayed round shows its points and running total, but no colour, expectation or opponent's
  // points.
  if (!l.played) {
    AppendFormat(html,
                 "<td>%d</td> <td>--</td> <td>%d</td> <td></td> <td>not played</td> "
                 "<td>%d</td> <td>--</td> <td>--</td> <td>%4.1f</td> <td>%4.1f</td> "
                 "<td>%4.1f</td>\n</tr> \n",
                 l.round, l.opponent, o.pairingRating, l.res, l.cum, 0.0);
    return;
  }
  const bool grades = t.isNationalGrades;
  AppendFormat(html, "<td>%d</td> <td>%s</td> <td>%d</td> <td>", l.round, ColourText(l.colour),
               l.opponent);
  html.append(EscapeHtml(o.title));
  // Links to the opponent's anchor, which AppendCardPageHead sets on the same page.
  AppendFormat(html, "</td> <td> <a href=\"playercard.html#%d\"> ", l.opponent);
  html.append(HtmlName(o));
  // The diff column is the grade difference in grades mode, otherwise the capped rating difference
  // of the expected score.
  AppendFormat(html, " </a>  <td>%d</td> <td>%d</td> \n", grades ? o.rtgnat : o.pairingRating,
               grades ? p.rtgnat - o.rtgnat : static_cast<int>(l.expected.difference));
  if (grades)
    AppendFormat(html, "<td>%4d</td> <td>%4.1f</td> <td>%4.1f</td> <td>%4.1f</td>\n</tr> \n",
                 l.grade, l.res, l.cum, o.score);
  else
    AppendFormat(html, "<td>%5.2f</td> <td>%4.1f</td> <td>%4.1f</td> <td>%4.1f</td>\n</tr> \n",
                 l.expected.expected, l.res, l.cum, o.score);
}

// Grades mode shows PerformanceRating from the record, which WritePlayerCards set to the card's
// grading performance.
void AppendCardPageSummary(std::string& html, const Tournament& t, const PlayerRecord& p,
                           const PlayerCard& card) {
  html += "<tr bgcolor=#f2f2cc> <td></td> <td></td> <td></td> <td></td> ";
  if (t.isNationalGrades)
    AppendFormat(
        html,
        "<td> <b>Grading Performance=%3d</b></td> <td><b></b></td> <td></td> <td><b>%4d</b></td> "
        "<td><b>%4.1f</b></td> <td></td> <td></td>\n",
        static_cast<int>(p.PerformanceRating), card.gradeSum, p.score);
  else
    AppendFormat(html,
                 "<td> <b>var = %3d, PRtg=%4d </b></td> <td><b>%d</b></td> <td></td> "
                 "<td><b>%5.2f</b></td> <td><b>%4.1f</b></td> <td><b>%4.1f</b></td> <td></td>\n",
                 static_cast<int>(p.RatingChange), static_cast<int>(p.PerformanceRating),
                 card.AverageOpponent(), card.expectedSum, p.score, p.cumulative);
  html += "</tr> \n</tbody>\n</table>\n\n</tr> </td>\n";
}

void AppendCardPage(std::string& html, const Tournament& t, const PlayerTable& players, int i,
                    const PlayerCard& card) {
  AppendCardPageHead(html, t, players, i);
  for (const CardLine& l : card.lines) AppendCardPageRow(html, t, players, i, l);
  AppendCardPageSummary(html, t, players[i], card);
}

// The cards' texts of `count` players over `rounds` rounds, as estimated from
// their lines: room reserved at once for the whole text.
size_t CardsBytes(int count, int rounds, size_t perCard, size_t perLine) {
  // Negative counts and rounds are taken as 0. Example: 30 players over 9 rounds at 400 bytes a
  // card and 80 a line reserve 30 * (400 + 9 * 80) = 33600 bytes.
  return static_cast<size_t>(std::max(count, 0)) * (perCard + perLine * std::max(rounds, 0));
}

}  // namespace

Outcome WriteEloPreview(const Tournament& t, const PlayerTable& players, int count, int round) {
  // Without a tournament folder, or for a round outside the grid, nothing is written and the
  // result is reported as done.
  if (t.tournamentFolder.empty() || round < 1 || round > t.MaxRound()) return Outcome::Done();
  count = std::clamp(count, 0, LayoutMaxPlayer(t));
  const std::vector<int> opponent = RoundOpponents(t, round);
  std::string text = t.tournamentName + " - " + t.city +
                     ", \n\nElo preview at round: " + std::to_string(round) + "\n";
  text += "\n  ID  NAME                   Elo    K    if -   if =   if +\n" + std::string(59, '-') +
          "\n";
  for (int i = 1; i <= count; ++i) {
    const int o = opponent[i];
    // Skipped: players without an opponent in the round (a bye or not paired), players not
    // available, and those whose K is below 1.
    if (o == 0 || players[i].status != Availability::Available || players[i].kcoeff < 1) continue;
    text += PreviewLine(t, players, i, o, round);
  }
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + "eloprev.txt", text + ReportFooterText(), Durability::Output);
  return files.Report();
}

TextAndPageWritten WritePlayerCards(const Tournament& t, PlayerTable& players, int count) {
  count = std::clamp(count, 0, LayoutMaxPlayer(t));
  const int applied = AppliedRounds(t);
  // Each card is built once, for the text and for the page.
  const bool page = !t.tournamentFolder.empty() && ReportFiles::FolderReady(t.webFolder);
  std::string cards, list = VariationHeader(t), html;
  cards.reserve(CardsBytes(count, applied, 400, 80));
  list.reserve(list.size() + CardsBytes(count, 0, 64, 0));
  if (page) html.reserve(CardsBytes(count, applied, 1200, 300));
  if (page) html += CardPageStart(t);
  for (int i = 1; i <= count; ++i) {
    const PlayerCard card = BuildCard(t, players, i, applied);
    // Stored before the card is rendered, since the text, the list and the page all print it from
    // the record.
    players[i].PerformanceRating = static_cast<float>(
        t.isNationalGrades ? card.GradingPerformance() : PerformanceRating(t, players, i));
    AppendCardText(cards, t, players, i, card);
    AppendVariationLine(list, t, players, i);
    if (page) AppendCardPage(html, t, players, i, card);
  }
  // By now the loop has stored every PerformanceRating, so the records are updated even when no
  // file is written.
  if (t.tournamentFolder.empty()) return {{"", Outcome::Done()}, {}};  // nothing to write for
  // The largest outputs of a tournament, given again at every open and every
  // result: unchanged, they keep their files.
  ReportFiles files(t.readers, ReportFiles::Unchanged::Kept);
  files.Write(t.tournamentFolder + "playercd.txt", cards, Durability::Output);
  files.Write(t.tournamentFolder + "elovar.txt", list.append(ReportFooterTextUnindented()),
              Durability::Output);
  // A separate ReportFiles, so the page's outcome is reported apart from that of the text files.
  ReportFiles pageFile(t.readers, ReportFiles::Unchanged::Kept);
  if (page) {
    html.append("</tbody>\n</table>\n").append(ReportFooterHtml(false));
    html.append("</body>\n</DIV>\n</html>\n");
    pageFile.Write(t.webFolder + "playercard.html", html, Durability::Output);
  }
  return {files.Written(t.tournamentFolder + "playercd.txt"), pageFile.Report()};
}

}  // namespace norv
