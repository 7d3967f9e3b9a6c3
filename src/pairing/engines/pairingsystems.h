#pragma once
// Each pairing system in one place: how it pairs round 1 and the later rounds,
// its colour rule and BYE rule, and the smaller ways it differs. The rest of the
// pairing asks this table instead of naming systems.
#include <vector>

#include "core/gamecodes.h"
#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/roundpairing.h"
#include "pairing/files/roundlogs.h"

namespace norv {

// How round 1 is paired (an accelerated tournament pairs it by rating groups,
// whatever the system).
enum class FirstRoundMethod {
  TopHalfAgainstBottom,  // avoiding a federation's own players by a matching when asked
  Amalfi,                // each player against the one as many places below as rounds
  GroupEngine,           // the later rounds' engine, on the user groups
};
// Who takes the BYE of an odd round 1 paired top half against bottom half.
enum class FirstRoundBye { LastPlayer, LowestRated };
// Who plays White on a board the engine has paired.
enum class ColourRule { Standard, Uscf, Lim, Amalfi };
// The keys of the pairing lists.
enum class ListOrder { ScoreThenRating, Dubov, Norv };

// Pairs `round` (the round counter already raised) of `players` ids: the round,
// or why not.
using LaterRoundPairing = RoundPairing (*)(const PairingContext& ctx, int players, int round,
                                           RoundLogs& logs, PairingNotices& notices);
// What a system does with a stored round before its colours are given: the
// round's boards (PairCodes, board 1 first) as they are to stand.
using RoundFinish = std::vector<int> (*)(const PairingContext& ctx, int round, RoundLogs& logs,
                                         PairingNotices& notices);

struct PairingSystemRules {
  PairingSystem system{};
  FirstRoundMethod firstRound = FirstRoundMethod::TopHalfAgainstBottom;
  FirstRoundBye firstRoundBye = FirstRoundBye::LastPlayer;
  LaterRoundPairing pairLaterRound = nullptr;
  RoundFinish finishRound = nullptr;
  ColourRule colours = ColourRule::Standard;
  ListOrder listOrder = ListOrder::ScoreThenRating;
  // The external engine: it pairs on the exchange file written just before, and
  // its colours stand.
  bool external = false;
  // The engine flags who floated to meet a player of another score.
  bool floaterFlags = false;
  // The last planned round allows three colours in a row or of difference.
  bool lastRoundAllowsThree = false;
  // Players are ranked by the points of their opponents instead of their rating.
  bool ranksByOpponentsPoints = false;
  // The players stand in the user groups of "groups.txt".
  bool userGroups = false;
  // The engine writes the site's page of its score groups ("scrgrp.html").
  bool scoreGroupPage = false;
};

// The rules of `system`; a code outside the table gets rules without an engine.
const PairingSystemRules& RulesOf(PairingSystem system);

}  // namespace norv
