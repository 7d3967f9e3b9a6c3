#include "results/tournamentstandingsreport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/format.h"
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

constexpr int kQtfTieBreakColumns = 3;

struct Labels {
  std::string rating, performance, name;
};

std::string FormattedName(const PlayerRecord& p, bool qtf) {
  if (qtf && p.status != Availability::Absent) return StrFormat("%-18.18s", p.name.c_str());
  return ListName(p);
}

// Players a and b have the same score and the same values in the slots before `slot`.
bool TiedBefore(const std::vector<int>& slots, size_t slot, int a, int b) {
  if (thePlayers[a].score != thePlayers[b].score) return false;
  for (size_t k = 0; k < slot; ++k) {
    const int code = slots[k];
    if (code < 1 || code >= kTieBreakCodes) return false;
    if (TieBreakComparators[code](thePlayers, a, b) != 0) return false;
  }
  return true;
}

std::string StandingsText(const Tournament& t, const std::vector<int>& order,
                          const std::vector<int>& slots, const std::string& title,
                          const Labels& labels) {
  std::string text = ReportHeadText(t) + title + "\n\n";
  text += "Pos  Pts  ID  NAME                    | " + labels.rating + "  " + labels.performance +
          " Fed | ";
  for (int code : TieBreakColumnCodes(slots)) text += " " + TieBreakLabel(t, code) + " ";
  text += "\n" + std::string(59 + 7 * slots.size(), '-') + "\n";
  for (size_t pos = 0; pos < order.size(); ++pos) {
    const int id = order[pos];
    const PlayerRecord& p = thePlayers[id];
    // The federation column is three characters wide whatever the text holds.
    text += StrFormat("%3d %4.1f %3d %3.3s %s | %4d %4d %3.3s | ", static_cast<int>(pos + 1),
                      p.score, id, p.title.c_str(), FormattedName(p, false).c_str(),
                      p.pairingRating, static_cast<int>(p.PerformanceRating), p.country.c_str());
    // A later tie-break is shown only while it is still needed to separate the
    // player from a neighbour.
    for (size_t k = 0; k < slots.size(); ++k) {
      if (k > 0) {
        const bool above = pos > 0 && TiedBefore(slots, k, id, order[pos - 1]);
        const bool below = pos + 1 < order.size() && TiedBefore(slots, k, id, order[pos + 1]);
        if (!above && !below) break;
      }
      text += TieBreakText(p, slots[k]);
    }
    text += "\n";
  }
  return text + ReportFooterText();
}

std::string QtfCell(const std::string& format, const std::string& text) {
  return ":: [s0;" + format + " " + text + "]\n";
}

// "--" and "---" stand for nothing in a title or federation cell.
std::string QtfBlankIfDashes(const std::string& text) {
  return (text == "-" || text == "--" || text == "---") ? " " : EscapeQtf(text);
}

std::string StandingsQtf(const Tournament& t, const std::vector<int>& order,
                         const std::vector<int>& slots, const std::string& title,
                         const Labels& labels) {
  std::string q = "[ $$0,0#00000000000000000000000000000000:Default]\n[{_}%EN-US \n [s0;=*R+117 " +
                  EscapeQtf(t.tournamentName) + "&]\n";
  q += "[s0;=*R+117 " + EscapeQtf(t.city) + " (" + EscapeQtf(t.begin) + ", " + EscapeQtf(t.end) +
       ")&]\n";
  // The header and every row carry the same tie-break columns, at most three.
  std::vector<int> columns = TieBreakColumnCodes(slots);
  if (columns.size() > kQtfTieBreakColumns) columns.resize(kQtfTieBreakColumns);
  static const char* const kTableOpening[] = {"[ {{585:720:560:730:3850:788:800h1; \n",
                                              "[ {{585:720:560:730:3850:788:800:920h1; \n",
                                              "[ {{585:720:560:730:3850:788:800:920:920h1; \n",
                                              "[ {{585:720:560:730:3850:788:800:900:900:900h1; \n"};
  q += "[s0;=*R+117 " + EscapeQtf(title) + "&]\n[s0; &]\n" + kTableOpening[columns.size()];
  q += "[s0;>*2 Pos ]\n" + QtfCell("=*2", "Pts") + QtfCell("=*2", "ID") + QtfCell("=*2", "Ctg") +
       QtfCell("*2", "NAME") + QtfCell("=*2", EscapeQtf(labels.rating)) + QtfCell("=*2", "Fed");
  for (int code : columns) q += QtfCell(">*2", " " + EscapeQtf(TieBreakLabel(t, code)) + " ");
  for (size_t pos = 0; pos < order.size(); ++pos) {
    const int id = order[pos];
    const PlayerRecord& p = thePlayers[id];
    const std::string federation = Utf8Left(TrimRight(p.country), 4);
    q += QtfCell(">2", std::to_string(pos + 1)) + QtfCell(">*2", StrFormat("%4.1f", p.score)) +
         QtfCell(">2", std::to_string(id)) + QtfCell("=2", QtfBlankIfDashes(p.title)) +
         QtfCell("*2", EscapeQtf(TrimRight(FormattedName(p, true)))) +
         QtfCell("=2", std::to_string(p.pairingRating)) +
         QtfCell("=2", QtfBlankIfDashes(federation) + " ");
    for (int code : columns) {
      const double v = TieBreakValue(p, code);
      q += QtfCell(">2", StrFormat(code == 9 ? "%5.0f" : "%5.1f", v));
    }
  }
  return q + "}}&]\n[s0; &] " + ReportFooterQtf() + "\n";
}

std::string HtmlValue(const PlayerRecord& p, int code) {
  const double v = TieBreakValue(p, code);
  if (code <= 6) return StrFormat("<td> %6.2f </td> ", v);
  if (code <= 8) return StrFormat("<td align=\"center\"> %4.0f </td> ", v);
  return StrFormat("<td align=\"center\"> %5.0f </td> ", v);
}

std::string StandingsPage(const Tournament& t, const std::vector<int>& order,
                          const std::vector<int>& slots, const Labels& labels) {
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
  for (size_t pos = 0; pos < order.size(); ++pos) {
    const int id = order[pos];
    const PlayerRecord& p = thePlayers[id];
    const int position = static_cast<int>(pos + 1);
    const std::string link = "<td> <a href=\"playercard.html#" + std::to_string(id) + "\"> " +
                             EscapeHtml(FormattedName(p, false)) + " </a></td>";
    const std::string title = EscapeHtml(StrFormat("%3s", p.title.c_str()));
    html += position % 2 == 1 ? "<tr bgcolor=#e2e2f8> " : "<tr bgcolor=#ffffff> ";
    if (t.optflag) {
      html += StrFormat(
                  "<td align=right>%3d</td>  <td align=right><b>%4.1f</b></td> <td "
                  "align=right>%2d</td> <td align=center>",
                  position, p.score, id) +
              title + "</td> " + link +
              StrFormat(" <td align=center>%4d</td> <td align=right>%4d</td> ", p.pairingRating,
                        static_cast<int>(p.PerformanceRating)) +
              "<td align=center>" + FlagImageHtml(p.country) + "</td>";
    } else {
      html += StrFormat(
                  "<td align=right>%3d</td>  <td align=right><b>%4.1f</b></td>  <td "
                  "align=right>%2d</td>  <td align=center>",
                  position, p.score, id) +
              title + "</td> " + link +
              StrFormat(" <td align=right>%4d</td> <td align=right>%4d</td> <td>", p.pairingRating,
                        static_cast<int>(p.PerformanceRating)) +
              EscapeHtml(StrFormat("%3s", p.country.c_str())) + "</td>";
    }
    for (int code : columns) html += HtmlValue(p, code);
    html += "\n</tr> \n";
  }
  html += "</tbody>\n</table>\n" + ReportFooterHtml(false) + "</DIV></body>\n</html>\n";
  return html;
}

}  // namespace

bool WriteStandings(const Tournament& t, int players) {
  if (t.tournamentFolder.empty()) return true;  // no tournament to write for
  players = std::clamp(players, 0, kMaxPlayerId);
  const std::vector<int> order = SortByStandings(t, thePlayers, players);
  const std::vector<int> slots = t.FilledTieBreakSlots();
  Labels labels;
  labels.rating = RatingLabel(t);
  labels.performance = t.isNationalGrades ? "Perf" : "PRtg";
  std::string title = Tr("Standing at round ") + std::to_string(t.currentRound);
  if (t.STATUS_ROUND == 1) title += " " + Tr("without current results");

  ReportFiles files;
  files.Write(t.tournamentFolder + "tblscore.txt", StandingsText(t, order, slots, title, labels),
              Durability::Output);
  files.Write(t.tournamentFolder + "tblscore.qtf", StandingsQtf(t, order, slots, title, labels),
              Durability::Output);
  if (ReportFiles::FolderReady(t.webFolder))
    files.Write(t.webFolder + "index.html", StandingsPage(t, order, slots, labels),
                Durability::Output);
  return files.Report();
}

}  // namespace norv
