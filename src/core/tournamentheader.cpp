#include "core/tournamentheader.h"

namespace norv {

TournamentHeader::TournamentHeader() {
  tieBreaks[1] = 1;
  tieBreaks[2] = 2;
  tieBreakLabels = {"",       " Buc1 ", " BucT ", " BucM ", "  S-B ", " Cmlt ", "  ARO ",
                    " Mblk ", " Mwns ", " SDF  ", "PMss",   "",       ""};
}

}  // namespace norv
