/*
 * Writes FIDE-scale reports: one card per player in "fidecard.txt", and one line per player in
 * "felovar.txt" and its page "felovar.html". Both writers call EstimateUnratedRatings first, then
 * for each player 1..LayoutPlayers build a FideRecord over the applied rounds with
 * BuildFideRecord. They skip the players IsReported rejects and format the rest. Every opponent
 * rating is read from t.unratedEstimates, so that estimate step comes before any record is built.
 * The card and list formatters only read the record; all counting and summing happens in
 * BuildFideRecord.
 */
#include "results/tournamentfidecards.h"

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
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "results/ratingtables.h"
#include "results/tournamentratings.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

// A played game a report shows: a game line counts its points and expected score;
// an empty-result line (an unrated player without an estimate) only the opponent's rating.
struct FideLine {
  int round = 0;
  int opponent = 0;
  // 1 prints as white, -1 as black, any other value as blank, per ColourText.
  int colour = 0;
  bool empty = false;
  double points = 0;
  ExpectedScoreEntry expected;
};

struct FideRecord {
  bool rated = false;
  int games = 0;  // the counted games
  // opponentsRating sums the opponents' values over every kept line, empty ones included; points
  // and expected only over non-empty lines.
  double points = 0, opponentsRating = 0, expected = 0;
  std::vector<FideLine> lines;

  // Zero counted games gives 0 instead of dividing by zero.
  double Average() const { return games > 0 ? opponentsRating / games : 0; }
};

// Zero or a negative rtgfide makes the player unrated.
bool IsFideRated(const PlayerTable& players, int id) { return players[id].rtgfide > 0; }

// A rated player counts the opponents with an estimate; an unrated one the rated opponents.
bool Counts(const Tournament& t, const PlayerTable& players, bool rated, int opponent) {
  return rated ? t.unratedEstimates[opponent] > 0 : IsFideRated(players, opponent);
}

int CountedGames(const Tournament& t, const PlayerTable& players, int i, bool rated, int rounds) {
  int games = 0;
  for (int k = 1; k <= rounds; ++k)
    if (IsPlayedGame(t, i, k) && Counts(t, players, rated, OpponentAt(t, i, k))) ++games;
  return games;
}

FideRecord BuildFideRecord(const Tournament& t, const PlayerTable& players, int i, int rounds) {
  FideRecord r;
  r.rated = IsFideRated(players, i);
  // The games are counted before the lines are built because the empty-line rule below needs the
  // full count up front.
  r.games = CountedGames(t, players, i, r.rated, rounds);
  const bool estimated = t.unratedEstimates[i] > 0;
  // Zero-initialised and indexed by round number k, filled by ExpectedScoresFide for rounds up to
  // the applied count.
  ExpectedScoreTable entries{};
  ExpectedScoresFide(t, i, entries, rounds);
  for (int k = 1; k <= rounds; ++k) {
    if (!IsPlayedGame(t, i, k)) continue;
    FideLine line;
    line.round = k;
    line.opponent = OpponentAt(t, i, k);
    line.colour = t.Color(i, k);
    // Games against opponents that do not count are dropped with no line and no rating.
    if (!Counts(t, players, r.rated, line.opponent)) continue;
    line.empty = !r.rated && !estimated;
    // Example: an unrated player with no estimate who met two rated opponents gets no lines, and
    // IsReported rejects him too.
    if (line.empty && r.games < 3) continue;
    // Added even for empty lines, so the average covers every counted opponent.
    r.opponentsRating += t.unratedEstimates[line.opponent];
    if (!line.empty) {
      line.points = RatingPoints(t.Result(i, k));
      line.expected = entries[k];
      r.points += line.points;
      r.expected += line.expected.expected;
    }
    r.lines.push_back(line);
  }
  return r;
}

bool IsReported(const Tournament& t, int i, const FideRecord& r) {
  // Rated: at least one counted game. Unrated: a positive estimate, or at least three counted
  // games.
  return r.rated ? r.games >= 1 : (t.unratedEstimates[i] > 0 || r.games >= 3);
}

const char* ColourText(int colour) { return colour == 1 ? "W " : colour == -1 ? " B" : "  "; }

std::string CardHead(const Tournament& t, const PlayerTable& players, int i) {
  const PlayerRecord& p = players[i];
  std::string text =
      "\n  Name: " + p.name + ",   Startingrank-Number = " + std::to_string(i) + "\n";
  text += "  Fide ID: " + std::to_string(p.idfide) + ", Rating: " + std::to_string(p.rtgfide) +
          ", Title: " + p.title + ", Birthdate: " + p.birthday + ",  Fed: " + p.country +
          ",  Sex: " + p.gender + "\n";
  text += "  Event: " + t.tournamentName + ", Place: " + TrimRight(t.city) + " (" + t.hostfed +
          "), from " + t.begin + ", to " + t.end + "\n";
  const std::string rule = " " + std::string(91, '-') + "\n";
  return text + rule +
         "  Rnd  Col N_Opp   Opponent Name          FIDE ID   Fed  Rtg  Title  Diff exp.  res  "
         "total\n" +
         rule;
}

std::string CardLines(const Tournament& t, const PlayerTable& players, const FideRecord& r) {
  std::string text;
  double total = 0;
  for (const FideLine& l : r.lines) {
    const PlayerRecord& o = players[l.opponent];
    // total is the running score printed in the last column of each line.
    total += l.points;
    text += StrFormat("  %2d   %2s   %3d    %-20.20s  %8lld   %3s  %4d  ", l.round,
                      ColourText(l.colour), l.opponent, o.name.c_str(), o.idfide, o.country.c_str(),
                      t.unratedEstimates[l.opponent]);
    text +=
        StrFormat("%3s  %4d  %4.2f  %3.1f  %4.1f\n", o.title.c_str(),
                  static_cast<int>(l.expected.difference), l.expected.expected, l.points, total);
  }
  return text;
}

// The rating an unrated player's card shows: 15 points for each whole point above 50 %.
int UnratedCardRating(const FideRecord& r) {
  // Example: 5 games, 3.5 points, average 2000: 3.5 / 5 = 0.7 is above 0.5, so the rating is 2000
  // + 15 * (3.5 - 2.5) = 2015; at 0.5 or less FidePerformance is used instead.
  if (r.points / r.games <= 0.5) return FidePerformance(r.opponentsRating, r.points, r.games);
  return RoundToInt(r.Average() + 15 * (r.points - r.games / 2.0));
}

std::string CardSummary(const Tournament& t, const FideRecord& r) {
  std::string text = " " + std::string(91, '-') + "\n";
  text += "  Number of opponents: " + std::to_string(r.games) +
          ",  Score: " + PlainNumber(r.points) + "\n";
  text += "  Average rating of opponents: " + std::to_string(RoundToInt(r.Average()));
  if (r.rated)
    text += " , Performance rating: " +
            std::to_string(FidePerformance(r.opponentsRating, r.points, r.games));
  text += "\n";
  // Rated cards show the expected score We and the gain W-We; unrated cards show the rating from
  // UnratedCardRating.
  text += r.rated ? StrFormat("  We = %5.2f,   W-We: %5.2f,    Chief Arbiter: %s", r.expected,
                              r.points - r.expected, t.arbiter.c_str())
                  : StrFormat("  Ru = %4d,    Chief Arbiter: %s", UnratedCardRating(r),
                              t.arbiter.c_str());
  return text + "\n " + std::string(96, '=') + "\n";
}

// The list's performance: the FIDE performance of a rated player, the estimate of
// an unrated one, or his opponents' average less 800 (never below 0).
int ListPerformance(const Tournament& t, int i, const FideRecord& r) {
  if (r.rated) return FidePerformance(r.opponentsRating, r.points, r.games);
  if (t.unratedEstimates[i] > 0) return t.unratedEstimates[i];
  // The first entry of FideDpTable is added to the average, and a negative result is clamped to 0.
  const double lowest = r.Average() + FideDpTable[0];
  return lowest < 0 ? 0 : RoundToInt(lowest);
}

std::string ListHead(const Tournament& t) {
  const std::string rule = " " + std::string(83, '-') + "\n";
  return t.tournamentName + ", " + t.city + "\n" + t.begin + ", " + t.end + "\n\n" +
         Tr(" FIDE rating variation at round ") + std::to_string(t.currentRound) + "\n\n" + rule +
         "   ID  Cat  Name                   FIDE ID  Fed   Rtg  Ng   Pts   ARO   W-We   Rp\n" +
         rule;
}

std::string PageHead(const Tournament& t) {
  return t.HtmlHead() + "<h2>" + EscapeHtml(t.tournamentName) + "</h2>\n<h2>" + EscapeHtml(t.city) +
         " - " + EscapeHtml(t.begin) + ", " + EscapeHtml(t.end) +
         "</h2>\n<h3> Rating variation at round " + std::to_string(t.currentRound) +
         " </h3>\n<table bgcolor=#efefef cellpadding=4 cellspacing=0 border=0> \n<tbody>\n" +
         "<tr> <th>ID</th> <th>Cat</th> <th width=\"200\">NAME</th> <th>FIDE ID</th> "
         "<th>Fed</th> <th>Rtg</th>  <th>Ng</th> <th>Pts</th> <th>ARO</th> <th>W-We</th> "
         "<th>Rp</th> </tr>";
}

// One set of values feeds both the text line and the page row, so the two always agree.
struct ListValues {
  int games, aro, performance;
  double points, gain;
};

void AppendPageRow(std::string& html, const Tournament& t, const PlayerTable& players, int i,
                   const ListValues& v) {
  const PlayerRecord& p = players[i];
  // The row colour follows the odd or even id, not the visible row, so skipped players can leave
  // two rows of one colour in a row.
  html += i % 2 == 1 ? "<tr bgcolor=#e2e2f8> " : "<tr bgcolor=#ffffff> ";
  AppendFormat(html, "<td>%3d</td> <td>", i);
  html.append(EscapeHtml(StrFormat("%3s", p.title.c_str()))).append("</td> <td>");
  html.append(EscapeHtml(StrFormat("%-20.20s", p.name.c_str())));
  AppendFormat(html, "</td> <td>%8lld</td> ", p.idfide);
  // With optflag the country becomes a flag image named after its lowercased code under ./flag/,
  // with the code as alt text.
  if (t.optflag) {
    html.append("<td> <img src=\"./flag/").append(EscapeHtml(ToLower(p.country)));
    html.append(".png\" alt=\"").append(EscapeHtml(p.country)).append("\"> </td>");
  } else {
    html.append("<td>").append(EscapeHtml(StrFormat("%3s", p.country.c_str()))).append("</td>");
  }
  AppendFormat(html,
               " <td>%4d</td><td>%2d</td> <td align=center>%4.1f</td> <td>%4d</td> <td "
               "align=center>%5.2f</td> <td>%4d</td></tr>\n",
               p.rtgfide, v.games, v.points, v.aro, v.gain, v.performance);
}

void AppendListLine(std::string& text, const PlayerTable& players, int i, const ListValues& v) {
  const PlayerRecord& p = players[i];
  AppendFormat(text, "  %3d  %3s  %-20.20s  %8lld  %3s  %4d  %2d  %4.1f  %4d  %5.2f  %4d\n", i,
               p.title.c_str(), p.name.c_str(), p.idfide, p.country.c_str(), p.rtgfide, v.games,
               v.points, v.aro, v.gain, v.performance);
}

}  // namespace

Outcome WriteFideCards(Tournament& t, const PlayerTable& players) {
  // The estimates are stored in t before the folder check, so t changes even when nothing is
  // written.
  EstimateUnratedRatings(t, players);
  if (t.tournamentFolder.empty()) return Outcome::Done();  // no tournament to write for
  const int applied = AppliedRounds(t);
  std::string text;
  for (int i = 1; i <= LayoutPlayers(t); ++i) {
    const FideRecord r = BuildFideRecord(t, players, i, applied);
    if (!IsReported(t, i, r)) continue;
    text += CardHead(t, players, i) + CardLines(t, players, r) + CardSummary(t, r);
  }
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + "fidecard.txt", text + ReportFooterText(), Durability::Output);
  return files.Report();
}

TextAndPageWritten WriteRatingVariation(Tournament& t, const PlayerTable& players) {
  EstimateUnratedRatings(t, players);
  const std::string path = t.tournamentFolder + "felovar.txt";
  // No folder: the text reports Done under its path and the page outcome stays default.
  if (t.tournamentFolder.empty()) return {{path, Outcome::Done()}, {}};  // nothing to write for
  const int applied = AppliedRounds(t);
  std::string text = ListHead(t), html = PageHead(t);
  // Rough per-player sizes, reserved so appending rows does not keep reallocating.
  text.reserve(text.size() + LayoutPlayers(t) * size_t{96});
  html.reserve(html.size() + LayoutPlayers(t) * size_t{400});
  for (int i = 1; i <= LayoutPlayers(t); ++i) {
    const FideRecord r = BuildFideRecord(t, players, i, applied);
    if (!IsReported(t, i, r)) continue;
    const ListValues v{r.games, RoundToInt(r.Average()), ListPerformance(t, i, r), r.points,
                       r.rated ? r.points - r.expected : 0.0};
    AppendListLine(text, players, i, v);
    AppendPageRow(html, t, players, i, v);
  }
  // The text and the page are told apart: a page that failed leaves the text shown.
  ReportFiles textFile(t.readers), page(t.readers);
  textFile.Write(path, text.append(ReportFooterText()), Durability::Output);
  // The page is only written when the site folder is ready; the text is written regardless.
  if (ReportFiles::FolderReady(t.webFolder))
    page.Write(t.webFolder + "felovar.html",
               html.append("</tbody>\n</table>\n")
                   .append(ReportFooterHtml(false))
                   .append("</DIV></body>\n</html>\n"),
               Durability::Output);
  return {textFile.Written(path), page.Report()};
}

}  // namespace norv
