/*
 * Writes group rankings by pairing rating or by birth date. Limits come from a settings file made
 * of a heading line and one "low high" pair per group, and LimitsText writes them back in that
 * shape. Each group holds the players, in standings order, whose rating or birth date lies in
 * (low, high]. Empty groups are skipped; each other group gets a head and rows with the filled
 * tie-break slots. WriteReportAndLimits writes the report and the limits and returns ReportFiles'
 * combined outcome.
 */
#include "results/groupranking.h"

#include <algorithm>

#include "core/format.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/reportfooter.h"
#include "core/roundaccess.h"
#include "core/standingsorder.h"
#include "core/textutil.h"
#include "core/translation.h"
#include "results/birthdate.h"
#include "results/reportcolumns.h"

namespace norv {

namespace {

// The value columns of these reports, narrower than those of the other rankings.
std::string GroupTieBreakText(const PlayerRecord& p, int code) {
  if (!IsTieBreakColumn(code)) return "";
  const double v = TieBreakValue(p, code);
  // Width follows the code's place in the TieBreak enum. Codes up to AverageRatingOpp show two
  // decimals, codes up to MostWins show whole numbers in width 4, and the rest show width 5.
  if (code <= static_cast<int>(TieBreak::AverageRatingOpp)) return StrFormat(" %6.2f ", v);
  if (code <= static_cast<int>(TieBreak::MostWins)) return StrFormat(" %4.0f ", v);
  return StrFormat(" %5.0f ", v);
}

}  // namespace

const char* GroupRanking::LimitFile() const {
  return kind_ == GroupRankingKind::Rating ? "ratgrpdata.txt" : "dategrpdata.txt";
}

const char* GroupRanking::ReportFile() const {
  return kind_ == GroupRankingKind::Rating ? "rankgrp.txt" : "rankdagr.txt";
}

int GroupRanking::FieldValue(const std::string& text) { return ParseIntLenient(text); }

void GroupRanking::LoadLimits(const std::string& folder) {
  std::string text;
  // A missing or unreadable file leaves every limit as it was.
  if (!ReadWholeFile(folder + LimitFile(), text, FileKind::Settings).done) return;
  const std::vector<std::string> lines = SplitLines(text);
  // The first line names the file's kind and is skipped.
  for (size_t g = 0; g < limits_.size() && g + 1 < lines.size(); ++g) {
    const std::vector<std::string> numbers = SplitBlanks(lines[g + 1]);
    if (numbers.size() > 0) limits_[g].low = ParseIntLenient(numbers[0]);
    if (numbers.size() > 1) limits_[g].high = ParseIntLenient(numbers[1]);
  }
}

std::string GroupRanking::LimitsText() const {
  std::string text =
      Tr(kind_ == GroupRankingKind::Rating ? "Rated intervall" : "Date intervall") + "\n";
  for (const GroupLimits& l : limits_)
    text += std::to_string(l.low) + " " + std::to_string(l.high) + "\n";
  return text;
}

bool GroupRanking::IsMember(const PlayerRecord& p, const GroupLimits& limits, int pivotYear) const {
  // The low limit is exclusive and the high one inclusive: with 1800 and 2000, a rating of 2000 is
  // in and 1800 is out.
  if (kind_ == GroupRankingKind::Rating)
    return limits.low < p.pairingRating && p.pairingRating <= limits.high;
  // A birthday that names no date is in no group.
  const auto born = BirthDate::FromText(p.birthday, pivotYear);
  // Limits are ddmmyy numbers read with the same pivot. The birth date must be later than the low
  // date and no later than the high one.
  return born && CompareBirthDates(*born, BirthDate::FromNumber(limits.low, pivotYear)) == 1 &&
         CompareBirthDates(*born, BirthDate::FromNumber(limits.high, pivotYear)) <= 0;
}

std::vector<int> GroupRanking::Members(const Tournament& t, const PlayerTable& players,
                                       const GroupLimits& limits) const {
  const int pivotYear = BirthDate::PivotYear(t);
  std::vector<int> members;
  // The candidates come in standings order, so a member's place in the list is their rank within
  // the group.
  for (int id : SortByStandings(t, players, LayoutPlayers(t)))
    if (IsMember(players[id], limits, pivotYear)) members.push_back(id);
  return members;
}

std::string GroupRanking::GroupHead(const Tournament& t, const GroupLimits& limits,
                                    const std::vector<int>& slots) const {
  const bool byDate = kind_ == GroupRankingKind::BirthDate;
  std::string text = "\n\nGroup limits:  " + std::to_string(limits.low) +
                     (byDate ? " < date <= " : " < rating <= ") + std::to_string(limits.high) +
                     "\nPos score ID NAME                 | " + RatingLabel(t) +
                     (byDate ? "   T  Fed |  date  | " : "   T  Fed | ");
  for (int code : TieBreakColumnCodes(slots)) text += "  " + TieBreakLabel(t, code);
  // The rule also counts the slots without a column.
  return text + "\n" + std::string(60 + 8 * slots.size(), '-') + "\n";
}

std::string GroupRanking::GroupRow(int position, int id, const PlayerRecord& p,
                                   const std::vector<int>& slots) const {
  std::string row =
      StrFormat("%3d %4.1f %3d %s | %4d %3s %3s | ", position, p.score, id, ListName(p).c_str(),
                p.pairingRating, p.title.c_str(), p.country.c_str());
  if (kind_ == GroupRankingKind::BirthDate) row += StrFormat("%6s | ", p.birthday.c_str());
  // Every slot is looped over; a code without a column gives empty text, so the row matches the
  // head.
  for (int code : slots) row += GroupTieBreakText(p, code);
  return row + "\n";
}

std::string GroupRanking::ReportText(const Tournament& t, const PlayerTable& players) const {
  std::string text = ReportHeadText(t) + Tr("Rated Player Group at round ") +
                     std::to_string(t.currentRound) + "\n";
  const std::vector<int> slots = t.FilledTieBreakSlots();
  for (const GroupLimits& limits : limits_) {
    const std::vector<int> members = Members(t, players, limits);
    if (members.empty()) continue;
    text += GroupHead(t, limits, slots);
    int position = 0;
    // Positions restart at 1 in each group.
    for (int id : members) text += GroupRow(++position, id, players[id], slots);
  }
  return text + ReportFooterText();
}

Outcome GroupRanking::WriteReportAndLimits(const Tournament& t, const PlayerTable& players) const {
  ReportFiles files(t.readers);
  // The report is written as output and the limits as data, each with its own durability.
  files.Write(t.tournamentFolder + ReportFile(), ReportText(t, players), Durability::Output);
  files.Write(t.tournamentFolder + LimitFile(), LimitsText(), Durability::Data);
  return files.Report();
}

}  // namespace norv
