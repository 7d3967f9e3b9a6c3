#pragma once
// Small builders of tournaments in memory for the results tests.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/testsession.h"

namespace norv {

// Registers players 1..n with these pairing ratings (also their FIDE ratings), closes
// the registration and counts 1 for a win and 0.5 for a draw.
inline void RegisterPlayers(std::initializer_list<int> ratings) {
  int id = 0;
  for (int rating : ratings) {
    ++id;
    TestPlayers()[id].name = "Player " + std::to_string(id);
    TestPlayers()[id].pairingRating = rating;
    TestPlayers()[id].rtgfide = rating;
  }
  TestTournament().numplayers = id;
  TestTournament().isClosed = 1;
  TestTournament().win = 1.0;
  TestTournament().draw = 0.5;
}

struct TestBoard {
  int white, black, digit;
};

// Stores the boards of a round as the pairing does.
inline void StoreRound(int round, const std::vector<TestBoard>& boards) {
  TestTournament().SetPairCode(0, round, static_cast<int>(boards.size()));
  int b = 0;
  for (const auto& board : boards)
    TestTournament().SetPairCode(++b, round, board.white * 10000 + board.black * 10 + board.digit);
}

// One game written straight into the per-player tables (white's result given).
inline void SetGame(int round, int white, int black, int whiteResult) {
  const int blackResult = whiteResult == 1 ? 0 : whiteResult == 0 ? 1 : whiteResult;
  Tournament& t = TestTournament();
  t.SetResult(white, round, whiteResult);
  t.SetResult(black, round, blackResult);
  t.SetOpponent(white, round, black);
  t.SetOpponent(black, round, white);
  t.SetColor(white, round, 1);
  t.SetColor(black, round, -1);
}

}  // namespace norv
