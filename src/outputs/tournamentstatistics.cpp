/*
 * Counts the field of players 1..numplayers in one pass and writes the figures twice: as plain
 * text in the tournament folder and as an HTML table on the site. CountTournamentStatistics fills
 * a TournamentStatistics from the header and the player table. StatisticsText and StatisticsPage
 * only read that record together with the tournament's own settings, and both end with the shared
 * report footer. WriteStatisticsFile first asks CheckStatistics, which allows the files only once
 * registration is closed, and then hands over to WriteStatistics.
 */
#include "outputs/tournamentstatistics.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/reportfooter.h"
#include "core/systemnames.h"
#include "core/tournament.h"
#include "core/translation.h"

namespace norv {

namespace {

constexpr const char* kStatisticsTextName = "tourstat.txt";
constexpr const char* kStatisticsPageName = "tourstat.html";

// The labels of the title counters, in the order of kFideTitleCodes.
struct TitleRow {
  const char* text;
  const char* html;
};
// kTitleRows is indexed by the same k as kFideTitleCodes and TournamentStatistics::byTitle.
// Reordering one of the three without the others would print a count under the wrong label; the
// array's size is tied to kFideTitleCodes at compile time.
constexpr std::array<TitleRow, kFideTitleCodes.size()> kTitleRows = {{
    {"        GM players: ", "<tr><td bgcolor=#e2e2f8> GM players </td> <td> "},
    {"       WGM players: ", "<tr><td bgcolor=#e2e2f8> WGM players </td> <td> "},
    {"        IM players: ", "<tr><td bgcolor=#e2e2f8>  IM players </td> <td> "},
    {"       WIM players: ", "<tr><td bgcolor=#e2e2f8> WIM players</td> <td> "},
    {"        FM players: ", "<tr><td bgcolor=#e2e2f8> FM players </td> <td> "},
    {"       WFM players: ", "<tr><td bgcolor=#e2e2f8> WFM players </td> <td> "},
}};

// A code of at most two bytes ("", "-", "--") stands for the host federation.
bool IsShortFederation(const std::string& federation) { return federation.size() <= 2; }

// The points of a draw and of a win, after the 0 of a loss and its "-".
std::string DrawAndWinPoints(const Tournament& t) {
  // The callers put "0-" in front, so the full score line shows loss, draw and win points in that
  // order.
  return PlainNumber(t.draw) + "-" + PlainNumber(t.win);
}

// The labels of the chosen tie-breaks one after the other; codes without a
// column (the Missing Point Score) add nothing.
std::string TieBreakLine(const Tournament& t) {
  // Labels are appended with no separator in between, in the order FilledTieBreakSlots gives them.
  std::string line;
  for (int code : t.FilledTieBreakSlots())
    if (IsTieBreakColumn(code)) line += t.tieBreakLabels[static_cast<size_t>(code)];
  return line;
}

int Average(long long sum, int count) {
  // The mean is rounded through RoundToInt. For example, ratings 2400, 2401 and 2403 sum to 7204,
  // and 7204 / 3 = 2401.33 gives 2401.
  return count > 0 ? RoundToInt(static_cast<double>(sum) / count) : 0;
}

std::string N(int value) { return std::to_string(value); }

// The tournament's settings come first, then the counts in the same order as the web page rows,
// with the host federation code placed inside the labels.
std::string StatisticsText(const Tournament& t, const TournamentStatistics& s) {
  const std::string& fed = t.hostfed;
  std::string x = "\n    Tournament Name: " + t.tournamentName + "\n";
  x += "    Place: " + t.city + "\n";
  x += "    Federation: " + fed + "\n";
  x += "    Date: " + t.begin + ", " + t.end + "\n";
  x += "    Arbiter: " + t.arbiter + "\n";
  x += "    Play System: " + std::string(NamesOf(t.system).statistics) + "\n";
  x += "    Number of rounds: " + N(t.rounds) + "\n";
  x += "    Score game: 0-" + DrawAndWinPoints(t) + "\n";
  x += "    Tie break: " + TieBreakLine(t) + "\n\n";
  x += "    Registered Players: " + N(s.players) + "\n";
  x += "    Number of Federations: " + N(s.ratedFederations) + "\n";
  x += "    Average Rating (all): " + N(s.averageAll) + "\n";
  x += "    Average Rating (only FIDE rated): " + N(s.averageRated) + "\n";
  x += "    Players from " + fed + " Federation: " + N(s.fromHost) + "\n";
  x += "    Players NOT from " + fed + " Federation " + N(s.notFromHost) + "\n";
  x += "    FIDE rated players: " + N(s.rated) + "\n";
  x += "    unrated players: " + N(s.unrated) + " of which:\n";
  x += "            from " + fed + " Federation: " + N(s.unratedFromHost) + "\n";
  x += "        not from " + fed + " Federation: " + N(s.unratedNotFromHost) + "\n";
  x += "            unrated Federations: " + N(s.unratedFederations) + "\n";
  x += "    FIDE titled players : " + N(s.titled) + " of which:\n";
  // One line per FIDE title; the padded labels of kTitleRows keep the counts in one column.
  for (size_t k = 0; k < kTitleRows.size(); ++k) x += kTitleRows[k].text + N(s.byTitle[k]) + "\n";
  x += "    FIDE titled players from " + fed + " Federation: " + N(s.titledFromHost) + "\n";
  x += "    FIDE titled players NOT from " + fed + " Federation: " + N(s.titledNotFromHost) + "\n";
  return x + ReportFooterText();
}

// The page's rows: the opening of each, with its label cell, and the value.
std::vector<std::pair<std::string, std::string>> PageRows(const Tournament& t,
                                                          const TournamentStatistics& s) {
  // cell opens a row and its label cell, and next closes the label and opens the value cell.
  // StatisticsPage adds the closing of the value cell and the row after each value.
  const std::string cell = "<tr><td bgcolor=#e2e2f8> ";
  const std::string next = " </td> <td> ";
  // The host code is escaped once here because it goes into the label text of several rows, not
  // only into values.
  const std::string fed = EscapeHtml(t.hostfed);
  const std::string system = NamesOf(t.system).statistics;
  // Text entered for the tournament is escaped, while the counts are digits from N. Some labels
  // already close their cell themselves and so skip next.
  std::vector<std::pair<std::string, std::string>> rows = {
      {"<tr> <td bgcolor=#e2e2f8> Tournament Name" + next, EscapeHtml(t.tournamentName)},
      {cell + " Place" + next, EscapeHtml(t.city)},
      {cell + "Federation " + next, fed},
      {cell + "Date Begin " + next, EscapeHtml(t.begin)},
      {cell + "Date End " + next, EscapeHtml(t.end)},
      {cell + "Arbiter " + next, EscapeHtml(t.arbiter)},
      {cell + "Play System " + next, system.empty() ? "" : system + "\n"},
      {cell + "Number of rounds " + next, N(t.rounds)},
      {cell + "Score game " + next + "0-", DrawAndWinPoints(t)},
      {cell + "Tie break" + next, EscapeHtml(TieBreakLine(t))},
      {cell + "Registered Players" + next, N(s.players)},
      {cell + "Number of Federations" + next, N(s.ratedFederations)},
      {cell + "Average Rating (all)" + next, N(s.averageAll)},
      {cell + "Average Rating (only FIDE rated)" + next, N(s.averageRated)},
      {cell + "Players from " + fed + " Federation" + next, N(s.fromHost)},
      {cell + "Players NOT from " + fed + " Federation" + next, N(s.notFromHost)},
      {cell + "FIDE rated players" + next, N(s.rated)},
      {cell + "unrated players" + next, N(s.unrated)},
      {cell + "unrated players from " + fed + " Federation</td> <td> ", N(s.unratedFromHost)},
      {cell + "unrated players NOT from " + fed + " Federation</td> <td> ",
       N(s.unratedNotFromHost)},
      {cell + "unrated Federations</td> <td> ", N(s.unratedFederations)},
      {cell + " FIDE titled players" + next, N(s.titled)}};
  for (size_t k = 0; k < kTitleRows.size(); ++k)
    rows.emplace_back(kTitleRows[k].html, N(s.byTitle[k]));
  rows.emplace_back(cell + "FIDE titled player from " + fed + " Federation" + next,
                    N(s.titledFromHost));
  rows.emplace_back(cell + "FIDE titled player NOT from " + fed + " Federation" + next,
                    N(s.titledNotFromHost));
  return rows;
}

std::string StatisticsPage(const Tournament& t, const TournamentStatistics& s) {
  std::string html = t.HtmlHead() + "<h2>Tournament summary</h2>\n";
  html += "<table bgcolor=#efefef cellpadding=4 cellspacing=0 border=1> \n<tbody>\n";
  // Each pair becomes exactly one table row, in the order PageRows built them.
  for (const auto& [opening, value] : PageRows(t, s)) html += opening + value + "</td> </tr>\n";
  html += "</tbody>\n</table>\n" + ReportFooterHtml(true) + "</DIV></body>\n</html>\n";
  return html;
}

}  // namespace

TournamentStatistics CountTournamentStatistics(const TournamentHeader& header,
                                               const PlayerTable& players) {
  TournamentStatistics s;
  // A negative declared count gives an empty field, and a count above kMaxPlayerId counts only the
  // first kMaxPlayerId players, so the averages divide by this clamped number.
  s.players = std::clamp(header.numplayers, 0, kMaxPlayerId);
  long long ratingSum = 0;
  long long fideSum = 0;
  std::set<std::string> ratedFeds;
  std::set<std::string> unratedFeds;
  for (int id = 1; id <= s.players; ++id) {
    const PlayerRecord& p = players[static_cast<size_t>(id)];
    const bool shortCode = IsShortFederation(p.country);
    // Short codes are folded into the host code as the set key, so the host and all short codes
    // add at most one entry to each federation set.
    const bool host = shortCode || p.country == header.hostfed;
    const std::string& key = shortCode ? header.hostfed : p.country;
    s.fromHost += host;
    // The overall average takes the FIDE rating when it is nonzero and the national one otherwise.
    // A player with neither adds 0 yet still counts in the divisor.
    ratingSum += p.rtgfide != 0 ? p.rtgfide : p.rtgnat;
    // Each player lands in exactly one of rated and unrated, so rated + unrated equals players.
    if (p.rtgfide > 0) {
      ++s.rated;
      fideSum += p.rtgfide;
      ratedFeds.insert(key);
    } else {
      ++s.unrated;
      s.unratedFromHost += host;
      unratedFeds.insert(key);
    }
    const int title = p.TitleCode();
    // Codes up to Master are not counted as titles. A code above it that is not in kFideTitleCodes
    // counts in titled but in no byTitle slot, so byTitle can sum to less than titled.
    if (title <= CodeOf(PlayerTitle::Master)) continue;
    ++s.titled;
    // Unlike the host test above, only the exact host code counts as home here, so a titled player
    // with a short code is counted in titledNotFromHost.
    s.titledNotFromHost += p.country != header.hostfed;
    const auto* at = std::find(kFideTitleCodes.begin(), kFideTitleCodes.end(), title);
    if (at != kFideTitleCodes.end()) ++s.byTitle[static_cast<size_t>(at - kFideTitleCodes.begin())];
  }
  s.ratedFederations = static_cast<int>(ratedFeds.size());
  s.unratedFederations = static_cast<int>(unratedFeds.size());
  // Without a player there is nothing to average: 0, never a division by zero.
  s.averageAll = Average(ratingSum, s.players);
  s.averageRated = Average(fideSum, s.rated);
  // The "not from host" figures are derived by subtraction, so each pair of figures always adds up
  // to its total. For example, 40 players with 31 from the host gives 9.
  s.notFromHost = s.players - s.fromHost;
  s.unratedNotFromHost = s.unrated - s.unratedFromHost;
  s.titledFromHost = s.titled - s.titledNotFromHost;
  return s;
}

TextAndPageWritten WriteStatistics(const Tournament& t, const PlayerTable& players) {
  // Without a tournament folder nothing is counted, and the result is a failure with an empty path
  // and no message.
  if (!ReportFiles::FolderReady(t.tournamentFolder)) return {{"", Outcome::Failed()}, {}};
  const TournamentStatistics s = CountTournamentStatistics(t, players);
  // Separate ReportFiles keep the page's outcome apart from the text's, so a failed page does not
  // affect the text's result.
  ReportFiles text(t.readers), page(t.readers);
  text.Write(t.tournamentFolder + kStatisticsTextName, StatisticsText(t, s), Durability::Output);
  // No site yet: the page is left out without a word.
  if (ReportFiles::FolderReady(t.webFolder))
    page.Write(t.webFolder + kStatisticsPageName, StatisticsPage(t, s), Durability::Output);
  return {text.Written(t.tournamentFolder + kStatisticsTextName), page.Report()};
}

Outcome CheckStatistics(const Tournament& t) {
  if (t.isClosed) return Outcome::Done();
  return Outcome::Refused(Tr("Option available after the closure&of the registration"));
}

TextAndPageWritten WriteStatisticsFile(const Tournament& t, const PlayerTable& players) {
  // The outcome of CheckStatistics is not passed on; the caller gets a failure with an empty path.
  if (!CheckStatistics(t).done) return {{"", Outcome::Failed()}, {}};
  // A text that could not be written has no path: an earlier one would pass for
  // the figures of now.
  return WriteStatistics(t, players);
}

}  // namespace norv
