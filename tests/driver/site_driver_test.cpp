// The outputs' driver commands: the statistics of a field registered by script,
// and the site generated and published to a real FTP server on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ftptestserver.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

using OutputsDriverTest = NorvTest;

namespace {
const char* const kField =
    "new name=\"Lakeside <Open> & Co\" place=Lakeside fed=ITA begin=12/04/2024 end=14/04/2024 "
    "arbiter=\"Rossi Anna\" system=\"Swiss Dubov\" win=1 draw=0.5 rounds=5 tiebreaks=2,4,6 "
    "folder=lake\n"
    "add name=\"Adams, Mike\" country=ENG rtgfide=2450 title=GM\n"
    "add name=\"Bianchi, Luca\" country=ITA rtgfide=2100 rtgnat=2000 title=IM\n"
    "add name=\"Conti, Rita\" country=-- rtgnat=1850\n"
    "add name=\"Dali, Eva\" country=- title=FM\n"
    "add name=\"Eriksen, Ola\" country=--- rtgfide=1800 title=WFM gender=f\n"
    "add name=\"Fischer, Jan\" country=GER rtgnat=1700 title=WGM gender=f\n";
}  // namespace

TEST_F(OutputsDriverTest, StatisticsOfAFieldAsLaidOut) {
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      std::string(kField) +
                          "statistics\nanswer yes\nanswer \"FIDE rule\"\nclose\nstatistics\n",
                      out),
            0)
      << out;
  EXPECT_NE(out.find("message: exclamation: Option available after the closure | of the "
                     "registration\nmessage: question:"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("output tab: " + TempFolder() + "lake/tourstat.txt\n"), std::string::npos)
      << out;
  EXPECT_EQ(ReadFileText(TempFolder() + "lake/tourstat.txt"),
            ReadFileText(FixturePath("statistics/tourstat.txt")));
  EXPECT_EQ(ReadFileText(TempFolder() + "lake/wwwlake/tourstat.html"),
            ReadFileText(FixturePath("statistics/tourstat.html")));
}

TEST_F(OutputsDriverTest, SiteGeneratedAndUploaded) {
  if (!FtpTestServer::Available()) GTEST_SKIP() << "pyftpdlib is not installed";
  std::string out;
  // The program folder's own flags stand before the built ones.
  fs::create_directories(TempFolder() + "flag");
  std::ofstream(TempFolder() + "flag/ita.png") << "ITA";
  std::ofstream(TempFolder() + "flag/ger.png") << "GER";
  ASSERT_EQ(RunDriver(TempFolder(), std::string(kField) + "add name=Zed country=XYZ\n", out), 0);
  const std::string remote = TempFolder() + "ftproot/";
  fs::create_directories(remote + "www");
  FtpTestServer server;
  ASSERT_TRUE(server.Start(remote, "arbiter", "pw!42", {}, TempFolder() + "ftp.log"));
  const std::string upload = "www upload host=127.0.0.1 port=" + std::to_string(server.Port()) +
                             " user=arbiter password=pw!42 folder=www\n";
  ASSERT_EQ(
      RunDriver(TempFolder(), "open lake/lake.nrv\nprint-players\nwww generate\n" + upload, out), 0)
      << out;
  // Zed (XYZ) and the players without a federation have no flag of their own: the
  // host's stands in under their names.
  // The progress counts the site's one page; the flags follow past it, and the
  // complete upload ends without a message.
  EXPECT_NE(out.find("sending 1/1: players.html\nsending 2/1: ---.png\nsending 3/1: eng.png\n"
                     "sending 4/1: ger.png\nsending 5/1: ita.png\nsending 6/1: xyz.png\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("message:", out.find("sending 1/1")), std::string::npos) << out;
  const std::string site = remote + "www/wwwlake/";
  EXPECT_EQ(ReadFileText(site + "players.html"),
            ReadFileText(TempFolder() + "lake/wwwlake/players.html"));
  EXPECT_EQ(ReadFileText(site + "flag/ger.png"), "GER");
  EXPECT_EQ(ReadFileText(site + "flag/xyz.png"), "ITA");
  EXPECT_EQ(ReadFileText(site + "flag/eng.png"),
            ReadFileText(TempFolder() + "lake/wwwlake/flag/eng.png"));
  EXPECT_EQ(ReadFileText(TempFolder() + "lake/wwwdata.txt"),
            "127.0.0.1\narbiter\nwww\n0\n0\n0\n1\n\n\n");
  EXPECT_EQ(out.find("pw!42"), std::string::npos) << out;
}
