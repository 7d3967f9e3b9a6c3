#pragma once
// The small tournaments of the cross-table and ranking tests: the Lakeside
// players in memory, with their per-round entries written straight into the tables.
#include <filesystem>
#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"

namespace norv {

struct RankedPlayer {
  const char* name;
  int rating;
  const char* country;
  const char* title;
  const char* status;
  float score, buchholzTotal, sumDiffPartial;
};

// One player's opponent, colour and result of a round.
struct RoundEntryOf {
  int id, round, opponent, colour, result;
};

inline void SetUpRankedTournament(const std::string& folder, PairingSystem system,
                                  const std::vector<RankedPlayer>& players) {
  Tournament& t = theTournament;
  t.system = system;
  t.SetPairingSystem(system);
  int id = 0;
  for (const RankedPlayer& r : players) {
    PlayerRecord& p = thePlayers[++id];
    p.name = r.name;
    p.pairingRating = r.rating;
    p.country = r.country;
    p.title = r.title;
    p.titleCode = PlayerRecord::TitleCode(r.title);
    p.status = AvailabilityFromCode(r.status);
    p.score = r.score;
    p.buchholzTotal = r.buchholzTotal;
    p.sumDiffPartial = r.sumDiffPartial;
  }
  t.numplayers = id;
  t.isClosed = 1;
  t.tournamentName = "Lakeside Open";
  t.city = "Lakeside";
  t.begin = "12/04/2024";
  t.end = "14/04/2024";
  t.tournamentFolder = folder;
  t.webFolder = folder + "wwwlake/";
  std::filesystem::create_directories(t.webFolder);
}

inline void SetEntries(const std::vector<RoundEntryOf>& entries) {
  Tournament& t = theTournament;
  for (const RoundEntryOf& e : entries) {
    t.SetOpponent(e.id, e.round, e.opponent);
    t.SetColor(e.id, e.round, e.colour);
    t.SetResult(e.id, e.round, e.result);
  }
}

}  // namespace norv
