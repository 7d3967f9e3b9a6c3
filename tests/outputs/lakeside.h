#pragma once
// A small Swiss tournament at round 3 whose pairing waits for results: board 1
// Rossi against Adams, board 2 Müller-Lüdenscheidt with the bye; Nakamura asked
// for a half-point bye and Olsen withdrew. The papers of tests/fixtures/papers-swiss
// were written by hand for it.
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/testsession.h"

namespace norv {

struct TestPlayer {
  const char* name;
  int rating;
  const char* country;
  const char* title;
  const char* status;
  float score;
};

inline void RegisterTestPlayers(const std::vector<TestPlayer>& players) {
  int id = 0;
  for (const TestPlayer& p : players) {
    PlayerRecord& r = TestPlayers()[++id];
    r.name = p.name;
    r.pairingRating = p.rating;
    r.country = p.country;
    r.title = p.title;
    r.status = AvailabilityFromCode(p.status);
    r.score = p.score;
  }
  TestTournament().numplayers = id;
  TestTournament().isDefined = TestTournament().isClosed = 1;
  TestTournament().win = 1.0;
  TestTournament().draw = 0.5;
}

// The tournament's name, place and dates, and its folder.
inline void SetLakesideHeader(const std::string& folder) {
  Tournament& t = TestTournament();
  t.tournamentName = "Lakeside Open";
  t.city = "Lakeside";
  t.begin = "12/04/2024";
  t.end = "14/04/2024";
  t.tournamentFolder = folder;
}

// The tournament in `folder`, its site in folder + "wwwlake/".
inline void SetUpLakeside(const std::string& folder) {
  SetClockForTesting([] { return std::time_t{1713096000}; });  // 14 April 2024, noon UTC
  RegisterTestPlayers({{"Adams Michael", 2450, "ENG", "GM", "1", 2.0f},
                       {"Müller-Lüdenscheidt Friedrich", 2210, "GER", "FM", "1", 0.5f},
                       {"Rossi Paolo", 2050, "ITA", "--", "1", 1.5f},
                       {"Nakamura Ken", 1980, "JPN", "--", "", 1.0f},
                       {"Olsen Kari", 1800, "---", "--", "0", 0.0f}});
  SetLakesideHeader(folder);
  Tournament& t = TestTournament();
  t.isaccelerated = 1;
  t.accrounds = 3;
  t.webFolder = folder + "wwwlake/";
  std::filesystem::create_directories(t.webFolder);
  t.SetPairCode(0, 3, 2);
  t.SetPairCode(1, 3, 30019);
  t.SetPairCode(2, 3, 20003);
  t.currentRound = 3;
  t.STATUS_ROUND = 1;
}

}  // namespace norv
