// The membership check: the matching of players in the member list, then the
// whole check against a real HTTP server on loopback serving a member list
// (Python's http.server): the marks, the log and "tessereonline.txt"; a missing
// list or no server is a failed connection that changes nothing.
#include "federations/fsi/fsimembershipcheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "commands/fsireportcommands.h"
#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "federations/fsi/fsimemberdownload.h"
#include "federations/fsi/fsimemberlist.h"
#include "federations/fsi/fsitournament.h"
#include "support/endlesshttpserver.h"
#include "support/httptestserver.h"
#include "support/norvtest.h"
#include "support/silentserver.h"
#include "support/testsession.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// An outcome refused with `text` in an exclamation box.
void ExpectRefused(const Outcome& outcome, const std::string& text) {
  EXPECT_FALSE(outcome.done) << text;
  EXPECT_EQ(outcome.box, OutcomeBox::Exclamation) << text;
  EXPECT_EQ(outcome.text, text);
}

// Every failed download begins so; what happened follows on a line of its own.
const char* const kCannotConnect =
    "Non riesco a connettermi al sito FSI!&Assicurati che la rete funzioni&";

std::vector<FsiCardMark> Marks(const FsiMembershipCheck& check) {
  std::vector<FsiCardMark> marks;
  for (int id = 1; id <= TestTournament().numplayers; ++id) marks.push_back(check.Mark(id));
  return marks;
}

class FsiMembershipTest : public NorvTest {
 protected:
  void SetUp() override {
    NorvTest::SetUp();
    SetUpFsiTournament(TempFolder());
  }
  // Serves the folder of member lists; the test fails when the server is not up.
  bool Serve(const std::string& folder) {
    const bool up = server_.Start(folder, TempFolder() + "http.log");
    EXPECT_TRUE(up) << ReadFileText(TempFolder() + "http.log");
    return up;
  }
  FsiMemberServer Loopback() const { return {"127.0.0.1", server_.Port()}; }
  // The marks and the log that the fixture's member list gives the tournament.
  void ExpectTheFixturesCheck(const FsiMembershipCheck& check) {
    using M = FsiCardMark;
    EXPECT_EQ(Marks(check),
              (std::vector<M>{M::Ambiguous, M::Found, M::Ambiguous, M::NotFound, M::Found}));
    EXPECT_EQ(check.Log(), ReadFileText(FixturePath("fsi/tessereonline.txt")));
    EXPECT_EQ(ReadFileText(TempFolder() + "tessereonline.txt"), check.Log());
  }

 private:
  HttpTestServer server_;
};

}  // namespace

TEST(FsiMemberList, PlayersFoundByIdOrByTheFirstTwoWordsOfTheName) {
  const FsiMemberList list(
      "<12345;ROSSI MARIO<112345;ROSSI PAOLO<55501;DE LUCA ANNA<55502;DE LUCA MARIA"
      "<1234;BIANCHI ANNA<<77;BIANCHI LUCA");
  EXPECT_EQ(list.Entries().size(), 6u) << "empty pieces are dropped";
  struct Case {
    const char *idnat, *name;
    size_t found;
  };
  const Case cases[] = {
      {"1234", "Anyone", 1},        // "1234;" in the fifth entry only
      {"12345", "Rossi Mario", 2},  // a longer id with the same ending matches too
      {"99999", "Rossi Mario", 0},  // a number is looked up as an id only
      {"0", "Rossi Mario", 1},
      {"A77", "rossi mario", 1},  // no number: the name, in capitals
      {"-5", "De Luca Anna", 2},  // DE and LUCA only
      {"0", "  Bianchi", 2},      // one word: every entry that holds it
      {"0", "", 0},
      {"0", "   ", 0},  // no word, nothing to look for
      {"0", "\t", 0},
      {" 77", "x", 0},  // the id as stored, its blank too
  };
  std::vector<PlayerRecord> players;
  for (const Case& c : cases) {
    PlayerRecord& p = players.emplace_back();
    p.idnat = c.idnat;
    p.name = c.name;
    EXPECT_EQ(list.Matches(p).size(), c.found) << c.idnat << " " << c.name;
  }
  // All players at once find the same entries, the first `kept` of them kept.
  std::vector<const PlayerRecord*> all;
  for (const PlayerRecord& p : players) all.push_back(&p);
  for (const size_t kept : {size_t{1}, size_t{10}}) {
    const auto found = list.MatchAll(all, kept);
    ASSERT_EQ(found.size(), players.size());
    for (size_t k = 0; k < players.size(); ++k) {
      const std::vector<std::string> expected = list.Matches(players[k]);
      EXPECT_EQ(found[k].count, expected.size()) << players[k].name;
      std::vector<std::string> entries;
      for (size_t e : found[k].entries) entries.push_back(list.Entries()[e]);
      const auto end = expected.begin() + static_cast<long>(std::min(kept, expected.size()));
      EXPECT_EQ(entries, std::vector<std::string>(expected.begin(), end)) << players[k].name;
    }
  }
  EXPECT_EQ(FsiMemberList("12345;ROSSI MARIO").Entries(),
            std::vector<std::string>{"12345;ROSSI MARIO"})
      << "a reply without '<' is one entry";
}

TEST_F(FsiMembershipTest, TheCheckMarksEveryPlayerAndKeepsItsLog) {
  if (!Serve(FixturePath("fsi/members"))) return;
  FsiMemberDownload download;
  const FsiMemberReply reply = download.Get(Loopback());
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.statusLine, "HTTP/1.0 200 OK");
  FsiMembershipCheck check;
  ASSERT_TRUE(check.Apply(TestTournament(), TestPlayers(), reply).done);
  ExpectTheFixturesCheck(check);
  EXPECT_TRUE(MessageTexts().empty());
}

// The server's control bytes (ESC, BEL, NUL) and bidirectional marks are
// dropped before anything is looked up or logged, and an entry of nothing else
// is no entry: without them the answer is the fixture's list, and the check
// gives its marks and its log.
TEST_F(FsiMembershipTest, TheServersControlBytesReachNeitherTheLogNorTheDialog) {
  std::string body = ReadFileText(FixturePath("fsi/members/str_tess_txt.php"));
  body.insert(body.find("2345;ROSSI MARIO"), std::string(1, '\0'));
  body.insert(body.find("ROSSI MARIO"), "\x1b\x07");
  body.insert(body.find("55501"), std::string("\x1b\0", 2));
  body.insert(body.find("55501"), "\xE2\x80\xAE");
  body.insert(body.find("<"), "<\x1b\xE2\x81\xA6\x7f");
  FsiMemberReply reply;
  reply.ok = true;
  reply.status = 200;
  reply.statusLine = "HTTP/1.0 200 \x1bOK\x07";
  reply.body = body;
  FsiMembershipCheck check;
  ASSERT_TRUE(check.Apply(TestTournament(), TestPlayers(), reply).done);
  ExpectTheFixturesCheck(check);
  EXPECT_TRUE(check.LogWritten());
  // An error status shows its line without them too.
  reply.ok = false;
  reply.failure = FsiDownloadFailure::BadStatus;
  reply.error = "HTTP/1.0 503 \x1b[5mBusy\x07";
  EXPECT_EQ(FsiMembershipCheck::FailureText(reply),
            std::string(kCannotConnect) +
                "Il server ha risposto con un errore: " + EscapeQtf("HTTP/1.0 503 [5mBusy"));
}

// Each failure says what happened: the name unknown, the connection refused,
// no answer in time, an error status; the marks of the check before stay.
TEST_F(FsiMembershipTest, EachFailedDownloadSaysWhatHappenedAndChangesNothing) {
  if (!Serve(FixturePath("fsi/members"))) return;
  fs::create_directory(TempFolder() + "empty");
  HttpTestServer noList;
  ASSERT_TRUE(noList.Start(TempFolder() + "empty", TempFolder() + "nolist.log"));
  SilentServer silent;
  ASSERT_GT(silent.Port(), 0);
  struct Case {
    FsiMemberServer server;
    FsiDownloadFailure failure;
    const char* message;
  };
  const Case cases[] = {
      {{"127.0.0.1", noList.Port()},
       FsiDownloadFailure::BadStatus,
       "Il server ha risposto con un errore: HTTP/1.0 404 File not found"},
      {{"127.0.0.1", 1},
       FsiDownloadFailure::NoConnection,
       "Il server rifiuta la connessione o non è raggiungibile"},
      {{"nosuch.invalid", 80},
       FsiDownloadFailure::HostNotFound,
       "Il nome del server è sconosciuto"},
      {{"127.0.0.1", silent.Port()},
       FsiDownloadFailure::TimedOut,
       "Il server non risponde: tempo scaduto"},
      {{"127.0.0.1/x?", 80}, FsiDownloadFailure::BadAddress, "L'indirizzo del server non è valido"},
  };
  FsiMembershipCheck check;
  FsiMemberDownload download;
  download.stallSeconds = 1;  // the silent server keeps the connection without a byte
  ASSERT_TRUE(check.Apply(TestTournament(), TestPlayers(), download.Get(Loopback())).done);
  const std::string log = check.Log();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const FsiMemberReply reply = download.Get(c.server);
    EXPECT_EQ(reply.failure, c.failure) << reply.error;
    // The check's own message, then what happened on a line of its own.
    ExpectRefused(check.Apply(TestTournament(), TestPlayers(), reply),
                  std::string(kCannotConnect) + c.message);
    EXPECT_EQ(check.Mark(2), FsiCardMark::Found);
    EXPECT_EQ(check.Log(), log);
  }
}

TEST_F(FsiMembershipTest, AListLargerThanTheCapIsRefusedWhole) {
  if (!Serve(FixturePath("fsi/members"))) return;
  const size_t size = ReadFileText(FixturePath("fsi/members/str_tess_txt.php")).size();
  FsiMemberDownload download;
  download.maxListBytes = size;
  EXPECT_TRUE(download.Get(Loopback()).ok) << "a list of the cap's size";
  download.maxListBytes = size - 1;
  const FsiMemberReply reply = download.Get(Loopback());
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.failure, FsiDownloadFailure::TooLarge);
  EXPECT_EQ(reply.body, "");
  EXPECT_EQ(reply.error, "the member list is larger than " + std::to_string(size - 1) + " bytes");
  FsiMembershipCheck check;
  ExpectRefused(check.Apply(TestTournament(), TestPlayers(), reply),
                "La risposta del sito FSI supera i " + std::to_string(size - 1) +
                    " byte: non \u00e8 un elenco dei tesserati.&Il controllo non \u00e8 stato "
                    "fatto");
  EXPECT_EQ(check.Mark(1), FsiCardMark::Unchecked);
  EXPECT_FALSE(fs::exists(TempFolder() + "tessereonline.txt"));
}

// Within the byte cap, a reply of more entries than members, or of an entry no
// member fills, is refused before any player is searched in it.
TEST_F(FsiMembershipTest, AListOfTooManyOrTooLongEntriesIsRefusedUnsearched) {
  const std::string entry = "12345;ROSSI MARIO;";
  const std::string longest =
      entry + std::string(FsiMemberList::kMaxEntryBytes - entry.size(), 'x');
  std::string many;
  for (size_t i = 0; i < FsiMemberList::kMaxEntries; ++i) many += "<1";
  EXPECT_TRUE(FsiMemberList::Fits("<<" + longest + "<" + longest + "<"));
  EXPECT_TRUE(FsiMemberList::Fits(many + "<<"));
  const std::string refused[] = {many + "<2", "<" + longest + "x<1", longest + "x"};
  for (const std::string& body : refused) {
    EXPECT_FALSE(FsiMemberList::Fits(body)) << body.size();
    FsiMemberReply reply;
    reply.ok = true;
    reply.body = body;
    FsiMembershipCheck check;
    ExpectRefused(
        check.Apply(TestTournament(), TestPlayers(), reply),
        "La risposta del sito FSI ha pi\u00f9 di 100000 voci, o una voce di pi\u00f9 di 1024 "
        "byte: non \u00e8 un elenco dei tesserati.&Il controllo non \u00e8 stato fatto");
    EXPECT_EQ(check.Mark(1), FsiCardMark::Unchecked);
    EXPECT_FALSE(fs::exists(TempFolder() + "tessereonline.txt"));
  }
}

// A list inside every bound whose entries each name every player: each player
// is found in every entry, and the log lists the first entries of each and
// counts the others, so that it stays small.
TEST_F(FsiMembershipTest, AListNamingEveryPlayerInEachEntryKeepsTheLogSmall) {
  std::string entry;
  for (int id = 1; id <= TestTournament().numplayers; ++id) {
    const PlayerRecord& p = TestPlayers()[id];
    entry += ParseIntLenient(p.idnat) >= 1 ? p.idnat + ";" : ToUpper(p.name) + " ";
  }
  entry.resize(640, 'x');
  const size_t entries = FsiMemberList::kMaxEntries;
  FsiMemberReply reply;
  reply.ok = true;
  reply.body.reserve(entries * (entry.size() + 1));
  for (size_t i = 0; i < entries; ++i) reply.body += "<" + entry;
  FsiMembershipCheck check;
  ASSERT_TRUE(check.Apply(TestTournament(), TestPlayers(), reply).done);
  const size_t kept = FsiMembershipCheck::kLoggedMatches;
  std::string expected = "\n[error] OK (no error)\n[status 0] \n\n";
  for (int id = 1; id <= TestTournament().numplayers; ++id) {
    EXPECT_EQ(check.Mark(id), FsiCardMark::Ambiguous) << id;
    expected += TestPlayers()[id].name + ": pi\u00f9 corrispondenze\n";
    for (size_t k = 0; k < kept; ++k) expected += "----" + entry + "\n";
    expected += "----(altre " + std::to_string(entries - kept) + " corrispondenze non mostrate)\n";
  }
  EXPECT_EQ(check.Log(), expected);
  EXPECT_EQ(ReadFileText(TempFolder() + "tessereonline.txt"), expected);
}

TEST_F(FsiMembershipTest, AnAnswerWithoutEndStopsAtSixtyFourMegabytes) {
  EndlessHttpServer endless;
  ASSERT_TRUE(endless.Start(TempFolder() + "endless.log"))
      << ReadFileText(TempFolder() + "endless.log");
  FsiMemberDownload download;
  const FsiMemberReply reply = download.Get({"127.0.0.1", endless.Port()});
  EXPECT_EQ(reply.failure, FsiDownloadFailure::TooLarge);
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.body.capacity(), std::string().capacity()) << "the memory is given back";
  EXPECT_EQ(FsiMemberDownload::kMaxListBytes, 64u * 1024 * 1024);
}

// The check stands when its log cannot be kept; the file is named in a warning.
TEST_F(FsiMembershipTest, ALogThatCannotBeWrittenWarnsAndTheCheckStands) {
  fs::create_directory(TempFolder() + "tessereonline.txt");
  FsiMemberReply reply;
  reply.ok = true;
  reply.status = 200;
  reply.body = ReadFileText(FixturePath("fsi/members/str_tess_txt.php"));
  FsiMembershipCheck check;
  const Outcome applied = check.Apply(TestTournament(), TestPlayers(), reply);
  EXPECT_TRUE(applied.done);
  EXPECT_EQ(applied.box, OutcomeBox::Exclamation);
  EXPECT_NE(applied.text.find("tessereonline.txt"), std::string::npos) << applied.text;
  EXPECT_FALSE(check.LogWritten());
  EXPECT_EQ(check.Mark(2), FsiCardMark::Found);
}

// An answer that holds no member (a 204, or a 200 of nothing but separators)
// checked nobody: refused, rather than every player marked "NO", and the check
// before stands as it was.
TEST_F(FsiMembershipTest, AnAnswerWithoutAMemberIsNoCheck) {
  FsiMemberReply list;
  list.ok = true;
  list.status = 200;
  list.body = ReadFileText(FixturePath("fsi/members/str_tess_txt.php"));
  FsiMembershipCheck check;
  ASSERT_TRUE(check.Apply(TestTournament(), TestPlayers(), list).done);
  const std::string log = check.Log();
  const struct {
    long status;
    std::string body;
  } empty[] = {{204, ""}, {200, std::string(size_t{1} << 20, '<')}, {200, "<<"}};
  for (const auto& c : empty) {
    FsiMemberReply reply;
    reply.ok = true;
    reply.status = c.status;
    reply.body = c.body;
    ExpectRefused(check.Apply(TestTournament(), TestPlayers(), reply),
                  "La risposta del sito FSI (stato " + std::to_string(c.status) +
                      ") non contiene alcun tesserato: non \u00e8 un elenco dei tesserati.&Il "
                      "controllo non \u00e8 stato fatto");
    EXPECT_EQ(check.Mark(2), FsiCardMark::Found) << c.status;
    EXPECT_EQ(check.Log(), log);
    EXPECT_EQ(ReadFileText(TempFolder() + "tessereonline.txt"), log);
  }
}

// A cancelled check says so and leaves no mark of the check before: none of
// them could pass for an answer of this one.
TEST_F(FsiMembershipTest, ACancelledCheckSaysSoAndDropsTheMarksBefore) {
  if (!Serve(FixturePath("fsi/members"))) return;
  FsiMembershipCheck check;
  ASSERT_TRUE(
      check.Apply(TestTournament(), TestPlayers(), FsiMemberDownload().Get(Loopback())).done);
  const std::string written = ReadFileText(TempFolder() + "tessereonline.txt");
  FsiMemberDownload download;
  download.Cancel();
  const FsiMemberReply reply = download.Get(Loopback());
  EXPECT_TRUE(reply.cancelled);
  EXPECT_FALSE(reply.ok);
  const Outcome cancelled = check.Apply(TestTournament(), TestPlayers(), reply);
  EXPECT_FALSE(cancelled.done);
  EXPECT_EQ(cancelled.box, OutcomeBox::Information);
  EXPECT_EQ(cancelled.text, "Controllo annullato: nessun giocatore è stato controllato");
  for (int id = 1; id <= TestTournament().numplayers; ++id)
    EXPECT_EQ(check.Mark(id), FsiCardMark::Unchecked) << id;
  EXPECT_TRUE(check.Log().empty());
  EXPECT_EQ(ReadFileText(TempFolder() + "tessereonline.txt"), written)
      << "the file is the last check's";
}

TEST_F(FsiMembershipTest, AServerThatNeverAnswersTimesOut) {
  SilentServer silent;
  ASSERT_GT(silent.Port(), 0);
  FsiMemberDownload download;
  EXPECT_EQ(download.connectTimeoutSeconds, 10);
  EXPECT_EQ(download.stallSeconds, 30);
  // The whole may last long; a server silent past the stall limit is given up.
  download.stallSeconds = 1;
  const FsiMemberReply reply = download.Get({"127.0.0.1", silent.Port()});
  EXPECT_FALSE(reply.ok);
  EXPECT_FALSE(reply.cancelled);
  EXPECT_EQ(reply.failure, FsiDownloadFailure::TimedOut) << reply.error;
}

TEST_F(FsiMembershipTest, TheCheckNeedsARegisteredPlayer) {
  EXPECT_TRUE(FsiMembershipCheckAvailable(TestSession()));
  TestTournament().numplayers = 0;
  EXPECT_FALSE(FsiMembershipCheckAvailable(TestSession()));
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Al momento non ci sono giocatori registrati"});
}
