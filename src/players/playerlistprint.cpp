/*
 * Builds the registered players' print in two forms from the registration list it is given: the
 * text "playerlist.txt" in the tournament folder and the participants page "players.html" in the
 * web folder. Every line or cell is added only when its tick box is set, so the ticks fix the
 * columns. The text and the page follow the list's row order; the text's byes-and-withdrawals
 * variant reads the player table in id order instead. The writers build the whole text first and
 * then write it out, returning an Outcome whose failure names the file.
 */
#include "players/playerlistprint.h"

#include <algorithm>

#include "core/atomicfile.h"
#include "core/constants.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "players/federationflag.h"

namespace norv {

PlayerListPrint::Ticks PlayerListPrint::DefaultTicks() {
  Ticks t{};
  // The other seven boxes stay false from the value-initialised array.
  t[kId] = t[kName] = t[kFederation] = t[kTitle] = t[kRtgFide] = t[kRtgNat] = true;
  return t;
}

const std::array<const char*, PlayerListPrint::kBoxCount>& PlayerListPrint::Labels() {
  static const std::array<const char*, kBoxCount> labels = {
      "ID",       "Name",   "Federation", "Birthday",      "Gender", "Title",           "ID FIDE",
      "Rtg FIDE", "ID Nat", "Rtg Nat",    "K coefficient", "Status", "remove Available"};
  return labels;
}

// Columns come from the row's own texts, so they show what the list holds, even if it has not been
// stored yet; `position` is the 1-based place in the list, not the player's id.
std::string PlayerListPrint::RowLine(const RegistrationRow& row, int position) const {
  const std::string idfide = std::to_string(row.idfide);
  const std::string rtgfide = std::to_string(row.rtgfide);
  const std::string rtgnat = std::to_string(row.rtgnat);
  const std::string k = std::to_string(row.kcoeff);
  std::string line;
  if (ticks_[kId]) line += StrFormat("%3d ", position);
  if (ticks_[kName]) line += StrFormat("%-25.25s ", row.name.c_str());
  if (ticks_[kFederation]) line += StrFormat("%3.3s ", row.country.c_str());
  if (ticks_[kBirthday]) line += StrFormat("%8.8s ", row.birthday.c_str());
  if (ticks_[kGender]) line += StrFormat("%s ", row.gender.c_str());
  if (ticks_[kTitle]) line += StrFormat("%3.3s ", row.title.c_str());
  // An id of nine or ten digits widens its column: a cut id is another player's.
  if (ticks_[kIdFide]) line += StrFormat("%8s ", idfide.c_str());
  // The rating goes through its decimal text so that "%8.8s" pads it to eight characters, then a
  // literal F marks it as FIDE.
  if (ticks_[kRtgFide]) line += StrFormat("%8.8sF ", rtgfide.c_str());
  if (ticks_[kIdNat]) line += StrFormat("%8.8s ", row.idnat.c_str());
  if (ticks_[kRtgNat]) line += StrFormat("%8.8sN ", rtgnat.c_str());
  if (ticks_[kK]) line += StrFormat("%2s ", k.c_str());
  return line;
}

// Same columns as RowLine but read from the stored player table by id, with numbers formatted
// directly and a status code added at the end.
std::string PlayerListPrint::RecordLine(int id) const {
  const PlayerRecord& p = list_.RegisteredPlayers()[id];
  std::string line;
  if (ticks_[kId]) line += StrFormat("%3d ", id);
  if (ticks_[kName]) line += StrFormat("%-25.25s ", p.name.c_str());
  if (ticks_[kFederation]) line += StrFormat("%3.3s ", p.country.c_str());
  if (ticks_[kBirthday]) line += StrFormat("%8.8s ", p.birthday.c_str());
  if (ticks_[kGender]) line += StrFormat("%s ", p.gender.c_str());
  if (ticks_[kTitle]) line += StrFormat("%3.3s ", p.title.c_str());
  if (ticks_[kIdFide]) line += StrFormat("%8lld ", p.idfide);
  if (ticks_[kRtgFide]) line += StrFormat("%5dF ", p.rtgfide);
  if (ticks_[kIdNat]) line += StrFormat("%8.8s ", p.idnat.c_str());
  if (ticks_[kRtgNat]) line += StrFormat("%5dN ", p.rtgnat);
  if (ticks_[kK]) line += StrFormat("%2d ", p.kcoeff);
  if (ticks_[kStatus]) line += StrFormat("%2s", AvailabilityCode(p.status));
  return line;
}

std::string PlayerListPrint::PlayerListText() const {
  const Tournament& t = list_.RegisteredTournament();
  const PlayerTable& players = list_.RegisteredPlayers();
  std::string text = t.tournamentName + " : " + Tr("Registered Players ") + "\n\n";
  // Unticked "remove Available" prints every row in list order. Ticked, it prints only the players
  // who are not playing.
  if (!ticks_[kRemoveAvailable]) {
    int position = 0;
    for (const RegistrationRow& row : list_.Rows()) text += RowLine(row, ++position) + "\r\n";
    return text;
  }
  // The players who will not play: byes first, then withdrawals, in id order.
  const int n = std::clamp(t.numplayers, 0, kMaxPlayerId);
  // Example: id 2 with a bye and id 5 withdrawn give the bye heading with player 2's line, then
  // the withdrawal heading with player 5's line. A status nobody has adds no heading.
  auto section = [&](const char* heading, Availability status) {
    std::string lines;
    for (int id = 1; id <= n; ++id)
      if (players[id].status == status) lines += RecordLine(id) + "\n";
    if (!lines.empty()) text += Tr(heading) + lines + "\r\n";
  };
  section("\n The following player(s) got a BYE:\n", Availability::HalfPointBye);
  section("\n The following player(s) withdrew:\n", Availability::Absent);
  return text;
}

std::string PlayerListPrint::PlayerListPath() const {
  return list_.RegisteredTournament().tournamentFolder + "playerlist.txt";
}

Outcome PlayerListPrint::WritePlayerList() const {
  // Without a folder the path would be the bare relative name, so the write is refused instead.
  if (list_.RegisteredTournament().tournamentFolder.empty())
    return ReportFiles::NotWritten({{PlayerListPath(), Tr("no tournament folder")}});
  const Outcome written = WriteFileAtomic(PlayerListPath(), PlayerListText(), Durability::Output,
                                          list_.RegisteredTournament().readers);
  if (written.done) return written;
  // The write's own message is passed on under the file's path.
  return ReportFiles::NotWritten({{PlayerListPath(), written.text}});
}

std::string PlayerListPrint::HtmlRow(const RegistrationRow& row, int k) const {
  auto cell = [](const std::string& text) { return "<td>" + EscapeHtml(text) + "</td>"; };
  // Rows alternate white and lavender by the 0-based k. The ID cell shows k + 1.
  std::string html = k % 2 == 0 ? "<tr bgcolor=#ffffff> " : "<tr bgcolor=#e2e2f8> ";
  if (ticks_[kId]) html += StrFormat("<td>%d</td> ", k + 1);
  if (ticks_[kName]) {
    // Only a FIDE id above 10 links the name to the rating server's page for that id. Any other id
    // prints the plain name.
    if (row.idfide > 10) {
      html += "<td> <a href=\"" + std::string(kFideRatingsServer) +
              "card.phtml?event=" + std::to_string(row.idfide) + "\"> " + EscapeHtml(row.name) +
              " </a></td>";
    } else {
      html += "<td> " + EscapeHtml(row.name) + " </td>";
    }
  }
  if (ticks_[kFederation]) {
    // With the tournament's flag option the federation cell shows the flag image instead of the
    // code.
    if (list_.RegisteredTournament().optflag) {
      html += "<td align=center>" + FlagImageHtml(row.country) + "</td>";
    } else {
      html += cell(row.country);
    }
  }
  if (ticks_[kBirthday]) html += cell(row.birthday);
  if (ticks_[kGender]) html += cell(row.gender);
  if (ticks_[kTitle]) html += cell(row.title);
  if (ticks_[kIdFide]) html += cell(std::to_string(row.idfide));
  if (ticks_[kRtgFide]) html += cell(std::to_string(row.rtgfide));
  if (ticks_[kIdNat]) html += cell(row.idnat);
  if (ticks_[kRtgNat]) html += cell(std::to_string(row.rtgnat));
  if (ticks_[kK]) html += cell(std::to_string(row.kcoeff));
  return html + " </tr>\n";
}

std::string PlayerListPrint::PlayersHtmlText() const {
  const Tournament& t = list_.RegisteredTournament();
  std::string html = t.HtmlHead();
  html += "<h2>" + EscapeHtml(t.tournamentName) + "</h2>\n";
  html += "<h2>" + EscapeHtml(t.city) + " - " + EscapeHtml(t.begin) + ", " + EscapeHtml(t.end) +
          "</h2>\n";
  html += "<h3> " + EscapeHtml(Tr("List of participants")) + " </h3>\n";
  html += "<table bgcolor=#efefef cellpadding=4 cellspacing=0 border=0> \n";
  html += "<tbody>\n";
  // Sized kStatus, so Status and "remove Available" never get a column on the page; the header
  // loop below skips unticked boxes in the same order HtmlRow adds cells.
  static const std::array<const char*, kStatus> headers = {
      "ID", "Name", "Fed", "Birthday", "Gender", "Title", "ID_FIDE", "RtgF", "ID_Nat", "RtgN", "K"};
  html += "<tr>";
  for (int box = kId; box < kStatus; ++box)
    if (ticks_[box]) html += std::string("<th>") + headers[box] + "</th>";
  html += "</tr>\n";
  int k = 0;
  for (const RegistrationRow& row : list_.Rows()) html += HtmlRow(row, k++);
  html += "</tbody>\n";
  html += "</table>\n";
  html += "<br><p align=center><a href=\"" + std::string(ProductSiteAddress) +
          "\"> Generated by Norv </a></p>\n";
  html += "</DIV></body>\n</html>\n";
  return html;
}

Outcome PlayerListPrint::SavePlayersHtml() const {
  const std::string& web = list_.RegisteredTournament().webFolder;
  // No site yet: nothing to write into (never a relative path).
  if (!ReportFiles::FolderReady(web)) return Outcome::Failed();
  ReportFiles files(list_.RegisteredTournament().readers);
  files.Write(web + "players.html", PlayersHtmlText(), Durability::Output);
  return files.Report();
}

// Example: "a\r\n\nb" splits into "a\r", "" and "b", giving the lines "a" and "b".
std::vector<std::string> PlayerListPrint::PreviewLines(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& piece : SplitKeepEmpty(text, '\n')) {
    if (piece.empty()) continue;
    std::string line;
    for (unsigned char c : piece)
      if (c >= 0x20 && c != 0x7F) line += static_cast<char>(c);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace norv
