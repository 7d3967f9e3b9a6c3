#pragma once
// What one pairing computes from: the tournament (its settings and the tables of
// the rounds so far), the players' registration, and the pairing's own working
// table. PreparePairingData builds the table afresh for every pairing from the
// tournament's tables; it lives as long as the pairing and nothing outside the
// pairing reads it. Engines, matchers, orders and colour rules take a
// PairingContext and read nothing else.
#include <array>
#include <cassert>

#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

// The colour a player should get next, by his colour history.
enum class DueColour : int { Black = 0, White = 1, None = -1 };

// Whether a player may still get the BYE, by the unplayed points of his rounds.
enum class ByeState {
  HadFullPoint,  // a full point unplayed: never again
  Eligible,
  HadHalfPoint,  // a half point unplayed: some systems let him have it
};

// One player's working fields of a pairing.
struct PairingRow {
  // The first key of the pairing lists (the rating, or system 3's opponents'
  // points) and the second (the average rating of the opponents, or the same).
  int sortKey = 0;
  float sortValue = 0;
  DueColour dueColour = DueColour::None;
  // The due colour is not absolute.
  unsigned char colourFlexible = 1;
  // The colour side under which a Swiss engine files the player.
  int listColour = 0;
  // Whites minus Blacks so far.
  int colourDifference = 0;
  // The score group the player started the pairing in, and the one he sits in.
  int firstScoreGroup = 0;
  int scoreGroup = 0;
  // The user group of the multisection Swiss; 1 for every player of another system.
  int group = 1;
  unsigned char mayFloatUp = 0;
  ByeState byeState = ByeState::HadFullPoint;
  // The player is reserved as the opponent of a floater.
  unsigned char floaterOpponentTaken = 0;
  // The points the pairing ranks by: those scored, with the acceleration bonus
  // of an accelerated round.
  float score = 0;
  // The average pairing rating of the opponents of the games played.
  float aro = 0;
  double accelerationBonus = 0;
};

// The working table of one pairing: a row per player id 0..999 (0 the BYE).
// Every id an engine handles comes from the tournament's tables, whose readers
// bound it: one past them is the engine's own fault.
struct PairingFields {
  PairingRow& operator[](int id) {
    assert(id >= 0 && id < kPlayerRecords);
    return rows[id];
  }
  const PairingRow& operator[](int id) const {
    assert(id >= 0 && id < kPlayerRecords);
    return rows[id];
  }

  std::array<PairingRow, kPlayerRecords> rows{};
  // While the engine has merged every score group, the lists of both colours
  // rank by points first.
  bool allGroupsMerged = false;
};

// The three things a pairing reads: the tournament and the registration as they
// stand, and its own table, which it fills and changes; with them the arbiter's
// answer to the WHITE question of round 1, which the pairing command asks.
struct PairingContext {
  const Tournament& t;
  const PlayerTable& players;
  PairingFields& fields;
  // Round 1: the higher-placed player of board 1 plays White (no, as a closed box answers).
  bool whiteToHigher = false;
};

}  // namespace norv
