#include "commands/session.h"

#include <gtest/gtest.h>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentlock.h"
#include "core/translation.h"
#include "players/playerregistration.h"
#include "support/norvtest.h"

namespace norv {
namespace {

class SessionTest : public NorvTest {};

// The start-up's session is a tournament of its own: its registration list reads
// and stores its players, never those of another session.
TEST_F(SessionTest, AnOwnedSessionWorksOnItsOwnTournamentAndPlayers) {
  SessionOwner owner;
  Session& s = owner.Lent();
  EXPECT_NE(&s.tournament, &TestTournament());
  EXPECT_NE(&s.players, &TestPlayers());
  EXPECT_NE(&s.lock, &TestSession().lock);

  s.tournament.numplayers = 2;
  s.players[1].name = "Own, First";
  s.players[2].name = "Own, Second";
  s.registration.FillPlayerList();
  EXPECT_EQ(s.registration.RowCount(), 2);
  EXPECT_EQ(TestRegistration().RowCount(), 0);

  s.registration.StorePlayerList();
  EXPECT_EQ(s.players[2].name, "Own, Second");
  EXPECT_EQ(TestTournament().numplayers, 0);
  EXPECT_NE(TestPlayers()[1].name, "Own, First");
}

// A second session never speaks the first one's language: English until its own
// settings choose another; at its end the first one's is in force again.
TEST_F(SessionTest, AnOwnedSessionSpeaksItsOwnLanguage) {
  TestSession().language.Choose(Language::German);
  {
    SessionOwner owner;
    EXPECT_EQ(Tr("Cancel"), "Cancel");
    owner.Lent().language.Choose(Language::French);
    EXPECT_EQ(Tr("Cancel"), "Annuler");
  }
  EXPECT_EQ(Tr("Cancel"), "Abbrechen");
}

}  // namespace
}  // namespace norv
