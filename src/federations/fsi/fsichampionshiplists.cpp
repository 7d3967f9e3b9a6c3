/*
 * Builds and writes the candidate and qualified lists of the Italian federation's provincial and
 * regional championships. A player's province is his federation text, upper-cased, and his region
 * is looked up from it in FsiRegions. The candidate lists follow id order; the qualified lists
 * follow SortByStandings, so the best placed come first. Quota turns a percentage into a number of
 * qualifiers, rounded up. Each Write function runs its check first, then hands one or two path and
 * text pairs to WriteLists, which writes them through one ReportFiles and returns the paths only
 * when every write succeeded.
 */
#include "federations/fsi/fsichampionshiplists.h"

#include <algorithm>
#include <utility>

#include "core/format.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/standingsorder.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "federations/fsi/fsilistedplayers.h"
#include "federations/fsi/fsiregions.h"

namespace norv {

namespace {

// Players with this title code or below compete within the quota; the masters
// and the candidate masters above it qualify by their title.
constexpr int kHighestCodeInQuota = CodeOf(PlayerTitle::CategoryA);
// A player of the region rated above this goes to the regional championship by right.
constexpr int kRatingBelowRight = 2099;

std::string ProvinceOf(const PlayerRecord& p) { return ToUpper(p.country); }

bool OfRegion(const PlayerRecord& p, const std::string& region) {
  return FsiRegions::RegionOfProvince(ProvinceOf(p)) == region;
}

// A national id marked with a '*' after its first character: a player who
// qualified from his provincial championship.
bool FromProvincial(const PlayerRecord& p) {
  // The search starts at position 1, so "1*234" counts and "*1234" does not. A title code above
  // CategoryA also counts, with or without the mark.
  return p.idnat.find('*', 1) != std::string::npos || p.titleCode > kHighestCodeInQuota;
}

std::string Dashes(int count) { return std::string(count, '-') + "\n"; }

// Name, national rating, federation and birthday of the regional lists.
std::string RegionalFields(const PlayerRecord& p) {
  // There is no line end, because callers add a suffix or "\n" after it.
  return StrFormat(" %-25.25s %4d   %2s  %-10.10s", p.name.c_str(), p.rtgnat, p.country.c_str(),
                   p.birthday.c_str());
}

std::string ProvincialFields(const PlayerRecord& p) {
  // Unlike the regional fields, this leaves out the federation and ends the line itself.
  return StrFormat(" %-25.25s %4d   %-10.10s\n", p.name.c_str(), p.rtgnat, p.birthday.c_str());
}

std::string RegionalHead(const Tournament& t, const std::string& region) {
  return "Campionato Regionale della regione " + region + ", " + t.begin + "\n";
}

std::string ProvincialHead(const std::string& province, const std::string& date) {
  return "Campionato Provinciale della provincia di " + province + ", " + date + "\n";
}

std::string RegionalQualifiedHead(const char* title, int dashes) {
  return std::string(title) + "\n\n  N  Nome                      Elo   Prov Data di nascita\n" +
         Dashes(dashes);
}

// The first `count` players of a list, numbered from 1.
std::string NumberedRegionalLines(const PlayerTable& players, const std::vector<int>& ids,
                                  size_t count) {
  std::string text;
  // The min keeps a count larger than the list from reading past its end.
  for (size_t i = 0; i < std::min(count, ids.size()); ++i)
    text += StrFormat("%3d:", static_cast<int>(i + 1)) + RegionalFields(players[ids[i]]) + "\n";
  return text;
}

// Without players nothing is listed; a qualified list waits for the last round.
Outcome CheckLists(const Tournament& t, bool qualified) {
  if (Outcome players = FsiHasPlayersToList(t); !players.done) return players;
  // Candidate lists pass as soon as there are players. Qualified lists need currentRound >=
  // rounds, for example round 7 of 7.
  if (!qualified || t.currentRound >= t.rounds) return Outcome::Done();
  return Outcome::Refused("Opzione disponibile solo all'ultimo turno");
}

// Letters and digits only: a code, and a safe part of a file name.
bool IsPlainCode(const std::string& code) {
  // The lambda takes unsigned char, so bytes above 127 reach IsAsciiAlnum as 128..255 and not as
  // negative values. An empty code is rejected.
  return !code.empty() &&
         std::all_of(code.begin(), code.end(), [](unsigned char c) { return IsAsciiAlnum(c); });
}

// The first province's list carries the begin date, the second's the end date.
std::string DateOfList(const Tournament& t, size_t list) { return list == 0 ? t.begin : t.end; }

struct ListFile {
  std::string path, text;
};

// The paths of the lists, once all are written.
FsiChampionshipLists::Written WriteLists(const Tournament& t, const std::vector<ListFile>& lists) {
  ReportFiles files(t.readers);
  FsiChampionshipLists::Paths paths;
  for (const ListFile& list : lists) {
    // Every file is tried even after one fails, so ReportFiles can report all the failures
    // together.
    files.Write(list.path, list.text, Durability::Data);
    paths.push_back(list.path);
  }
  Outcome outcome = files.Report();
  // On any failure no path is returned, even for the files that were written.
  if (!outcome.done) paths.clear();
  return {std::move(paths), std::move(outcome)};
}

}  // namespace

int FsiChampionshipLists::Quota(int count, int percentage) {
  if (count <= 0 || percentage <= 0) return 0;
  // Adding 99 before dividing rounds up. 7 players at 30% gives (210+99)/100 = 3. The long long
  // keeps count*percentage from overflowing int. The min caps percentages above 100: 5 players at
  // 150% gives 8, cut to 5.
  const long long share = (static_cast<long long>(count) * percentage + 99) / 100;
  return static_cast<int>(std::min<long long>(share, count));
}

std::optional<std::vector<std::string>> FsiChampionshipLists::Provinces(const std::string& first,
                                                                        const std::string& second) {
  // The first province is always kept, even when empty; IsPlainCode then rejects it, so an empty
  // first field gives nothing.
  std::vector<std::string> codes = {ToUpper(first)};
  const std::string other = ToUpper(second);
  // A second province only for an interprovincial championship; the same one
  // twice is one list.
  if (!other.empty() && other != codes.front()) codes.push_back(other);
  for (const std::string& code : codes)
    if (!IsPlainCode(code) || !PlainFileNamePart(code)) return std::nullopt;
  return codes;
}

Outcome FsiChampionshipLists::CheckRegional(const Tournament& t, const std::string& region,
                                            bool qualified) {
  // A region not in FsiRegions fails before any player check.
  if (!FsiRegions::IsRegion(region)) return Outcome::Failed();
  return CheckLists(t, qualified);
}

Outcome FsiChampionshipLists::CheckProvincial(const Tournament& t, const std::string& first,
                                              const std::string& second, bool qualified) {
  if (Outcome lists = CheckLists(t, qualified); !lists.done) return lists;
  if (Provinces(first, second)) return Outcome::Done();
  return Outcome::Refused("Sigla di provincia non valida");
}

std::string FsiChampionshipLists::RegionalCandidates(const Tournament& t,
                                                     const PlayerTable& players,
                                                     const std::string& region) {
  std::string text = RegionalHead(t, region) +
                     "Elenco dei giocatori che concorrono per il titolo di Campione Regionale\n\n"
                     "  N  Nome                      Elo   Prov Data di nasc\n" +
                     Dashes(79);
  int counter = 0;
  for (int id = 1; id <= FsiListedPlayers(t); ++id) {
    const PlayerRecord& p = players[id];
    if (!OfRegion(p, region)) continue;
    // Here the right comes from the FIDE rating above 2099. Players of the region with neither the
    // right nor the mark are not listed.
    if (p.rtgfide > kRatingBelowRight)
      text += StrFormat("%3d:", ++counter) + RegionalFields(p) + "  (di diritto)\n";
    else if (FromProvincial(p))
      text += StrFormat("%3d:", ++counter) + RegionalFields(p) + " (dal prov.)\n";
  }
  return text;
}

std::string FsiChampionshipLists::RegionalQualified(const Tournament& t, const PlayerTable& players,
                                                    const std::string& region, int percentage) {
  std::vector<int> byRight, provincial;
  for (int id : SortByStandings(t, players, FsiListedPlayers(t))) {
    const PlayerRecord& p = players[id];
    if (!OfRegion(p, region)) continue;
    // Here the right comes from the national rating. Every player by right is listed, while the
    // provincial qualifiers are cut to the quota.
    if (p.rtgnat > kRatingBelowRight)
      byRight.push_back(id);
    else if (FromProvincial(p))
      provincial.push_back(id);
  }
  // The quota counts only the provincial qualifiers: 12 of them at 20% gives 3 (2.4 rounded up).
  const int quota = Quota(static_cast<int>(provincial.size()), percentage);
  return RegionalHead(t, region) + "Elenco dei giocatori qualificati alla fase successiva\n\n" +
         RegionalQualifiedHead("Candidati qualificati di diritto ", 83) +
         NumberedRegionalLines(players, byRight, byRight.size()) +
         RegionalQualifiedHead("\nCandidati qualificati dal provinciale ", 82) +
         NumberedRegionalLines(players, provincial, quota);
}

std::string FsiChampionshipLists::ProvincialCandidates(const Tournament& t,
                                                       const PlayerTable& players,
                                                       const std::string& province,
                                                       const std::string& date) {
  std::string text = ProvincialHead(province, date) +
                     "Elenco dei giocatori che concorrono per il titolo di Campione Provinciale\n\n"
                     "  N  Nome                      Elo   Data di nascita\n" +
                     Dashes(53);
  int counter = 0;
  for (int id = 1; id <= FsiListedPlayers(t); ++id)
    if (ProvinceOf(players[id]) == province)
      text += StrFormat("%3d:", ++counter) + ProvincialFields(players[id]);
  return text;
}

std::string FsiChampionshipLists::ProvincialQualified(const Tournament& t,
                                                      const PlayerTable& players,
                                                      const std::string& province,
                                                      const std::string& date, int percentage,
                                                      bool numbered) {
  const std::vector<int> order = SortByStandings(t, players, FsiListedPlayers(t));
  const auto inQuota = [&](int id) {
    const PlayerRecord& p = players[id];
    return ProvinceOf(p) == province && p.titleCode <= kHighestCodeInQuota;
  };
  const int quota =
      Quota(static_cast<int>(std::count_if(order.begin(), order.end(), inQuota)), percentage);
  std::string text =
      ProvincialHead(province, date) +
      "Elenco dei qualificati al Campionato Regionale\nQualificati = " + std::to_string(quota) +
      "\n\n     Nome                      Elo   Data di nascita\n\n" + Dashes(74);
  int written = 0;
  for (int id : order) {
    const PlayerRecord& p = players[id];
    if (ProvinceOf(p) != province) continue;
    // Players above the quota's title codes are always listed, unnumbered. Players within the
    // quota appear until it is filled; the rest are left out.
    if (!inQuota(id)) {
      text += "    " + ProvincialFields(p);
    } else if (written < quota) {
      ++written;
      text += (numbered ? StrFormat("%3d:", written) : "    ") + ProvincialFields(p);
    }
  }
  return text;
}

FsiChampionshipLists::Written FsiChampionshipLists::WriteRegionalCandidates(
    const Tournament& t, const PlayerTable& players, const std::string& region) {
  // The check's own outcome is dropped; the caller gets Failed.
  if (!CheckRegional(t, region, false).done) return {{}, Outcome::Failed()};
  return WriteLists(
      t, {{t.tournamentFolder + "reg-" + region + ".txt", RegionalCandidates(t, players, region)}});
}

FsiChampionshipLists::Written FsiChampionshipLists::WriteRegionalQualified(
    const Tournament& t, const PlayerTable& players, const std::string& region, int percentage) {
  if (!CheckRegional(t, region, true).done) return {{}, Outcome::Failed()};
  return WriteLists(t, {{t.tournamentFolder + "regQual-" + region + ".txt",
                         RegionalQualified(t, players, region, percentage)}});
}

FsiChampionshipLists::Written FsiChampionshipLists::WriteProvincialCandidates(
    const Tournament& t, const PlayerTable& players, const std::string& first,
    const std::string& second) {
  if (!CheckProvincial(t, first, second, false).done) return {{}, Outcome::Failed()};
  const std::vector<std::string> provinces =
      Provinces(first, second).value_or(std::vector<std::string>{});
  std::vector<ListFile> lists;
  for (size_t i = 0; i < provinces.size(); ++i)
    lists.push_back({t.tournamentFolder + "prov-" + provinces[i] + ".txt",
                     ProvincialCandidates(t, players, provinces[i], DateOfList(t, i))});
  return WriteLists(t, lists);
}

FsiChampionshipLists::Written FsiChampionshipLists::WriteProvincialQualified(
    const Tournament& t, const PlayerTable& players, const std::string& first,
    const std::string& second, int percentage) {
  if (!CheckProvincial(t, first, second, true).done) return {{}, Outcome::Failed()};
  const std::vector<std::string> provinces =
      Provinces(first, second).value_or(std::vector<std::string>{});
  std::vector<ListFile> lists;
  for (size_t i = 0; i < provinces.size(); ++i)
    lists.push_back(
        {t.tournamentFolder + "provQual-" + provinces[i] + ".txt",
         ProvincialQualified(t, players, provinces[i], DateOfList(t, i), percentage, i == 1)});
  return WriteLists(t, lists);
}

}  // namespace norv
