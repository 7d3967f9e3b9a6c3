/*
 * Writes the cross tables. The Swiss table has one row per player in id order and one cell per
 * applied round. The round-robin table is a player-by-player matrix in standings order, followed
 * by remarks on unusual results. The sorted cross table uses the Swiss layout in standings order,
 * naming opponents by their position. Every cell reads the round through EntryOf (opponent, result
 * and colour). Text goes to the tournament folder, and the HTML page goes to the web folder only
 * when that folder is ready.
 */
#include "results/tournamentcrosstables.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/reportfooter.h"
#include "core/roundaccess.h"
#include "core/standingsorder.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "players/federationflag.h"
#include "results/reportcolumns.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

// Example: in a double round robin with one win already played, a cell is " 1. " followed by one
// blank, four characters in all.
constexpr int kMatrixCellWidth = 3;  // marks and filler, after the cell's blank

// One player's round: the opponent's id (0 for none), the PlayerResult code, and the colour (1 for
// white, -1 for black; any other value prints as N).
struct RoundEntry {
  int opponent = 0;
  int result = 0;
  int colour = 0;
};

RoundEntry EntryOf(const Tournament& t, int id, int round) {
  return {OpponentAt(t, id, round), t.Result(id, round), t.Color(id, round)};
}

// The cell of a round without opponent; "" for a code that has none.
std::string ByeCell(int result) {
  switch (static_cast<PlayerResult>(result)) {
    case PlayerResult::Loss:
      return " --   ";
    case PlayerResult::WinForfeit:
      return "+BYE  ";
    case PlayerResult::LossForfeit:
      return "-BYE  ";
    case PlayerResult::HalfNoGame:
    case PlayerResult::HalfNoTieBreak:
      return "=BYE  ";
    default:
      return "";
  }
}

// The sign of a game; the sorted table gives a half point without tie-break none.
std::string ResultSign(int result, bool signForNoTieBreak) {
  // The codes are raw PlayerResult numbers: 0 and 4 get "-", 1 and 3 get "+", 2 and 6 get "=". Any
  // other code gets no sign.
  if (result == 0 || result == 4) return "-";
  if (result == 1 || result == 3) return "+";
  if (result == 2 || result == 6) return "=";
  if (result == static_cast<int>(PlayerResult::HalfNoTieBreak) && signForNoTieBreak) return "=";
  return "";
}

std::string ColourLetter(int colour) { return colour == 1 ? "W" : colour == -1 ? "B" : "N"; }

// A game cell names the opponent by id (crosstbl) or by position (sortcros).
using CellWriter = std::function<std::string(const RoundEntry&)>;

std::string SwissTextCell(const RoundEntry& e) {
  // Only a round without an opponent can be a bye. A result without a bye cell falls through to a
  // game cell against 0. Example: opponent 12, result 1, colour -1 gives "+B12 ".
  const std::string bye = e.opponent == 0 ? ByeCell(e.result) : "";
  if (!bye.empty()) return bye;
  return ResultSign(e.result, true) + ColourLetter(e.colour) + StrFormat("%-3d ", e.opponent);
}

void AppendSwissHtmlCell(std::string& html, const RoundEntry& e) {
  const std::string bye = e.opponent == 0 ? ByeCell(e.result) : "";
  if (!bye.empty()) {
    html.append("<td>").append(bye).append("</td>");
    return;
  }
  html.append("<td align=center>").append(ResultSign(e.result, true)).append(" ");
  // On the page, black is shown by putting the opponent's id in bold instead of a colour letter.
  AppendFormat(html, e.colour == -1 ? "<b>%-3d </b></td>" : "%-3d </td>", e.opponent);
}

// The header and rows of the round-by-round tables: rows in `order`, numbered
// from 1, one cell per round.
std::string RoundByRoundText(const Tournament& t, const PlayerTable& players,
                             const std::vector<int>& order, int rounds,
                             const std::string& scoreLabel, const CellWriter& cell) {
  std::string text = ReportHeadText(t) + Tr(" Cross Table at round ") + std::to_string(rounds) +
                     "\n\n ID NAME                 " + RatingLabel(t) + "   T  Fed  " + scoreLabel +
                     " |";
  for (int r = 1; r <= rounds; ++r) AppendFormat(text, " %3d  ", r);
  // 44 dashes for the player columns plus 6 for each round.
  text.append("\n").append(44 + 6 * rounds, '-').append("\n");
  // The reserve is an estimate of the row sizes and only spares reallocations.
  text.reserve(text.size() + order.size() * (64 + 8 * rounds));
  for (size_t row = 0; row < order.size(); ++row) {
    const int id = order[row];
    const PlayerRecord& p = players[id];
    // The number shown is the row, not the id; in id order the two are the same.
    AppendFormat(text, "%3d %s %4d %3.3s %3.3s %4.1f | ", static_cast<int>(row + 1),
                 ListName(p).c_str(), p.pairingRating, p.title.c_str(), p.country.c_str(), p.score);
    for (int r = 1; r <= rounds; ++r) text += cell(EntryOf(t, id, r));
    text += "\n";
  }
  return text;
}

std::vector<int> IdOrder(int players) {
  // Ids 1..players; the list is empty for 0 or fewer players.
  std::vector<int> ids(std::max(players, 0));
  for (int i = 0; i < players; ++i) ids[i] = i + 1;
  return ids;
}

// The federation as the site shows it: the flag while the option is on and the
// federation names a flag file, else the text cut to three characters.
std::string FederationCellContent(const Tournament& t, const std::string& federation) {
  // FlagCodeOf is consulted only while the flag option is on.
  const auto code = t.optflag ? FlagCodeOf(federation) : std::nullopt;
  // Without a flag, the federation is cut to three characters ("ABCD" shows "ABC") and escaped.
  if (!code) return EscapeHtml(StrFormat("%3.3s", federation.c_str()));
  return "<img src=\"./flag/" + EscapeHtml(*code) + ".png\" alt=\"" + EscapeHtml(federation) +
         "\">";
}

std::string PageStart(const Tournament& t, int rounds) {
  return t.HtmlHead() + ReportHeadHtml(t) + "<h3> " + EscapeHtml(Tr(" Cross Table at round ")) +
         std::to_string(rounds) +
         "</h3>\n<table bgcolor=#efefef cellpadding=4 cellspacing=0 border=0> \n<tbody>\n<tr>";
}

// `centredFooter` goes to the footer; only the round-robin page asks for it.
std::string PageEnd(bool centredFooter) {
  return "</tbody>\n</table>\n" + ReportFooterHtml(centredFooter) + "</DIV></body>\n</html>\n";
}

std::string RowOpening(int number) {
  // Odd rows are tinted and even rows are white.
  return number % 2 == 1 ? "<tr bgcolor=#e2e2f8> " : "<tr bgcolor=#ffffff> ";
}

// The player's cells of a Swiss page row, up to the score.
void AppendSwissPlayerCells(std::string& html, const Tournament& t, const PlayerTable& players,
                            int id) {
  const PlayerRecord& p = players[id];
  AppendFormat(html, "<td> %3d </td> <td align=center> ", id);
  html.append(EscapeHtml(StrFormat("%3s", p.title.c_str())));
  AppendFormat(html, " </td> <td> <a href=\"playercard.html#%d\"> ", id);
  html.append(EscapeHtml(ListName(p)));
  AppendFormat(html, " </a> </td> <td>%4d</td>  <td align=center>", p.pairingRating);
  html.append(FederationCellContent(t, p.country));
  AppendFormat(html, "</td> <td>%4.1f</td>", p.score);
}

std::string SwissPage(const Tournament& t, const PlayerTable& players, int count, int rounds) {
  std::string html = PageStart(t, rounds) +
                     "<th>ID</th> <th width=\"50\">T</th> <th width=\"200\">NAME</th> <th>" +
                     RatingLabel(t) + "</th> <th>Fed</th> <th>Pts</th>\n";
  for (int r = 1; r <= rounds; ++r) html += "<th width=40>" + std::to_string(r) + "</th>";
  html += "</tr> \n";
  // The row size is estimated so that most rows append without reallocating; a negative count
  // reserves nothing.
  html.reserve(html.size() + static_cast<size_t>(std::max(count, 0)) * (300 + 40 * rounds));
  for (int id = 1; id <= count; ++id) {
    html += RowOpening(id);
    AppendSwissPlayerCells(html, t, players, id);
    for (int r = 1; r <= rounds; ++r) AppendSwissHtmlCell(html, EntryOf(t, id, r));
    html += "\n</tr>\n";
  }
  html += PageEnd(false);
  return html;
}

// ---- the round-robin matrix

const char* MatrixMark(int result) {
  switch (result) {
    case 1:
      return "1";
    case 0:
      return "0";
    case 3:
      return "+";
    case 4:
      return "-";
    case 2:
    case 6:
    case 8:
      return "\xC2\xBD";
    default:
      return "";
  }
}

// A blank, the marks of every applied round in which `row` met `column`, and a
// filler with a '.' for each game still to come, four characters in all.
std::string MatrixCell(const Tournament& t, int row, int column, int rounds, int games) {
  // Example with 2 games per pair: no round played gives " .. " plus a blank, one win gives " 1. "
  // plus a blank, and a win and a loss give " 10" plus a blank.
  std::string cell = " ";
  int marks = 0;
  for (int k = 1; k <= rounds; ++k) {
    if (OpponentAt(t, row, k) != column) continue;
    const std::string mark = MatrixMark(t.Result(row, k));
    if (mark.empty()) continue;
    cell += mark;
    ++marks;
  }
  // The max keeps both counts at zero or above when there are more marks than `games`.
  const int dots = std::max(0, games - marks);
  const int blanks = std::max(0, kMatrixCellWidth - marks - dots);
  return cell + std::string(dots, '.') + std::string(blanks, ' ');
}

// Every applied board between two players that did not end 1-0, 0-1 or in a draw.
// The remark on a board between two players that did not end 1-0, 0-1 or in a
// draw; "" for any other board.
std::string RemarkOf(const Tournament& t, const PlayerTable& players, int round, int board) {
  // Bye boards, boards with a player outside the layout, and boards whose digit is 0, 1 or 5 give
  // no remark.
  const int code = t.PairCode(board, round);
  int white, black, digit;
  Tournament::DecodePair(code, white, black, digit);
  if (white == 0 || black == 0 || !IsLayoutPlayer(t, white) || !IsLayoutPlayer(t, black)) return "";
  if (digit == 0 || digit == 1 || digit == 5) return "";
  return StrFormat("round %2d: %-20.20s - %-20.20s = %s\n", round, players[white].name.c_str(),
                   players[black].name.c_str(), BoardResultText(t, digit, code, round).c_str());
}

std::string Remarks(const Tournament& t, const PlayerTable& players, int rounds) {
  std::string text;
  for (int r = 1; r <= rounds; ++r) {
    // The board count is kept within 0..MaxBoard before the boards are read.
    const int boards = std::clamp(t.Boards(r), 0, t.MaxBoard());
    for (int b = 1; b <= boards; ++b) text += RemarkOf(t, players, r, b);
  }
  return text;
}

std::string RoundRobinText(const Tournament& t, const PlayerTable& players,
                           const std::vector<int>& order, int rounds) {
  // Games per pair, which sets how many dots an unplayed pairing shows.
  const int games = RoundRobinCycles(t.system);
  const int n = static_cast<int>(order.size());
  std::string text =
      ReportHeadText(t) + Tr(" Cross Table") + "\n\n N  NAME                 Elo   T  Fed   Pts  |";
  for (int pos = 1; pos <= n; ++pos) text += StrFormat("%3d ", pos);
  text += "\n" + std::string(46 + 4 * n, '-') + "\n";
  for (int row = 0; row < n; ++row) {
    const PlayerRecord& p = players[order[row]];
    text += StrFormat("%3d %s %4d %3.3s %3.3s %5.1f  | ", row + 1, ListName(p, false).c_str(),
                      p.pairingRating, p.title.c_str(), p.country.c_str(), p.score);
    for (int col = 0; col < n; ++col)
      text += col == row ? " *  " : MatrixCell(t, order[row], order[col], rounds, games);
    text += "\n";
  }
  // The remarks cover every applied round, in round and board order, after the matrix.
  return text + "\nRemark:\n" + Remarks(t, players, rounds) + ReportFooterText();
}

// The player's cells of a round-robin page row, up to the score.
std::string RoundRobinPlayerCells(const Tournament& t, const PlayerTable& players, int position,
                                  int id) {
  const PlayerRecord& p = players[id];
  // The first cell shows the position, while the link's anchor uses the id, which keys the player
  // card.
  return StrFormat("<td>%3d</td> <td> <a href=\"playercard.html#%d\"> ", position, id) +
         EscapeHtml(p.title) + " " + EscapeHtml(ListName(p, false)) +
         StrFormat(" </a> </td> <td>%4d</td> <td>", p.pairingRating) +
         FederationCellContent(t, p.country) + StrFormat("</td> <td>%4.1f</td>", p.score);
}

std::string RoundRobinPage(const Tournament& t, const PlayerTable& players,
                           const std::vector<int>& order, int rounds) {
  const int games = RoundRobinCycles(t.system);
  const int n = static_cast<int>(order.size());
  std::string html = PageStart(t, rounds) + "<th> N </th> <th width=\"180\">NAME</th> <th>" +
                     RatingLabel(t) + "</th> <th>Fed</th> <th>Pts</th>\n";
  for (int pos = 1; pos <= n; ++pos) html += "<th> " + std::to_string(pos) + " </th>";
  html += "</tr> \n";
  for (int row = 0; row < n; ++row) {
    html += RowOpening(row + 1) + RoundRobinPlayerCells(t, players, row + 1, order[row]);
    for (int col = 0; col < n; ++col) {
      // The diagonal is a black cell on the page.
      html += col == row ? "<td bgcolor=\"#000000\" width=\"27\"> &nbsp; </td>"
                         : "<td align=\"center\">" +
                               MatrixCell(t, order[row], order[col], rounds, games) + "</td>";
    }
    html += "\n</tr>\n";
  }
  return html + PageEnd(true);
}

// The positions of the standings order by id; 0 for an id that has none.
std::vector<int> PositionsOf(const std::vector<int>& order) {
  // Indexed by id. An id outside `order`, such as an opponent beyond `count`, keeps 0 and prints
  // position 0.
  std::vector<int> positions(kPlayerRecords, 0);
  for (size_t i = 0; i < order.size(); ++i) positions[order[i]] = static_cast<int>(i + 1);
  return positions;
}

// "crosstbl.txt", and the site's page while the site exists.
Outcome WriteCrossTableFiles(const Tournament& t, const std::string& text,
                             const std::function<std::string()>& page) {
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + "crosstbl.txt", text, Durability::Output);
  // The page is built through the callback only when the web folder is ready, so no HTML is
  // produced for a tournament without a site.
  if (ReportFiles::FolderReady(t.webFolder))
    files.Write(t.webFolder + "crosstbl.html", page(), Durability::Output);
  return files.Report();
}

}  // namespace

Outcome WriteCrossTableSwiss(const Tournament& t, const PlayerTable& players) {
  // Without a tournament folder nothing is written, and the call is Done.
  if (t.tournamentFolder.empty()) return Outcome::Done();  // no tournament to write for
  const int count = LayoutPlayers(t);
  const int applied = AppliedRounds(t);
  // Every layout player in id order over the applied rounds. This text gets no footer here.
  return WriteCrossTableFiles(
      t, RoundByRoundText(t, players, IdOrder(count), applied, "Pts", SwissTextCell),
      [&] { return SwissPage(t, players, count, applied); });
}

Outcome WriteCrossTableRoundRobin(const Tournament& t, const PlayerTable& players, int count) {
  if (t.tournamentFolder.empty()) return Outcome::Done();
  const std::vector<int> order =
      SortByStandings(t, players, std::clamp(count, 0, LayoutMaxPlayer(t)));
  const int applied = AppliedRounds(t);
  return WriteCrossTableFiles(t, RoundRobinText(t, players, order, applied),
                              [&] { return RoundRobinPage(t, players, order, applied); });
}

Outcome WriteSortedCrossTable(const Tournament& t, const PlayerTable& players, int count) {
  if (t.tournamentFolder.empty()) return Outcome::Done();
  const std::vector<int> order =
      SortByStandings(t, players, std::clamp(count, 0, LayoutMaxPlayer(t)));
  const std::vector<int> positions = PositionsOf(order);
  // The cell names opponents through `positions`, so each cell points to a row of this same table.
  const auto cell = [&positions](const RoundEntry& e) {
    if (e.opponent == 0) {
      // A round without a game that no bye form names (the round-robin player who
      // sits out) is shown as no game.
      const std::string bye = ByeCell(e.result);
      // The cell of result code 0 stands in when a result has no bye cell of its own.
      return bye.empty() ? ByeCell(0) : bye;
    }
    // A half point without tie-break gets no "=" here, unlike the Swiss table.
    return ResultSign(e.result, false) + ColourLetter(e.colour) +
           StrFormat("%-3d ", positions[e.opponent]);
  };
  const std::string text = RoundByRoundText(t, players, order, AppliedRounds(t), "Scr", cell);
  ReportFiles files(t.readers);
  // The footer is added here because RoundByRoundText writes none.
  files.Write(t.tournamentFolder + "sortcros.txt", text + ReportFooterText(), Durability::Output);
  return files.Report();
}

}  // namespace norv
