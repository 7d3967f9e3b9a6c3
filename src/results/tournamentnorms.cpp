/*
 * Finds the players performing international norms and writes "fidenorm.txt": a table of norm
 * performances and a list of the norms being made. Before round 3 nothing is computed and no rows
 * are returned. For each layout player, NormRecord computes a performance only for the norms that
 * OpenNorms leaves open and leaves closed ones at 0. Reaches compares each performance with
 * NormLimits. Players below the GM title code enter both the table and the returned NormFinderRow
 * list. NormsMade is asked for every player, and only players with a matching norm get a line.
 */
#include "results/tournamentnorms.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/reportfooter.h"
#include "core/roundaccess.h"
#include "core/tournament.h"
#include "results/ratingtables.h"
#include "results/tournamentratings.h"

namespace norv {

namespace {

// The norms array of a row must hold exactly kNormTypes entries, so the GM..WIM indexes below fit
// it.
static_assert(std::tuple_size_v<decltype(NormFinderRow::norms)> == kNormTypes);

constexpr int GM = static_cast<int>(NormType::GM);
constexpr int IM = static_cast<int>(NormType::IM);
constexpr int WGM = static_cast<int>(NormType::WGM);
constexpr int WIM = static_cast<int>(NormType::WIM);
// Title codes of the titles that close norms.
constexpr int kWim = CodeOf(PlayerTitle::Wim), kIm = CodeOf(PlayerTitle::Im),
              kWgm = CodeOf(PlayerTitle::Wgm), kGm = CodeOf(PlayerTitle::Gm);
constexpr int kFirstRoundOfNorms = 3;

using NormSet = std::array<bool, kNormTypes>;

// Only "m" or "M" counts as a man; any other value, empty included, takes the women's branch.
bool IsMan(const PlayerRecord& p) { return p.gender == "m" || p.gender == "M"; }

// The norms still open to a player: a title closes its own norm and the lower
// ones; a woman can make the women's norms and the general ones.
NormSet OpenNorms(const PlayerRecord& p) {
  const int code = p.titleCode;
  if (IsMan(p)) {
    // A man below IM has two norms open, an IM one, and any higher code none.
    if (code < kIm) return {true, true, false, false};
    if (code == kIm) return {true, false, false, false};
    return {};
  }
  // A woman below WIM has all four open, a WIM three, an IM one, a WGM two, and any other code
  // none.
  if (code < kWim) return {true, true, true, true};
  if (code == kWim) return {true, true, true, false};
  if (code == kIm) return {true, false, false, false};
  if (code == kWgm) return {true, true, false, false};
  return {};
}

std::array<int, kNormTypes> NormRecord(const Tournament& t, const PlayerTable& players, int id) {
  const NormSet open = OpenNorms(players[id]);
  std::array<int, kNormTypes> record{};
  // One RoundInts buffer is passed to every NormPerformance call for this player.
  RoundInts ratings{};
  for (int n = 0; n < kNormTypes; ++n)
    if (open[n]) record[n] = NormPerformance(t, players, id, n, ratings);
  return record;
}

bool Reaches(const std::array<int, kNormTypes>& record, int norm) {
  // Reaching a norm means a performance at or above its limit.
  return record[norm] >= NormLimits[norm];
}

// The norms a player is making; men are listed for GM and IM, women for WGM and WIM.
const char* NormsMade(const PlayerRecord& p, const std::array<int, kNormTypes>& r) {
  const int code = p.titleCode;
  if (IsMan(p) && code < kIm) {
    // The two-norm case is checked first so it wins over either single norm.
    if (Reaches(r, GM) && Reaches(r, IM)) return "GM and IM norms";
    if (Reaches(r, GM)) return "GM norm";
    if (Reaches(r, IM)) return "IM norm";
  } else if (IsMan(p) && code == kIm) {
    if (Reaches(r, GM)) return "GM norm";
  } else if (!IsMan(p) && code < kWim) {
    if (Reaches(r, WGM) && Reaches(r, WIM)) return "WGM and WIM norms";
    if (Reaches(r, WGM)) return "WGM norm";
    if (Reaches(r, WIM)) return "WIM norm";
  } else if (!IsMan(p) && code == kWim) {
    if (Reaches(r, WGM)) return "WGM norm";
  }
  return nullptr;
}

std::string NormsHeader(int round) {
  std::string text =
      "\n\n   Performance Rating at round " + std::to_string(round) + " for norm achievement\n";
  text += StrFormat("   (current FIDE limits: GM=%d, IM=%d, WGM=%d, WIM=%d)\n\n", NormLimits[GM],
                    NormLimits[IM], NormLimits[WGM], NormLimits[WIM]);
  return text + "    ID  Name                  Cat  Fed  Rtg   |   GM    IM  |  WGM    WIM\n   " +
         std::string(78, '-') + "\n";
}

std::string NormTableLine(int i, const PlayerRecord& p, const std::array<int, kNormTypes>& r) {
  return StrFormat("   %3d  %-20.20s  %3.3s  %3.3s  %4d  |  %4d  %4d |  %4d  %4d\n", i,
                   p.name.c_str(), p.title.c_str(), p.country.c_str(), p.rtgfide, r[GM], r[IM],
                   r[WGM], r[WIM]);
}

std::string NormsMadeLine(int i, const PlayerRecord& p, const char* norms) {
  return StrFormat("   %3d  %-20.20s  %3.3s  %3.3s: ", i, p.name.c_str(), p.title.c_str(),
                   p.country.c_str()) +
         norms + "\n";
}

}  // namespace

NormsWritten WriteFideNorms(const Tournament& t, const PlayerTable& players) {
  if (t.currentRound < kFirstRoundOfNorms) return {std::nullopt, Outcome::Done()};
  std::string table = NormsHeader(t.currentRound);
  std::string made = "\n    The following players are performing international norms:\n   " +
                     std::string(58, '-') + "\n";
  std::vector<NormFinderRow> rows;
  for (int i = 1; i <= LayoutPlayers(t); ++i) {
    const PlayerRecord& p = players[i];
    const std::array<int, kNormTypes> r = NormRecord(t, players, i);
    // The table and the rows leave out grandmaster codes, but NormsMade is still asked for every
    // player.
    if (p.titleCode < kGm) {  // a grandmaster has no norm left
      table += NormTableLine(i, p, r);
      rows.push_back(NormFinderRow{i, p.name, p.title, p.country, p.rtgfide, r});
    }
    if (const char* norms = NormsMade(p, r)) made += NormsMadeLine(i, p, norms);
  }
  ReportFiles files(t.readers);
  // With no tournament folder nothing is written, yet the rows are still returned with the report
  // of the empty writer.
  if (!t.tournamentFolder.empty())
    files.Write(t.tournamentFolder + "fidenorm.txt", table + made + ReportFooterText(),
                Durability::Output);
  return {std::move(rows), files.Report()};
}

}  // namespace norv
