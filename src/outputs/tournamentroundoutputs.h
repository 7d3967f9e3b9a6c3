#pragma once
// The papers of one round: the pairing lists in every form (text, QTF, web page,
// PGN game headers, pair list, list sorted by name), the round's results and the
// board cards.
#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// Every form of the round's pairing: "pairs<r>.txt", ".qtf", ".man" (Swiss layout),
// the site's "pairs<r>.html" (with "navbar.js") and "games<r>.pgn", then
// "SortedPairs<r>.txt". Refused, with one message, when a file could not be written.
Outcome WritePairingList(const Tournament& t, const PlayerTable& players, int round);
// "result<r>.txt" and the round's page with its results, for a paired round
// 1..current round. Refused, with one message, when a file could not be written.
Outcome WriteRoundResults(const Tournament& t, const PlayerTable& players, int round);
// "boardcrd.qtf": the cards laid on the boards of the round, five at most a
// page. Refused, with one message, when it could not be written.
Outcome WriteBoardCards(const Tournament& t, const PlayerTable& players, int round);

}  // namespace norv
