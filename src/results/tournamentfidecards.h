#pragma once
// Reports on the FIDE scale: every player's FIDE rating, or the estimate of an
// unrated player. The cards "fidecard.txt" and the list "felovar.txt" with its page.
#include "core/outcome.h"
#include "core/playertable.h"
#include "core/reportfiles.h"
#include "core/tournament.h"

namespace norv {

// On the FIDE scale, with estimates for unrated players: the cards "fidecard.txt",
// refused, with its message, when it could not be written.
Outcome WriteFideCards(Tournament& t, const PlayerTable& players);
// The list "felovar.txt" with the site's "felovar.html" (left out while there is
// no site); each refused on its own.
TextAndPageWritten WriteRatingVariation(Tournament& t, const PlayerTable& players);

}  // namespace norv
