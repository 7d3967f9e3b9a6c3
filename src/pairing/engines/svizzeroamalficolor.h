#pragma once
// The Amalfi engine by colour (system 8 but its last round): the rating engine,
// except that among the places from a seeker's target back to him the first one
// due another colour than his is taken, and the matching of the rest likewise
// prefers, in those places, opponents due another colour.
#include "pairing/engines/svizzeroamalfi.h"

namespace norv {

class SvizzeroAmalfiColor : public SvizzeroAmalfi {
 public:
  using SvizzeroAmalfi::SvizzeroAmalfi;

  int FindOpponent(int s) override;
  bool PairRemaining() override;
};

}  // namespace norv
