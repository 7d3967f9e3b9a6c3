// The round manager's commands of the driver.
#include <gtest/gtest.h>

#include "support/norvtest.h"

using namespace norv;

using ResultsDriverTest = NorvTest;

TEST_F(ResultsDriverTest, ExchangeIsRefusedInARoundRobin) {
  const std::string script =
      "new tournamentName=\"Odd Club\" system=2 tournamentFolder=odd\n"
      "add name=\"Ann Lee\" rtgfide=1500\n"
      "add name=\"Bo Kim\" rtgfide=1400\n"
      "add name=\"Cy Ray\" rtgfide=1300\n"
      "answer yes\n"
      "answer \"no sort\"\n"
      "close\n"
      "exchange 1\n"
      "exchange x\n";
  std::string out;
  EXPECT_EQ(RunDriver(TempFolder(), script, out), 2) << out;
  EXPECT_NE(out.find("message: exclamation: Option not available for Round Robin\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("exchanged board"), std::string::npos) << out;
}
