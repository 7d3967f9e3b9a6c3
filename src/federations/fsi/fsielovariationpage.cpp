/*
 * Builds the HTML page of national rating changes and writes it into the site's folder. Text joins
 * the head, one row per player with a K of 1 or more in id order, and the footer. Write does
 * nothing while the web folder is not ready; otherwise it hands the page to ReportFiles, whose
 * Report gives the outcome.
 */
#include "federations/fsi/fsielovariationpage.h"

#include "core/escape.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/reportfooter.h"
#include "core/roundaccess.h"
#include "core/tournament.h"
#include "results/reportcolumns.h"

namespace norv {

namespace {

std::string Head(const Tournament& t) {
  return t.HtmlHead() + ReportHeadHtml(t) + "<h3> Variazioni Elo al turno " +
         std::to_string(t.currentRound) +
         " </h3>\n<table bgcolor=#efefef cellpadding=4 cellspacing=0 border=0> \n<tbody>\n" +
         "<tr> <th>ID</th> <th width=\"200\">Nome</th> <th>K</th> <th>Elo</th>  <th>Var</th> "
         "<th>Per</th> </tr>";
}

// The row colour follows how many rows were already written, not the id: with ids 1 and 3 listed
// and 2 skipped, the rows go white, then tinted. The name is cut to 20 characters before escaping,
// so no escape sequence is split.
std::string Row(const PlayerRecord& p, int id, int listed) {
  return std::string(listed % 2 == 0 ? "<tr bgcolor=#ffffff> " : "<tr bgcolor=#e2e2f8> ") +
         StrFormat("<td>%d</td> <td> <a href=\"playercard.html#%d\"> ", id, id) +
         EscapeHtml(p.title + " " + StrFormat("%-20.20s", p.name.c_str())) +
         StrFormat("</a></td> <td>%d</td> <td>%d</td> <td align=right><b>%d</b></td> <td>%d</td>",
                   p.kcoeff, p.rtgnat, static_cast<int>(p.RatingChange),
                   static_cast<int>(p.PerformanceRating)) +
         "</tr>\n";
}

}  // namespace

std::string FsiEloVariationPage::Text(const Tournament& t, const PlayerTable& players) {
  std::string html = Head(t);
  int listed = 0;
  for (int id = 1; id <= LayoutPlayers(t); ++id)
    if (players[id].kcoeff >= 1) html += Row(players[id], id, listed++);
  return html + "</tbody>\n</table>\n" + ReportFooterHtml(false) + "</DIV></body>\n</html>\n";
}

Outcome FsiEloVariationPage::Write(const Tournament& t, const PlayerTable& players) {
  if (!ReportFiles::FolderReady(t.webFolder)) return Outcome::Done();
  ReportFiles files(t.readers);
  files.Write(t.webFolder + kFileName, Text(t, players), Durability::Output);
  return files.Report();
}

Outcome WriteNationalEloVariation(const Tournament& t, const PlayerTable& players) {
  return FsiEloVariationPage::Write(t, players);
}

}  // namespace norv
