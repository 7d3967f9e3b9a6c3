/*
 * Files every player of a score group into its one White list and pairs that list by a matching,
 * kept by the input it read, so a group given again exactly as before gets back the same pairs
 * without a new search.
 */
#include "pairing/engines/swissdutchengine.h"

#include <cstring>
#include <utility>

#include "pairing/engines/pairingmatchers.h"

namespace norv {

void SwissDutchEngine::FileIntoLists(const std::vector<int>& sorted, int groups) {
  (void)groups;
  for (int id : sorted) whiteList[Row(id).scoreGroup].Insert(ctx_, id, 1);
}

void SwissDutchEngine::SearchStandard(int n, const std::vector<int>& ids,
                                      std::vector<PlayerPair>& standard, int round) {
  // Index 0 holds an empty pair and the pairs start at 1; an empty group returns only that entry.
  standard.assign(1, PlayerPair{});
  if (n == 0) return;
  // The colour counts decide nothing here; the log tells them all the same.
  const ColourCounts counts = CountDueColours(n, ids);
  Log("nwf=", counts.white, ", nbf=", counts.black, ", ncc=", counts.others, "\n");
  std::vector<int64_t> input = MatchingInput(n, ids, round);
  const auto known = matched_.find(input);
  if (known != matched_.end()) {
    standard = known->second;
    return;
  }
  std::vector<int> unpaired;
  MatchScoreGroup(ctx_, n, 0, ids, standard, unpaired, round);
  matched_.emplace(std::move(input), standard);
}

std::vector<int64_t> SwissDutchEngine::MatchingInput(int n, const std::vector<int>& ids,
                                                     int round) const {
  // Round and count lead the key, so lists of another round or size never share a matching.
  std::vector<int64_t> input{round, n};
  for (int k = 1; k <= n; ++k) {
    const PairingRow& p = Row(ids[k]);
    int32_t score = 0;
    // The score's raw bits go into the key, so only bit-identical scores give equal keys.
    std::memcpy(&score, &p.score, sizeof score);
    input.insert(input.end(),
                 {ids[k], score, static_cast<int64_t>(p.dueColour), p.colourFlexible, p.group});
  }
  return input;
}

}  // namespace norv
