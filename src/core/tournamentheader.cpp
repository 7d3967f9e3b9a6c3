/*
 * Sets up a header's default tie-break order and labels, and lists the tie-break codes that are in
 * use.
 */
#include "core/tournamentheader.h"

namespace norv {

TournamentHeader::TournamentHeader() {
  tieBreaks[1] = 1;
  tieBreaks[2] = 2;
  tieBreakLabels = {"",       " Buc1 ", " BucT ", " BucM ", "  S-B ", " Cmlt ", "  ARO ",
                    " Mblk ", " Mwns ", " SDF  ", "PMss",   "",       ""};
}

std::vector<int> TournamentHeader::FilledTieBreakSlots() const {
  std::vector<int> codes;
  for (int slot = 1; slot <= kTieBreakLast; ++slot) {
    // The list stops at the first empty slot, so {_,1,2,0,5} yields {1,2}.
    if (tieBreaks[slot] == 0) break;
    codes.push_back(tieBreaks[slot]);
  }
  return codes;
}

}  // namespace norv
