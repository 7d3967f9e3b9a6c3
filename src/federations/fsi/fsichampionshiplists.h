#pragma once
// The lists of a provincial or regional championship of the Italian federation:
// the players who compete for the title ("candidati") and, after the last
// round, those who go on to the next stage ("qualificati"). A player's province
// is his federation text, upper-cased.
#include <optional>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"

namespace norv {

class Tournament;

class FsiChampionshipLists {
 public:
  static constexpr int kRegionalPercentage = 20;
  static constexpr int kProvincialPercentage = 30;

  // The share of `count` players that qualifies: percentage of them, rounded
  // up, kept within 0..count.
  static int Quota(int count, int percentage);
  // The provinces typed into the provincial dialog as the lists take them:
  // upper-cased, the second left out when empty or the same as the first.
  // Nothing when one is not a plain code of letters and digits (it names a file).
  static std::optional<std::vector<std::string>> Provinces(const std::string& first,
                                                           const std::string& second);

  // "reg-<region>.txt" and "regQual-<region>.txt".
  static std::string RegionalCandidates(const Tournament& t, const PlayerTable& players,
                                        const std::string& region);
  static std::string RegionalQualified(const Tournament& t, const PlayerTable& players,
                                       const std::string& region, int percentage);
  // "prov-<province>.txt" and "provQual-<province>.txt", dated `date`. The
  // qualified list of the second province numbers the players of its quota.
  static std::string ProvincialCandidates(const Tournament& t, const PlayerTable& players,
                                          const std::string& province, const std::string& date);
  static std::string ProvincialQualified(const Tournament& t, const PlayerTable& players,
                                         const std::string& province, const std::string& date,
                                         int percentage, bool numbered);

  // Asked before the dialogs' buttons write: each refuses a tournament without
  // players and, for the qualified lists, one before its last round. A region
  // not of the list fails untold; provinces that are not plain codes are
  // refused with "Sigla di provincia non valida".
  static Outcome CheckRegional(const Tournament& t, const std::string& region, bool qualified);
  // The provinces as typed (see Provinces).
  static Outcome CheckProvincial(const Tournament& t, const std::string& first,
                                 const std::string& second, bool qualified);

  // The dialogs' buttons, once checked: each writes its file(s). The paths
  // written; none when the check did not pass (failed, told there), or when a
  // write failed (refused, with one message naming the files not written).
  using Paths = std::vector<std::string>;
  struct [[nodiscard]] Written {
    Paths paths;
    Outcome outcome;
  };
  static Written WriteRegionalCandidates(const Tournament& t, const PlayerTable& players,
                                         const std::string& region);
  static Written WriteRegionalQualified(const Tournament& t, const PlayerTable& players,
                                        const std::string& region, int percentage);
  // The provinces as typed (see Provinces).
  static Written WriteProvincialCandidates(const Tournament& t, const PlayerTable& players,
                                           const std::string& first, const std::string& second);
  static Written WriteProvincialQualified(const Tournament& t, const PlayerTable& players,
                                          const std::string& first, const std::string& second,
                                          int percentage);
};

}  // namespace norv
