// Publishing the site to a real FTP server on loopback (pyftpdlib, started and
// stopped by each test): the folders it finds or makes, the bytes it stores, and
// how it ends on a wrong password, a missing folder, a refused write and a cancel.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/tournament.h"
#include "core/userdialogs.h"
#include "outputs/ftpwebsite.h"
#include "support/ftptestserver.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// The same user and password serve both the test server and the site settings.
// ExpectNoPasswordShown searches every output for this password.
constexpr const char* kUser = "arbiter";
constexpr const char* kPassword = "s3cret-Pw";

// Binary mode writes the bytes exactly as given, without converting line ends.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every byte value, line ends of both kinds among them: a text-mode transfer
// would change it.
std::string AllBytes() {
  // The result is 260 bytes: four line-end bytes followed by every value from 0 to 255.
  std::string bytes = "\r\n\n\r";
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

// Records each Sending call as "index/total name". onSending lets a test act in the middle of an
// upload, as the cancel test does.
class RecordedProgress : public FtpUploadProgress {
 public:
  void Sending(const std::string& name, int index, int total) override {
    lines.push_back(std::to_string(index) + "/" + std::to_string(total) + " " + name);
    if (onSending) onSending(index);
  }
  std::vector<std::string> lines;
  std::function<void(int)> onSending;
};

class FtpUploadTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    // The test is skipped before any setup when the server program is missing.
    if (!FtpTestServer::Available()) GTEST_SKIP() << "pyftpdlib is not installed";
    Tournament& t = TestTournament();
    t.fileName = "lake";
    t.tournamentFolder = TempFolder() + "club/";
    t.webFolder = t.tournamentFolder + "wwwlake/";
    t.webFlagFolder = t.webFolder + "flag/";
    // Three pages and two flags make up the local site. The server's root already holds the remote
    // folder "site".
    fs::create_directories(t.webFlagFolder);
    WriteBytes(t.webFolder + "index.html", "<html>standings</html>\n");
    WriteBytes(t.webFolder + "logo.jpg", AllBytes());
    WriteBytes(t.webFolder + "navbar.js", "document.write(\"x\");\n");
    WriteBytes(t.webFlagFolder + "ger.png", AllBytes() + "ger");
    WriteBytes(t.webFlagFolder + "ita.png", AllBytes() + "ita");
    fs::create_directories(Remote() + "site");
    site.host = "127.0.0.1";
    site.user = kUser;
    site.password = kPassword;
    site.remoteFolder = "site";
  }

  // This is the server's root on disk. The site is expected under the remote folder plus the web
  // folder's own name, wwwlake.
  std::string Remote() const { return TempFolder() + "ftproot/"; }
  std::string RemoteSite() const { return Remote() + "site/wwwlake/"; }

  void Serve(const std::vector<std::string>& options = {}) {
    // ASSERT inside a void helper leaves only Serve. The port is read after the start, since the
    // server picks it.
    ASSERT_TRUE(server.Start(Remote(), kUser, kPassword, options, TempFolder() + "ftp.log"));
    site.port = server.Port();
  }

  // "Publish", the settings' failure shown as the dialog does, what ended it
  // kept in `ended` for the test to read.
  void Publish() {
    // The settings outcome goes through Show, as the dialog would show it. The upload's own ending
    // is kept in ended and never shown, so MessageTexts holds only settings messages.
    const PublishOutcome published = site.Publish(TestTournament(), uploader, progress);
    Show(published.settings);
    ended = published.ended;
  }

  // The remote copy holds the same bytes as the local file.
  void ExpectSame(const std::string& remote, const std::string& local) {
    ASSERT_TRUE(fs::exists(remote)) << remote;
    EXPECT_EQ(ReadFileText(remote), ReadFileText(local)) << remote;
  }

  void ExpectNoPasswordShown() {
    for (const std::string& text : MessageTexts())
      EXPECT_EQ(text.find(kPassword), std::string::npos) << text;
    EXPECT_EQ(ended.text.find(kPassword), std::string::npos) << ended.text;
    // The settings file must have been written and be non-empty, yet hold no password.
    const std::string settings = ReadFileText(TestTournament().tournamentFolder + "wwwdata.txt");
    EXPECT_FALSE(settings.empty());
    EXPECT_EQ(settings.find(kPassword), std::string::npos);
  }

  FtpTestServer server;
  FtpWebSite site;
  FtpUploader uploader;
  RecordedProgress progress;
  Outcome ended;
};

}  // namespace

TEST_F(FtpUploadTest, AFreshRemoteGetsTheSiteAndItsFlagFolder) {
  // What writes killed before their end left behind is no file of the site,
  // nor is a link planted in it.
  WriteBytes(TestTournament().webFolder + "games1.pgn.tmp", "[Event \"half");
  WriteBytes(TestTournament().webFlagFolder + "fra.png.k3j9x0qa.tmp", "half");
  WriteBytes(TempFolder() + "secret.txt", "not for the site");
  fs::create_symlink(TempFolder() + "secret.txt", TestTournament().webFolder + "secret.html");
  Serve();
  Publish();
  EXPECT_TRUE(ended.done);
  EXPECT_EQ(ended.box, OutcomeBox::None) << "a complete upload ends without a message";
  EXPECT_TRUE(MessageTexts().empty());
  const std::string web = TestTournament().webFolder;
  for (const char* page : {"index.html", "logo.jpg", "navbar.js"})
    ExpectSame(RemoteSite() + page, web + page);
  for (const char* flag : {"ger.png", "ita.png"})
    ExpectSame(RemoteSite() + "flag/" + flag, TestTournament().webFlagFolder + flag);
  EXPECT_FALSE(fs::exists(RemoteSite() + "games1.pgn.tmp"));
  EXPECT_FALSE(fs::exists(RemoteSite() + "secret.html"));
  // The progress counts the site's pages; the flags follow past them.
  EXPECT_EQ(progress.lines,
            std::vector<std::string>(
                {"0/3 index.html", "1/3 logo.jpg", "2/3 navbar.js", "3/3 ger.png", "4/3 ita.png"}));
  ExpectNoPasswordShown();
}

TEST_F(FtpUploadTest, ARemoteSiteWithoutFlagFolderGetsOne) {
  // An older index.html is already there, and it must be replaced.
  fs::create_directories(RemoteSite());
  WriteBytes(RemoteSite() + "index.html", "old");
  Serve();
  Publish();
  EXPECT_EQ(ended.box, OutcomeBox::None);
  EXPECT_TRUE(MessageTexts().empty());
  ExpectSame(RemoteSite() + "index.html", TestTournament().webFolder + "index.html");
  ExpectSame(RemoteSite() + "flag/ita.png", TestTournament().webFlagFolder + "ita.png");
  // Flags go only into the flag folder, never the site's top level.
  EXPECT_FALSE(fs::exists(RemoteSite() + "ita.png"));
}

TEST_F(FtpUploadTest, FailuresEndWithTheirMessageAndKeepWhatWasSent) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    // The text is matched as a prefix with rfind(…, 0) == 0.
    std::string message;                   // the start of the one message shown
    std::vector<std::string> remoteFiles;  // under site/wwwlake/, what is there after
  };
  // In the third case the server is restarted with the flag folder read-only. The pages are sent
  // before the flags, so they and the folder stay on the remote.
  const std::vector<Case> cases = {
      {"wrong password",
       [this] { site.password = "wrong"; },
       "Unable to connect!&Access denied`: 530",
       {}},
      {"missing remote folder",
       [this] { site.remoteFolder = "nosuch"; },
       "Unable to enter in the specified folder",
       {}},
      {"flag folder refusing writes",
       [this] {
         fs::create_directories(RemoteSite() + "flag");
         server.Stop();
         Serve({"--read-only", "site/wwwlake/flag"});
       },
       "FTP error (file upload): ",
       {"flag", "index.html", "logo.jpg", "navbar.js"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh remote, no messages, and the default password and folder,
    // because arrange changes these.
    fs::remove_all(Remote() + "site");
    fs::create_directories(Remote() + "site");
    dialogs.Clear();
    site.password = kPassword;
    site.remoteFolder = "site";
    Serve();
    c.arrange();
    Publish();
    // The server is stopped so the next case can start its own.
    server.Stop();
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_FALSE(ended.done);
    EXPECT_EQ(ended.box, OutcomeBox::Exclamation);
    EXPECT_EQ(ended.text.rfind(c.message, 0), 0u) << ended.text;
    std::vector<std::string> files;
    if (fs::exists(RemoteSite()))
      for (const auto& e : fs::directory_iterator(RemoteSite()))
        files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, c.remoteFiles);
    // A missing remote folder must never be created.
    EXPECT_FALSE(fs::exists(Remote() + "nosuch"));
    ExpectNoPasswordShown();
  }
}

TEST_F(FtpUploadTest, ACancelStopsBeforeTheNextFile) {
  Serve();
  progress.onSending = [this](int index) {
    // Cancelling during the call for index 1 means only index.html is sent. The flag folder exists
    // but stays empty, so it was made before that point.
    if (index == 1) uploader.Cancel();
  };
  Publish();
  EXPECT_EQ(ended.box, OutcomeBox::Information);
  EXPECT_EQ(ended.text, "Upload cancelled&Files sent: 1");
  EXPECT_TRUE(MessageTexts().empty());
  ExpectSame(RemoteSite() + "index.html", TestTournament().webFolder + "index.html");
  EXPECT_FALSE(fs::exists(RemoteSite() + "logo.jpg"));
  EXPECT_TRUE(fs::is_empty(RemoteSite() + "flag"));
}

TEST_F(FtpUploadTest, NothingToPublishSendsNothingButKeepsTheSettings) {
  // The web folder is left with only an empty flag folder, so there are no pages to send.
  fs::remove_all(TestTournament().webFolder);
  fs::create_directories(TestTournament().webFlagFolder);
  // No server is started: the empty site ends the run before any connection is made.
  site.host = " ftp.example.org ";  // as typed; never reached
  Publish();
  EXPECT_FALSE(ended.done);
  EXPECT_EQ(ended.box, OutcomeBox::Exclamation);
  EXPECT_EQ(ended.text, "There is nothing to publish!");
  EXPECT_TRUE(MessageTexts().empty());
  // The settings are saved as typed, blanks kept, with no password line content.
  EXPECT_EQ(ReadFileText(TestTournament().tournamentFolder + "wwwdata.txt"),
            " ftp.example.org \narbiter\nsite\n0\n0\n0\n1\n\n\n");
  EXPECT_TRUE(progress.lines.empty());
}

TEST_F(FtpUploadTest, TlsIsUsedWhenTheServerOffersIt) {
  // A server that offers TLS with a certificate nobody vouches for: the upload
  // asks for TLS and refuses the certificate before the login goes out.
  const std::string cert = TempFolder() + "server.pem";
  // The path is single-quoted for the shell. The certificate and key share one file.
  const std::string make =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
      " -keyout '" +
      cert + "' -out '" + cert + "' >/dev/null 2>&1";
  if (!FtpTestServer::Available(true)) GTEST_SKIP() << "pyftpdlib cannot offer TLS here";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl cannot make a certificate";
  Serve({"--tls", cert});
  Publish();
  EXPECT_FALSE(ended.done);
  EXPECT_EQ(ended.text.rfind("Unable to connect!", 0), 0u);
  EXPECT_NE(ended.text.find("certificate"), std::string::npos) << ended.text;
  const std::string log = ReadFileText(TempFolder() + "ftp.log");
  // No USER line in the server log means the certificate was refused before the login was sent.
  EXPECT_EQ(log.find("USER"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(RemoteSite()));
}
