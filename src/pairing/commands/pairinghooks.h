#pragma once
// What the pairing calls in other parts of the program after a round is paired.
// Each writer gives false after its own message when a file could not be written.
// Each hook does nothing until the part that owns it is connected (see
// app/programwiring.cpp).
#include <functional>

namespace norv {

struct PairingHooks {
  // WritePairingList(theTournament, round): the pairing list files of the round.
  std::function<bool(int round)> writePairingList;
  // WriteEloPreview(theTournament, players, round): the rating preview of the round.
  std::function<bool(int players, int round)> writeEloPreview;
};

// The hooks in force (one set for the whole run).
PairingHooks& ThePairingHooks();

}  // namespace norv
