// The national master certificate: the document compared with one written by
// hand, the points required, a certificate without games, the warning, the
// refusal and the escaped texts.
#include "federations/fsi/fsinormcertificate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/fsi/fsitournament.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// Each test starts from the five-player FSI tournament, whose folder is this test's temporary
// folder, so every certificate is written there.
class FsiCertificateTest : public NorvTest {
 protected:
  // The base set-up runs first so that TempFolder() exists before the tournament is built on it.
  void SetUp() override {
    NorvTest::SetUp();
    SetUpFsiTournament(TempFolder());
  }
};

// Matches a fragment anywhere in the text, so a test can check one row of the QTF without
// comparing the whole document.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

TEST_F(FsiCertificateTest, ByeForfeitAndGameAsWrittenByHand) {
  // Player 5 is Verdi; the second text is printed as the birthplace and the fourth as the
  // organizer.
  const FsiCertificateRequest request{5, "Torino", "90' + 30\"", "Circolo Scacchistico Lecco  "};
  // Three rounds are too few for a norm: the warning, and the certificate all the same.
  const Outcome checked = FsiNormCertificate::Check(TestTournament(), TestPlayers(), request);
  EXPECT_TRUE(checked.done);
  EXPECT_EQ(checked.box, OutcomeBox::Exclamation);
  EXPECT_EQ(checked.text,
            "Il giocatore selezionato: ID=5, Verdi Giuseppe &non sembra aver ottenuto la norma di "
            "Maestro");
  // The name is the tournament folder, then "FSINormaMaestroID=", the id and ".qtf", as the
  // expected path shows.
  const std::string path = FsiNormCertificate::Write(TestTournament(), TestPlayers(), request).path;
  EXPECT_EQ(path, TempFolder() + "FSINormaMaestroID=5.qtf");
  EXPECT_EQ(ReadFileText(path), ReadFileText(FixturePath("fsi/FSINormaMaestroID=5.qtf")));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(FsiCertificateTest, PointsRequiredFromTheOpponentsAverage) {
  PlayNineRounds();
  struct Case {
    int opponentsRating;
    double required;
  };
  // 2100: 150 wanted, 71 % of 8 games, 5.68 cut to 5.6 and raised to 6; 2250:
  // nothing wanted, half the games; 2400: -150 wanted, 30 %, 2.4 raised to 2.5.
  for (const Case c : {Case{2100, 6}, Case{2250, 4}, Case{2400, 2.5}}) {
    // PlayNineRounds pairs Rossi with 3 + round % 3, which for rounds 1 to 8 gives 4, 5, 3, 4, 5,
    // 3, 4, 5, so giving all three the same rating makes the average exactly that rating.
    for (int id : {3, 4, 5}) TestPlayers()[id].pairingRating = c.opponentsRating;
    const FsiCertificateFigures f = FsiNormCertificate::Figures(TestTournament(), TestPlayers(), 1);
    EXPECT_EQ(f.rounds, 9);
    EXPECT_EQ(f.games, 8) << "the BYE is no game";
    EXPECT_EQ(f.average, c.opponentsRating);
    EXPECT_EQ(f.required, c.required) << c.opponentsRating;
    // Eight wins give 8; the round-9 BYE, a forfeit win, counts in rounds but adds neither a game
    // nor a point here.
    EXPECT_EQ(f.points, 8);
  }
  // The loop leaves the opponents at 2400, so 2.5 points are required against 8 scored and no
  // warning box is raised.
  const Outcome checked =
      FsiNormCertificate::Check(TestTournament(), TestPlayers(), {1, "", "", ""});
  EXPECT_TRUE(checked.done);
  EXPECT_EQ(checked.box, OutcomeBox::None) << "Rossi made the norm";
  ASSERT_FALSE(
      FsiNormCertificate::Write(TestTournament(), TestPlayers(), {1, "", "", ""}).path.empty());
  EXPECT_TRUE(MessageTexts().empty());
  const std::string qtf = ReadFileText(TempFolder() + "FSINormaMaestroID=1.qtf");
  EXPECT_TRUE(Has(qtf,
                  "[* Media Avversari ]2400[* ,\n     Punti richiesti ]2.5[* ,   Punti "
                  "realizzati ]8& &]\n"))
      << qtf;
  // The ninth round's row shows the BYE, not an opponent.
  EXPECT_TRUE(Has(qtf, ":: [s0;=b42;a42;R2 9]\n:: [s0;b42;a42;R2  BYE ]\n")) << qtf;
}

TEST_F(FsiCertificateTest, NoGameOverTheBoardSaysSo) {
  Tournament& t = TestTournament();
  // Verdi's round-3 loss to Rossi is replaced by a half point with no opponent; with the round-1
  // BYE and the round-2 forfeit, no game over the board remains.
  SetRound(5, 3, 0, 0, static_cast<int>(PlayerResult::HalfNoTieBreak));
  const FsiCertificateFigures f = FsiNormCertificate::Figures(t, TestPlayers(), 5);
  EXPECT_EQ(f.games, 0);
  EXPECT_EQ(f.average, 0);
  EXPECT_EQ(f.required, 0);
  const std::string qtf = FsiNormCertificate::Qtf(t, TestPlayers(), {5, "", "", ""});
  // With no game, the average is printed as text and the required points as a dash instead of 0.
  EXPECT_TRUE(Has(qtf,
                  "[* Media Avversari ]nessuna partita valida[* ,\n     Punti richiesti ]-"
                  "[* ,   Punti realizzati ]0& &]\n"))
      << qtf;
  // The half point without tie-break is a half point of the round.
  EXPECT_TRUE(Has(qtf,
                  ":: [s0;=b42;a42;R2 3]\n:: [s0;b42;a42;R2  BYE ]\n:: [s0;=b42;a42;R2 "
                  "0]\n:: [s0;=b42;a42;R2 `-`-`-]\n:: [s0;=b42;a42;R2 0]\n:: "
                  "[s0;=b42;a42;R2 -]\n:: [s0;=b42;a42;R2 0.5]\n"))
      << qtf;
}

TEST_F(FsiCertificateTest, TextsAreEscapedAndABadIdIsRefused) {
  TestPlayers()[2].name = "Bianchi [Luca]";
  // Square brackets, the backtick, '*' and '&' each get a backtick in front, so "`*" becomes
  // "```*".
  const std::string qtf =
      FsiNormCertificate::Qtf(TestTournament(), TestPlayers(), {1, "Lecco `*", "", "A & B"});
  EXPECT_TRUE(Has(qtf, "R2  Bianchi `[Luca`] ]\n")) << qtf;
  EXPECT_TRUE(Has(qtf, "luogo di nascita: \n]Lecco ```*&]\n")) << qtf;
  EXPECT_TRUE(Has(qtf, "[* Organizzatore: ]A `& B&]\n")) << qtf;
  // 0 and -1 are below the first id, and 6 is past numplayers 5; each is refused, and Write
  // returns an empty path and leaves no file.
  for (int id : {0, 6, -1}) {
    const Outcome checked =
        FsiNormCertificate::Check(TestTournament(), TestPlayers(), {id, "", "", ""});
    EXPECT_FALSE(checked.done) << id;
    EXPECT_EQ(checked.box, OutcomeBox::Exclamation) << id;
    EXPECT_EQ(checked.text, "Enter a valid ID for the Player") << id;
    EXPECT_EQ(FsiNormCertificate::Write(TestTournament(), TestPlayers(), {id, "", "", ""}).path,
              "");
  }
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(fs::exists(TempFolder() + "FSINormaMaestroID=6.qtf"));
}
