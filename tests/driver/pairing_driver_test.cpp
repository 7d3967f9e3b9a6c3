// Pairing through norv-driver: a Swiss tournament's first round by each method,
// results typed and applied, a round robin over all its rounds, an external engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

const char* const kSevenPlayers =
    "add name=A rtgfide=2400\nadd name=B rtgfide=2300\nadd name=C rtgfide=2200\n"
    "add name=D rtgfide=2100\nadd name=E rtgfide=2000\nadd name=F rtgfide=1900\n"
    "add name=G rtgfide=1800\n";

using PairingDriverTest = NorvTest;

TEST_F(PairingDriverTest, FirstRoundByEachMethodThenResults) {
  struct Case {
    const char* definition;
    const char* white;
    const char* boards;
  };
  const Case cases[] = {
      {"system=1", "yes",
       "board 1: 1 - 4 (9)\nboard 2: 5 - 2 (9)\nboard 3: 3 - 6 (9)\n"
       "board 4: 7 - 0 (3)\n"},
      // Amalfi over 3 rounds: 1-4, 2-5, then the rest first against last, 3-6.
      {"system=6", "no",
       "board 1: 4 - 1 (9)\nboard 2: 2 - 5 (9)\nboard 3: 6 - 3 (9)\n"
       "board 4: 7 - 0 (3)\n"},
      // Avoid same federation: 1-4 and 2-5 may not meet; 1-5, 2-4, 3-6 stay closest
      // to half the list apart.
      {"system=7", "yes",
       "board 1: 1 - 5 (9)\nboard 2: 4 - 2 (9)\nboard 3: 3 - 6 (9)\n"
       "board 4: 7 - 0 (3)\n"},
  };
  for (const Case& c : cases) {
    const std::string folder = TempFolder() + c.definition + "/";
    fs::create_directories(folder);
    std::string script =
        std::string("new name=T folder=t rounds=3 ") + c.definition + "\n" + kSevenPlayers;
    if (std::string(c.definition) == "system=7")
      script +=
          "option avoid 1\nmodify-player 1 country=ITA\nmodify-player 2 country=GER\n"
          "modify-player 3 country=FRA\nmodify-player 4 country=ITA\n"
          "modify-player 5 country=GER\nmodify-player 6 country=SUI\n";
    script += "answer yes\nanswer \"no sort\"\nclose\nanswer " + std::string(c.white) +
              "\npair\nshow-round 1\nresult 1 \"1 0\"\nresult 2 \"0 1\"\nresult 3 \"1 1\"\n"
              "pair\n";
    std::string out;
    ASSERT_EQ(RunDriver(folder, script, out), 0) << out;
    EXPECT_TRUE(Has(out, std::string("paired round 1\n") + c.boards)) << c.definition << out;
    EXPECT_TRUE(Has(out, "| Done Pairing |")) << out;
    EXPECT_TRUE(Has(out,
                    "message: question: Do you want to assign the WHITE | to the higher rated "
                    "players?"))
        << out;
    // The results went in; the next round waits for an engine of a later release.
    EXPECT_TRUE(Has(out, "state: Waiting new pairing\n")) << out;
    EXPECT_TRUE(fs::exists(folder + "t/t-NRV-1.bak")) << out;
  }
}

TEST_F(PairingDriverTest, RoundRobinOverItsRounds) {
  std::string script = "new name=R folder=r system=2\n";
  script += "add name=A\nadd name=B\nadd name=C\nadd name=D\n";
  script += "answer yes\nanswer \"no sort\"\nclose\n";
  for (int r = 1; r <= 3; ++r)
    script += "pair\nshow-round " + std::to_string(r) + "\nresult 1 \"1 0\"\nresult 2 \"0 1\"\n";
  script += "pair\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  // Round 2 of four players: 4-3 and 1-2.
  EXPECT_TRUE(Has(out, "paired round 2\nboard 1: 4 - 3 (9)\nboard 2: 1 - 2 (9)\n")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: The Tournament is finished")) << out;
}

// "Done Pairing" stands in the activity log as written, in every language; the
// state beside it follows the language.
TEST_F(PairingDriverTest, DonePairingIsLoggedAsWrittenInEveryLanguage) {
  std::ofstream(TempFolder() + "italiano.cfg") << "LANGUAGE=IT-IT\n";
  const std::string script = std::string("new name=T folder=t rounds=3\n") + kSevenPlayers +
                             "answer yes\nanswer \"no sort\"\nclose\n"
                             "config load italiano.cfg\n"
                             "answer yes\npair\n"
                             "manual 1-2\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_TRUE(Has(out, "| Done Pairing | ")) << out;
  // The language is in force: the refusal of "Manual" is Italian.
  EXPECT_TRUE(Has(out, "message: exclamation: Inserisci i risultati del turno corrente\n")) << out;
}

// An engine whose name holds a system's key ("Lim" in Limbo) is the engine: its
// entry stores code 9, and Modify keeps it.
TEST_F(PairingDriverTest, AnEngineNamedLikeASystemIsTheEngine) {
  const std::string engine = TempFolder() + "limbo.sh";
  std::ofstream(engine) << "#!/bin/sh\n";
  fs::permissions(engine, fs::perms::owner_all);
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "engine add Limbo \"" + engine +
                          "\"\nengine enable Limbo\n"
                          "new name=E folder=e rounds=3 system=\"Limbo (USER)\"\n"
                          "modify place=Elsewhere\n"
                          "save\n",
                      out),
            0)
      << out;
  EXPECT_TRUE(Has(out, "active engine: Limbo\n")) << out;
  EXPECT_TRUE(Has(out, "e | Limbo | 0 | ")) << out;
  EXPECT_FALSE(Has(out, "| swiss Lim |")) << out;
  const std::string saved = ReadFileText(TempFolder() + "e/e.nrv");
  EXPECT_TRUE(Has(saved, "\r\nElsewhere\r\n")) << saved;
  EXPECT_TRUE(Has(saved, "\r\n3  0  9  ")) << saved;
}

TEST_F(PairingDriverTest, ExternalEngineRegisteredAndEnabled) {
  const std::string engine = TempFolder() + "engine dir/pairs it.sh";
  fs::create_directories(TempFolder() + "engine dir");
  {
    std::ofstream s(engine, std::ios::binary);
    // Answers round 2 with three pairs and the BYE of player 7.
    s << "#!/bin/sh\nprintf '4\\n2 1\\n4 3\\n6 5\\n7 0\\n' > \"$1engine2.man\"\n";
  }
  fs::permissions(engine, fs::perms::owner_all);
  std::string script = "engine add Mine \"" + engine + "\"\nengine enable Mine\n" +
                       "new name=E folder=e rounds=3 system=9\n" + kSevenPlayers +
                       "answer yes\nanswer \"no sort\"\nclose\nanswer yes\npair\nshow-round 1\n"
                       "result 1 \"1 0\"\nresult 2 \"0 1\"\nresult 3 \"1 1\"\npair\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_TRUE(Has(out, "active engine: Mine\n")) << out;
  EXPECT_TRUE(Has(out,
                  "paired round 2\nboard 1: 2 - 1 (9)\nboard 2: 4 - 3 (9)\n"
                  "board 3: 6 - 5 (9)\nboard 4: 7 - 0 (3)\n"))
      << out;
  EXPECT_EQ(ReadFileText(TempFolder() + "plugindata.ini"), "1\n A#Mine#" + engine + "\n");
  EXPECT_TRUE(fs::exists(TempFolder() + "e/e.kxf"));
}

}  // namespace
