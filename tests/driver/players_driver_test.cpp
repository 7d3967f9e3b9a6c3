// Driver commands of the registration, before any tournament is defined: the list
// changes, nothing is written.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/norvtest.h"

using namespace norv;

using PlayersDriverTest = NorvTest;

TEST_F(PlayersDriverTest, AddModifyStatusRemoveAndList) {
  std::string out;
  // The registered name is trimmed, and status=bye gives Bianchi a half-point bye. Status 3 0
  // makes Verdi unavailable, which lowers the available count from 3 to 2. The queued yes confirms
  // the removal of player 2.
  EXPECT_EQ(RunDriver(TempFolder(),
                      "add name=\"  Rossi Mario \" country=ITA title=FM rtgfide=2310\n"
                      "add name=Bianchi gender=f status=bye\n"
                      "add name=Verdi\n"
                      "modify-player 1 rtgnat=2290 kcoeff=20\n"
                      "status 3 0\n"
                      "answer yes\n"
                      "remove 2\n"
                      "players\n",
                      out),
            0)
      << out;
  // Activity-log rows: file | system | round | rows, available, byes | action | state.
  EXPECT_EQ(out,
            "log: myFile | swiss Lim | 0 |   1,  1,  0 | Rossi Mario is available | "
            "Open or Create a tournament!\n"
            "state: Open or Create a tournament!\n"
            "log: myFile | swiss Lim | 0 |   2,  2,  0 | Bianchi is available | "
            "Open or Create a tournament!\n"
            "log: myFile | swiss Lim | 0 |   2,  2,  1 | Bianchi got a half point BYE! | "
            "Open or Create a tournament!\n"
            "log: myFile | swiss Lim | 0 |   3,  3,  1 | Verdi is available | "
            "Open or Create a tournament!\n"
            "log: myFile | swiss Lim | 0 |   3,  2,  1 | Verdi is NOT available! | "
            "Open or Create a tournament!\n"
            "message: question: Do you want to remove the player | Bianchi\n"
            "player: 1;Rossi Mario;ITA;00.00.00;m;FM;0;2310;0;2290;20;1\n"
            "player: 1;Verdi;---;00.00.00;m;--;0;0;0;0;30;0\n");
  // With no tournament defined, the default file myFile.nrv is never written.
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "myFile.nrv"));
}

TEST_F(PlayersDriverTest, MalformedPlayerCommandsStopTheScript) {
  std::string out;
  // Each script has one bad command: an unknown field, a status for player 2 when only one player
  // exists, an unknown status word, a remove with no number, and print-players 13.
  for (const char* script : {"add nickname=x\n", "add name=A\nstatus 2 1\n",
                             "add name=A\nstatus 1 maybe\n", "remove\n", "print-players 13\n"}) {
    // Exit code 2 means the driver stopped at the bad command.
    EXPECT_EQ(RunDriver(TempFolder(), script, out), 2) << script;
  }
}
