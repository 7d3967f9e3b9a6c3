#pragma once
// Small builders of tournaments in memory for the results tests.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/commands/pairinghooks.h"
#include "results/standingshooks.h"

namespace norv {

// Registers players 1..n with these pairing ratings (also their FIDE ratings), closes
// the registration and counts 1 for a win and 0.5 for a draw.
inline void RegisterPlayers(std::initializer_list<int> ratings) {
  int id = 0;
  for (int rating : ratings) {
    ++id;
    thePlayers[id].name = "Player " + std::to_string(id);
    thePlayers[id].pairingRating = rating;
    thePlayers[id].rtgfide = rating;
  }
  theTournament.numplayers = id;
  theTournament.isClosed = 1;
  theTournament.win = 1.0;
  theTournament.draw = 0.5;
}

struct TestBoard {
  int white, black, digit;
};

// Stores the boards of a round as the pairing does.
inline void StoreRound(int round, const std::vector<TestBoard>& boards) {
  theTournament.SetPairCode(0, round, static_cast<int>(boards.size()));
  int b = 0;
  for (const auto& board : boards)
    theTournament.SetPairCode(++b, round, board.white * 10000 + board.black * 10 + board.digit);
}

// One game written straight into the per-player tables (white's result given).
inline void SetGame(int round, int white, int black, int whiteResult) {
  const int blackResult = whiteResult == 1 ? 0 : whiteResult == 0 ? 1 : whiteResult;
  Tournament& t = theTournament;
  t.SetResult(white, round, whiteResult);
  t.SetResult(black, round, blackResult);
  t.SetOpponent(white, round, black);
  t.SetOpponent(black, round, white);
  t.SetColor(white, round, 1);
  t.SetColor(black, round, -1);
}

// Records the calls of every hook as words ("save 3", "navbar", ...).
class RecordingHooks {
 public:
  RecordingHooks() {
    StandingsHooks& h = TheStandingsHooks();
    saved_ = h;
    h.saveFile = [this](SaveTarget target) {
      calls.push_back("save " + std::to_string(target.Mode()));
      return target.Mode() != failingSave;
    };
    h.writeRoundResults = [this](int r) {
      calls.push_back("results " + std::to_string(r));
      return true;
    };
    h.writeNavBar = [this] {
      calls.push_back("navbar");
      return true;
    };
    h.writePlayerCards = [this](int n) {
      calls.push_back("cards " + std::to_string(n));
      return true;
    };
    h.writeStandings = [this](int n) {
      calls.push_back("standings " + std::to_string(n));
      return true;
    };
    h.writeCrossTableSwiss = [this] {
      calls.push_back("cross");
      return true;
    };
    h.writeCrossTableRoundRobin = [this](int n) {
      calls.push_back("crossrr " + std::to_string(n));
      return true;
    };
    h.writeCategoryStandings = [this](int n) {
      calls.push_back("categories " + std::to_string(n));
      return true;
    };
    savedPairing_ = ThePairingHooks();
    ThePairingHooks().writePairingList = [this](int r) {
      calls.push_back("pairs " + std::to_string(r));
      return true;
    };
  }
  ~RecordingHooks() {
    TheStandingsHooks() = saved_;
    ThePairingHooks() = savedPairing_;
  }
  RecordingHooks(const RecordingHooks&) = delete;
  RecordingHooks& operator=(const RecordingHooks&) = delete;

  std::vector<std::string> calls;
  // The save of this mode fails (none when 0).
  int failingSave = 0;

 private:
  StandingsHooks saved_;
  PairingHooks savedPairing_;
};

}  // namespace norv
