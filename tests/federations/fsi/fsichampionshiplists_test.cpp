// The championship lists, the arbiter's report and the new members: the files
// compared with files written by hand, the quota, the regions and the refusals.
#include "federations/fsi/fsichampionshiplists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "federations/fsi/fsiarbiterreport.h"
#include "federations/fsi/fsiregions.h"
#include "federations/fsi/fsitournament.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// An outcome refused with `text` in an exclamation box.
void ExpectRefused(const Outcome& outcome, const std::string& text) {
  // Each check streams the expected text, so a failure shows which refusal was meant.
  EXPECT_FALSE(outcome.done) << text;
  EXPECT_EQ(outcome.box, OutcomeBox::Exclamation) << text;
  EXPECT_EQ(outcome.text, text);
}

// The Lecco tournament with five players more, from Lombardy: Galli (FIDE 2150,
// national 2050), Sala (a '*' after his id), Neri (a '*' before it, absent),
// Conti (national 2150) and Ferri, new to the federation. The standings read
// Conti, Rossi, Bianchi, Galli, Neri, Sala, Verdi, De Luca, Müller, Ferri.
class FsiListsTest : public NorvTest {
 protected:
  // SetUpFsiTournament provides the Lecco tournament and its players; the five players below are
  // appended after them.
  void SetUp() override {
    NorvTest::SetUp();
    SetUpFsiTournament(TempFolder());
    struct Player {
      const char *name, *country, *birthday, *idnat;
      int rtgfide, rtgnat;
      float score, buchholz;
    };
    // The idnat values cover a '*' after the number, a '*' before it, and "0". Ferri's province is
    // typed in lower case.
    const Player players[] = {
        {"Galli Pietro", "BG", "07.07.77", "55555", 2150, 2050, 2.0f, 3.5f},
        {"Sala Marco", "CO", "08.08.88", "23456*", 1900, 1950, 1.5f, 2.0f},
        {"Neri Luca", "VA", "09.09.99", "*34567", 1800, 1700, 2.0f, 2.5f},
        {"Conti Elena", "PV", "10.10.00", "77777", 2120, 2150, 3.0f, 1.0f},
        {"Ferri Ugo", "bg", "11.11.11", "0", 0, 1600, 0.0f, 0.0f},
    };
    // New players take the ids after the existing ones; with the Lecco players these are 6 to 10,
    // so Neri is id 8.
    int id = TestTournament().numplayers;
    for (const Player& p : players) {
      PlayerRecord& r = TestPlayers()[++id];
      r.name = p.name;
      r.country = p.country;
      r.birthday = p.birthday;
      r.idnat = p.idnat;
      r.rtgfide = p.rtgfide;
      r.rtgnat = p.rtgnat;
      r.score = p.score;
      r.buchholzTotal = p.buchholz;
      r.title = "--";
    }
    TestPlayers()[8].status = Availability::Absent;
    // The count is raised only after the loop, to the last id used.
    TestTournament().numplayers = id;
  }

  // The file of the tournament folder is the one written by hand.
  void ExpectFile(const std::string& name) const {
    // Compares the file written in the tournament folder with the fixture of the same name under
    // "fsi/".
    EXPECT_EQ(ReadFileText(TempFolder() + name), ReadFileText(FixturePath("fsi/" + name))) << name;
  }
};

}  // namespace

// Quota rounds up and clamps. 7 at 20 % is 1.4, so 2; 3 at 33 % is 0.99, so 1, and 3 at 34 % is
// 1.02, so 2. A negative percentage gives 0, anything above 100 gives the whole list, and 5 at
// 2000000000 % still gives 5.
TEST(FsiQuota, ThePercentageOfTheListRoundedUp) {
  struct Case {
    int count, percentage, quota;
  };
  const Case cases[] = {{7, 20, 2}, {7, 0, 0},  {7, 150, 7}, {7, -10, 0}, {10, 30, 3},
                        {1, 30, 1}, {0, 30, 0}, {3, 33, 1},  {3, 34, 2},  {5, 2000000000, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(FsiChampionshipLists::Quota(c.count, c.percentage), c.quota)
        << c.count << " at " << c.percentage << " %";
}

// Codes are matched as typed, so an unknown code and a lower-case one both give "-". The list has
// 21 names and keeps TRENTINO and ALTO ADIGE as separate entries.
TEST(FsiRegions, ProvincesFindTheirRegionAndTheListKeepsItsOrder) {
  EXPECT_EQ(FsiRegions::RegionOfProvince("MI"), "LOMBARDIA");
  EXPECT_EQ(FsiRegions::RegionOfProvince("BZ"), "ALTO ADIGE");
  EXPECT_EQ(FsiRegions::RegionOfProvince("AO"), "VALLE D'AOSTA");
  EXPECT_EQ(FsiRegions::RegionOfProvince("ITA"), "-");
  EXPECT_EQ(FsiRegions::RegionOfProvince("mi"), "-") << "the callers upper-case the code";
  const std::vector<std::string>& names = FsiRegions::Names();
  ASSERT_EQ(names.size(), 21u);
  EXPECT_EQ(names.front(), "ABRUZZO");
  EXPECT_EQ(std::vector<std::string>(names.begin() + 14, names.begin() + 18),
            (std::vector<std::string>{"SICILIA", "TRENTINO", "ALTO ADIGE", "TOSCANA"}));
  EXPECT_EQ(names.back(), "VENETO");
}

// Candidates lists are written at the current round. The qualified list needs currentRound moved
// to 5, because it is refused before the last round, as a later test shows.
TEST_F(FsiListsTest, RegionalListsAsWrittenByHand) {
  EXPECT_EQ(
      FsiChampionshipLists::WriteRegionalCandidates(TestTournament(), TestPlayers(), "LOMBARDIA")
          .paths,
      std::vector<std::string>{TempFolder() + "reg-LOMBARDIA.txt"});
  ExpectFile("reg-LOMBARDIA.txt");
  TestTournament().currentRound = 5;
  EXPECT_EQ(
      FsiChampionshipLists::WriteRegionalQualified(TestTournament(), TestPlayers(), "LOMBARDIA", 20)
          .paths.size(),
      1u);
  ExpectFile("regQual-LOMBARDIA.txt");
  EXPECT_TRUE(MessageTexts().empty());
}

// A code with a blank refuses the whole call, so not even the valid "mi" is written. Otherwise the
// codes are upper-cased and the paths follow the argument order.
TEST_F(FsiListsTest, ProvincialListsAsWrittenByHand) {
  EXPECT_EQ(
      FsiChampionshipLists::WriteProvincialCandidates(TestTournament(), TestPlayers(), "mi", " bg")
          .paths.size(),
      0u)
      << "a blank is no province code of the lists";
  EXPECT_EQ(
      FsiChampionshipLists::WriteProvincialCandidates(TestTournament(), TestPlayers(), "mi", "bg")
          .paths,
      (std::vector<std::string>{TempFolder() + "prov-MI.txt", TempFolder() + "prov-BG.txt"}));
  ExpectFile("prov-MI.txt");
  ExpectFile("prov-BG.txt");
  TestTournament().currentRound = 5;
  EXPECT_EQ(FsiChampionshipLists::WriteProvincialQualified(TestTournament(), TestPlayers(), "Mi",
                                                           "BG", 30)
                .paths.size(),
            2u);
  ExpectFile("provQual-MI.txt");
  ExpectFile("provQual-BG.txt");
}

// With a quota of 0 the count of qualified players is 0, yet Rossi Mario is still listed and De
// Luca is not. "ITA" passes as a province code and yields a list.
TEST_F(FsiListsTest, TheCandidateMasterIsQualifiedOutsideTheQuota) {
  const std::string none = FsiChampionshipLists::ProvincialQualified(
      TestTournament(), TestPlayers(), "MI", "09/03/2024", 0, false);
  EXPECT_NE(none.find("Qualificati = 0\n"), std::string::npos) << none;
  EXPECT_NE(none.find("\n     Rossi Mario "), std::string::npos) << none;
  EXPECT_EQ(none.find("De Luca"), std::string::npos) << none;
  const std::string ita =
      FsiChampionshipLists::ProvincialCandidates(TestTournament(), TestPlayers(), "ITA", "x");
  EXPECT_NE(ita.find("  1: Bianchi Luca "), std::string::npos) << "ITA typed as a province";
}

TEST_F(FsiListsTest, ProvinceCodesNameFilesOnlyWhenPlain) {
  // Provinces returns no value for a refused pair; the lambda turns that into {"-"} so that both
  // outcomes compare as vectors.
  const auto codes = [](const char* first, const char* second) {
    return FsiChampionshipLists::Provinces(first, second).value_or(std::vector<std::string>{"-"});
  };
  EXPECT_EQ(codes("mi", ""), std::vector<std::string>{"MI"});
  // A repeated province collapses to one entry and an empty second code is dropped, while an empty
  // first code is refused.
  EXPECT_EQ(codes("mi", "MI"), std::vector<std::string>{"MI"}) << "the same province twice";
  EXPECT_EQ(codes("co", "lc"), (std::vector<std::string>{"CO", "LC"}));
  // In each pair one code is empty in first place, is a path step, or holds a slash, a line break
  // or an inner blank.
  for (auto [first, second] : {std::pair{"", "MI"},
                               {"..", ""},
                               {"MI", "../x"},
                               {"M/I", ""},
                               {"MI", "a\nb"},
                               {"M I", ""}}) {
    EXPECT_EQ(codes(first, second), std::vector<std::string>{"-"}) << first << "|" << second;
    ExpectRefused(FsiChampionshipLists::CheckProvincial(TestTournament(), first, second, false),
                  "Sigla di provincia non valida");
  }
  EXPECT_TRUE(FsiChampionshipLists::CheckProvincial(TestTournament(), "co", "lc", false).done);
  TestTournament().currentRound = 5;
  // With the last round reached and the qualified flag set, the province check is the one that
  // refuses.
  ExpectRefused(FsiChampionshipLists::CheckProvincial(TestTournament(), "..", "", true),
                "Sigla di provincia non valida");
  EXPECT_TRUE(
      FsiChampionshipLists::WriteProvincialQualified(TestTournament(), TestPlayers(), "..", "", 30)
          .paths.empty());
  EXPECT_TRUE(MessageTexts().empty());
  // No file is left in the tournament folder, and no message was shown.
  EXPECT_EQ(std::distance(fs::directory_iterator(TempFolder()), fs::directory_iterator()), 0);
}

TEST_F(FsiListsTest, QualifiedListsWaitForTheLastRoundAndListsForPlayers) {
  const Tournament& t = TestTournament();
  const char* const lastRound = "Opzione disponibile solo all'ultimo turno";
  ExpectRefused(FsiChampionshipLists::CheckRegional(t, "LOMBARDIA", true), lastRound);
  EXPECT_TRUE(FsiChampionshipLists::WriteRegionalQualified(t, TestPlayers(), "LOMBARDIA", 20)
                  .paths.empty());
  // Before the provinces are looked at.
  ExpectRefused(FsiChampionshipLists::CheckProvincial(t, "..", "", true), lastRound);
  EXPECT_TRUE(
      FsiChampionshipLists::WriteProvincialQualified(t, TestPlayers(), "MI", "", 30).paths.empty());
  EXPECT_TRUE(FsiChampionshipLists::CheckRegional(t, "LOMBARDIA", false).done);
  // An unknown region is refused silently, with no box.
  const Outcome noRegion = FsiChampionshipLists::CheckRegional(t, "LOMBARDY", false);
  EXPECT_FALSE(noRegion.done);
  EXPECT_EQ(noRegion.box, OutcomeBox::None);
  // t is a const reference to this same tournament, so it sees the zero. With no players each
  // check refuses with the same text, and the matching writes return no paths and an empty path.
  TestTournament().numplayers = 0;
  const char* const noPlayers = "Non ci sono giocatori da stampare";
  ExpectRefused(FsiChampionshipLists::CheckRegional(t, "LOMBARDIA", true), noPlayers);
  EXPECT_TRUE(
      FsiChampionshipLists::WriteRegionalCandidates(t, TestPlayers(), "LOMBARDIA").paths.empty());
  ExpectRefused(FsiChampionshipLists::CheckProvincial(t, "..", "", false), noPlayers);
  EXPECT_TRUE(
      FsiChampionshipLists::WriteProvincialCandidates(t, TestPlayers(), "MI", "").paths.empty());
  ExpectRefused(FsiArbiterReport::CheckNewMembers(t), noPlayers);
  EXPECT_EQ(FsiArbiterReport::WriteNewMembers(t, TestPlayers()).path, "");
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(TempFolder()), fs::directory_iterator()), 0);
}

// WriteReport names its file after the tournament and reports success in an information box.
TEST_F(FsiListsTest, ArbiterReportAndNewMembersAsWrittenByHand) {
  const Outcome written = FsiArbiterReport::WriteReport(TestTournament(), TestPlayers());
  ExpectFile("Verbale_lecco.txt");
  EXPECT_TRUE(written.done);
  EXPECT_EQ(written.box, OutcomeBox::Information);
  EXPECT_EQ(written.text, "Fatto!");
  EXPECT_TRUE(FsiArbiterReport::CheckNewMembers(TestTournament()).done);
  EXPECT_EQ(FsiArbiterReport::WriteNewMembers(TestTournament(), TestPlayers()).path,
            TempFolder() + "NuoviIscritti.txt");
  ExpectFile("NuoviIscritti.txt");
}

// The fee is 25 participants at €8, which makes €200, with no deposit. With the external engine
// the pairing-system line stays empty.
TEST_F(FsiListsTest, TheFeeOfTwentyFivePlayersAndTheExternalEngine) {
  Tournament& t = TestTournament();
  t.numplayers = 25;
  t.system = PairingSystem::ExternalEngine;
  const std::string text = FsiArbiterReport::ReportText(t, TestPlayers());
  EXPECT_NE(text.find("\nPartecipanti totali: 25\n"), std::string::npos);
  EXPECT_NE(text.find("\nPartecipanti x Quota omologazione = 25 x  € 8 = € 200\n"
                      "Cauzione versata = 0 €\nTOTALE = € 200\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nSistema di abbinamento: \nProgramma usato: "), std::string::npos);
}

// Of two provinces one list in the way: one message names it, and no path is
// given, so the dialog stays open.
TEST_F(FsiListsTest, AProvincialListThatCannotBeWrittenIsRefusedWithoutPaths) {
  // A directory at prov-BG.txt blocks the second file. prov-MI.txt is still written, yet no paths
  // come back and the message names only the blocked path.
  fs::create_directory(TempFolder() + "prov-BG.txt");
  const FsiChampionshipLists::Written written =
      FsiChampionshipLists::WriteProvincialCandidates(TestTournament(), TestPlayers(), "MI", "BG");
  EXPECT_TRUE(written.paths.empty());
  EXPECT_FALSE(written.outcome.done);
  EXPECT_EQ(written.outcome.box, OutcomeBox::Exclamation);
  EXPECT_EQ(written.outcome.text, NotWrittenError(TempFolder() + "prov-BG.txt"));
  ExpectFile("prov-MI.txt");
}

TEST_F(FsiListsTest, AnArbiterReportThatCannotBeWrittenIsNotDone) {
  // With no players WriteReport still reaches the write, so the outcome is the write error rather
  // than a no-players refusal.
  TestTournament().numplayers = 0;
  fs::create_directory(TempFolder() + "Verbale_lecco.txt");
  const Outcome failed = FsiArbiterReport::WriteReport(TestTournament(), TestPlayers());
  EXPECT_FALSE(failed.done);
  EXPECT_EQ(failed.box, OutcomeBox::Exclamation);
  EXPECT_EQ(failed.text.rfind("Error while writing the file&", 0), 0u);
  EXPECT_TRUE(MessageTexts().empty()) << "the caller shows it";
}
