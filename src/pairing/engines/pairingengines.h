#pragma once
// The engines of the Swiss-layout systems after round 1, and the storing of a
// round. Each engine is built for one pairing with the pairing's context, the
// round's logs and the pairing command's notices, and gives the round back; the
// round's pairs are stored here (result digit 9, a BYE as (player, 0) with digit
// 3), and a round not paired tells why.
#include <vector>

#include "core/tournament.h"
#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/roundpairing.h"
#include "pairing/files/roundlogs.h"

namespace norv {

// A round given back into the round's tables, 1; or the notice of why it was not
// paired, 0. A pair whose second player is 0 is a BYE where it stands.
int StoreRoundPairing(Tournament& t, const RoundPairing& result, int round,
                      PairingNotices& notices);
// The players who asked for the half point of the round: no opponent, the half
// point without a game, no colour.
void RecordHalfPointByes(Tournament& t, const std::vector<int>& ids, int round);
// The round's boards as stored: their PairCodes, board 1 first.
std::vector<int> RoundCodes(const Tournament& t, int round);
// The codes as the round's boards 1.., their count unchanged.
void StoreRoundCodes(Tournament& t, int round, const std::vector<int>& codes);
// An engine built for this one call pairs `round` of `players` ids: the round,
// or why not.
template <class Engine>
RoundPairing PairWith(const PairingContext& ctx, int players, int round, RoundLogs& logs,
                      PairingNotices& notices) {
  return Engine(ctx, logs, notices).PairRound(players, round);
}
// After a successful USCF pairing: the stored boards of the round with the
// colour equalisation of that engine, told in the colour log.
std::vector<int> EqualizeUscfColors(const PairingContext& ctx, int round, RoundLogs& logs,
                                    PairingNotices& notices);

}  // namespace norv
