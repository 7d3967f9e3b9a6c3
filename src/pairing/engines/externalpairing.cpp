#include "pairing/engines/externalpairing.h"

#include <string>

#include "core/escape.h"
#include "core/playerrecord.h"
#include "pairing/engines/roundplayers.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/files/tournamentexternal.h"

namespace norv {

namespace {

RoundPairing Refused(PairingNotice notice, const std::string& detail) {
  RoundPairing refused;
  refused.failure = notice;
  refused.failureDetail = detail;
  return refused;
}

// The refusal of an engine's answer always says which file and why.
RoundPairing RefusedAnswer(const ExternalAnswer& answer, const std::string& why) {
  return Refused(PairingNotice::Impossible, EscapeQtf(answer.path) + "&" + EscapeQtf(why));
}

}  // namespace

RoundPairing PairWithExternalEngine(const PairingContext& ctx) {
  const ExternalAnswer answer = RunExternalEngine(ctx.t, ctx.players);
  switch (answer.outcome) {
    case ExternalAnswer::Outcome::NotStarted:
      return Refused(PairingNotice::EngineNotStarted,
                     EscapeQtf(answer.path) + "&" + EscapeQtf(answer.detail));
    case ExternalAnswer::Outcome::Stopped:
      return Refused(PairingNotice::EngineStopped, "");
    case ExternalAnswer::Outcome::Refused:
      return RefusedAnswer(answer, answer.detail);
    case ExternalAnswer::Outcome::Pairs:
      break;
  }
  RoundPairing round;
  // A pair with 0 on either side is the BYE of the other player.
  for (const ManPair& p : answer.pairs)
    round.pairs.push_back(p.white == 0 ? PlayerPair{p.black, 0} : PlayerPair{p.white, p.black});
  round.halfPointByes = HalfPointByeIds(ctx.players, ctx.t.numplayers);
  // Every available player exactly once, nobody else.
  if (const Outcome complete = IsCompleteRound(ctx.t, ctx.players, round.pairs); !complete.done)
    return RefusedAnswer(answer, complete.text);
  round.paired = true;
  return round;
}

}  // namespace norv
