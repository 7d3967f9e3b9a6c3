/*
 * Renders the engine's per-group White and Black lists, and for Dubov also the floater and
 * opponent queues, as plain-text tables or as an HTML page. Each list is copied into a Column
 * whose ids start at index 1, and rows are walked down to the longer side, with blanks where one
 * side has run out. Text takes a per-group layout function and walks groups 1..groups, capped at
 * SwissEngine::kMaxGroups; Html walks the same range but skips groups with no listed players.
 * Cells read the engine's PairingRow for ARO, sort key and marks, and the standings for Buchholz.
 */
#include "pairing/engines/scoregroupreport.h"

#include <algorithm>
#include <vector>

#include "core/escape.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfooter.h"
#include "core/tournament.h"
#include "pairing/engines/swissengine.h"

namespace norv {

namespace {

// The ids of a list or a queue from index 1, and their number.
struct Column {
  // Filled from index 1, so ids[i] for 1 <= i <= count holds the i-th entry and ids[0] is unused.
  std::vector<int> ids;
  int count = 0;
  template <class List>
  explicit Column(const List& list) : count(list.Count()) {
    // CopyTo grows ids to count+1 only when it is too short, writing entries from index 1 onward.
    list.CopyTo(ids);
  }
  // Only an upper bound, because callers start rows at 1: with count 3, rows 1..3 have an entry on
  // this side and row 4 is blank.
  bool Has(int i) const { return i <= count; }
};

// The title, then each group in a layout.
std::string Text(const SwissEngine& engine, int groups,
                 std::string (*group)(const SwissEngine&, int)) {
  std::string out =
      "Score groups of the round " + std::to_string(engine.PairedTournament().currentRound) + "\n";
  // Groups beyond kMaxGroups are dropped; a zero or negative count gives only the title line.
  for (int g = 1; g <= std::min(groups, SwissEngine::kMaxGroups); ++g) out += group(engine, g);
  return out;
}

std::string GroupHeading(const SwissEngine& engine, int g) {
  const std::string rule(47, '-');
  return "\n" + rule + "\n" + " Group " + std::to_string(g) +
         ", score = " + SwissEngine::ScoreText(engine.groupScore[g]) + "\n" + rule + "\n";
}

bool HasListedPlayers(const SwissEngine& engine, int g) {
  // Only the White and Black lists count; a group with floater-queue entries but empty lists is
  // not listed.
  return engine.whiteList[g].Count() > 0 || engine.blackList[g].Count() > 0;
}

// ---- The Dubov layout ----

// "F" for a player who must have his due colour, the float mark for one who may
// not float up; `none` for the others.
const char* ColourMark(const PairingRow& p, const char* none) {
  return p.colourFlexible ? none : "F";
}
const char* FloatMark(const PairingRow& p, const char* mark, const char* none) {
  return p.mayFloatUp ? none : mark;
}

std::string DubovCell(const SwissEngine& engine, int id, const char* floatMark) {
  const PairingRow& p = engine.Row(id);
  // %06.1f pads ARO to six characters with leading zeros, so 95.0 prints as 0095.0; the sort key
  // fills the column headed Rat. The cell is 22 characters wide.
  return StrFormat("%4d %06.1f %4d  %s  %s", id, p.aro, p.sortKey, ColourMark(p, " "),
                   FloatMark(p, floatMark, " "));
}

// Two columns side by side down to the longer one; `loneMark` marks a player
// of the left column without a neighbour who may not float up.
std::string DubovRows(const SwissEngine& engine, const Column& left, const Column& right,
                      const char* loneMark) {
  std::string out;
  // Each row runs to the longer column; a left entry without a right neighbour takes loneMark as
  // its float mark instead of "N", so a lone floater shows "N2".
  for (int i = 1; i <= std::max(left.count, right.count); ++i) {
    if (left.Has(i) && right.Has(i))
      out +=
          DubovCell(engine, left.ids[i], "N") + " | " + DubovCell(engine, right.ids[i], "N") + "\n";
    else if (right.Has(i))
      out += StrFormat("%22s | ", " ") + DubovCell(engine, right.ids[i], "N") + "\n";
    else
      out += DubovCell(engine, left.ids[i], loneMark) + " |\n";
  }
  return out;
}

std::string DubovTable(const SwissEngine& engine, const char* title, int rule, const Column& left,
                       const Column& right, const char* loneMark) {
  // The dash rule's length is set per table: 40 under the floater table, 45 under the White/Black
  // table.
  return title +
         StrFormat("%4s %6s %4s  c  u | %4s %6s %4s  c  u\n", "ID", " ARO ", "Rat", "ID", " ARO ",
                   "Rat") +
         "  " + std::string(rule, '-') + "\n" + DubovRows(engine, left, right, loneMark);
}

std::string DubovGroup(const SwissEngine& engine, int g) {
  std::string out = GroupHeading(engine, g);
  // Floaters fill the left column and their opponents the right.
  const Column floaters(engine.floaterQueue[g]), opponents(engine.opponentQueue[g]);
  // The floater table and its dashed separator appear only when either queue has entries, and the
  // list table only when a list does, so an empty group prints just its heading.
  if (floaters.count > 0 || opponents.count > 0) {
    out +=
        DubovTable(engine, "              floaters |  opponents\n", 40, floaters, opponents, "N2");
    out += " - - - - - - - - - - - - - - - - - - - -\n";
  }
  if (HasListedPlayers(engine, g)) {
    out += DubovTable(engine, "                 white |  black\n", 45, Column(engine.whiteList[g]),
                      Column(engine.blackList[g]), "N");
  }
  return out;
}

// ---- The Norv layout ----

std::string NorvCell(const SwissEngine& engine, int id) {
  // The Buchholz of the standings truncated, in tenths.
  const int buchholz = static_cast<int>(engine.Player(id).buchholzTotal) * 10;
  // The cast truncates before the multiply, so a Buchholz of 23.5 prints as 230. The cell is
  // 4+2+4+2+1 = 13 characters wide.
  return StrFormat("%4d  %4d  %s", id, buchholz, ColourMark(engine.Row(id), " "));
}

std::string NorvGroup(const SwissEngine& engine, int g) {
  std::string out = GroupHeading(engine, g);
  // A group with no White or Black entries prints only its heading.
  if (!HasListedPlayers(engine, g)) return out;
  const Column white(engine.whiteList[g]), black(engine.blackList[g]);
  out += "         white |  black\n";
  out += StrFormat("%4s  %4s  c  | %4s  %4s  c \n", "ID", "Buc", "ID", "Buc");
  out += "  " + std::string(43, '-') + "\n";
  for (int i = 1; i <= std::max(white.count, black.count); ++i) {
    // A 13-character cell plus two spaces before the bar lines up with the 14 blanks used when
    // only a Black entry exists.
    if (white.Has(i) && black.Has(i))
      out += NorvCell(engine, white.ids[i]) + "  | " + NorvCell(engine, black.ids[i]) + "\n";
    else if (black.Has(i))
      out += StrFormat("%14s | ", " ") + NorvCell(engine, black.ids[i]) + "\n";
    else
      out += NorvCell(engine, white.ids[i]) + "  |\n";
  }
  return out;
}

// ---- The web page ----

// The page's own head: the tooltip that shows a player's opponents, and the
// styles of the site's tables.
std::string PageHead(const Tournament& t) {
  // The tournament name is escaped for the title; the rest of the head is fixed text.
  std::string head = "<html>\n<head>\n<title>" + EscapeHtml(t.tournamentName) + "</title>\n" +
                     "<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">\n";
  head +=
      "<style type=\"text/css\">\n"
      ".cardHide { visibility: hidden; position: absolute; color: #FFFFFF; "
      "background-color: #000000; }\n"
      ".cardShow { visibility: visible; position: absolute; color: #FFFFFF; "
      "background-color: #000000; }\n"
      "</style>\n";
  // addTooltip writes the text underlined, followed by a hidden table with a numbered id. Hovering
  // switches that table's class between cardHide and cardShow, and contaTooltip keeps the ids
  // distinct within the page.
  head +=
      "<script language=\"javascript\">\n"
      "var contaTooltip = 1; \n"
      "function showHelp(id) { document.getElementById(id).className = \"cardShow\"; }\n"
      "function clearHelp(id) { document.getElementById(id).className = \"cardHide\"; }\n"
      "function addTooltip(testo,commento) {\n"
      "  var id = \"id\" + contaTooltip;\n"
      "  document.write(\"<u onmouseover=\\\"showHelp('\" + id + \"')\\\" "
      "onmouseout=\\\"clearHelp('\" + id + \"')\\\">\" + testo + \"</u>\");\n"
      "  document.write(\"<table width=600 id=\\\"\" + id + \"\\\" class=\\\"cardHide\\\">"
      "<tr><td>\" + commento + \"</td></tr></table>\");\n"
      "  contaTooltip++;\n"
      "}\n"
      "</script>\n";
  head +=
      "<style type=\"text/css\">\n"
      "<!-- td { font-size: x-small; font-family: Verdana, Arial, Helvetica, sans-serif }\n"
      " th { background-color: #0066FF; font-family: Verdana, Arial, Helvetica, sans-serif; "
      "font-size: 12pt; color: #FFFFFF }\n"
      "A { font-family: Verdana, Arial, sans-serif; font-size: 10pt; color: #0000FF; "
      "text-decoration: none }\n"
      "A:hover { font-family: Verdana, Arial, sans-serif; font-size: 10pt; color: #FFFFFF; "
      "background-color: #ff0000 }\n"
      " P { font-family: Verdana, Arial, sans-serif; font-size: 10pt; }\n"
      "--> </style>\n";
  // The body opens by loading the navigation-bar script named by Tournament::kNavBarFile.
  return head + "</head>\n" + "<body>\n" + "<script language=\"javascript\" src=\"" +
         Tournament::kNavBarFile + "\"> </script>\n";
}

// A player's cells: the id with his opponents as its tooltip, ARO, rating, and
// the colour and float marks ("." for none).
struct PageCell {
  int id;
  std::string comment;
  double aro;
  int rating;
  const char* c;
  const char* u;
  // The rating shown is the row's sortKey, the same value the text layout puts under Rat.
  PageCell(const SwissEngine& engine, int player)
      : id(player),
        comment(ScoreGroupReport::OpponentsText(engine.PairedTournament(), player)),
        aro(engine.Row(player).aro),
        rating(engine.Row(player).sortKey),
        c(ColourMark(engine.Row(player), ".")),
        u(FloatMark(engine.Row(player), "N", ".")) {}
};

// Every layout takes id, comment, ARO, rating, colour mark and float mark in that order, matching
// Cells. The White layout opens a row and leaves it open for the Black cells or the filler.
constexpr const char* kWhiteCells =
    "<tr> <td><SCRIPT>addTooltip(\"%d\",\"%s\")</SCRIPT></td> <td bgcolor=#d1d100>%06.1f</td> "
    "<td bgcolor=#d1e1f1>%d</td> <td>%s</td> <td>%s</td>";
constexpr const char* kBlackCells =
    " <td><SCRIPT>addTooltip(\"%d\",\"%s\")</SCRIPT></td><td bgcolor=#d1d100>%06.1f</td>"
    "<td bgcolor=#d1e1f1>%d</td><td>%s</td><td>%s</td></tr>\n";
// With no White entry, five empty columns stand in for the White side.
constexpr const char* kBlackAloneCells =
    "<tr> <td colspan=5> </td> <td><SCRIPT>addTooltip(\"%d\",\"%s\")</SCRIPT></td> "
    "<td bgcolor=#d1d100>%06.1f</td><td bgcolor=#d1e1f1>%d</td><td>%s</td><td>%s</td></tr>\n";

std::string Cells(const char* layout, const PageCell& p) {
  // The opponents text becomes addTooltip's second argument, so it appears when the pointer is
  // over the id.
  return StrFormat(layout, p.id, p.comment.c_str(), p.aro, p.rating, p.c, p.u);
}

std::string PageRow(const SwissEngine& engine, const Column& white, const Column& black, int i) {
  if (white.Has(i) && black.Has(i))
    return Cells(kWhiteCells, PageCell(engine, white.ids[i])) +
           Cells(kBlackCells, PageCell(engine, black.ids[i]));
  if (black.Has(i)) return Cells(kBlackAloneCells, PageCell(engine, black.ids[i]));
  // With no Black entry, empty cells fill the Black side and the row is closed.
  return Cells(kWhiteCells, PageCell(engine, white.ids[i])) +
         "<td> </td><td colspan=5> </td></tr>\n";
}

std::string PageGroup(const SwissEngine& engine, int g) {
  const Column white(engine.whiteList[g]), black(engine.blackList[g]);
  std::string out = "<tr> <td> \n <h3 align=center>Group " + std::to_string(g) +
                    ", score = " + SwissEngine::ScoreText(engine.groupScore[g]) + " </h3>\n";
  out += "<table cellpadding=5 cellspacing=0 border=1> \n";
  out += "<tbody>\n";
  out +=
      "<tr> <th width=230 colspan=5> White </th> <th width=230 bgcolor=#e2e2e2 colspan=5>  Black "
      "</th>\n";
  out += "</tr> \n";
  out +=
      "<tr> <th>ID</th> <th>ARO</th> <th>Rat</th> <th>C</th> <th>U</th> <th>ID</th> <th>ARO</th> "
      "<th>Rat</th> <th>C</th> <th>U</th>\n";
  out += "</tr> \n";
  for (int i = 1; i <= std::max(white.count, black.count); ++i)
    out += PageRow(engine, white, black, i);
  // Each group is a nested table inside one row and cell of the outer table opened by Html.
  return out + "</tbody>\n" + "</table>\n" + "\n</td></tr>\n";
}

}  // namespace

std::string ScoreGroupReport::DubovText(const SwissEngine& engine, int groups) {
  return Text(engine, groups, DubovGroup);
}

std::string ScoreGroupReport::NorvText(const SwissEngine& engine, int groups) {
  return Text(engine, groups, NorvGroup);
}

std::string ScoreGroupReport::Html(const SwissEngine& engine, int groups) {
  const Tournament& t = engine.PairedTournament();
  std::string out = PageHead(t);
  out += "<h2>Score groups at round " + std::to_string(t.currentRound) + "</h2>\n";
  out += "<table cellpadding=4 cellspacing=0 border=0> \n";
  out += "<tbody>\n";
  for (int g = 1; g <= std::min(groups, SwissEngine::kMaxGroups); ++g)
    if (HasListedPlayers(engine, g)) out += PageGroup(engine, g);
  out += "</tbody>\n";
  out += "</table>\n";
  out += "<br> " + ReportFooterLink() + " \n";
  return out + "</DIV></body>\n</html>\n";
}

std::string ScoreGroupReport::OpponentsText(const Tournament& t, int player) {
  std::string text = "opponents: ";
  // Covers rounds 1..currentRound-1, capped at MaxRound, so in round 1 the result is only the
  // prefix. Every entry keeps its trailing ", ", for example "opponents: 5, 0, ".
  for (int r = 1; r <= std::min(t.currentRound - 1, t.MaxRound()); ++r)
    text += StrFormat("%d, ", t.Opponent(player, r));
  return text;
}

}  // namespace norv
