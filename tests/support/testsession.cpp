/*
 * Holds a plain pointer to the lent session, which it does not own, and hands out that session or
 * its parts.
 */
#include "support/testsession.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace norv {

namespace {
Session* lent = nullptr;
}  // namespace

void LendTestSession(Session* session) { lent = session; }

Session& TestSession() {
  if (lent == nullptr) {
    ADD_FAILURE() << "no test session: the test must derive from NorvTest";
    // Recording the failure alone would still leave no session to return a reference to, so the
    // process stops here.
    std::abort();
  }
  return *lent;
}

Tournament& TestTournament() { return TestSession().tournament; }
PlayerTable& TestPlayers() { return TestSession().players; }
PlayerRegistration& TestRegistration() { return TestSession().registration; }

}  // namespace norv
