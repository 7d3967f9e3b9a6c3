// The FSI submenu run by script along a small tournament: the lists before and
// after the closure, the national rating file while a round waits for its
// results and after it, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/endlesshttpserver.h"
#include "support/httptestserver.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

using FsiDriverTest = NorvTest;

// Substring test on the driver's combined output or on a file's text.
bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

// Six players; their country fields hold province codes, one of them in lower case and one the
// federation ITA, and two have national id 0.
std::string Players() {
  return "new tournamentName=\"Coppa Lario\" city=Como hostfed=ITA begin=01/06/2026 "
         "end=02/06/2026 rounds=2 system=7 win=1 draw=0.5 tieBreaks=1,2 tournamentFolder=lario\n"
         "add name=\"Rossi Mario\" country=CO rtgfide=2100 rtgnat=2120 idnat=11111 kcoeff=15 "
         "title=CM\n"
         "add name=\"Bianchi Luca\" country=co rtgfide=1900 rtgnat=1950 idnat=22222* kcoeff=30\n"
         "add name=\"Verdi Anna\" country=LC rtgfide=1800 rtgnat=1850 idnat=0 kcoeff=30 gender=f\n"
         "add name=\"Neri Paolo\" country=MI rtgfide=1700 rtgnat=1700 idnat=44444 kcoeff=30\n"
         "add name=\"Galli Ugo\" country=ITA rtgfide=1600 rtgnat=1600 idnat=0 kcoeff=30\n"
         "add name=\"Sala Pia\" country=TO rtgfide=1500 rtgnat=1500 idnat=66666 kcoeff=30 "
         "gender=f\n";
}

}  // namespace

TEST_F(FsiDriverTest, ListsAndTheRatingFileAlongTheTournament) {
  // Each report runs at a chosen stage: elo, regional, provincial and new-members before the
  // closure, elo right after round 1 is paired and again after its results, the qualified lists,
  // arbiter report and certificates after round 2.
  const std::string script =
      Players() +
      "report fsi elo\nreport fsi regional candidates region=LOMBARDIA\n"
      "report fsi provincial candidates p1=co p2=lc\nreport fsi new-members\n"
      "answer yes\nanswer \"FIDE rule\"\nclose\n"
      "manual 1-2 3-4 5-6 keep\nreport fsi elo\n"
      "show-round 1\nresult 1 \"2 0\"\nresult 2 \"1 1\"\nresult 3 \"0 2\"\n"
      "report fsi elo\nreport fsi forecast\n"
      "manual 1-3 2-5 4-6 keep\nshow-round 2\nresult 1 \"1 1\"\nresult 2 \"2 0\"\n"
      "result 3 \"2 0\"\n"
      "report fsi regional qualified region=LOMBARDIA percentage=50\n"
      "report fsi provincial qualified p1=CO\nreport fsi arbiter-report\n"
      "report fsi certificate id=7\nreport fsi certificate id=1 birth=Como \"org=Scacchi & Co\"\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  const std::string folder = TempFolder() + "lario/";
  // Two of the reports asked before the closure are refused, each with its own message.
  EXPECT_TRUE(Has(out,
                  "message: exclamation: Option available after the closure | of the "
                  "registration\n"))
      << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Opzione disponibile a torneo iniziato\n")) << out;
  // Before the closure the province lists and the new members are there already.
  EXPECT_TRUE(Has(out, "written: " + folder + "prov-CO.txt\nwritten: " + folder + "prov-LC.txt\n"))
      << out;
  // p1=co and p2=lc are taken as CO and LC; Bianchi, registered with country co, is the second
  // entry of the CO list.
  EXPECT_TRUE(Has(ReadFileText(folder + "prov-CO.txt"), "\n  2: Bianchi Luca "));
  EXPECT_TRUE(Has(ReadFileText(folder + "NuoviIscritti.txt"), "\n  1: Verdi Anna "));
  // Round 1 is paired: the file has no round yet; once its results are in, one.
  EXPECT_TRUE(Has(out, "written: " + folder + "lario.elo\nmessage: information: DONE\n")) << out;
  const std::string elo = ReadFileText(folder + "lario.elo");
  // After round 1's results the file holds 1, and national id 11111 is written zero-padded to
  // seven digits, 0011111.
  EXPECT_TRUE(Has(elo, "\r\n1\r\n6\r\n0011111,       0,Rossi Mario              ,CM ,CO ,")) << elo;
  EXPECT_TRUE(Has(elo, ",1002b1\r\n")) << elo;
  // The forecast is shown as an output tab, not reported as a written file.
  EXPECT_TRUE(Has(out, "output tab: " + folder + "eloprev.txt\n")) << out;
  // After the last round: Rossi (national 2120) by right, Bianchi from his province.
  const std::string regional = ReadFileText(folder + "regQual-LOMBARDIA.txt");
  // Rossi is listed under the heading "di diritto"; Bianchi is the first entry of a later section
  // ruled with 82 dashes.
  EXPECT_TRUE(Has(regional,
                  "di diritto \n\n  N  Nome                      Elo   Prov Data di "
                  "nascita\n" +
                      std::string(83, '-') + "\n  1: Rossi Mario "))
      << regional;
  EXPECT_TRUE(Has(regional, std::string(82, '-') + "\n  1: Bianchi Luca ")) << regional;
  EXPECT_TRUE(Has(out, "written: " + folder + "provQual-CO.txt\n")) << out;
  // id=7 is beyond the six players, so no certificate is made.
  EXPECT_TRUE(Has(out, "message: exclamation: Enter a valid ID for the Player\n")) << out;
  // The certificate is written for player 1 even though the program then says he does not seem to
  // have the norm.
  EXPECT_TRUE(Has(out,
                  "wrote FSINormaMaestroID=1.qtf\nmessage: exclamation: Il giocatore selezionato: "
                  "ID=1, Rossi Mario  | non sembra aver ottenuto la norma di Maestro\n"))
      << out;
  const std::string certificate = ReadFileText(folder + "FSINormaMaestroID=1.qtf");
  // The organiser's '&' is escaped with a backquote in the .qtf text, and Rossi's two games count
  // as valid.
  EXPECT_TRUE(Has(certificate, "[* Organizzatore: ]Scacchi `& Co&]\n")) << certificate;
  EXPECT_TRUE(Has(certificate, "numero delle partite valide 2 ]")) << certificate;
  EXPECT_TRUE(Has(out, "written: " + folder + "Verbale_lario.txt\nmessage: information: Fatto!\n"))
      << out;
}

TEST_F(FsiDriverTest, TheStandingsWriteTheNationalRatingPageWhileItsOptionIsOn) {
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      Players() + "answer yes\nanswer \"FIDE rule\"\nclose\nwww generate\n", out),
            0)
      << out;
  // The site manager's options: no PGN, no FIDE page, the national page, flags.
  std::ofstream(TempFolder() + "lario/wwwdata.txt") << "\n\n\n0\n0\n1\n1\n\n\n";
  const std::string script =
      "open lario/lario.nrv\nmanual 1-2 3-4 5-6 keep\nshow-round 1\nresult 1 \"2 0\"\n"
      "result 2 \"1 1\"\nresult 3 \"0 2\"\n";
  // A second run reads the rewritten options and enters round 1's results, and that writes
  // nelovar.html.
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  const std::string page = ReadFileText(TempFolder() + "lario/wwwlario/nelovar.html");
  EXPECT_TRUE(Has(page, "<h3> Variazioni Elo al turno 1 </h3>\n")) << page;
  // Player 1's row: title and padded name linking to his card, then K 15 and national rating 2120
  // as Players() gives them.
  EXPECT_TRUE(Has(page,
                  "<tr bgcolor=#ffffff> <td>1</td> <td> <a href=\"playercard.html#1\"> CM "
                  "Rossi Mario         </a></td> <td>15</td> <td>2120</td>"))
      << page;
  EXPECT_TRUE(Has(page, "<tr bgcolor=#e2e2f8> <td>6</td> ")) << page;
}

TEST_F(FsiDriverTest, TheMembershipCheckAgainstALoopbackServer) {
  HttpTestServer server;
  // The server serves the fixture folder on the loopback address and keeps its log in http.log.
  ASSERT_TRUE(server.Start(FixturePath("fsi/members"), TempFolder() + "http.log"));
  const std::string port = std::to_string(server.Port());
  // The first check runs before any tournament exists, the second after two more players with
  // national id 0 are added, and the last aims at port 1 on localhost, where the connection must
  // fail.
  const std::string script =
      "report fsi membership host=127.0.0.1 port=" + port + "\n" + Players() +
      "add name=\"De Luca Anna\" country=MI idnat=0\nadd name=\"Bianchi\" idnat=0\n"
      "report fsi membership host=127.0.0.1 port=" +
      port + "\n" + "report fsi membership host=localhost port=1\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Al momento non ci sono giocatori registrati\n"))
      << out;
  EXPECT_TRUE(Has(out,
                  "member 1: NO Rossi Mario\nmember 2: NO Bianchi Luca\nmember 3: NO Verdi "
                  "Anna\nmember 4: NO Neri Paolo\nmember 5: NO Galli Ugo\nmember 6: NO Sala "
                  "Pia\nmember 7: ?? De Luca Anna\nmember 8: OK Bianchi\nwritten: " +
                      TempFolder() + "lario/tessereonline.txt\n"))
      << out;
  EXPECT_TRUE(Has(out,
                  "message: exclamation: Non riesco a connettermi al sito FSI! | Assicurati che "
                  "la rete funzioni | Il server rifiuta la connessione o non è raggiungibile\n"))
      << out;
}

// A list whose entries carry control bytes: neither the printed marks nor
// "tessereonline.txt" get them. A log that cannot be written is told, and
// nothing says it was written.
TEST_F(FsiDriverTest, TheMembershipCheckDropsControlBytesAndTellsALogNotWritten) {
  // The list holds ESC and BEL bytes and a NUL between the entries; sizeof kList - 1 keeps that
  // inner NUL and drops only the terminating one.
  static const char kList[] =
      "<11111;ROSSI\x1b[2J MARIO\x07;MI<\0"
      "22222*;BIANCHI LUCA\x1b;CO<";
  fs::create_directory(TempFolder() + "members");
  std::ofstream(TempFolder() + "members/str_tess_txt.php", std::ios::binary)
      << std::string(kList, sizeof kList - 1);
  HttpTestServer server;
  ASSERT_TRUE(server.Start(TempFolder() + "members", TempFolder() + "http.log"));
  const std::string check =
      "report fsi membership host=127.0.0.1 port=" + std::to_string(server.Port()) + "\n";
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), Players() + check, out), 0) << out;
  EXPECT_TRUE(Has(out, "member 1: OK Rossi Mario\nmember 2: OK Bianchi Luca\n")) << out;
  const std::string log = ReadFileText(TempFolder() + "lario/tessereonline.txt");
  // ESC and BEL are gone, but the printable "[2J" that followed ESC stays; each entry ends with a
  // line end.
  EXPECT_TRUE(Has(log, "11111;ROSSI[2J MARIO;MI\n")) << log;
  EXPECT_TRUE(Has(log, "22222*;BIANCHI LUCA;CO\n")) << log;
  for (char c : log) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << log;
  EXPECT_TRUE(Has(out, "written: " + TempFolder() + "lario/tessereonline.txt\n")) << out;

  // A folder where the log goes makes the second run's write fail, while the check itself still
  // prints its marks.
  fs::remove(TempFolder() + "lario/tessereonline.txt");
  fs::create_directory(TempFolder() + "lario/tessereonline.txt");
  ASSERT_EQ(RunDriver(TempFolder(), "open lario/lario.nrv\n" + check, out), 0) << out;
  EXPECT_TRUE(Has(out, "member 1: OK Rossi Mario\n")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: ")) << out;
  // The failure is told by a message, and no "written:" line claims the log.
  EXPECT_FALSE(Has(out, "written: ")) << out;
}

TEST_F(FsiDriverTest, AMemberListWithoutEndIsRefusedAtItsCap) {
  // The endless server never ends its answer; the driver must stop reading at its 64 MB cap.
  EndlessHttpServer endless;
  ASSERT_TRUE(endless.Start(TempFolder() + "endless.log"));
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      Players() + "report fsi membership host=127.0.0.1 port=" +
                          std::to_string(endless.Port()) + "\n",
                      out),
            0)
      << out;
  EXPECT_TRUE(Has(out,
                  "message: exclamation: La risposta del sito FSI supera i 64 MB: non \u00e8 un "
                  "elenco dei tesserati. | Il controllo non \u00e8 stato fatto\n"))
      << out;
  // Nothing of the oversized answer is taken as a member list.
  EXPECT_FALSE(Has(out, "member 1:")) << out;
}

TEST_F(FsiDriverTest, MalformedItemsStopTheScript) {
  std::string out;
  // Each stops the script with status 2: no item, an unknown item, an extra word, a missing or
  // unknown list kind, an unknown region, a non-number percentage and an unknown province key.
  for (const char* bad :
       {"report fsi\n", "report fsi nothing\n", "report fsi elo now\n", "report fsi regional\n",
        "report fsi regional all\n", "report fsi regional candidates region=LOMBARDY\n",
        "report fsi regional qualified percentage=ten\n",
        "report fsi provincial candidates p3=MI\n"})
    EXPECT_EQ(RunDriver(TempFolder(), bad, out), 2) << bad;
}
