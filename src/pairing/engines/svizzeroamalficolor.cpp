/*
 * Gives the colour engine its two overrides: the seeker takes the first allowed place, between his
 * target and himself, that is due another colour, and the matching of the rest prefers such
 * places.
 */
#include "pairing/engines/svizzeroamalficolor.h"

namespace norv {

int SvizzeroAmalfiColor::FindOpponent(int s) {
  const ScanOrder scan = ScanFrom(s);
  std::vector<int> accepted;
  size_t near = 0;
  for (size_t i = 0; i < scan.places.size(); ++i) {
    if (!MayMeet(s, scan.places[i])) continue;
    accepted.push_back(scan.places[i]);
    // The scan lists the places from the target back to the seeker first, so the first `near`
    // entries of `accepted` are exactly those places.
    if (i < scan.towardsSeeker) ++near;
  }
  const DueColour own = DueAt(s);
  for (size_t i = 0; i < near; ++i)
    if (DueAt(accepted[i]) != own) return accepted[i];
  // Nobody of another colour there: the rating engine's choice.
  return accepted.empty() ? 0 : accepted.front();
}

bool SvizzeroAmalfiColor::PairRemaining() { return PairRemainingBy(true); }

}  // namespace norv
