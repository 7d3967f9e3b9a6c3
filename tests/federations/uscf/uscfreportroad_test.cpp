// Two sections played by script and reported through the driver: each section's
// "uscfsctn.txt", then the event's export files and the converter's run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/textutil.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

// Gives the letter the opponent's line holds for the same game: a win on one side is a loss on the
// other, and any other letter, such as D, stands the same on both.
char Mirror(char letter) { return letter == 'W' ? 'L' : letter == 'L' ? 'W' : letter; }

// Every game stands on both sides, mirrored; every line has a field per round.
void CheckSection(const std::string& text, int players, int rounds) {
  const std::vector<std::string> lines = SplitLines(text);
  // A section file holds a counts line, a values line and one line per player, so 6 players make 8
  // lines.
  ASSERT_EQ(lines.size(), static_cast<size_t>(players) + 2) << text;
  EXPECT_EQ(lines[0], std::to_string(players) + "  " + std::to_string(rounds));
  std::vector<std::vector<std::string>> fields;
  for (int i = 0; i < players; ++i) {
    fields.push_back(SplitKeepEmpty(lines[i + 2], '\t'));
    // Empty fields are kept, so a player line splits into four leading fields (the second being
    // the player's number) and one field per round.
    ASSERT_EQ(fields.back().size(), static_cast<size_t>(rounds) + 4) << lines[i + 2];
    EXPECT_EQ(fields.back()[1], std::to_string(i + 1));
  }
  for (int i = 0; i < players; ++i) {
    for (int r = 0; r < rounds; ++r) {
      const std::string& mine = fields[i][4 + r];
      // Each round field is a letter and a four-character opponent number, as in "W   2" for a
      // game against player 2.
      ASSERT_EQ(mine.size(), 5u) << mine;
      const int opponent = std::stoi(mine.substr(1));
      // A letter other than W, L or D marks a round without a game and must name opponent 0.
      if (std::string("WLD").find(mine[0]) == std::string::npos) {
        EXPECT_EQ(opponent, 0) << mine;
        continue;
      }
      ASSERT_GE(opponent, 1);
      ASSERT_LE(opponent, players);
      const std::string& theirs = fields[opponent - 1][4 + r];
      EXPECT_EQ(theirs[0], Mirror(mine[0])) << "round " << r + 1;
      EXPECT_EQ(std::stoi(theirs.substr(1)), i + 1) << "round " << r + 1;
    }
  }
}

class UscfReportRoadTest : public NorvTest {
 protected:
  // Results in turns, white and black winning.
  static std::string TypeResults(int round, int boards) {
    // Board results alternate by the parity of board plus round: round 1 gives board 1 "0 1",
    // board 2 "1 0", board 3 "0 1", and round 2 swaps them.
    std::string script = "show-round " + std::to_string(round) + "\n";
    for (int b = 1; b <= boards; ++b)
      script += "result " + std::to_string(b) + ((b + round) % 2 ? " \"1 0\"\n" : " \"0 1\"\n");
    return script;
  }
  void Play(const std::string& script) const {
    std::string out;
    ASSERT_EQ(RunDriver(TempFolder(), script, out), 0) << out;
    ASSERT_TRUE(Has(out, "written: ")) << out;
  }
};

}  // namespace

TEST_F(UscfReportRoadTest, TwoSectionsReportedAndExported) {
  // A Swiss of six over two applied rounds, the third waiting for its results.
  std::string swiss =
      "new tournamentName=\"Spring Open\" rounds=3 tournamentFolder=spring\n"
      "add name=\"Adams, Al\" idnat=12000001\nadd name=\"Baker, Bo\" idnat=12000002\n"
      "add name=\"Clark, Cy\" idnat=12000003\nadd name=\"Dunn, Di\"\n"
      "add name=\"Evans, Ed\" idnat=12000005\nadd name=\"Ford, Fay\" idnat=12000006\n"
      "answer yes\nanswer \"FIDE rule\"\nclose\nanswer yes\n";
  // Rounds 1 and 2 are paired and given results; round 3 is paired before the section is reported,
  // so the file counts 2 rounds.
  for (int round = 1; round <= 2; ++round) swiss += "pair\n" + TypeResults(round, 3);
  swiss += "pair\nreport uscf-section S_CTD_ID=12345678 S_K_FACTOR=H\n";
  Play(swiss);
  // A round robin of three: someone sits out each round.
  std::string club =
      "new tournamentName=\"Club RR\" system=2 tournamentFolder=club\n"
      "add name=A idnat=16000001\nadd name=B idnat=16000002\nadd name=C idnat=16000003\n"
      "answer yes\nanswer \"no sort\"\nclose\n";
  // Three players on one board leave one of them without a game in each of the three rounds.
  for (int round = 1; round <= 3; ++round) club += "pair\n" + TypeResults(round, 1);
  club += "report uscf-section S_SEC_NAME=Club\n";
  Play(club);
  const std::string spring = ReadFileText(TempFolder() + "spring/uscfsctn.txt");
  CheckSection(spring, 6, 2);
  // The values line keeps the placeholder of seven question marks where the export later puts the
  // first detail record's number.
  EXPECT_EQ(SplitLines(spring)[1], "Spring Open\tH\tR\t12345678\t\tS\t2\t6\t???????\tNV\t#\t");
  const std::string clubFile = ReadFileText(TempFolder() + "club/uscfsctn.txt");
  CheckSection(clubFile, 3, 3);
  // The club section keeps the default K factor F, and its round robin gives the type R where the
  // Swiss gives S.
  EXPECT_EQ(SplitLines(clubFile)[1], "Club\tF\tR\t\t\tR\t3\t3\t???????\tNV\t#\t");

  // The driver's folder is the program folder: the files and the converter are there.
  std::ofstream(TempFolder() + "convert.exe") << "#!/bin/sh\nwc -l tdexport.txt > ran.txt\n";
  fs::permissions(TempFolder() + "convert.exe", fs::perms::owner_all);
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "report uscf H_EVENT_ID=81231 H_NAME=\"Spring Weekend\" H_CITY=Lakeside "
                      "H_STATE=MI H_ZIPCODE=49001 H_BEG_DATE=20260301 H_END_DATE=20260308 "
                      "section=spring section=club\n",
                      out),
            0)
      << out;
  EXPECT_TRUE(Has(out, "written: " + TempFolder() + "thexport.txt\nwritten: " + TempFolder() +
                           "tsexport.txt\nwritten: " + TempFolder() + "tdexport.txt\n"))
      << out;
  EXPECT_FALSE(Has(out, "message: ")) << out;
  const auto sections = SplitLines(ReadFileText(TempFolder() + "tsexport.txt"));
  ASSERT_EQ(sections.size(), 16u);
  // Each section record puts its first detail record where the placeholder stood: 1 for Spring,
  // and 7 for Club, after Spring's six players.
  EXPECT_EQ(sections[14], "081231001\t1\tSpring Open\tH\tR\t12345678\t\tS\t2\t6\t1\tNV\t#\t");
  EXPECT_EQ(sections[15], "081231001\t2\tClub\tF\tR\t\t\tR\t3\t3\t7\tNV\t#\t");
  const auto details = SplitLines(ReadFileText(TempFolder() + "tdexport.txt"));
  ASSERT_EQ(details.size(), 1u + 8u + 9u);
  EXPECT_EQ(details[0], "8");
  EXPECT_EQ(details[8], "D_RND03       C    5");
  const auto springLines = SplitLines(spring);
  // Each Spring player line is copied after the record prefix and section number, with a trailing
  // field added; the Club line below has no such field.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(details[9 + i], "081231001\t1" + springLines[2 + i] + "\t    0");
  EXPECT_EQ(details[15], "081231001\t2" + SplitLines(clubFile)[2]);
  EXPECT_EQ(ReadFileText(TempFolder() + "ran.txt"), "18 tdexport.txt\n");
}

TEST_F(UscfReportRoadTest, RefusalsAndMalformedReports) {
  std::string out;
  // The tournament is never closed, so the section report is refused; the event report is tried
  // with no section and with one whose file was never written.
  ASSERT_EQ(RunDriver(TempFolder(),
                      "new tournamentName=Early tournamentFolder=early\nadd name=A\n"
                      "report uscf-section\n"
                      "report uscf\n"
                      "report uscf section=early\n",
                      out),
            0)
      << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Option available with a running tournament\n"))
      << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Please select at least one section!\n")) << out;
  EXPECT_TRUE(Has(out, "early/uscfsctn.txt  | Please generate it\n")) << out;
  EXPECT_TRUE(Has(out, "message: exclamation: Please fills the Event ID field with 6 digits\n"))
      << out;
  EXPECT_FALSE(Has(out, "written: ")) << out;
  // Bad values exit the driver with 2: an unknown K factor, a nine-digit TD ID, an unknown key, a
  // letter in the event ID, and scholastic M.
  for (const char* script :
       {"report uscf-section S_K_FACTOR=Z\n", "report uscf-section S_CTD_ID=123456789\n",
        "report uscf-section colour=white\n", "report uscf H_EVENT_ID=8123a section=early\n",
        "report uscf H_SCHOLAST=M\n"})
    EXPECT_EQ(RunDriver(TempFolder(), script, out), 2) << script;
}

TEST_F(UscfReportRoadTest, DamagedSectionsAreNamedAndNoExportFileIsWritten) {
  const std::string u1600 = ReadFileText(FixturePath("uscfreport/u1600/uscfsctn.txt"));
  // The binary entry is split into two literals because a hex escape would otherwise swallow the
  // hex digit that follows, and its length of 10 keeps the NUL bytes.
  const struct {
    const char* folder;
    std::string file;
    const char* damage;
  } sections[] = {
      // 999 players announced over the 8 lines of the section.
      {"announced", "999  9\n" + u1600.substr(u1600.find('\n') + 1),
       "line 2: its rounds and players differ from line 1"},
      {"empty", "", "line 1: no count of players and rounds"},
      {"binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       "it holds control bytes"},
  };
  const std::string event =
      "report uscf H_EVENT_ID=81231 H_NAME=Spring H_BEG_DATE=20240412 H_END_DATE=20240414 "
      "H_CITY=Lakeside H_STATE=MI H_ZIPCODE=49001 ";
  // Each damaged section is reported alone: the driver still exits 0 but tells the damage twice,
  // each time with the path, the section's position and the reason.
  for (const auto& s : sections) {
    fs::create_directory(TempFolder() + s.folder);
    std::ofstream(TempFolder() + s.folder + "/uscfsctn.txt", std::ios::binary) << s.file;
    std::string out;
    ASSERT_EQ(RunDriver(TempFolder(), event + "section=" + s.folder + "\n", out), 0) << out;
    const std::string path = s.folder + std::string("/uscfsctn.txt");
    EXPECT_TRUE(Has(out, "message: exclamation: I can't read the  | " + path +
                             "  | Please generate it | section 1: " + s.damage + "\n"))
        << out;
    EXPECT_TRUE(Has(out, "message: exclamation: I can't read the uscfsctn.txt file | " + path +
                             " | section 1: " + s.damage + "\n"))
        << out;
    EXPECT_FALSE(Has(out, "written: ")) << out;
  }
  // A saved list whose second row is empty names no folder, not the program's own.
  std::ofstream(TempFolder() + "savedpath.txt") << "2\nannounced\n\n";
  // A valid section file in the program folder itself would be read if the empty row resolved to
  // that folder; the message shows it does not.
  std::ofstream(TempFolder() + "uscfsctn.txt") << u1600;
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(), event + "open-list\n", out), 0) << out;
  EXPECT_TRUE(Has(out,
                  "message: exclamation: I can't read the  |   | Please generate it | "
                  "section 2: no folder is given\n"))
      << out;
  EXPECT_FALSE(Has(out, "written: ")) << out;
  for (const char* name : {"thexport.txt", "tsexport.txt", "tdexport.txt"})
    EXPECT_FALSE(fs::exists(TempFolder() + name)) << name;
}

// A section whose name holds the placeholder's text keeps its name: the number
// of its first detail record goes into its own field.
TEST_F(UscfReportRoadTest, TheFirstDetailRecordTakesItsFieldNotTheSameTextInTheName) {
  std::string u1600 = ReadFileText(FixturePath("uscfreport/u1600/uscfsctn.txt"));
  // The six characters of U1600 and its tab become a name holding the same seven question marks as
  // the placeholder.
  u1600.replace(u1600.find("U1600\t"), 6, "Open ??????? Sec\t");
  for (const char* folder : {"first", "named"}) {
    fs::create_directory(TempFolder() + folder);
    std::ofstream(TempFolder() + folder + "/uscfsctn.txt", std::ios::binary) << u1600;
  }
  std::string out;
  ASSERT_EQ(RunDriver(TempFolder(),
                      "report uscf H_EVENT_ID=81231 H_NAME=Spring H_BEG_DATE=20240412 "
                      "H_END_DATE=20240414 H_CITY=Lakeside H_STATE=MI H_ZIPCODE=49001 "
                      "section=first section=named\n",
                      out),
            0)
      << out;
  const auto sections = SplitLines(ReadFileText(TempFolder() + "tsexport.txt"));
  ASSERT_EQ(sections.size(), 16u) << out;
  // Only the placeholder field changes: 1 for the first section and 9 for the second, after its
  // eight players; the name keeps its question marks.
  EXPECT_EQ(sections[14], "081231001\t1\tOpen ??????? Sec\tH\tD\t\t87654321\tR\t9\t8\t1\tNV\t#\t");
  EXPECT_EQ(sections[15], "081231001\t2\tOpen ??????? Sec\tH\tD\t\t87654321\tR\t9\t8\t9\tNV\t#\t");
}
