// Title norms: the norm report and the finder's rows, which norms each sex and
// title leaves open, and the norm certificate, compared with files written by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "results/nordicopen.h"
#include "results/normcertificate.h"
#include "results/ratingtables.h"
#include "results/resultstesthelpers.h"
#include "results/tournamentnorms.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// True if part occurs anywhere in text.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Each test starts from the Nordic Open after three rounds, with its files in the temp folder.
class NormsTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpNordicOpen(TempFolder());
  }
  // Reads from the tournament's folder, which SetUpNordicOpen and the field built in place both
  // set to the temp folder.
  static std::string File(const std::string& name) {
    return ReadFileText(TestTournament().tournamentFolder + name);
  }
};

}  // namespace

TEST_F(NormsTest, ReportAndFinderRowsAsWrittenByHand) {
  const auto rows = WriteFideNorms(TestTournament(), TestPlayers()).rows;
  EXPECT_EQ(File("fidenorm.txt"), ReadFileText(FixturePath("norms/fidenorm.txt")));
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 6u) << "the grandmaster has no row";
  // Rows are in id order without the grandmaster, so the third row is id 3.
  const NormFinderRow& costa = (*rows)[2];
  EXPECT_EQ(costa.id, 3);
  EXPECT_EQ(costa.name, "Costa Rita");
  EXPECT_EQ(costa.title, "WIM");
  EXPECT_EQ(costa.federation, "POR");
  EXPECT_EQ(costa.rating, 2400);
  // The order is GM, IM, WGM, WIM. Costa already holds WIM, so that slot is 0, and the two 3117s
  // show the IM and WGM norms share one value.
  EXPECT_EQ(costa.norms, (std::array<int, 4>{3150, 3117, 3117, 0}));
}

TEST_F(NormsTest, RoundTwoWritesNoNormFile) {
  TestTournament().currentRound = 2;
  // With currentRound 2 the call returns no rows and writes no file.
  EXPECT_FALSE(WriteFideNorms(TestTournament(), TestPlayers()).rows.has_value());
  EXPECT_FALSE(fs::exists(TempFolder() + "fidenorm.txt"));
}

TEST_F(NormsTest, NormsOpenBySexAndTitleCode) {
  // Three wins against 2700: every norm computed is 3500.
  ResetTestSession();
  // Player 1, rated 2000, then wins once in each round against a 2700.
  RegisterPlayers({2000, 2700, 2700, 2700});
  TestTournament().tournamentFolder = TempFolder();
  SetGame(1, 1, 2, 1);
  SetGame(2, 1, 3, 1);
  SetGame(3, 1, 4, 1);
  TestTournament().currentRound = 3;
  struct Case {
    const char* gender;
    int titleCode;
    std::array<int, 4> norms;  // GM, IM, WGM, WIM
    const char* made;          // "" for no line
  };
  const int x = 3500;
  // 0 means a norm the player is not left to make. Men's codes 16 and 18 leave GM only and then
  // nothing, and women's 14 leaves all but WIM. An empty gender is handled like "w". Women with
  // codes 16 and 18 still get values but no line in the list.
  const Case cases[] = {
      {"m", 0, {x, x, 0, 0}, "GM and IM norms"},
      {"M", 12, {x, x, 0, 0}, "GM and IM norms"},
      {"m", 15, {x, x, 0, 0}, "GM and IM norms"},
      {"m", 16, {x, 0, 0, 0}, "GM norm"},
      {"m", 18, {0, 0, 0, 0}, ""},
      {"w", 0, {x, x, x, x}, "WGM and WIM norms"},
      {"", 13, {x, x, x, x}, "WGM and WIM norms"},
      {"f", 14, {x, x, x, 0}, "WGM norm"},
      {"w", 15, {0, 0, 0, 0}, ""},
      {"w", 16, {x, 0, 0, 0}, ""},
      {"w", 17, {0, 0, 0, 0}, ""},
      {"w", 18, {x, x, 0, 0}, ""},
      {"w", 19, {0, 0, 0, 0}, ""},
  };
  for (const Case& c : cases) {
    TestPlayers()[1].gender = c.gender;
    TestPlayers()[1].titleCode = c.titleCode;
    const auto rows = WriteFideNorms(TestTournament(), TestPlayers()).rows;
    ASSERT_TRUE(rows.has_value());
    ASSERT_FALSE(rows->empty());
    EXPECT_EQ((*rows)[0].norms, c.norms) << c.gender << c.titleCode;
    // The list is the file's text from the first "following" onward. Each player's line there ends
    // in ": " and the norms made.
    const std::string list = File("fidenorm.txt").substr(File("fidenorm.txt").find("following"));
    if (*c.made)
      EXPECT_TRUE(Has(list, std::string(": ") + c.made + "\n")) << c.gender << c.titleCode;
    else
      EXPECT_FALSE(Has(list, "Player 1")) << c.gender << c.titleCode;
  }
  // Title code 20 gives no row for either sex, so row 0 belongs to someone else.
  for (const char* gender : {"m", "w"}) {
    TestPlayers()[1].gender = gender;
    TestPlayers()[1].titleCode = 20;
    const auto rows = WriteFideNorms(TestTournament(), TestPlayers()).rows;
    ASSERT_TRUE(rows.has_value());
    EXPECT_NE((*rows)[0].id, 1) << "a grandmaster has no row";
    EXPECT_FALSE(Has(File("fidenorm.txt"), "Player 1"));
  }
}

TEST_F(NormsTest, CertificateAsWrittenByHand) {
  // Player 5, norm type 0, a place and a time control. Ozols makes the GM norm, so the check shows
  // no warning.
  const NormCertificateRequest request{5, 0, "Riga", "90 min + 30 s"};
  const Outcome checked = CheckNormCertificate(TestTournament(), TestPlayers(), request);
  EXPECT_TRUE(checked.done);
  EXPECT_EQ(checked.box, OutcomeBox::None) << "the norm is made: no warning";
  const std::string path = WriteNormCertificate(TestTournament(), TestPlayers(), request).path;
  // The file name is built from the id and the norm type's name.
  EXPECT_EQ(path, TempFolder() + "fidenormID=5asGM.qtf");
  EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("norms/fidenormID=5asGM.qtf")));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(NormsTest, ShortOfTheNormWarnsAndStillWrites) {
  // Nine games against 2515 and 5.5 points: 61 % gives dp 80, short of the 85 a GM
  // norm needs over 2515, so 6 points are required.
  ResetTestSession();
  RegisterPlayers({2500, 2515, 2515, 2515, 2515, 2515, 2515, 2515, 2515, 2515});
  TestTournament().tournamentFolder = TempFolder();
  // Player 1 has white in every round against players 2 to 10: five wins, a draw and three losses,
  // 5.5 points.
  const int results[] = {1, 1, 1, 1, 1, 2, 0, 0, 0};
  for (int k = 1; k <= 9; ++k) SetGame(k, 1, k + 1, results[k - 1]);
  TestTournament().currentRound = 9;
  const Outcome checked = CheckNormCertificate(TestTournament(), TestPlayers(), {1, 0, "", ""});
  EXPECT_TRUE(checked.done);
  EXPECT_EQ(checked.box, OutcomeBox::Exclamation);
  EXPECT_EQ(checked.text,
            "The selected player: ID=1, Player 1 &has NOT achieved the GM norm!&Please try "
            "another norm or use 'Find Norm' option");
  const WrittenFile written = WriteNormCertificate(TestTournament(), TestPlayers(), {1, 0, "", ""});
  EXPECT_TRUE(written.outcome.done);
  // The certificate is written anyway, showing the required 6 against the 5.5 achieved, 0.5 short.
  EXPECT_EQ(written.outcome.box, OutcomeBox::None) << "the check warned already";
  const std::string& path = written.path;
  const std::string qtf = ReadFileText(path);
  EXPECT_TRUE(
      Has(qtf, "(1.46c): ]2515[* ,\n     Score required: ]6[* ,      Score Achieved ]5.5&]"));
  EXPECT_TRUE(Has(qtf, "Exceding norm by [* -0.5] (points)"));
  // An empty place of birth is left blank, and the federation "---" is written with a backtick
  // before each dash.
  EXPECT_TRUE(Has(qtf, "place of birth: \n][* ,           Federation: ]`-`-`-&]"));
}

TEST_F(NormsTest, CertificateWithoutGamesAndInARoundRobin) {
  // Kasper, id 7, never played. His IM certificate shows 0 games, a rating average and required
  // score of 0, and no game rows.
  const std::string qtf =
      NormCertificateQtf(TestTournament(), TestPlayers(), {7, 1, "Delft", "classic"});
  EXPECT_TRUE(Has(qtf, "[_  IM ]"));
  EXPECT_TRUE(Has(qtf, "[* Number of games: ]0 ]"));
  EXPECT_TRUE(Has(qtf, "Rating Average (1.46c): ]0[* ,\n     Score required: ]0[* ,"));
  EXPECT_FALSE(Has(qtf, ":: [s0;=b42;a42;R2 1]\n")) << "no rows";

  ResetTestSession();
  RegisterPlayers({2400, 2300});
  TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
  SetGame(1, 1, 2, 1);
  TestTournament().currentRound = 1;
  const std::string roundRobin =
      NormCertificateQtf(TestTournament(), TestPlayers(), {1, 1, "", ""});
  // In a round robin the single game gets a row naming the opponent, but neither the 1.43e text
  // nor a rule line appears.
  EXPECT_TRUE(Has(roundRobin, ":: [s0;=b42;a42;R2 1]\n:: [s0;b42;a42;R2  Player 2 ]\n"));
  EXPECT_FALSE(Has(roundRobin, "1.43e"));
  EXPECT_FALSE(Has(roundRobin, "[s0;l255;b12;a42;R2 `-`-")) << "no rules";
}

TEST_F(NormsTest, CertificateRefusalsAndAFailedWrite) {
  // Id 8 lies beyond the seven players and 0 is no player; both are refused with no path.
  for (int id : {8, 0}) {
    const Outcome checked = CheckNormCertificate(TestTournament(), TestPlayers(), {id, 0, "", ""});
    EXPECT_FALSE(checked.done) << id;
    EXPECT_EQ(checked.box, OutcomeBox::Exclamation) << id;
    EXPECT_EQ(checked.text, "Enter a valid ID for the Player") << id;
    EXPECT_EQ(WriteNormCertificate(TestTournament(), TestPlayers(), {id, 0, "", ""}).path, "")
        << id;
  }
  // Without a running tournament nothing is written, even where the program was started.
  const std::string folder = TestTournament().tournamentFolder;
  // An empty tournament folder refuses both the check and the write. No certificate appears in the
  // working directory.
  TestTournament().tournamentFolder.clear();
  EXPECT_EQ(CheckNormCertificate(TestTournament(), TestPlayers(), {1, 1, "", ""}).text,
            "Option available with a running tournament");
  EXPECT_EQ(WriteNormCertificate(TestTournament(), TestPlayers(), {1, 1, "", ""}).path, "");
  EXPECT_FALSE(fs::exists("fidenormID=1asIM.qtf"));
  TestTournament().tournamentFolder = folder;
  // A directory with the certificate's name makes the write fail; the text names the file with its
  // "=" written as "`=".
  fs::create_directories(TempFolder() + "fidenormID=1asIM.qtf");
  const WrittenFile failed = WriteNormCertificate(TestTournament(), TestPlayers(), {1, 1, "", ""});
  EXPECT_EQ(failed.path, "");
  EXPECT_FALSE(failed.outcome.done);
  EXPECT_EQ(failed.outcome.box, OutcomeBox::Exclamation);
  EXPECT_TRUE(Has(failed.outcome.text, "fidenormID`=1asIM.qtf")) << failed.outcome.text;
}

TEST(NormTypeOfAName, WgmForAnyOtherText) {
  // Only the exact upper-case names map to 0 to 3; anything else, including an empty or lower-case
  // text, gives 2.
  EXPECT_EQ(NormTypeFromText("GM"), 0);
  EXPECT_EQ(NormTypeFromText("IM"), 1);
  EXPECT_EQ(NormTypeFromText("WGM"), 2);
  EXPECT_EQ(NormTypeFromText("WIM"), 3);
  EXPECT_EQ(NormTypeFromText(""), 2);
  EXPECT_EQ(NormTypeFromText("gm"), 2);
  EXPECT_EQ(NormCertificateFileName(7, 1), "fidenormID=7asIM.qtf");
}
