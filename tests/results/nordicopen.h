#pragma once
// A small Swiss tournament after three rounds for the norm tests: six players of
// both sexes and several titles, and a grandmaster who never played. Round 1:
// Hansen-Ozols draw, Petrov loses to Costa, Ivanova loses to Berg. Round 2: Hansen
// loses to Costa, Petrov-Ivanova draw, Ozols beats Berg. Round 3: Hansen beats
// Petrov, Costa beats Berg, Ivanova loses to Ozols. The files of
// tests/fixtures/norms were written by hand for it.
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/resultstesthelpers.h"
#include "support/testsession.h"

namespace norv {

inline void SetUpNordicOpen(const std::string& folder) {
  struct Player {
    const char* name;
    const char* gender;
    const char* title;
    int titleCode;
    const char* country;
    int rating, idfide;
  };
  const Player players[] = {{"Hansen Ole", "m", "FM", 12, "DEN", 2500, 1500001},
                            {"Petrov Ivan", "M", "--", 0, "BUL", 2350, 2900002},
                            {"Costa Rita", "w", "WIM", 14, "POR", 2400, 1900003},
                            {"Ivanova Katya", "f", "WGM", 18, "RUS", 2420, 4100004},
                            {"Ozols Janis", "m", "IM", 16, "LAT", 2600, 11600005},
                            {"Berg Lena", "", "--", 0, "NOR", 2100, 1500006},
                            {"Kasper Gary", "m", "GM", 20, "NED", 2700, 1000007}};
  int id = 0;
  for (const Player& p : players) {
    PlayerRecord& r = TestPlayers()[++id];
    r.name = p.name;
    r.gender = p.gender;
    r.title = p.title;
    r.titleCode = p.titleCode;
    r.country = p.country;
    r.rtgfide = r.pairingRating = p.rating;
    r.idfide = p.idfide;
  }
  TestPlayers()[5].birthday = "04.05.95";
  Tournament& t = TestTournament();
  t.numplayers = id;
  t.isDefined = t.isClosed = 1;
  t.tournamentName = "Nordic Open";
  t.city = "Oslo ";
  t.hostfed = "NOR";
  t.begin = "01/06/2024";
  t.end = "03/06/2024";
  t.arbiter = "Dahl, Ola [IA]";
  t.tournamentFolder = folder;
  SetGame(1, 1, 5, 2);
  SetGame(1, 2, 3, 0);
  SetGame(1, 4, 6, 0);
  SetGame(2, 1, 3, 0);
  SetGame(2, 2, 4, 2);
  SetGame(2, 5, 6, 1);
  SetGame(3, 1, 2, 1);
  SetGame(3, 3, 6, 1);
  SetGame(3, 4, 5, 0);
  t.currentRound = 3;
}

}  // namespace norv
