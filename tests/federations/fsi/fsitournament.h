#pragma once
// The tournament the FSI tests report on: five players, three rounds applied and
// the fourth paired, waiting for its results. Round 1: Rossi-Bianchi draw, De
// Luca-Müller draw, Verdi the BYE. Round 2: Müller loses to Rossi, Bianchi wins
// by forfeit against Verdi, De Luca a half-point bye. Round 3: Rossi beats
// Verdi, De Luca loses to Bianchi, Müller absent. Rossi and Bianchi lead with
// 2.5 points, the Buchholz puts Rossi first; the standings read Rossi, Bianchi,
// Verdi, De Luca, Müller. The files of tests/fixtures/fsi are written by hand
// for it.
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "support/testsession.h"

namespace norv {

// One player's entries of a round, as the results leave them.
inline void SetRound(int id, int round, int opponent, int colour, int result) {
  Tournament& t = TestTournament();
  t.SetOpponent(id, round, opponent);
  t.SetColor(id, round, colour);
  t.SetResult(id, round, result);
}

// A game of a round: White's result given, Black's the opposite.
inline void SetFsiGame(int round, int white, int black, int whiteResult) {
  const int blackResult = whiteResult == 1 ? 0 : whiteResult == 0 ? 1 : whiteResult;
  SetRound(white, round, black, 1, whiteResult);
  SetRound(black, round, white, -1, blackResult);
}

inline void SetUpFsiTournament(const std::string& folder) {
  struct Player {
    const char *name, *title;
    int titleCode;
    const char *country, *birthday, *idnat;
    int idfide, rtgnat, kcoeff, rtgfide;
    float score, buchholz, change, performance;
  };
  const Player players[] = {
      {"Rossi Mario", "CM", 9, "MI", "12.05.80", "12345", 815012, 2100, 15, 2080, 2.5f, 4.0f, -7.4f,
       2301.6f},
      {"Bianchi Luca", "--", 0, "ITA", "03.11.95", "A77", 0, 1800, 30, 0, 2.5f, 3.0f, 3.2f, 1950},
      {"De Luca Anna", "--", 0, "mi", "24.12.70", "0", 0, 1500, 0, 1500, 1.0f, 4.5f, 12.6f, 1400},
      {"Müller Jürgen", "FM", 12, "GER", "01.01.01", "0", 4611233, 0, -1, 2200, 0.5f, 1.0f, -15.0f,
       1900},
      {"Verdi Giuseppe", "M", 10, "TO", "15.06.65", "1234567", 0, 2200, 10, 2210, 1.0f, 5.0f, -2.9f,
       1633},
  };
  int id = 0;
  for (const Player& p : players) {
    PlayerRecord& r = TestPlayers()[++id];
    r.name = p.name;
    r.title = p.title;
    r.titleCode = p.titleCode;
    r.country = p.country;
    r.birthday = p.birthday;
    r.idnat = p.idnat;
    r.idfide = p.idfide;
    r.rtgnat = p.rtgnat;
    r.kcoeff = p.kcoeff;
    r.rtgfide = p.rtgfide;
    r.pairingRating = p.rtgfide > 0 ? p.rtgfide : p.rtgnat;
    r.score = p.score;
    r.buchholzTotal = p.buchholz;
    r.RatingChange = p.change;
    r.PerformanceRating = p.performance;
  }
  Tournament& t = TestTournament();
  t.numplayers = id;
  t.isDefined = t.isClosed = 1;
  t.tournamentName = "Festival di Lecco";
  t.fileName = "lecco";
  t.city = "Lecco";
  t.hostfed = "ITA";
  t.begin = "05/03/2024";
  t.end = "09/03/2024";
  t.arbiter = "Neri, Paolo";
  t.rounds = 5;
  t.tournamentFolder = folder;
  t.SetPairingSystem(PairingSystem::SwissLim);
  t.tieBreaks = {0, static_cast<int>(TieBreak::BuchholzTotal)};
  t.win = 1.0;
  t.draw = 0.5;
  using R = PlayerResult;
  const auto code = [](R r) { return static_cast<int>(r); };
  SetFsiGame(1, 1, 2, code(R::Draw));
  SetFsiGame(1, 3, 4, code(R::Draw));
  SetRound(5, 1, 0, 0, code(R::WinForfeit));
  SetFsiGame(2, 4, 1, code(R::Loss));
  SetRound(2, 2, 5, 1, code(R::WinForfeit));
  SetRound(5, 2, 2, -1, code(R::LossForfeit));
  SetRound(3, 2, 0, 0, code(R::HalfNoGame));
  SetFsiGame(3, 1, 5, code(R::Win));
  SetFsiGame(3, 3, 2, code(R::Loss));
  SetRound(4, 3, 0, 0, code(R::Loss));
  // Round 4 as the pairing leaves it: colours given, no results yet.
  for (int white : {2, 4}) t.SetColor(white, 4, 1);
  for (int black : {1, 5}) t.SetColor(black, 4, -1);
  t.currentRound = 4;
  t.STATUS_ROUND = 1;
}

// Rossi plays nine rounds: eight games against rated opponents and a BYE.
inline void PlayNineRounds() {
  Tournament& t = TestTournament();
  for (int round = 1; round <= 8; ++round) {
    const int opponent = 3 + round % 3;  // Müller, Verdi, De Luca in turns
    SetFsiGame(round, 1, opponent, static_cast<int>(PlayerResult::Win));
  }
  SetRound(1, 9, 0, 0, static_cast<int>(PlayerResult::WinForfeit));
  t.rounds = t.currentRound = 9;
  t.STATUS_ROUND = 0;
  for (int id : {1, 4, 5}) {
    TestPlayers()[id].PerformanceRating = 2251;
    TestPlayers()[id].aroPlayed = 2051;
  }
}

}  // namespace norv
