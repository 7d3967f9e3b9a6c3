/*
 * Writes the papers of one round: the pairing list as text, QTF, a web page, a PGN skeleton, a
 * plain pair list and a name-sorted list; the results as text and a web page; and the board cards
 * as QTF. Each Write function first checks for a tournament folder and a usable round. It then
 * reads the round's boards once through BoardsOf into a RoundPapers, which every builder takes.
 * The builders only return strings, and all writing goes through one ReportFiles per call, whose
 * report is the returned Outcome. Files for the web folder are written only when that folder is
 * ready.
 */
#include "outputs/tournamentroundoutputs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/reportfooter.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "outputs/tournamentoutputs.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

// Names in the QTF pairing list are cut to this length after trailing blanks are removed.
constexpr size_t kQtfNameLength = 18;
constexpr int kPgnDateStyle = 4;  // year.month.day
// Board cards on one printed page.
constexpr int kCardsPerPage = 5;

// One stored board: its number, the two player ids, the digit that DecodePair yields with them,
// and the stored code. The result text is built from the digit and code.
struct RoundBoard {
  int number, white, black, digit, code;
};

// The stored boards of a round in board order. A code whose ids fall outside the
// player table is left out rather than read past it.
std::vector<RoundBoard> BoardsOf(const Tournament& t, int round) {
  std::vector<RoundBoard> boards;
  // Rounds outside 1..MaxRound give no boards. The board count is held to 0..MaxBoard, so a stored
  // count of -1 gives none.
  if (round < 1 || round > t.MaxRound()) return boards;
  const int n = std::clamp(t.Boards(round), 0, t.MaxBoard());
  for (int b = 1; b <= n; ++b) {
    // white, black and digit start at 0, and DecodePair fills them from the code.
    RoundBoard board{b, 0, 0, 0, t.PairCode(b, round)};
    Tournament::DecodePair(board.code, board.white, board.black, board.digit);
    if (board.white < 0 || board.white > kMaxPlayerId || board.black < 0 ||
        board.black > kMaxPlayerId)
      continue;
    boards.push_back(board);
  }
  return boards;
}

// What the papers of one round are written from: the tournament, its players
// and the round's boards.
struct RoundPapers {
  const Tournament& t;
  const PlayerTable& players;
  int round;
  std::vector<RoundBoard> boards;

  // Lookups by id. The ids used here stay within 0..kMaxPlayerId, because BoardsOf filters them
  // and the player loop is clamped.
  const PlayerRecord& P(int id) const { return players[id]; }
  const char* Name(int id) const { return players[id].name.c_str(); }
  double Score(int id) const { return players[id].score; }
};

// A line of the character repeated length times, ending in a line feed: Rule(3, '=') gives
// "===\n".
std::string Rule(int length, char c) { return std::string(static_cast<size_t>(length), c) + "\n"; }

// "name" on the first line, "place - begin, end" on an h2 line of its own.
std::string HtmlTitles(const Tournament& t) {
  return "<h2>" + EscapeHtml(t.tournamentName) + "</h2>\n" + "<h2>" + EscapeHtml(t.city) + " - " +
         EscapeHtml(t.begin) + ", " + EscapeHtml(t.end) + "</h2>\n";
}

std::string RowColour(int number) {
  // Odd board numbers get the tinted row and even ones white, so the rows alternate.
  return number % 2 == 1 ? "<tr bgcolor=#e2e2f8> " : "<tr bgcolor=#ffffff> ";
}

std::string PageEnd() {
  return "</tbody>\n</table>\n" + ReportFooterHtml(true) + "</DIV></body>\n</html>\n";
}

std::string PairingText(const RoundPapers& r) {
  const Tournament& t = r.t;
  const int round = r.round;
  std::string text = t.tournamentName + ": " + Tr("Pairing of round ") + std::to_string(round);
  // An accelerated tournament marks its first accrounds rounds this way.
  if (t.isaccelerated && round <= t.accrounds) text += Tr(" (accelerated)");
  text += "\n\n" + Rule(81, '=');
  for (const RoundBoard& b : r.boards) {
    // Fixed columns: each name is cut or padded to 20 characters, each score shows as 4.1, and
    // each id takes 3 places. "..." marks where the result will go, and each board is followed by
    // a rule of 81 dashes.
    text += StrFormat("%3d = %-20.20s (%4.1f) - %-20.20s (%4.1f) = %3d - %3d = ...\n", b.number,
                      r.Name(b.white), r.Score(b.white), r.Name(b.black), r.Score(b.black), b.white,
                      b.black);
    text += Rule(81, '-');
  }
  // Ids loop from 1 to numplayers, held to 0..kMaxPlayerId, so the loop stays within the ids
  // BoardsOf accepts.
  const int players = std::clamp(t.numplayers, 0, kMaxPlayerId);
  // Players who asked for a half-point bye, then those who withdrew.
  auto block = [&](const char* heading, Availability status) {
    std::string lines;
    for (int id = 1; id <= players; ++id)
      if (r.P(id).status == status) lines += StrFormat(" %3d - %-20.20s\n", id, r.Name(id));
    // A heading appears only when at least one player has that status.
    if (!lines.empty()) text += Tr(heading) + lines;
  };
  block("\n The following player(s) got a BYE:\n", Availability::HalfPointBye);
  block("\n The following player(s) withdrew:\n", Availability::Absent);
  return text + ReportFooterText();
}

std::string QtfName(const PlayerRecord& p) {
  return EscapeQtf(Utf8Left(TrimRight(p.name), kQtfNameLength));
}

// Board, White, Black, ids, result.
constexpr const char* kPairingColumnWidths = "488:4000:4000:900:700";

// A title block of three centred bold lines, then a five-column table: a header row and one row
// per board. Cells are separated by "::", and the result cell is left empty.
std::string PairingQtf(const RoundPapers& r) {
  const Tournament& t = r.t;
  std::string q = "[ $$0,0#00000000000000000000000000000000:Default]\n[{_}\n [s0;=*R+117 " +
                  EscapeQtf(t.tournamentName) + "&]\n";
  q += "[s0;=*R+117 " + EscapeQtf(t.city) + " (" + EscapeQtf(t.begin) + ", " + EscapeQtf(t.end) +
       ")&]\n";
  q += "[s0;=*R+117 " + EscapeQtf(Tr("Pairing of round ")) + std::to_string(r.round) +
       "&]\n[s0;R &]\n[ {{" + std::string(kPairingColumnWidths) + "h1; \n";
  q += "[s0;=*R+92 Bo.]\n:: [s0;=*R+92 WHITE]\n:: [s0;=*R+92 BLACK]\n:: [s0;=*R+92 IdW`-IdB]\n:: "
       "[s0;=*R+92 RES]\n";
  for (const RoundBoard& b : r.boards) {
    q += ":: [s0;=R+92 " + std::to_string(b.number) + "]\n";
    q += ":: [s0;*R+92 [* " + QtfName(r.P(b.white)) + ": ]" + PlainNumber(r.Score(b.white)) + "]\n";
    q += ":: [s0;*R+92 [* " + QtfName(r.P(b.black)) + ": ]" + PlainNumber(r.Score(b.black)) + "]\n";
    q += ":: [s0;=R+92 " + std::to_string(b.white) + " `- " + std::to_string(b.black) + "]\n";
    q += ":: [s0;=*R+92 ]";
  }
  return q + "}}&]\n[s0;*+75 [R  ] &]\n" + ReportFooterQtf();
}

std::string PlayerLink(const RoundPapers& r, int id) {
  return "<a href=\"playercard.html#" + std::to_string(id) + "\"> " + EscapeHtml(r.P(id).name) +
         " </a>";
}

// Each name links to the player's entry in playercard.html by id, with the score after it; the
// result column shows "...".
std::string PairingPage(const RoundPapers& r) {
  std::string html = r.t.HtmlHead();
  html += HtmlTitles(r.t);
  html += "<h3> Pairing at round " + std::to_string(r.round) + "</h3>\n";
  html += "<table bgcolor=#efefef cellpadding=4 cellspacing=2 border=0> \n<tbody>\n";
  html +=
      "<tr><th>Brd</th> <th width=220>White</th> <th width=220>Black</th> <th>result</th></tr>\n";
  for (const RoundBoard& b : r.boards) {
    html += RowColour(b.number);
    html += StrFormat(" <td align=center>%3d</td> <td>  ", b.number) + PlayerLink(r, b.white) +
            StrFormat(" (%.1f)</td> ", r.Score(b.white));
    html += " <td> " + PlayerLink(r, b.black) +
            StrFormat(" (%.1f)</td> <td>...</td></tr>\n", r.Score(b.black));
  }
  return html + PageEnd();
}

// The stored name with a comma after its first word ("Surname Given" becomes
// "Surname, Given"); a name starting with a blank or of one word stays.
std::string PgnName(const std::string& name) {
  const size_t blank = name.find(' ');
  if (blank == std::string::npos || blank == 0) return name;
  // Only the first blank gets the comma, and the blank itself is kept after it, so "Surname Given
  // Other" becomes "Surname, Given Other".
  return name.substr(0, blank) + "," + name.substr(blank);
}

std::string PgnTag(const char* tag, const std::string& value) {
  return std::string("[") + tag + " \"" + EscapePgnTag(value) + "\"]\n";
}

std::string PairingPgn(const RoundPapers& r) {
  const Tournament& t = r.t;
  // The Date tag is today's local date as zero-padded year.month.day, computed once for every game
  // of the round.
  const std::tm now = NowLocal();
  const std::string today =
      StrFormat("%04d.%02d.%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
  std::string pgn;
  for (const RoundBoard& b : r.boards) {
    pgn += PgnTag("Event", t.tournamentName);
    pgn += PgnTag("Site", "?");
    pgn += PgnTag("Date", today);
    pgn += PgnTag("Round", std::to_string(r.round));
    pgn += PgnTag("White", PgnName(r.P(b.white).name));
    pgn += PgnTag("Black", PgnName(r.P(b.black).name));
    // Each game is a tag block with result "*" and no moves; PlyCount is 0 and SourceDate is
    // empty.
    pgn += PgnTag("Result", "*");
    pgn += PgnTag("WhiteElo", std::to_string(r.P(b.white).pairingRating));
    pgn += PgnTag("BlackElo", std::to_string(r.P(b.black).pairingRating));
    pgn += PgnTag("PlyCount", "0");
    pgn += PgnTag("EventDate", Tournament::FormatDate(t.begin, kPgnDateStyle));
    pgn += PgnTag("SourceDate", "");
    pgn += " * \n\n";
  }
  return pgn;
}

std::string PairList(const std::vector<RoundBoard>& boards) {
  // The board count on the first line, then one "white    black" id pair per line.
  std::string man = std::to_string(boards.size()) + "\n";
  for (const RoundBoard& b : boards) man += StrFormat("%d    %d\n", b.white, b.black);
  return man;
}

std::string SortedPairsText(const RoundPapers& r) {
  std::string text = r.t.tournamentName + ": " + Tr("Pairing of round ") + std::to_string(r.round) +
                     Tr(" sorted by name") + "\n\n" + Rule(84, '=');
  // Each board gives two lines, one from each player's side, so after sorting every paired player
  // can be found under their own name.
  const char* const format = "%-20.20s  %s   %-20.20s   %s  %3d\n";
  const std::string withWhite = Tr("plays with white VS ");
  const std::string withBlack = Tr("plays with black VS ");
  const std::string inBoard = Tr("in board");
  std::vector<std::string> lines;
  for (const RoundBoard& b : r.boards) {
    lines.push_back(StrFormat(format, r.Name(b.white), withWhite.c_str(), r.Name(b.black),
                              inBoard.c_str(), b.number));
    lines.push_back(StrFormat(format, r.Name(b.black), withBlack.c_str(), r.Name(b.white),
                              inBoard.c_str(), b.number));
  }
  std::sort(lines.begin(), lines.end());  // byte order of the whole line
  for (const std::string& line : lines) text += line;
  return text + ReportFooterText();
}

std::string ResultsText(const RoundPapers& r) {
  const Tournament& t = r.t;
  const int round = r.round;
  std::string text =
      t.tournamentName + Tr(": Results of round ") + std::to_string(round) + "\n\n" + Rule(85, '=');
  for (const RoundBoard& b : r.boards) {
    // Laid out like the pairing text, but the board's result from BoardResultText stands where the
    // pairing text has "...", and the rules are 85 long.
    text += StrFormat("%3d = %-20.20s (%4.1f) - %-20.20s (%4.1f) = %3d - %3d = %s\n", b.number,
                      r.Name(b.white), r.Score(b.white), r.Name(b.black), r.Score(b.black), b.white,
                      b.black, BoardResultText(t, b.digit, b.code, round).c_str());
    text += Rule(85, '-');
  }
  return text + ReportFooterText();
}

std::string ResultsPage(const RoundPapers& r) {
  const Tournament& t = r.t;
  const int round = r.round;
  std::string html = t.HtmlHead();
  html += HtmlTitles(t);
  html += "<h3> Result at round " + std::to_string(round) + "</h3>\n";
  html += "<table bgcolor=#efefef cellpadding=4 cellspacing=2 border=0> \n<tbody>\n";
  html +=
      "<tr> <th>Brd</th> <th width=220 >White</th> <th width=220>Black</th> "
      "<th>result</th></tr>\n";
  for (const RoundBoard& b : r.boards) {
    html += RowColour(b.number);
    html += StrFormat(" <td align=center >%3d</td> <td> ", b.number) + PlayerLink(r, b.white) +
            " </td> <td>" + PlayerLink(r, b.black) + "</td> <td align=\"center\">" +
            EscapeHtml(BoardResultText(t, b.digit, b.code, round)) + "</td></tr>\n";
  }
  return html + PageEnd();
}

// "--" (no title) and "-", "--", "---" (no federation) leave their place blank.
std::string CardPlayerLine(const PlayerRecord& p) {
  const bool noFederation = p.country == "-" || p.country == "--" || p.country == "---";
  return (p.title == "--" ? "  " : EscapeQtf(p.title)) + " " + std::to_string(p.pairingRating) +
         " " + (noFederation ? "   " : EscapeQtf(p.country));
}

std::string CardName(const PlayerRecord& p) { return EscapeQtf(TrimRight(p.name)); }

// One card holds three parts. First, a heading with the tournament, table and round. Second, a
// two-column table: White's name with title, rating and federation under it on the left, Black's
// on the right. Third, dotted lines with "white signature", "result" and "black signature" below
// them.
std::string BoardCard(const RoundPapers& r, const RoundBoard& b) {
  const PlayerRecord& white = r.P(b.white);
  const PlayerRecord& black = r.P(b.black);
  std::string q = "[ {{10000h1; [s0;=4 " + EscapeQtf(r.t.tournamentName) + " `- Table [*5 " +
                  std::to_string(b.number) + "] Round " + std::to_string(r.round) + "&] \n";
  q += "[ {{5000:5000f9;FNg5;GNh1;l/26r/26t/14b/14R6 [s0;=*+117 " + CardName(white) + "&]\n";
  q += "[s0;=+92 " + CardPlayerLine(white) + "]\n";
  q += ":: [s0;=*+117 " + CardName(black) + "&]\n";
  q += "[s0;=+92 " + CardPlayerLine(black) + "]}}&]\n[s0;=1 &]\n";
  // The dot runs and blank gaps are sized so the three dotted lines sit above their labels on the
  // next line.
  q += "[s0;=1 " + std::string(35, '.') + std::string(24, ' ') + std::string(20, '.') +
       std::string(23, ' ') + std::string(35, '.') + "&]\n";
  q += "[s0;= [+75 white signature" + std::string(31, ' ') + "result" + std::string(30, ' ') +
       "black signature] & ] }}&]\n[s0;+75 &]\n";
  return q;
}

// The boards are spread over K groups column by column: group i holds the
// boards i, i + K, i + 2K... Each group fills a page.
std::string BoardCardsQtf(const RoundPapers& r) {
  std::string q = "[ $$0,0#00000000000000000000000000000000:Default]\n[{_}%EN-US [s0;+75 &]\n";
  const std::vector<RoundBoard>& boards = r.boards;
  // n is the round's board count, not the number of boards kept, so a board dropped by BoardsOf
  // leaves a gap on its page. Example with n = 12: groups = 3, and group 1 holds boards 1, 4, 7,
  // 10, group 2 holds 2, 5, 8, 11, and group 3 holds 3, 6, 9, 12. The bound f < i + groups * 5
  // keeps each group to at most 5 cards.
  const int n = boards.empty() ? 0 : std::clamp(r.t.Boards(r.round), 0, r.t.MaxBoard());
  const int groups = (n + kCardsPerPage - 1) / kCardsPerPage;
  for (int i = 1; i <= groups; ++i) {
    for (int f = i; f <= n && f < i + groups * kCardsPerPage; f += groups) {
      const auto board = std::find_if(boards.begin(), boards.end(),
                                      [f](const RoundBoard& b) { return b.number == f; });
      if (board != boards.end()) q += BoardCard(r, *board);
    }
    // " ^^ " follows every group, the last one included.
    q += " ^^ \n";
  }
  return q;
}

}  // namespace

Outcome WriteBoardCards(const Tournament& t, const PlayerTable& players, int round) {
  // Without a tournament folder nothing is written and the result is Done. A round out of range
  // still writes a file that has the header and no cards.
  if (t.tournamentFolder.empty()) return Outcome::Done();
  const RoundPapers papers{t, players, round, BoardsOf(t, round)};
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + "boardcrd.qtf", BoardCardsQtf(papers), Durability::Output);
  return files.Report();
}

Outcome WritePairingList(const Tournament& t, const PlayerTable& players, int round) {
  // No tournament folder: there is no tournament to write papers for.
  if (t.tournamentFolder.empty() || round < 1 || round > t.MaxRound()) return Outcome::Done();
  const RoundPapers papers{t, players, round, BoardsOf(t, round)};
  const std::string r = std::to_string(round);
  ReportFiles files(t.readers);
  // The text and QTF lists go into the tournament folder.
  files.Write(t.tournamentFolder + "pairs" + r + ".txt", PairingText(papers), Durability::Output);
  files.Write(t.tournamentFolder + "pairs" + r + ".qtf", PairingQtf(papers), Durability::Output);
  if (ReportFiles::FolderReady(t.webFolder)) {
    const std::string page = PairingPage(papers);
    // The navigation script is rewritten together with the page, so the new round's link appears
    // on the site.
    files.Write(t.webFolder + Tournament::kNavBarFile, NavBarText(t), Durability::Output);
    files.Write(t.webFolder + "pairs" + r + ".html", page, Durability::Output);
    files.Write(t.webFolder + "games" + r + ".pgn", PairingPgn(papers), Durability::Output);
  }
  if (t.isSwissLayout)
    files.Write(t.tournamentFolder + "pairs" + r + ".man", PairList(papers.boards),
                Durability::Data);
  files.Write(t.tournamentFolder + "SortedPairs" + r + ".txt", SortedPairsText(papers),
              Durability::Output);
  return files.Report();
}

Outcome WriteRoundResults(const Tournament& t, const PlayerTable& players, int round) {
  // Only a paired round has results to show.
  if (t.tournamentFolder.empty() || round < 1 || round > std::min(t.currentRound, t.MaxRound()) ||
      t.Boards(round) < 1)
    return Outcome::Done();
  const RoundPapers papers{t, players, round, BoardsOf(t, round)};
  const std::string r = std::to_string(round);
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + "result" + r + ".txt", ResultsText(papers), Durability::Output);
  if (ReportFiles::FolderReady(t.webFolder))
    files.Write(t.webFolder + "pairs" + r + ".html", ResultsPage(papers), Durability::Output);
  return files.Report();
}

}  // namespace norv
