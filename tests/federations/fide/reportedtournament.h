#pragma once
// The tournament the FIDE report tests write about: its header, its registration
// closed, `players` registered and its folder.
#include <string>

#include "core/tournament.h"
#include "support/testsession.h"

namespace norv {

inline void SetUpReportedTournament(int players, const std::string& folder) {
  Tournament& t = TestTournament();
  t.numplayers = players;
  t.isDefined = t.isClosed = 1;
  t.tournamentName = "Lakeside Open";
  t.city = "Lakeside";
  t.hostfed = "ITA";
  t.begin = "12/04/2024";
  t.end = "14/04/2024";
  t.arbiter = "Neri, Paolo";
  t.tournamentFolder = folder;
}

}  // namespace norv
