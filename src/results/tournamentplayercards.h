#pragma once
// Reports about single players on the tournament's own scale (pairing ratings, or
// national grades): the rating preview of a freshly paired round, the player
// cards with the list of rating changes, and the cards' page of the site.
#include "core/outcome.h"
#include "core/playertable.h"
#include "core/reportfiles.h"
#include "core/tournament.h"

namespace norv {

// "eloprev.txt": what each of players 1..count paired in the round just paired
// would gain or lose by a loss, a draw or a win.
Outcome WriteEloPreview(const Tournament& t, const PlayerTable& players, int count, int round);
// Stores the PerformanceRating of players 1..count (the grading performance with
// national grades), writes the cards "playercd.txt" and the list "elovar.txt",
// then, while the site's folder is there, its page "playercard.html": one card a
// player, each with its anchor. The text is the cards' file; it and the list are
// refused with one message, the page on its own.
TextAndPageWritten WritePlayerCards(const Tournament& t, PlayerTable& players, int count);

}  // namespace norv
