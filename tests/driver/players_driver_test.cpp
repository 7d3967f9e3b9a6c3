// Driver commands of the registration, before any tournament is defined: the list
// changes, nothing is written.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/norvtest.h"

using PlayersDriverTest = NorvTest;

TEST_F(PlayersDriverTest, AddModifyStatusRemoveAndList) {
  std::string out;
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
  EXPECT_EQ(out,
            "log: Rossi Mario is available\n"
            "log: Bianchi is available\n"
            "log: Bianchi got a half point BYE!\n"
            "log: Verdi is available\n"
            "log: Verdi is NOT available!\n"
            "message: question: Do you want to remove the player | Bianchi\n"
            "player: 1;Rossi Mario;ITA;00.00.00;m;FM;0;2310;0;2290;20;1\n"
            "player: 1;Verdi;---;00.00.00;m;--;0;0;0;0;30;0\n");
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "myFile.nrv"));
}

TEST_F(PlayersDriverTest, MalformedPlayerCommandsStopTheScript) {
  std::string out;
  for (const char* script : {"add nickname=x\n", "add name=A\nstatus 2 1\n",
                             "add name=A\nstatus 1 maybe\n", "remove\n", "print-players 13\n"}) {
    EXPECT_EQ(RunDriver(TempFolder(), script, out), 2) << script;
  }
}
