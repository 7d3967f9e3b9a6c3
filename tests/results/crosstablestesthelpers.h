#pragma once
// The small tournaments of the cross-table and ranking tests: the Lakeside
// players in memory, with their per-round entries written straight into the tables.
#include <filesystem>
#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "outputs/lakeside.h"
#include "support/testsession.h"

namespace norv {

// A registered player with the two tie-break values the reports show.
struct RankedPlayer {
  TestPlayer player;
  float buchholzTotal, sumDiffPartial;
};

// One player's opponent, colour and result of a round.
struct RoundEntryOf {
  int id, round, opponent, colour, result;
};

// Six players with their scores and tie-break values; Olsen withdrew.
inline const std::vector<RankedPlayer> kRankedLakeside = {
    {{"Adams Michael", 2450, "ENG", "GM", "1", 3.0f}, 4.0f, 3},
    {{"Müller-Lüdenscheidt Friedrich", 2210, "GER", "FM", "1", 1.0f}, 5.5f, -1},
    {{"Rossi Paolo", 2050, "ITA", "--", "1", 1.5f}, 4.5f, 0},
    {{"Nakamura Ken", 1980, "JPN", "--", "", 1.0f}, 4.0f, -2},
    {{"Olsen Kari", 1800, "---", "--", "0", 0.0f}, 3.0f, 0},
    {{"Berg Anna", 1750, "NOR", "WIM", "1", 2.0f}, 3.5f, 12},
};

inline void SetUpRankedTournament(const std::string& folder, PairingSystem system,
                                  const std::vector<RankedPlayer>& players) {
  Tournament& t = TestTournament();
  t.system = system;
  t.SetPairingSystem(system);
  std::vector<TestPlayer> registered;
  for (const RankedPlayer& r : players) registered.push_back(r.player);
  RegisterTestPlayers(registered);
  for (size_t i = 0; i < players.size(); ++i) {
    PlayerRecord& p = TestPlayers()[i + 1];
    p.titleCode = PlayerRecord::TitleCode(p.title);
    p.buchholzTotal = players[i].buchholzTotal;
    p.sumDiffPartial = players[i].sumDiffPartial;
  }
  SetLakesideHeader(folder);
  t.webFolder = folder + "wwwlake/";
  std::filesystem::create_directories(t.webFolder);
}

inline void SetEntries(const std::vector<RoundEntryOf>& entries) {
  Tournament& t = TestTournament();
  for (const RoundEntryOf& e : entries) {
    t.SetOpponent(e.id, e.round, e.opponent);
    t.SetColor(e.id, e.round, e.colour);
    t.SetResult(e.id, e.round, e.result);
  }
}

}  // namespace norv
