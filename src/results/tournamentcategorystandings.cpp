/*
 * Writes two sectioned standings reports to the tournament folder. Each sorts the players with its
 * own comparator, then SectionedRows walks the sorted order and opens a section, with its heading,
 * wherever the section key differs from the previous player's, restarting positions at 1. The
 * category report uses titleCode as the key. The group report first loads "groups.txt" and stores
 * each player's group, then uses that group as the key. Both write through ReportFiles, whose
 * Report gives the outcome.
 */
#include "results/tournamentcategorystandings.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/reportfooter.h"
#include "core/roundaccess.h"
#include "core/standingsorder.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "pairing/files/playergroups.h"
#include "results/reportcolumns.h"

namespace norv {

namespace {

// Width of the sum-of-differences column in the category report.
constexpr int kCategorySumDiffWidth = 5;
// Width of the same column in the group report.
constexpr int kGroupSumDiffWidth = 4;

std::string LabelsOf(const Tournament& t, const std::vector<int>& slots) {
  std::string labels;
  // Each label gets a blank on each side. Only codes that have a column get a label, matching the
  // values that TieBreakText writes.
  for (int code : TieBreakColumnCodes(slots)) labels += " " + TieBreakLabel(t, code) + " ";
  return labels;
}

std::string RankRow(int position, int id, const PlayerRecord& p, const std::vector<int>& slots,
                    int sumDiffWidth) {
  std::string row =
      StrFormat("%3d %4.1f %3d %s | %4d %3s %3s | ", position, p.score, id, ListName(p).c_str(),
                p.pairingRating, p.title.c_str(), p.country.c_str());
  // `slots` may hold codes without a column, and TieBreakText gives "" for those, so rows and
  // labels stay aligned.
  for (int code : slots) row += TieBreakText(p, code, sumDiffWidth);
  return row + "\n";
}

struct Sections {
  std::function<int(int id)> key;
  // The heading of the section the player opens; `first` for the first section.
  std::function<std::string(int id, bool first)> heading;
};

// A heading wherever the key changes; positions count from 1 in each section.
std::string SectionedRows(const PlayerTable& players, const std::vector<int>& order,
                          const Sections& sections, const std::vector<int>& slots,
                          int sumDiffWidth) {
  std::string text;
  int position = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    const int id = order[i];
    // The key is compared with the previous player only, so a key that returns after another key
    // opens a second section with the same heading.
    if (i == 0 || sections.key(id) != sections.key(order[i - 1])) {
      text += sections.heading(id, i == 0);
      // Positions restart at 1 in each section.
      position = 0;
    }
    text += RankRow(++position, id, players[id], slots, sumDiffWidth);
  }
  return text;
}

std::string RankTitle(const Tournament& t, const char* sortedBy) {
  return ReportHeadText(t) + Tr("Standing at round ") + std::to_string(t.currentRound) +
         Tr(sortedBy) + "\n\n";
}

}  // namespace

Outcome WriteCategoryStandings(const Tournament& t, const PlayerTable& players, int count) {
  // With no tournament folder there is nothing to write, and the call is still Done.
  if (t.tournamentFolder.empty()) return Outcome::Done();  // no tournament to write for
  const std::vector<int> slots = t.FilledTieBreakSlots();
  const std::vector<int> order = SortByStandings(
      t, players, std::clamp(count, 0, LayoutMaxPlayer(t)), CompareCategoryStandings);
  std::string text = RankTitle(t, " sorted by category") + "Pos score ID NAME                 | " +
                     RatingLabel(t) + "   T  Fed | " + LabelsOf(t, slots) + "\n" +
                     std::string(60 + 7 * slots.size(), '-') + "\n\n";
  const Sections categories{[&players](int id) { return players[id].titleCode; },
                            [&players](int id, bool first) {
                              // Every heading except the first opens with a blank line that
                              // separates it from the previous section.
                              return (first ? "" : "\n") + Tr("Ranking for category: ") +
                                     players[id].title + "\n";
                            }};
  text +=
      SectionedRows(players, order, categories, slots, kCategorySumDiffWidth) + ReportFooterText();
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + "rankcat.txt", text, Durability::Output);
  // Gives the outcome of the write, and any failure is reported there.
  return files.Report();
}

Outcome WriteGroupStandings(const Tournament& t, PlayerTable& players) {
  // No groups: nothing to write.
  if (!PlayerGroups::FileExists(t.tournamentFolder)) return Outcome::Done();
  PlayerGroups groups;
  // Sections of a damaged file would be wrong: the last ranking stays as it was.
  if (groups.LoadGroups(t.tournamentFolder) == GroupsFileState::Damaged)
    return Outcome::Refused(groups.Damage());
  // Stores each player's group before sorting, which is why `players` is not const here.
  groups.AssignGroups(players);
  const std::vector<int> slots = t.FilledTieBreakSlots();
  const std::vector<int> order =
      SortByStandings(t, players, LayoutPlayers(t), CompareGroupStandings);
  // Every section repeats the column header.
  const std::string header = "Pos score ID NAME                 | Rtg   T  Fed | " +
                             LabelsOf(t, slots) + "\n" + std::string(51 + 8 * slots.size(), '-') +
                             "\n";
  const Sections sections{[&players](int id) { return players[id].group; },
                          [&players, &groups, &header](int id, bool first) {
                            // Each section repeats the column header after the group's name.
                            return (first ? "" : "\n") + Tr("Ranking for group: ") +
                                   groups.GroupName(players[id].group) + "\n" + header;
                          }};
  const std::string text = RankTitle(t, " sorted by groups") +
                           SectionedRows(players, order, sections, slots, kGroupSumDiffWidth) +
                           ReportFooterText();
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + "rankgroup.txt", text, Durability::Output);
  return files.Report();
}

}  // namespace norv
