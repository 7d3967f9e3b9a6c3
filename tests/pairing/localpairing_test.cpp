// The pairing reads nothing but what it is handed: a tournament and a players
// table of the test's own are paired round after round, round 1 included, while
// the test's session holds another tournament, which stays as it was; and the
// same tournament paired in the session, as the pairing command pairs it, gives
// the same boards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "commands/dialognotices.h"
#include "commands/pairnextround.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/files/playergroups.h"
#include "pairing/pairingtesthelpers.h"
#include "support/norvtest.h"

using namespace norv;

namespace {

constexpr int kPlayers = 20;
constexpr int kRounds = 5;

// A closed Swiss tournament of `system` over kRounds rounds, its files in
// `folder`: kPlayers players of seeded ratings (every seventh unrated), from
// three federations; the GROUP system's players in two user groups.
void MakeTournament(Tournament& t, PlayerTable& players, PairingSystem system,
                    const std::string& folder) {
  std::mt19937 rng(static_cast<unsigned>(system) * 31 + 7);
  std::vector<int> ratings;
  for (int id = 1; id <= kPlayers; ++id)
    ratings.push_back(id % 7 == 0 ? 0 : 1400 + static_cast<int>(rng() % 1000));
  MakeSwiss(t, players, system, kRounds, ratings);
  std::filesystem::create_directories(folder);
  t.verbose = 1;
  t.tournamentFolder = folder;
  t.fileName = "local";
  const char* const federations[] = {"ITA", "FRA", "GER"};
  std::vector<PlayerGroups::Member> members;
  for (int id = 1; id <= kPlayers; ++id) {
    players[id].country = federations[rng() % 3];
    members.push_back({id, 1 + id % 2});
  }
  if (system == PairingSystem::SwissGroup) {
    ASSERT_TRUE(PlayerGroups().WriteGroups(folder, kPlayers, members, ReadersLimit::None()));
  }
}

// The results of a paired round into the per-player tables, from seeded rolls:
// White wins, Black wins or a draw; the BYE the full point without a game.
void PlayRound(Tournament& t, int round, std::mt19937& rng) {
  for (int b = 1; b <= t.Boards(round); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    if (black == 0) {
      t.SetResult(white, round, static_cast<int>(PlayerResult::WinForfeit));
      continue;
    }
    const unsigned roll = rng() % 3;
    const int whiteResult = roll == 0 ? 1 : roll == 1 ? 0 : 2;
    const int blackResult = roll == 0 ? 0 : roll == 1 ? 1 : 2;
    t.SetOpponent(white, round, black), t.SetOpponent(black, round, white);
    t.SetColor(white, round, 1), t.SetColor(black, round, -1);
    t.SetResult(white, round, whiteResult), t.SetResult(black, round, blackResult);
  }
  t.STATUS_ROUND = 0;
}

// Pairs and plays kRounds rounds of the tournament: the boards of each round.
std::vector<std::vector<int>> PlayTournament(Tournament& t, const PlayerTable& players,
                                             ScriptedDialogs& dialogs) {
  std::vector<std::vector<int>> rounds;
  std::mt19937 rng(11);
  DialogNotices notices;
  for (int round = 1; round <= kRounds; ++round) {
    dialogs.Answer("yes");  // the WHITE question of round 1
    EXPECT_EQ(PairNextRoundAsking(t, players, notices), 1) << "round " << round;
    dialogs.ClearAnswers();
    std::vector<int> boards;
    for (int b = 0; b <= t.Boards(round); ++b) boards.push_back(t.PairCode(b, round));
    rounds.push_back(boards);
    PlayRound(t, round, rng);
  }
  return rounds;
}

bool SameTables(const SwissLayout& a, const SwissLayout& b) {
  return a.PairCodeTable.cells == b.PairCodeTable.cells &&
         a.ResultTable.cells == b.ResultTable.cells && a.ColorTable.cells == b.ColorTable.cells &&
         a.OpponentTable.cells == b.OpponentTable.cells &&
         a.FloaterTable.cells == b.FloaterTable.cells;
}

// What the session holds beyond their per-round tables: the file's text and the
// values the file does not keep.
std::string SessionText() {
  std::string text = TournamentFile::Write(TestTournament(), TestPlayers());
  for (const PlayerRecord& p : TestPlayers())
    text += std::to_string(p.score) + " " + std::to_string(p.aroPlayed) + " " +
            std::to_string(p.group) + "\n";
  return text;
}

class LocalPairingTest : public NorvTest {
 protected:
  // The session holds another tournament: a Dubov one of 8 players in round 1,
  // waiting for its results, with ratings, a federation and standings of their
  // own, and player 2 absent.
  void SetUp() override {
    NorvTest::SetUp();
    MakeTournament(TestTournament(), TestPlayers(), PairingSystem::SwissDubov,
                   TempFolder() + "session/");
    for (int id = 1; id <= kPlayers; ++id) {
      TestPlayers()[id].pairingRating = 2600 - 10 * id;
      TestPlayers()[id].country = "ENG";
    }
    TestPlayers()[2].status = Availability::Absent;
    TestTournament().numplayers = 8;
    TestTournament().currentRound = 1;
    TestTournament().STATUS_ROUND = 1;
    for (int b = 1; b <= 4; ++b)
      TestTournament().SetPairCode(b, 1, TestTournament().EncodePair(b, b + 4, kOpenBoardDigit));
    TestTournament().SetPairCode(0, 1, 4);
    for (int id = 1; id <= 8; ++id) {
      TestPlayers()[id].score = static_cast<float>(id) / 2;
      TestPlayers()[id].aroPlayed = 1500;
      TestPlayers()[id].group = 3;
    }
  }
};

TEST_F(LocalPairingTest, ALocalTournamentPairsWithoutTheSessionAndAsThroughIt) {
  const PairingSystem systems[] = {PairingSystem::SwissDubov, PairingSystem::SwissNorv,
                                   PairingSystem::SwissUSCF,  PairingSystem::SwissLim,
                                   PairingSystem::SwissDutch, PairingSystem::SwissGroup,
                                   PairingSystem::AmalfiColor};
  for (const PairingSystem system : systems) {
    SCOPED_TRACE(static_cast<int>(system));
    const std::string held = SessionText();
    const auto heldTables = std::make_unique<SwissLayout>(TestTournament().swiss);
    const std::string folder = TempFolder() + std::to_string(static_cast<int>(system)) + "/";

    auto local = std::make_unique<Tournament>();
    auto players = std::make_unique<PlayerTable>();
    MakeTournament(*local, *players, system, folder + "local/");
    const auto localRounds = PlayTournament(*local, *players, dialogs);
    EXPECT_EQ(SessionText(), held);
    EXPECT_TRUE(SameTables(TestTournament().swiss, *heldTables));

    // The same tournament in the session, paired as the pairing command pairs it.
    const auto savedTournament = std::make_unique<Tournament>(TestTournament());
    const auto savedPlayers = std::make_unique<PlayerTable>(TestPlayers());
    TestTournament() = Tournament();
    for (PlayerRecord& p : TestPlayers()) p = PlayerRecord();
    MakeTournament(TestTournament(), TestPlayers(), system, folder + "session/");
    EXPECT_EQ(PlayTournament(TestTournament(), TestPlayers(), dialogs), localRounds);
    TestTournament() = *savedTournament;
    TestPlayers() = *savedPlayers;
  }
}

}  // namespace
