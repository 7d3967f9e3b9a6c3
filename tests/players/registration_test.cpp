// The registration list: adding, modifying, removing, availability, late-comers,
// duplicates and the copy to and from TestPlayers().
#include <filesystem>
#include <fstream>
#include <memory>

#include "commands/registrationcommands.h"
#include "core/activitylog.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentlock.h"
#include "players/playerregistration.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {
// Builds a form with only the name, country, title and the two rating texts filled. Every other
// text is empty, so the store must supply its defaults.
RegistrationForm Form(const std::string& name, const std::string& country = "",
                      const std::string& title = "--", const std::string& rtgfide = "",
                      const std::string& rtgnat = "") {
  RegistrationForm f;
  f.name = name;
  f.country = country;
  f.birthday = "";
  f.title = title;
  f.idfide = "";
  f.rtgfide = rtgfide;
  f.idnat = "";
  f.rtgnat = rtgnat;
  f.kcoeff = "";
  return f;
}

// The names of the list's rows in the order shown.
std::vector<std::string> Names(const PlayerRegistration& reg) {
  std::vector<std::string> out;
  for (const auto& r : reg.Rows()) out.push_back(r.name);
  return out;
}
}  // namespace

class RegistrationTest : public NorvTest {
 protected:
  // A defined tournament whose registration is open.
  void Define() {
    // Defining the pairing system and folder is what makes a tournament defined. Tests that skip
    // Define() run with nothing stored to TestPlayers() (see
    // SaveTournamentNeedsADefinedTournament).
    TestTournament().SetPairingSystem(PairingSystem::SwissLim);
    TestTournament().tournamentFolder = TempFolder();
  }
  // A defined tournament closed with the given names as players 1..n.
  void CloseWith(const std::vector<std::string>& names) {
    // The names are added in order, so they get slots 1 to n before the closure.
    Define();
    for (const auto& n : names) {
      RegistrationForm f = Form(n);
      AddRegisteredPlayer(reg, f);
    }
    TestTournament().isClosed = 1;
    reg.FillPlayerList();  // the closure rebuilds the list with the ids
  }

  // Every test's list works on the shared test tournament, players, lock and log.
  PlayerRegistration reg{TestTournament(), TestPlayers(), TestSession().lock, TestSession().log};
};

TEST_F(RegistrationTest, AddWithBlankFieldsStoresTheDefaultsAndClearsTheForm) {
  // The blanks around the name are trimmed on Add.
  RegistrationForm form = Form("  Rossi Mario  ");
  // A form that is not male stores gender "f".
  form.male = false;
  AddRegisteredPlayer(reg, form);
  ASSERT_EQ(reg.RowCount(), 1);
  RegistrationRow expected;
  expected.id = 1;
  expected.name = "Rossi Mario";
  expected.gender = "f";
  expected.title = "--";
  EXPECT_EQ(reg.Rows()[0], expected);  // "---", "00.00.00", 0, 0, "0", 0, K 0, status "1"
  EXPECT_EQ(form.name, "");
  // After a successful Add the form is reset for the next player: empty name, K "30", country
  // "---".
  EXPECT_EQ(form.kcoeff, "30");
  EXPECT_EQ(form.country, "---");
  EXPECT_FALSE(form.male);  // gender and title stay as they were
  EXPECT_EQ(LoggedActions(), std::vector<std::string>{"Rossi Mario is available"});
  EXPECT_EQ(TestSession().log.Rows().back().counts, "  1,  1,  0");  // the list's counts
  EXPECT_EQ(TestTournament().numplayers, 1);

  // Modify keeps the blanks typed around the name; the ID and Status cells stay.
  reg.SetStatus(0, Availability::Absent);
  // Modify changes only the player the form shows, so a row must be shown first.
  reg.ShowPlayer(0, form);  // a click on the row
  RegistrationForm again = Form("  Rossi Mario  ", "ITA", "FM", "2310");
  ModifyRegisteredPlayer(reg, again);
  EXPECT_EQ(reg.Rows()[0].name, "  Rossi Mario  ");
  EXPECT_EQ(reg.Rows()[0].country, "ITA");
  EXPECT_EQ(reg.Rows()[0].rtgfide, 2310);
  EXPECT_EQ(reg.Rows()[0].status, Availability::Absent);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(RegistrationTest, RefusalsOfStorePlayer) {
  // A name of blanks only is refused and the form cleared.
  RegistrationForm blank = Form("   ", "ITA");
  // A name of blanks is refused, and the form is cleared to its defaults, country "---" included.
  EXPECT_FALSE(StorePlayerAsking(reg, PlayerRegistration::StoreMode::Add, blank));
  EXPECT_EQ(blank.country, "---");
  // Modify without a player shown stores nothing, says which row to choose, and
  // keeps the defaults in the form.
  RegistrationForm nocursor = Form("Bianchi");
  // No ShowPlayer was called, so Modify has no player. The typed name stays, while K falls back to
  // "0".
  EXPECT_FALSE(StorePlayerAsking(reg, PlayerRegistration::StoreMode::Modify, nocursor));
  EXPECT_EQ(nocursor.name, "Bianchi");
  EXPECT_EQ(nocursor.kcoeff, "0");
  EXPECT_EQ(reg.RowCount(), 0);
  // The blank-name refusal and the no-player refusal come in this order.
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"The Name field cannot be empty!",
                                      "Choose the player first:&click his row in the list"}));
}

TEST_F(RegistrationTest, TypedRatingsAreKeptToFourDigitsAndControlCharactersDropped) {
  struct Case {
    const char* rtgfide;
    const char* rtgnat;
    int fide;
    int nat;
  };
  // Typed ratings are kept to 0 to 9999. For example "-2147483648" gives 0, "99999999999" (beyond
  // int) gives 9999, and "10000" gives 9999.
  const Case cases[] = {{"-2147483648", "99999999999", 0, 9999},
                        {"-1", "10000", 0, 9999},
                        {"2400", "9999", 2400, 9999}};
  for (const Case& c : cases) {
    // The escape and multibyte sequences in the name and federation are dropped, leaving "Verdi"
    // and "SUI".
    RegistrationForm form = Form("Ve\x1Brdi\xE2\x80\xAE", "SU\x7FI", "--", c.rtgfide, c.rtgnat);
    // The line break inside the birthday is removed, leaving "01.02.05".
    form.birthday = "01.02.\r\n05";
    form.idnat =
        "\xE2\x81\xA7"
        "A7";
    ASSERT_TRUE(StorePlayerAsking(reg, PlayerRegistration::StoreMode::Add, form));
    const RegistrationRow& row = reg.Rows().back();
    EXPECT_EQ(row.rtgfide, c.fide);
    EXPECT_EQ(row.rtgnat, c.nat);
    EXPECT_EQ(row.name, "Verdi");
    EXPECT_EQ(row.country, "SUI");
    EXPECT_EQ(row.birthday, "01.02.05");
    EXPECT_EQ(row.idnat, "A7");
  }
  // A name of control characters only is no name.
  RegistrationForm controls = Form("\x01\x02\xE2\x80\xAA");
  // A name that is empty once the control characters are dropped is refused like a blank one.
  EXPECT_FALSE(StorePlayerAsking(reg, PlayerRegistration::StoreMode::Add, controls));
  // Three rows, one stored per case; the control-only name added none.
  EXPECT_EQ(reg.RowCount(), 3);
}

TEST_F(RegistrationTest, WomensTitleForAManIsReportedButStored) {
  RegistrationForm form = Form("Verdi", "SUI", "WIM");
  form.male = true;
  // The mismatch of a women's title and a male gender is only warned about; the player is still
  // added.
  AddRegisteredPlayer(reg, form);
  EXPECT_EQ(reg.RowCount(), 1);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Category and gender does not coincide&Please check"});
}

TEST_F(RegistrationTest, CapacityRefusesAddButNotModify) {
  struct Case {
    int system;
    int capacity;
  };
  // System 7 holds 999 players and system 2 holds 23, as the casts below set them.
  for (const Case c : {Case{7, 999}, Case{2, 23}}) {
    ResetTestSession();
    reg.Clear();
    dialogs.Clear();
    TestTournament().SetPairingSystem(static_cast<PairingSystem>(c.system));
    // Fills the list exactly to capacity, so the next Add is one too many.
    reg.AppendPlayerRows(1, c.capacity);
    ASSERT_EQ(reg.RowCount(), c.capacity);
    RegistrationForm form = Form("One Too Many");
    EXPECT_FALSE(StorePlayerAsking(reg, PlayerRegistration::StoreMode::Add, form)) << c.system;
    EXPECT_EQ(form.name, "One Too Many");  // the form keeps what was typed
    EXPECT_EQ(reg.RowCount(), c.capacity);
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Too much players! Stop with the registration"});
    RegistrationForm shown;
    // Shows the last row: Modify replaces a player and needs no free place.
    reg.ShowPlayer(c.capacity - 1, shown);
    EXPECT_TRUE(StorePlayerAsking(reg, PlayerRegistration::StoreMode::Modify, form));
    EXPECT_EQ(reg.Rows().back().name, "One Too Many");
  }
}

TEST_F(RegistrationTest, StoreAndFillRoundTrip) {
  Define();
  RegistrationForm a = Form("Rossi Mario", "ITA", "FM", "2310", "2290");
  a.birthday = "12.03.80";
  a.idfide = "812345";
  a.idnat = "A123";
  a.kcoeff = "20";
  RegistrationForm b = Form("Bianchi Luca", "ITA", "--", "", "1650");
  b.male = false;
  RegistrationForm c = Form("Ivanchuk", "UKR", "GM", "2700");
  AddRegisteredPlayer(reg, a);
  AddRegisteredPlayer(reg, b);
  AddRegisteredPlayer(reg, c);
  // Row 1 is Bianchi Luca. PlayerStatusChanged carries the new status to slot 2.
  reg.SetStatus(1, Availability::HalfPointBye);
  EXPECT_TRUE(reg.PlayerStatusChanged(1).done);

  ASSERT_EQ(TestTournament().numplayers, 3);
  const PlayerRecord& p1 = TestPlayers()[1];
  EXPECT_EQ(p1.name, "Rossi Mario");
  EXPECT_EQ(p1.birthday, "12.03.80");
  EXPECT_EQ(p1.idfide, 812345);
  EXPECT_EQ(p1.idnat, "A123");
  EXPECT_EQ(p1.kcoeff, 20);
  EXPECT_EQ(p1.titleCode, PlayerRecord::TitleCode("FM"));
  EXPECT_EQ(p1.pairingRating, 2290);                // national rating first (isfide 0)
  EXPECT_EQ(TestPlayers()[3].pairingRating, 2700);  // no national rating: the FIDE one
  EXPECT_EQ(TestPlayers()[2].gender, "f");
  EXPECT_EQ(TestPlayers()[2].status, Availability::HalfPointBye);
  // The empty K typed for Bianchi is stored as 0.
  EXPECT_EQ(TestPlayers()[2].kcoeff, 0);
  EXPECT_EQ(TestPlayers()[2].country, "ITA");

  const std::vector<RegistrationRow> before = reg.Rows();
  // A second list on the same tournament refills its rows from TestPlayers(), so equal rows show
  // that storing and filling lose nothing.
  PlayerRegistration reopened{TestTournament(), TestPlayers(), TestSession().lock,
                              TestSession().log};
  reopened.FillPlayerList();
  EXPECT_EQ(reopened.Rows(), before);  // every ID cell 1 while the registration is open

  // After the closure, filling gives each row its slot number as ID, 1 to 3.
  TestTournament().isClosed = 1;
  reopened.FillPlayerList();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(reopened.Rows()[i].id, i + 1);
}

// A list on a tournament and players of its own reads and writes those alone:
// its tournament is closed while the program's is open.
TEST_F(RegistrationTest, AListWorksOnTheTournamentAndPlayersHandedToIt) {
  // The tournament, players, lock and log here belong to this list alone. The program's tournament
  // stays open and empty.
  auto t = std::make_unique<Tournament>();
  auto players = std::make_unique<PlayerTable>();
  t->SetPairingSystem(PairingSystem::SwissLim);
  t->isClosed = 1;
  t->numplayers = 2;
  (*players)[1].name = "Anna";
  (*players)[2].name = "Anna";
  TournamentLock lock;
  ActivityLog log;
  PlayerRegistration own(*t, *players, lock, log);
  own.FillPlayerList();
  EXPECT_EQ(Names(own), (std::vector<std::string>{"Anna", "Anna"}));
  EXPECT_EQ(own.Rows()[1].id, 2);  // the ids of a closed registration
  // Row 1 opens the cross table of player 2.
  EXPECT_EQ(own.CrossTablePlayer(1), 2);
  // Rows cannot move once the registration is closed.
  EXPECT_FALSE(own.MoveRow(0, 1));
  const Outcome duplicates = own.FindDuplicatePlayers();
  EXPECT_EQ(duplicates.box, OutcomeBox::Exclamation);
  EXPECT_EQ(duplicates.text, "Found the following duplicates: &[s0;*2 Anna] &");

  dialogs.Answer("yes");  // a late-comer
  RegistrationForm form = Form("Bruno");
  ASSERT_TRUE(StorePlayerAsking(own, PlayerRegistration::StoreMode::Add, form));
  // The late-comer raises only the own tournament's count, from 2 to 3.
  EXPECT_EQ(t->numplayers, 3);
  own.StorePlayerList();
  EXPECT_EQ((*players)[3].name, "Bruno");

  // The program's tournament and players are untouched; every empty slot reads "BYE".
  EXPECT_EQ(TestTournament().numplayers, 0);
  EXPECT_EQ(TestTournament().isClosed, 0);
  for (int id = 1; id <= 3; ++id) EXPECT_EQ(TestPlayers()[id].name, "BYE");
}

TEST_F(RegistrationTest, CountStatusAndStatusCycle) {
  for (const char* n : {"A", "B", "C"}) {
    RegistrationForm f = Form(n);
    AddRegisteredPlayer(reg, f);
  }
  reg.SetStatus(1, Availability::Absent);
  reg.SetStatus(2, Availability::HalfPointBye);
  EXPECT_EQ(reg.CountStatus(), 1001);
  // NextStatus cycles Available, Absent, HalfPointBye and back to Available.
  EXPECT_EQ(PlayerRegistration::NextStatus(Availability::Available), Availability::Absent);
  EXPECT_EQ(PlayerRegistration::NextStatus(Availability::Absent), Availability::HalfPointBye);
  EXPECT_EQ(PlayerRegistration::NextStatus(Availability::HalfPointBye), Availability::Available);
}

TEST_F(RegistrationTest, StatusChangeLogsThePhraseAndWritesNothingBeforeATournament) {
  // The trailing blanks are trimmed, so the logged phrases read "Neri".
  RegistrationForm f = Form("Neri  ");
  AddRegisteredPlayer(reg, f);
  TestSession().log.Clear();
  const struct {
    Availability status;
    const char* text;
  } cases[] = {{Availability::Absent, "Neri is NOT available!"},
               {Availability::HalfPointBye, "Neri got a half point BYE!"},
               {Availability::Available, "Neri is available"}};
  for (const auto& c : cases) {
    reg.SetStatus(0, c.status);
    EXPECT_TRUE(reg.PlayerStatusChanged(0).done);
    EXPECT_EQ(LoggedActions().back(), c.text);
    EXPECT_EQ(TestPlayers()[1].status, c.status);
  }
  // No tournament is defined, so a status change logs its phrase but writes no file.
  EXPECT_TRUE(fs::is_empty(TempFolder()));
}

TEST_F(RegistrationTest, SortByNameAfterTheClosureThenAStatusChangeKeepsEveryId) {
  CloseWith({"Carla", "Alba", "Bruno"});
  reg.SortByColumn(PlayerRegistration::kColName);
  // The sort only reorders the rows; after the closure the players keep their ids.
  ASSERT_EQ(Names(reg), (std::vector<std::string>{"Alba", "Bruno", "Carla"}));
  // Alba is shown first, but she holds id 2, and the cross table opened is hers.
  EXPECT_EQ(reg.CrossTablePlayer(0), 2);  // the double click opens Alba's cross table

  reg.SetStatus(0, Availability::Absent);  // Alba, shown first
  EXPECT_TRUE(reg.PlayerStatusChanged(0).done);
  // The status change rebuilds the list in id order. The new status lands in Alba's slot 2, not in
  // slot 1 where row 0 pointed before.
  EXPECT_EQ(Names(reg), (std::vector<std::string>{"Carla", "Alba", "Bruno"}));
  EXPECT_EQ(TestPlayers()[1].name, "Carla");
  EXPECT_EQ(TestPlayers()[2].name, "Alba");
  EXPECT_EQ(TestPlayers()[2].status, Availability::Absent);
  EXPECT_EQ(TestPlayers()[3].name, "Bruno");
  EXPECT_EQ(TestPlayers()[1].status, Availability::Available);
  EXPECT_EQ(LoggedActions().back(), "Alba is NOT available!");
}

TEST_F(RegistrationTest, SortsKeepTheOrderOfEqualKeys) {
  const struct {
    const char* name;
    const char* rtg;
  } players[] = {{"D", "1800"}, {"A", "2000"}, {"C", "1800"}, {"B", ""}};
  for (const auto& p : players) {
    RegistrationForm f = Form(p.name, "", "--", p.rtg);
    AddRegisteredPlayer(reg, f);
  }
  // Row 2 is C. After the sort the cursor must follow C to its new row.
  reg.SetCursor(2);  // C
  reg.SortByColumn(PlayerRegistration::kColRatFide);
  // Sorting is stable. D and C, both 1800, keep their order, and B with no rating comes last.
  EXPECT_EQ(Names(reg), (std::vector<std::string>{"A", "D", "C", "B"}));
  EXPECT_EQ(reg.Rows()[reg.Cursor()].name, "C");
  reg.SortByColumn(PlayerRegistration::kColId);  // every ID is 1: nothing moves
  EXPECT_EQ(Names(reg), (std::vector<std::string>{"A", "D", "C", "B"}));
  reg.SortByColumn(PlayerRegistration::kColName);
  EXPECT_EQ(Names(reg), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(RegistrationTest, LateComerJoinsASwissTournamentWithTheNextId) {
  CloseWith({"A", "B", "C", "D"});
  TestTournament().currentRound = 3;
  for (int round = 1; round <= 3; ++round) {  // 1-2 and 3-4 drawn each round
    // Three rounds are played, so a late-comer must join with empty earlier rounds.
    TestTournament().SetPairCode(0, round, 2);
    TestTournament().SetPairCode(1, round, TestTournament().EncodePair(1, 2, 5));
    TestTournament().SetPairCode(2, round, TestTournament().EncodePair(3, 4, 5));
  }
  RegistrationForm refused = Form("Late");
  // Answering "no" to the late-comer question adds nothing and keeps the typed form.
  dialogs.Answer("no");
  AddRegisteredPlayer(reg, refused);
  EXPECT_EQ(reg.RowCount(), 4);
  EXPECT_EQ(refused.name, "Late");

  RegistrationForm late = Form("Late");
  dialogs.Answer("yes");
  AddRegisteredPlayer(reg, late);
  ASSERT_EQ(reg.RowCount(), 5);
  // The late-comer takes the next id, 5.
  EXPECT_EQ(reg.Rows()[4].id, 5);
  EXPECT_EQ(reg.Rows()[4].status, Availability::Available);
  EXPECT_EQ(TestTournament().numplayers, 5);
  EXPECT_EQ(TestPlayers()[5].name, "Late");
  // Player 5 gets no opponent, result or colour in the rounds already played.
  for (int round = 1; round <= 3; ++round) {
    EXPECT_EQ(TestTournament().Opponent(5, round), 0);
    EXPECT_EQ(TestTournament().Result(5, round), 0);
    EXPECT_EQ(TestTournament().Color(5, round), 0);
  }
  EXPECT_EQ(MessageTexts().back(),
            "Do you want to add a Late-Comer to the tournament?&You will not be able to delete "
            "him again");
}

TEST_F(RegistrationTest, NoPlayerJoinsARoundRobinAfterTheClosure) {
  TestTournament().system = PairingSystem::SingleRoundRobin;
  TestTournament().SetPairingSystem(PairingSystem::SingleRoundRobin);
  TestTournament().isClosed = 1;
  RegistrationForm f = Form("Late", "ITA");
  // After the closure a round robin refuses any new player, and the form is reset (country "---").
  AddRegisteredPlayer(reg, f);
  EXPECT_EQ(reg.RowCount(), 0);
  EXPECT_EQ(f.country, "---");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"You can't add a player in a Round "
                                                     "Robin&after the closure of registration"});
}

TEST_F(RegistrationTest, RemoveAsksBeforeTheClosureAndIsRefusedAfterIt) {
  for (const char* n : {"A", "B&C"}) {
    RegistrationForm f = Form(n);
    AddRegisteredPlayer(reg, f);
  }
  RegistrationForm form;
  reg.SetCursor(1);
  // Answering "no" to the removal question keeps both rows.
  dialogs.Answer("no");
  RemoveRegisteredPlayer(reg, form);
  EXPECT_EQ(reg.RowCount(), 2);
  // The "&" in the name is written "`&" in the message text.
  EXPECT_EQ(MessageTexts().back(), "Do you want to remove the player&B`&C");
  dialogs.Answer("yes");
  RemoveRegisteredPlayer(reg, form);
  EXPECT_EQ(Names(reg), std::vector<std::string>{"A"});
  // After a removal no row is current.
  EXPECT_EQ(reg.Cursor(), -1);

  TestTournament().isClosed = 1;
  reg.SetCursor(0);
  // Once closed, a removal is refused without being asked.
  RemoveRegisteredPlayer(reg, form);
  EXPECT_EQ(reg.RowCount(), 1);
  EXPECT_EQ(MessageTexts().back(),
            "Now you can't remove the player.&Instead make him not available");
}

TEST_F(RegistrationTest, DuplicatesAreExactlyEqualNames) {
  // Names must match exactly: "anna" and "Anna " differ. The three "Anna"s in slots 1, 2 and 5
  // give three entries.
  const std::vector<std::string> names = {"Anna", "Anna", "anna", "Anna ", "Anna", "Bea"};
  for (size_t i = 0; i < names.size(); ++i) TestPlayers()[i + 1].name = names[i];
  TestTournament().numplayers = static_cast<int>(names.size());
  const Outcome duplicates = reg.FindDuplicatePlayers();
  EXPECT_TRUE(duplicates.done);
  EXPECT_EQ(duplicates.box, OutcomeBox::Exclamation);
  EXPECT_EQ(duplicates.text,
            "Found the following duplicates: &"
            "[s0;*2 Anna] &[s0;*2 Anna] &[s0;*2 Anna] &");
  TestPlayers()[2].name = "Anne";
  TestPlayers()[5].name = "Anny";
  // With the copies renamed there are no duplicates, and no box is shown.
  EXPECT_EQ(reg.FindDuplicatePlayers().box, OutcomeBox::None);
}

TEST_F(RegistrationTest, SaveTournamentNeedsADefinedTournament) {
  RegistrationForm f = Form("A");
  // With no tournament defined, the Add logs only the availability and stores nothing to
  // TestPlayers().
  AddRegisteredPlayer(reg, f);
  EXPECT_EQ(LoggedActions(), std::vector<std::string>{"A is available"});  // no save logged
  EXPECT_EQ(TestPlayers()[1].name, "BYE");                                 // nothing stored
  Define();
  // Once the tournament is defined, saving copies the list into TestPlayers() and logs the save.
  EXPECT_TRUE(reg.SaveTournament().done);
  EXPECT_EQ(LoggedActions().back(), "Saved tournament data");
  EXPECT_EQ(TestPlayers()[1].name, "A");
}

TEST_F(RegistrationTest, ShowPlayerAndCountryHistory) {
  RegistrationRow row;
  row.name = "Rossi  ";
  row.country = "ita ";
  row.gender = "M";
  row.idfide = 812345;
  row.kcoeff = 40;
  TestPlayers()[1].name = row.name;
  TestPlayers()[1].country = row.country;
  TestPlayers()[1].gender = row.gender;
  TestPlayers()[1].idfide = row.idfide;
  TestPlayers()[1].kcoeff = row.kcoeff;
  reg.AppendPlayerRows(1, 1);
  RegistrationForm form;
  form.male = false;
  // ShowPlayer trims the name and country but keeps their case. Gender "M" ticks male.
  reg.ShowPlayer(0, form);
  EXPECT_EQ(form.name, "Rossi");
  EXPECT_EQ(form.country, "ita");
  EXPECT_TRUE(form.male);
  EXPECT_EQ(form.idfide, "812345");
  EXPECT_EQ(form.kcoeff, "40");

  // Sixteen federations, F0 to F15, are added.
  for (int i = 0; i < 16; ++i) {
    RegistrationForm f = Form("P", "F" + std::to_string(i));
    AddRegisteredPlayer(reg, f);
  }
  RegistrationForm again = Form("Q", "F10");
  // F10 is added again. The history keeps each code once, newest first, at most 15: F10, then F15
  // down to F1, with F0 dropped.
  AddRegisteredPlayer(reg, again);
  const auto& h = reg.CountryHistory();
  ASSERT_EQ(h.size(), 15u);
  EXPECT_EQ(h[0], "F10");
  EXPECT_EQ(h[1], "F15");
  EXPECT_EQ(h.back(), "F1");  // F0 dropped out
}

TEST_F(RegistrationTest, RowsMoveOnlyWhileTheRegistrationIsOpen) {
  for (const char* n : {"A", "B"}) {
    RegistrationForm f = Form(n);
    AddRegisteredPlayer(reg, f);
  }
  // Moves B up one place, to the top.
  EXPECT_TRUE(reg.MoveRow(1, -1));
  EXPECT_EQ(Names(reg), (std::vector<std::string>{"B", "A"}));
  // The top row cannot move further up.
  EXPECT_FALSE(reg.MoveRow(0, -1));
  // With row moving off, every move is refused.
  reg.SetRowMoving(false);
  EXPECT_FALSE(reg.MoveRow(0, 1));
  // Before the closure the cross table opens nobody (0), and CheckCrossTable refuses with a box.
  EXPECT_EQ(reg.CrossTablePlayer(0), 0);
  const Outcome refused = reg.CheckCrossTable(0);
  EXPECT_FALSE(refused.done);
  EXPECT_EQ(refused.box, OutcomeBox::Exclamation);
  EXPECT_EQ(refused.text, "Option available after the closure&of the registration");
}

// Modify changes the player the form shows, wherever the cursor is and however
// the rows moved since; once the form shows nobody it changes nothing.
TEST_F(RegistrationTest, ModifyChangesOnlyThePlayerTheFormShows) {
  for (const char* n : {"A", "B", "C", "D"}) {
    RegistrationForm f = Form(n);
    AddRegisteredPlayer(reg, f);
  }
  RegistrationForm form;
  // Types a new name and FIDE id, then tries Modify on whatever the form currently shows.
  auto typeAndModify = [&] {
    form.name = "Typed";
    form.idfide = "4242";
    ModifyRegisteredPlayer(reg, form);
  };
  const auto before = reg.Rows();

  reg.ShowPlayer(1, form);
  // Clearing the form forgets the shown player, so Modify changes nothing.
  reg.ClearMask(form);
  typeAndModify();
  EXPECT_EQ(reg.Rows(), before) << "after Clear Mask";

  RegistrationForm added = Form("E");
  AddRegisteredPlayer(reg, added);
  const auto withE = reg.Rows();
  // The form as Add leaves it shows nobody.
  form = added;  // the form as the add left it
  typeAndModify();
  EXPECT_EQ(reg.Rows(), withE) << "after Add";

  reg.ShowPlayer(4, form);
  reg.SetCursor(4);
  dialogs.Answer("yes");
  // Removing the shown player leaves the form showing nobody.
  RemoveRegisteredPlayer(reg, form);
  ASSERT_EQ(reg.Rows(), before);
  typeAndModify();
  EXPECT_EQ(reg.Rows(), before) << "after Remove";

  reg.StorePlayerList();
  reg.ShowPlayer(0, form);
  // A new list forgets the player shown before it was built.
  reg.FillPlayerList();
  typeAndModify();
  EXPECT_EQ(reg.Rows(), before) << "after a new list";

  // C shown, the cursor elsewhere, the rows moved and sorted: C is changed.
  reg.ShowPlayer(2, form);
  reg.SetCursor(0);
  ASSERT_TRUE(reg.MoveRow(2, -1));
  reg.SortByColumn(PlayerRegistration::kColName);
  reg.SortByColumn(PlayerRegistration::kColRatFide);
  typeAndModify();
  EXPECT_EQ(Names(reg), (std::vector<std::string>{"A", "B", "Typed", "D"}));
  EXPECT_EQ(reg.Rows()[2].idfide, 4242);
  // The changed row is the one shown and also becomes current.
  EXPECT_EQ(reg.ShownRow(), 2) << "the changed player stays shown";
  EXPECT_EQ(reg.Cursor(), 2) << "and current";
  EXPECT_EQ(form.name, "Typed");
}

// K takes 0..100 as the form does; a K beyond is refused with the form kept.
TEST_F(RegistrationTest, KOutsideZeroToHundredIsRefusedAndTheFormKept) {
  struct Case {
    const char* typed;
    bool stored;
    int k;
  };
  // K from 0 to 100 is stored, and an empty K is 0. Anything outside, up to beyond int, is refused
  // in both modes.
  const Case cases[] = {
      {"0", true, 0},    {"", true, 0},    {"40", true, 40},         {"100", true, 100},
      {"101", false, 0}, {"-1", false, 0}, {"2147483647", false, 0}, {"99999999999", false, 0}};
  const std::string refusal = "The K coefficient must be a number from 0 to 100";
  for (const Case& c : cases) {
    for (const auto mode :
         {PlayerRegistration::StoreMode::Add, PlayerRegistration::StoreMode::Modify}) {
      reg.Clear();
      dialogs.Clear();
      RegistrationForm first = Form("First");
      AddRegisteredPlayer(reg, first);
      RegistrationForm form = Form("Rossi");
      // In Modify mode the form first shows row 0, and then the name and K are typed over it.
      if (mode == PlayerRegistration::StoreMode::Modify) reg.ShowPlayer(0, form);
      form.name = "Rossi";
      form.kcoeff = c.typed;
      const bool adding = mode == PlayerRegistration::StoreMode::Add;
      EXPECT_EQ(StorePlayerAsking(reg, mode, form), c.stored) << c.typed << " add " << adding;
      if (c.stored) {
        EXPECT_EQ(reg.Rows().back().kcoeff, c.k) << c.typed;
        EXPECT_TRUE(dialogs.Messages().empty()) << c.typed;
      } else {
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{refusal}) << c.typed;
        EXPECT_EQ(form.kcoeff, c.typed) << "the form keeps what was typed";
        EXPECT_EQ(form.name, "Rossi");
        // A refusal stores nothing, in either mode: the list holds only "First", still with K 0.
        EXPECT_EQ(Names(reg), std::vector<std::string>{"First"}) << c.typed << " add " << adding;
        EXPECT_EQ(reg.Rows()[0].kcoeff, 0);
      }
    }
  }
}

// The program folder holds ita.png and ger.png, each file's text being its name. The tests can
// then tell which flag was copied. ITA is the host federation.
class FlagCopyTest : public RegistrationTest {
 protected:
  void SetUp() override {
    RegistrationTest::SetUp();
    program = TempFolder() + "prog";
    fs::create_directories(program + "/flag");
    for (const char* f : {"ita", "ger"}) std::ofstream(program + "/flag/" + f + ".png") << f;
    TestTournament().programFolder = program;
    TestTournament().hostfed = "ITA";
  }
  void MakeSite() {
    // The site and its flag folder are made only on request, so NoSiteNoFlag runs without them.
    TestTournament().webFolder = TempFolder() + "wwwT/";
    TestTournament().webFlagFolder = TestTournament().webFolder + "flag/";
    fs::create_directories(TestTournament().webFlagFolder);
  }
  // Adds a player named "P" with the given federation, which copies that federation's flag if a
  // site exists.
  void Add(const std::string& country) {
    RegistrationForm f = Form("P", country);
    AddRegisteredPlayer(reg, f);
  }
  std::string program;
};

TEST_F(FlagCopyTest, FlagOfTheFederationOrOfTheHostGoesIntoTheSite) {
  MakeSite();
  const std::string flags = TestTournament().webFlagFolder;
  Add("GER");
  EXPECT_EQ(ReadFileText(flags + "ger.png"), "ger");
  Add("xyz");  // no program flag: the host's, under the player's federation
  EXPECT_EQ(ReadFileText(flags + "xyz.png"), "ita");
  std::ofstream(flags + "fra.png") << "own";
  Add("FRA");  // a flag already there stays
  EXPECT_EQ(ReadFileText(flags + "fra.png"), "own");
  // Only a plain code (or "---", no federation) gets a flag; any other text, none.
  for (const char* odd : {"../x", "---", "ITAL", "I/T", "it1"}) Add(odd);
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(flags)) files.push_back(e.path().filename());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"---.png", "fra.png", "ger.png", "xyz.png"}));
  // "---" gets the host's flag.
  EXPECT_EQ(ReadFileText(flags + "---.png"), "ita");
  // "../x" writes nothing, not even outside the flag folder.
  EXPECT_FALSE(fs::exists(TempFolder() + "wwwT/x.png"));
  // A link planted where a flag would go is no flag to write through.
  fs::create_symlink(TempFolder() + "elsewhere.png", flags + "esp.png");
  Add("ESP");
  // The link is left as it is, and nothing is written through it.
  EXPECT_FALSE(fs::exists(TempFolder() + "elsewhere.png"));
  EXPECT_TRUE(fs::is_symlink(flags + "esp.png"));
}

TEST_F(FlagCopyTest, NoSiteNoFlag) {
  const auto before = fs::current_path();
  // The working folder is moved to the temp folder, so that any write to a relative path would
  // show up there.
  fs::current_path(TempFolder());
  Add("GER");
  fs::current_path(before);
  EXPECT_EQ(reg.RowCount(), 1);
  EXPECT_FALSE(fs::exists(TempFolder() + "ger.png"));
  EXPECT_FALSE(fs::exists(TempFolder() + "flag"));
  // No flag folder appears inside the program's own flag folder either.
  EXPECT_FALSE(fs::exists(program + "/flag/flag"));
}
