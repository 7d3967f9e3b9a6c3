// A window hook: the call when wired, the handler of unwired hooks with the
// hook's name when not, and a failure of the test that reaches an unwired one.
#include "core/windowhook.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/norvtest.h"

using namespace norv;

namespace {

WindowHook<void(int round)> gShowRound{"showRound"};

TEST(WindowHookTest, AWiredHookIsCalledAndAnUnwiredOneGoesToTheHandlerByName) {
  std::vector<std::string> unwired;
  SetUnwiredHookHandler([&unwired](const char* hook) { unwired.emplace_back(hook); });
  WindowHook<void(int round)> showRound{"showRound"};
  showRound(3);
  std::vector<int> shown;
  showRound = [&shown](int round) { shown.push_back(round); };
  showRound(4);
  // A copy keeps the call and the name; unwiring leaves the name.
  WindowHook<void(int round)> copy{"other"};
  copy = showRound;
  copy(5);
  showRound = nullptr;
  showRound(6);
  SetUnwiredHookHandler(nullptr);
  EXPECT_EQ(shown, (std::vector<int>{4, 5}));
  EXPECT_EQ(unwired, (std::vector<std::string>{"showRound", "showRound"}));
  EXPECT_STREQ(copy.Name(), "showRound");
}

TEST(WindowHookTest, UnwiredWithoutAHandlerStopsTheProgramNamingTheHook) {
  EXPECT_DEATH(gShowRound(1), "the window hook showRound is not wired");
}

using WindowHookFixtureTest = NorvTest;

TEST_F(WindowHookFixtureTest, TheTestFixtureFailsOnAnUnwiredHook) {
  EXPECT_NONFATAL_FAILURE(gShowRound(1), "the window hook showRound is not wired");
}

}  // namespace
