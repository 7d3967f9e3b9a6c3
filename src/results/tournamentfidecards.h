#pragma once
// Reports on the FIDE scale: every player's FIDE rating, or the estimate of an
// unrated player. The cards "fidecard.txt" and the list "felovar.txt" with its page.
#include "core/tournament.h"

namespace norv {

// On the FIDE scale, with estimates for unrated players: the cards "fidecard.txt",
// and the list "felovar.txt" with the site's "felovar.html".
[[nodiscard]] bool WriteFideCards(Tournament& t);
[[nodiscard]] bool WriteRatingVariation(Tournament& t);

}  // namespace norv
