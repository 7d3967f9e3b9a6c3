/*
 * Builds the Hort prize table and writes its two files. Fill lists the registered players in
 * standings order and gives each row the amount saved for its place; the prize texts can then be
 * edited in the rows. AssignPrizes shares the prizes within each run of equal points, saves the
 * amounts back as plain numbers and writes the printed list. Amounts belong to places, not to
 * players: the nth saved number goes to the nth row, whoever holds that place.
 */
#include "results/hortprizes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/format.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/roundaccess.h"
#include "core/standingsorder.h"
#include "core/textutil.h"
#include "core/translation.h"
#include "results/reportcolumns.h"

namespace norv {

void HortPrizes::Fill(const Tournament& t, const PlayerTable& players) {
  std::string saved;
  // Missing or unreadable: every place starts at "0", and Assign writes the file anew.
  (void)ReadWholeFile(t.tournamentFolder + kAmountsFile, saved, FileKind::Settings);
  const std::vector<std::string> amounts = SplitBlanks(saved);
  // Rows are rebuilt from scratch, so prize texts typed since the last save are dropped.
  rows_.clear();
  for (int id : SortByStandings(t, players, LayoutPlayers(t))) {
    HortRow row;
    row.id = id;
    row.name = players[id].name;
    row.points = players[id].score;
    // Amounts are taken by position. If the saved file holds fewer numbers than there are players,
    // the later places keep the row's default "0".
    if (rows_.size() < amounts.size()) row.prize = amounts[rows_.size()];
    rows_.push_back(row);
  }
}

double HortPrizes::PrizeValue(const std::string& text) {
  std::string number = Trim(text);
  // A comma is read as the decimal point, so " 12,5 " becomes "12.5" and then 12.5.
  std::replace(number.begin(), number.end(), ',', '.');
  if (number.empty()) return 0;
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  // Only a whole number counts: "12abc" is no amount.
  return *end == '\0' && std::isfinite(value) ? value : 0;
}

void HortPrizes::ShareTieGroup(std::vector<HortRow>::iterator first,
                               std::vector<HortRow>::iterator last) {
  const auto size = last - first;
  double sum = 0;
  for (auto row = first; row != last; ++row) sum += PrizeValue(row->prize);
  // For example, two tied places worth 100 and 60 have a sum of 160. The first gets 50 + 80 / 2 =
  // 90 and the second 30 + 40 = 70, so the group's total of 160 is kept.
  for (auto row = first; row != last; ++row)
    row->hort = PrizeValue(row->prize) * 0.5 + (sum * 0.5) / static_cast<double>(size);
}

void HortPrizes::ShareTiedGroups() {
  for (auto first = rows_.begin(); first != rows_.end();) {
    // A group runs up to the first row with different points. The first row never differs from
    // itself, so every group holds at least one row, size is never 0, and the loop always
    // advances. Equal points are only grouped when they are adjacent, which holds for rows in
    // standings order.
    const auto last = std::find_if(first, rows_.end(),
                                   [first](const HortRow& r) { return r.points != first->points; });
    ShareTieGroup(first, last);
    first = last;
  }
}

std::string HortPrizes::AmountsText() const {
  std::string text;
  // The numbers are saved, not the typed texts, so a prize that is no number is stored as 0.
  for (const HortRow& row : rows_) text += PlainNumber(PrizeValue(row.prize)) + " ";
  return text;
}

std::string HortPrizes::ListText(const Tournament& t) const {
  std::string text = ReportHeadText(t) + Tr("Prize distribution (Hort system) at round ") +
                     std::to_string(t.currentRound) + "\n\n" +
                     "Pos  ID  Name                   Pts     Price      Hort price\n" +
                     std::string(61, '-') + "\n";
  for (size_t i = 0; i < rows_.size(); ++i) {
    const HortRow& r = rows_[i];
    // The Price column also goes through PrizeValue. The Hort column stays 0 until ShareTiedGroups
    // has run, and names are cut to 20 characters.
    text += StrFormat("%3d %3d  %-20.20s  %4.1f  %10.2f   %10.2f \n", static_cast<int>(i + 1), r.id,
                      r.name.c_str(), r.points, PrizeValue(r.prize), r.hort);
  }
  return text;
}

Outcome HortPrizes::AssignPrizes(const Tournament& t) {
  // Prizes are shared first so that the list written below carries them. The outcome is whatever
  // files.Report gives after both writes.
  ShareTiedGroups();
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + kAmountsFile, AmountsText(), Durability::Data);
  files.Write(t.tournamentFolder + kListFile, ListText(t), Durability::Output);
  return files.Report();
}

}  // namespace norv
