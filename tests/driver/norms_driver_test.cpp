// The rating reports along a tournament run by the driver: the preview after each
// pairing, the cards after each round's results, then the norm finder and a
// certificate.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

using NormsDriverTest = NorvTest;

// Builds the registration: six players rated 2500 down to 2250 with ids 1001 to 1006, three of
// them titled, followed by two queued answers that later dialogs consume in order.
std::string Players() {
  return "new tournamentName=\"Norm Open\" city=Oslo hostfed=NOR begin=01/06/2026 end=05/06/2026 "
         "rounds=5 system=7 win=1 draw=0.5 tieBreaks=1,2,4 tournamentFolder=norm\n"
         "add name=\"Aune Kari\" country=NOR rtgfide=2500 title=GM idfide=1001\n"
         "add name=\"Berg Ola\" country=NOR rtgfide=2450 title=IM idfide=1002\n"
         "add name=\"Cruz Ana\" country=ESP rtgfide=2400 title=WIM gender=f idfide=1003\n"
         "add name=\"Dahl Per\" country=SWE rtgfide=2350 title=FM idfide=1004\n"
         "add name=\"Eik Lise\" country=DEN rtgfide=2300 gender=f idfide=1005\n"
         "add name=\"Falk Jon\" country=FIN rtgfide=2250 idfide=1006\n"
         "answer yes\n"
         "answer \"FIDE rule\"\n";
}

// Pairs a round and enters a win, a draw and a loss on its three boards.
std::string Round(int round) {
  // Six players make exactly three boards, so these three results complete the round.
  return "pair\nshow-round " + std::to_string(round) +
         "\nresult 1 \"2 0\"\nresult 2 \"1 1\"\nresult 3 \"0 2\"\n";
}

}  // namespace

TEST_F(NormsDriverTest, PreviewCardsFinderAndCertificate) {
  // The first find-norm comes before the closure and is refused. The second comes after round 2,
  // when the finder still gives no rows.
  std::string script =
      Players() + "find-norm\nclose\n" + "answer yes\n" + Round(1) + Round(2) + "find-norm\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_NE(out.find("message: exclamation: Option available after the closure | of the "
                     "registration\n"),
            std::string::npos)
      << out;
  // After two rounds the finder prints no rows, and no fidenorm.txt is written.
  EXPECT_EQ(out.find("norm rows"), std::string::npos) << "round 2: no finder";
  // The reports land in the folder named by tournamentFolder=norm.
  const std::string folder = TempFolder() + "norm/";
  EXPECT_FALSE(fs::exists(folder + "fidenorm.txt"));
  // Each report is headed with the last round played, here 2.
  EXPECT_NE(ReadFileText(folder + "eloprev.txt").find("\nElo preview at round: 2\n"),
            std::string::npos);
  EXPECT_NE(ReadFileText(folder + "elovar.txt").find("\nRating variation at round 2\n"),
            std::string::npos);
  EXPECT_NE(ReadFileText(folder + "playercd.txt").find(" R  Col ID Opponent "), std::string::npos);
  // Player cards are anchored by player number, so anchor 6 is the last registered player, Falk
  // Jon.
  EXPECT_NE(ReadFileText(folder + "wwwnorm/playercard.html").find("<a name=\"6\"></a>"),
            std::string::npos);

  fs::create_directories(TempFolder() + "again");
  // The extended script runs again from the registration in its own folder. A third round is added
  // before the finder. Certificate 3 asks for a WGM certificate for Cruz Ana with Madrid and a
  // time control. Certificate 7 names a player number that was never registered.
  script += Round(3) + "find-norm\ncertificate 3 WGM Madrid \"90 min\"\ncertificate 7 GM\n";
  ASSERT_EQ(RunDriver(TempFolder() + "again/", script, out), 0) << out;
  // Every player but the grandmaster, in id order.
  EXPECT_NE(out.find("norm rows: 5\nnorm: 2;"), std::string::npos) << out;
  // The last finder row is player 6, which closes the run of five rows from player 2.
  EXPECT_NE(out.find("\nnorm: 6;"), std::string::npos) << out;
  // The certificate's file name is built from the player number 3 and the requested title WGM.
  EXPECT_NE(out.find("wrote fidenormID=3asWGM.qtf\n"), std::string::npos) << out;
  // This refusal comes from certificate 7, since only six players exist.
  EXPECT_NE(out.find("message: exclamation: Enter a valid ID for the Player\n"), std::string::npos)
      << out;
  const std::string again = TempFolder() + "again/norm/";
  EXPECT_TRUE(fs::exists(again + "fidenorm.txt"));
  // The place given on the command line, Madrid, appears in the certificate's text.
  EXPECT_NE(ReadFileText(again + "fidenormID=3asWGM.qtf").find("place of birth: \n]Madrid"),
            std::string::npos);
}
