#include "pairing/engines/pairingsystems.h"

#include <array>
#include <string>

#include "core/reportfiles.h"
#include "core/tournament.h"
#include "pairing/engines/externalpairing.h"
#include "pairing/engines/pairingengines.h"
#include "pairing/engines/svizzeroamalficolor.h"
#include "pairing/engines/swissdubovengine.h"
#include "pairing/engines/swissdutchengine.h"
#include "pairing/engines/swissgroupengine.h"
#include "pairing/engines/swisslimengine.h"
#include "pairing/engines/swissnorvengine.h"
#include "pairing/engines/swissuscfengine.h"
#include "pairing/files/manfile.h"

namespace norv {

namespace {

// A system without an engine of its own: the round cannot be paired.
RoundPairing NoEngine(const PairingContext&, int, int, RoundLogs&, PairingNotices&) {
  return RoundPairing{};
}

RoundPairing External(const PairingContext& ctx, int, int, RoundLogs&, PairingNotices& notices) {
  RoundPairing round = PairWithExternalEngine(ctx);
  // The engine is not told to keep federations apart: the arbiter is told that
  // its pairs stand as it gave them.
  if (round.paired && ctx.t.isAvoidSameFederation)
    notices.Notice(PairingNotice::FederationsUnchecked);
  return round;
}

// The colour engine of system 8 steps aside for the last planned round, paired by rating.
RoundPairing AmalfiByColour(const PairingContext& ctx, int players, int round, RoundLogs& logs,
                            PairingNotices& notices) {
  const auto pair =
      round == ctx.t.rounds ? PairWith<SvizzeroAmalfi> : PairWith<SvizzeroAmalfiColor>;
  return pair(ctx, players, round, logs, notices);
}

// The national pairing file of the engine's boards, then its colour equalisation.
std::vector<int> FinishUscfRound(const PairingContext& ctx, int round, RoundLogs& logs,
                                 PairingNotices& notices) {
  // A record of the engine's own boards only: the round goes on without it, and
  // the arbiter is told which file is missing and why.
  const std::string path = ctx.t.tournamentFolder + "natpair" + std::to_string(round) + ".man";
  if (const Outcome written =
          ManFile::Write(path, PairsOfRound(ctx.t, round), ManFile::Style::Plain, ctx.t.readers);
      !written.done)
    notices.DetailNotice(PairingNotice::NationalPairsWriteFailed,
                         ReportFiles::NotWritten({{path, written.text}}).text);
  return EqualizeUscfColors(ctx, round, logs, notices);
}

using P = PairingSystem;

constexpr PairingSystemRules kUnknown{.pairLaterRound = NoEngine};

// Indexed by the stored code; code 0 is no system.
constexpr std::array<PairingSystemRules, kLastPairingSystemCode + 1> kRules = {{
    kUnknown,
    {.system = P::SwissDubov,
     .pairLaterRound = PairWith<SwissDubovEngine>,
     .listOrder = ListOrder::Dubov,
     .floaterFlags = true,
     .scoreGroupPage = true},
    {.system = P::SingleRoundRobin, .pairLaterRound = NoEngine},
    {.system = P::SwissNorv,
     .pairLaterRound = PairWith<SwissNorvEngine>,
     .listOrder = ListOrder::Norv,
     .ranksByOpponentsPoints = true},
    {.system = P::SwissUSCF,
     .firstRoundBye = FirstRoundBye::LowestRated,
     .pairLaterRound = PairWith<SwissUSCFEngine>,
     .finishRound = FinishUscfRound,
     .colours = ColourRule::Uscf},
    {.system = P::DoubleRoundRobin, .pairLaterRound = NoEngine},
    {.system = P::AmalfiRating,
     .firstRound = FirstRoundMethod::Amalfi,
     .pairLaterRound = PairWith<SvizzeroAmalfi>,
     .colours = ColourRule::Amalfi,
     .lastRoundAllowsThree = true},
    {.system = P::SwissLim,
     .pairLaterRound = PairWith<SwissLimEngine>,
     .colours = ColourRule::Lim,
     .lastRoundAllowsThree = true},
    {.system = P::AmalfiColor,
     .firstRound = FirstRoundMethod::Amalfi,
     .pairLaterRound = AmalfiByColour,
     .colours = ColourRule::Amalfi,
     .lastRoundAllowsThree = true},
    {.system = P::ExternalEngine, .pairLaterRound = External, .external = true},
    {.system = P::SwissDutch,
     .pairLaterRound = PairWith<SwissDutchEngine>,
     .lastRoundAllowsThree = true},
    {.system = P::SwissGroup,
     .firstRound = FirstRoundMethod::GroupEngine,
     .pairLaterRound = PairWith<SwissGroupEngine>,
     .userGroups = true},
}};

// A row left out or out of place would give its system the defaults and no engine:
// every row holds its own code. Whether each row has its engine is the tests' to
// check: a function's address is no constant under the undefined-behaviour sanitizer.
constexpr bool EveryRowInPlace() {
  for (int code = kFirstPairingSystemCode; code <= kLastPairingSystemCode; ++code)
    if (CodeOf(kRules[code].system) != code) return false;
  return true;
}
static_assert(EveryRowInPlace(), "kRules needs one row per system, in code order");

}  // namespace

const PairingSystemRules& RulesOf(PairingSystem system) {
  return IsPairingSystemCode(CodeOf(system)) ? kRules[CodeOf(system)] : kUnknown;
}

}  // namespace norv
