#pragma once
// Reports on the FIDE scale: every player's FIDE rating, or the estimate of an
// unrated player. The cards "fidecard.txt" and the list "felovar.txt" with its page.
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// On the FIDE scale, with estimates for unrated players: the cards "fidecard.txt",
// and the list "felovar.txt" with the site's "felovar.html". False, after its
// message, when the text could not be written; a page that could not be written
// is told alone and leaves the result true.
[[nodiscard]] bool WriteFideCards(Tournament& t, const PlayerTable& players);
[[nodiscard]] bool WriteRatingVariation(Tournament& t, const PlayerTable& players);

}  // namespace norv
