/*
 * Builds the standings in three formats from one sorted order and one list of tie-break slots:
 * plain text, QTF and HTML. WriteStandings sorts players 1..count, reads the filled tie-break
 * slots, prepares the labels and title, and hands each text to a ReportFiles writer. That writer
 * gathers any write failure into the returned Outcome. The text form prints a later tie-break only
 * while it is needed to separate neighbours. The QTF form keeps at most three tie-break columns,
 * and the HTML page shows all of them. The HTML page is written only when the web folder is ready.
 */
#include "results/tournamentstandingsreport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/reportfooter.h"
#include "core/standingsorder.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "players/federationflag.h"
#include "results/reportcolumns.h"

namespace norv {

namespace {

// Caps the QTF tie-break columns. kTableOpening holds one entry for each count from 0 to 3.
constexpr int kQtfTieBreakColumns = 3;

struct Labels {
  std::string rating, performance, name;
};

// In QTF, a player who is not absent gets a name padded or cut to 18 characters. Every other case
// uses ListName.
std::string FormattedName(const PlayerRecord& p, bool qtf) {
  if (qtf && p.status != Availability::Absent) return StrFormat("%-18.18s", p.name.c_str());
  return ListName(p);
}

// Players a and b have the same score and the same values in the slots before
// `slot`, as the standings order compares them.
bool TiedBefore(const PlayerTable& players, const std::vector<int>& slots, size_t slot, int a,
                int b) {
  if (players[a].score != players[b].score) return false;
  for (size_t k = 0; k < slot; ++k) {
    const int code = slots[k];
    if (code < 1 || code >= kTieBreakCodes) return false;
    if (TieBreakComparators[code](players, a, b) != 0) return false;
  }
  return true;
}

std::string StandingsText(const Tournament& t, const PlayerTable& players,
                          const std::vector<int>& order, const std::vector<int>& slots,
                          const std::string& title, const Labels& labels) {
  std::string text = ReportHeadText(t) + title + "\n\n";
  text += "Pos  Pts  ID  NAME                    | " + labels.rating + "  " + labels.performance +
          " Fed | ";
  for (int code : TieBreakColumnCodes(slots)) text += " " + TieBreakLabel(t, code) + " ";
  // The rule is 59 dashes plus 7 per slot; three slots give 80.
  text += "\n" + std::string(59 + 7 * slots.size(), '-') + "\n";
  // Reserves an estimated row size so that appending rows rarely reallocates.
  text.reserve(text.size() + order.size() * (80 + 8 * slots.size()));
  for (size_t pos = 0; pos < order.size(); ++pos) {
    const int id = order[pos];
    const PlayerRecord& p = players[id];
    // The federation column is three characters wide whatever the text holds.
    AppendFormat(text, "%3d %4.1f %3d %3.3s %s | %4d %4d %3.3s | ", static_cast<int>(pos + 1),
                 p.score, id, p.title.c_str(), FormattedName(p, false).c_str(), p.pairingRating,
                 static_cast<int>(p.PerformanceRating), p.country.c_str());
    // A later tie-break is shown only while it is still needed to separate the
    // player from a neighbour.
    for (size_t k = 0; k < slots.size(); ++k) {
      // The first tie-break always prints. Slot k prints only while the player ties the neighbour
      // above or below on score and on every earlier slot. For example, if positions 2 and 3 tie
      // on score and slot 0, both rows show slot 1. The break ends the row at the first slot no
      // neighbour needs.
      if (k > 0) {
        const bool above = pos > 0 && TiedBefore(players, slots, k, order[pos], order[pos - 1]);
        const bool below =
            pos + 1 < order.size() && TiedBefore(players, slots, k, order[pos], order[pos + 1]);
        if (!above && !below) break;
      }
      text += TieBreakText(p, slots[k]);
    }
    text += "\n";
  }
  text += ReportFooterText();
  return text;
}

void AppendQtfCell(std::string& q, const char* format, const std::string& text) {
  // Every cell after the first is opened with "::" and closed with "]".
  q.append(":: [s0;").append(format).append(" ").append(text).append("]\n");
}

// "--" and "---" stand for nothing in a title or federation cell.
std::string QtfBlankIfDashes(const std::string& text) {
  // A single dash is blanked as well. Any other text is escaped for QTF.
  return (text == "-" || text == "--" || text == "---") ? " " : EscapeQtf(text);
}

std::string StandingsQtf(const Tournament& t, const PlayerTable& players,
                         const std::vector<int>& order, const std::vector<int>& slots,
                         const std::string& title, const Labels& labels) {
  // The document header centres the tournament name, then the city and the dates.
  std::string q = "[ $$0,0#00000000000000000000000000000000:Default]\n[{_}%EN-US \n [s0;=*R+117 " +
                  EscapeQtf(t.tournamentName) + "&]\n";
  q += "[s0;=*R+117 " + EscapeQtf(t.city) + " (" + EscapeQtf(t.begin) + ", " + EscapeQtf(t.end) +
       ")&]\n";
  // The header and every row carry the same tie-break columns, at most three.
  std::vector<int> columns = TieBreakColumnCodes(slots);
  if (columns.size() > kQtfTieBreakColumns) columns.resize(kQtfTieBreakColumns);
  // Each entry lists the widths of the seven fixed columns, plus one width per tie-break column;
  // the three-column entry uses narrower widths.
  static const char* const kTableOpening[] = {"[ {{585:720:560:730:3850:788:800h1; \n",
                                              "[ {{585:720:560:730:3850:788:800:920h1; \n",
                                              "[ {{585:720:560:730:3850:788:800:920:920h1; \n",
                                              "[ {{585:720:560:730:3850:788:800:900:900:900h1; \n"};
  // Index 0..3 is safe because the columns were cut to kQtfTieBreakColumns above.
  q += "[s0;=*R+117 " + EscapeQtf(title) + "&]\n[s0; &]\n" + kTableOpening[columns.size()];
  // The first cell of a row takes no "::" separator.
  q += "[s0;>*2 Pos ]\n";
  for (const char* heading : {"Pts", "ID", "Ctg"}) AppendQtfCell(q, "=*2", heading);
  AppendQtfCell(q, "*2", "NAME");
  AppendQtfCell(q, "=*2", EscapeQtf(labels.rating));
  AppendQtfCell(q, "=*2", "Fed");
  for (int code : columns) AppendQtfCell(q, ">*2", " " + EscapeQtf(TieBreakLabel(t, code)) + " ");
  q.reserve(q.size() + order.size() * (200 + 24 * columns.size()));
  for (size_t pos = 0; pos < order.size(); ++pos) {
    const int id = order[pos];
    const PlayerRecord& p = players[id];
    // Trailing spaces are trimmed and the federation is cut to its leftmost four UTF-8 characters
    // before being blanked or escaped.
    const std::string federation = Utf8Left(TrimRight(p.country), 4);
    AppendQtfCell(q, ">2", std::to_string(pos + 1));
    AppendQtfCell(q, ">*2", StrFormat("%4.1f", p.score));
    AppendQtfCell(q, ">2", std::to_string(id));
    AppendQtfCell(q, "=2", QtfBlankIfDashes(p.title));
    AppendQtfCell(q, "*2", EscapeQtf(TrimRight(FormattedName(p, true))));
    AppendQtfCell(q, "=2", std::to_string(p.pairingRating));
    AppendQtfCell(q, "=2", QtfBlankIfDashes(federation) + " ");
    for (int code : columns) {
      const double v = TieBreakValue(p, code);
      const bool sum = FigureOf(code) == TieBreakFigure::SumOfDifferences;
      // A sum-of-differences value prints without decimals; every other value prints with one
      // decimal.
      AppendQtfCell(q, ">2", StrFormat(sum ? "%5.0f" : "%5.1f", v));
    }
  }
  // Closes the table and appends the QTF footer.
  q.append("}}&]\n[s0; &] ").append(ReportFooterQtf()).append("\n");
  return q;
}

void AppendHtmlValue(std::string& html, const PlayerRecord& p, int code) {
  const bool decimals = FigureOf(code) == TieBreakFigure::Decimals;
  // A figure with decimals is left in a plain cell; other figures are centred.
  html.append(decimals ? "<td> " : "<td align=\"center\"> ");
  html.append(TieBreakValueText(p, code, 5)).append(" </td> ");
}

// A row's cells up to the tie-breaks. The site with flags lays them out a little
// closer, with the rating and the flag centred.
void AppendPageRowCells(std::string& html, const Tournament& t, int position, int id,
                        const PlayerRecord& p) {
  const bool flag = t.optflag;
  // With flags, the row uses a single-space gap, centres the rating and shows a flag image instead
  // of the federation text.
  const char* gap = flag ? " " : "  ";
  AppendFormat(
      html,
      "<td align=right>%3d</td>  <td align=right><b>%4.1f</b></td>%s<td align=right>%2d</td>%s<td "
      "align=center>",
      position, p.score, gap, id, gap);
  html.append(EscapeHtml(StrFormat("%3s", p.title.c_str())));
  // Each name links to the player's card on playercard.html, anchored by player id.
  AppendFormat(html, "</td> <td> <a href=\"playercard.html#%d\"> ", id);
  html.append(EscapeHtml(FormattedName(p, false))).append(" </a></td>");
  AppendFormat(html, " <td align=%s>%4d</td> <td align=right>%4d</td> ", flag ? "center" : "right",
               p.pairingRating, static_cast<int>(p.PerformanceRating));
  if (flag)
    html.append("<td align=center>").append(FlagImageHtml(p.country)).append("</td>");
  else
    html.append("<td>").append(EscapeHtml(StrFormat("%3s", p.country.c_str()))).append("</td>");
}

std::string StandingsPage(const Tournament& t, const PlayerTable& players,
                          const std::vector<int>& order, const std::vector<int>& slots,
                          const Labels& labels) {
  std::string html = t.HtmlHead();
  html += ReportHeadHtml(t);
  html +=
      "<h3> " + EscapeHtml(Tr("Standing at round ")) + std::to_string(t.currentRound) + " </h3>\n";
  html += "<table bgcolor=#efefef cellpadding=4 cellspacing=0 border=\"0\"> \n<tbody>\n<tr> ";
  html +=
      "<th>Pos</th> <th width=\"50\" align=right>Pts</th> <th width=\"40\" align=right>ID</th> "
      "<th width=\"50\">T</th> <th width=\"200\">NAME</th> <th>" +
      EscapeHtml(labels.rating) + "</th> <th>" + EscapeHtml(labels.performance) +
      "</th> <th>Fed</th> ";
  const std::vector<int> columns = TieBreakColumnCodes(slots);
  for (int code : columns) html += "<th> " + EscapeHtml(TieBreakLabel(t, code)) + " </th>";
  html += "\n</tr> \n";
  html.reserve(html.size() + order.size() * (350 + 30 * columns.size()));
  for (size_t pos = 0; pos < order.size(); ++pos) {
    const int id = order[pos];
    const PlayerRecord& p = players[id];
    const int position = static_cast<int>(pos + 1);
    // Odd positions get the tinted background and even positions get white.
    html += position % 2 == 1 ? "<tr bgcolor=#e2e2f8> " : "<tr bgcolor=#ffffff> ";
    AppendPageRowCells(html, t, position, id, p);
    for (int code : columns) AppendHtmlValue(html, p, code);
    html += "\n</tr> \n";
  }
  html += "</tbody>\n</table>\n" + ReportFooterHtml(false) + "</DIV></body>\n</html>\n";
  return html;
}

}  // namespace

Outcome WriteStandings(const Tournament& t, const PlayerTable& players, int count) {
  // An empty tournament folder means no tournament is open, so nothing is written and the call
  // succeeds.
  if (t.tournamentFolder.empty()) return Outcome::Done();  // no tournament to write for
  // Count is clamped so that the sort never reads beyond the valid player ids.
  count = std::clamp(count, 0, kMaxPlayerId);
  const std::vector<int> order = SortByStandings(t, players, count);
  const std::vector<int> slots = t.FilledTieBreakSlots();
  Labels labels;
  labels.rating = RatingLabel(t);
  labels.performance = t.isNationalGrades ? "Perf" : "PRtg";
  std::string title = Tr("Standing at round ") + std::to_string(t.currentRound);
  // STATUS_ROUND 1 marks the current round as still waiting for results, and the title says so.
  if (t.STATUS_ROUND == 1) title += " " + Tr("without current results");

  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + "tblscore.txt",
              StandingsText(t, players, order, slots, title, labels), Durability::Output);
  files.Write(t.tournamentFolder + "tblscore.qtf",
              StandingsQtf(t, players, order, slots, title, labels), Durability::Output);
  // The site page is skipped when the web folder is not ready, and that skip is not a failure.
  if (ReportFiles::FolderReady(t.webFolder))
    files.Write(t.webFolder + "index.html", StandingsPage(t, players, order, slots, labels),
                Durability::Output);
  // One Outcome covers all the writes and reports any that failed.
  return files.Report();
}

}  // namespace norv
