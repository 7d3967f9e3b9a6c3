#include "pairing/engines/swissdutchengine.h"

#include "pairing/engines/pairingmatchers.h"

namespace norv {

void SwissDutchEngine::FileIntoLists(const std::vector<int>& sorted, int groups) {
  (void)groups;
  for (int id : sorted) whiteList[Row(id).scoreGroup].Insert(ctx_, id, 1);
}

void SwissDutchEngine::SearchStandard(int n, const std::vector<int>& ids,
                                      std::vector<PlayerPair>& standard, int round) {
  standard.assign(1, PlayerPair{});
  if (n == 0) return;
  // The colour counts decide nothing here; the log tells them all the same.
  const ColourCounts counts = CountDueColours(n, ids);
  Log("nwf=", counts.white, ", nbf=", counts.black, ", ncc=", counts.others, "\n");
  std::vector<int> unpaired;
  MatchScoreGroup(ctx_, n, 0, ids, standard, unpaired, round);
}

}  // namespace norv
