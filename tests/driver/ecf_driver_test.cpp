// The ECF submenu run by script: the grade calculator.
#include <gtest/gtest.h>

#include "support/norvtest.h"

using namespace norv;

namespace {

using EcfDriverTest = NorvTest;

TEST_F(EcfDriverTest, TheCalculatorPrintsTheConvertedValue) {
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), "ecf-convert grade=216\necf-convert elo=1255\n", out), 0)
      << out;
  EXPECT_NE(out.find("elo=2328\n"), std::string::npos) << out;
  EXPECT_NE(out.find("grade=1\n"), std::string::npos) << out;
  for (const char* bad : {"ecf-convert\n", "ecf-convert grade=x\n", "ecf-convert rating=5\n",
                          "ecf-convert grade=1 elo=2\n"})
    EXPECT_EQ(RunDriver(TempFolder(), bad, out), 2) << bad;
}

}  // namespace
