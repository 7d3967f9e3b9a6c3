// The USCF export of an event: the three files compared with files written by
// hand, the checks of the event's fields, a section that cannot be read, and
// the federation's converter run from the program folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/escape.h"
#include "core/tournament.h"
#include "federations/uscf/sectionfolder.h"
#include "federations/uscf/uscfconverter.h"
#include "federations/uscf/uscfeventfields.h"
#include "federations/uscf/uscfexportfiles.h"
#include "federations/uscf/uscfsectionlist.h"
#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

// The three export files, named once so the tests can require all of them written or all of them
// left alone.
constexpr const char* kExportFiles[] = {"thexport.txt", "tsexport.txt", "tdexport.txt"};

// An outcome that tells `text` in an exclamation box, done or not.
void ExpectTold(const Outcome& outcome, bool done, const std::string& text) {
  // Each check streams the expected text so a failure names the case it came from.
  EXPECT_EQ(outcome.done, done) << text;
  EXPECT_EQ(outcome.box, OutcomeBox::Exclamation) << text;
  EXPECT_EQ(outcome.text, text);
}

// Two sections: "open" of 12 players over 7 rounds, "u1600" of 8 over 9.
class UscfExportTest : public NorvTest {
 protected:
  // ASSERTs here end the test before its body runs if a fixture section cannot be added or the
  // event cannot be prepared, since every test below exports that event.
  void SetUp() override {
    NorvTest::SetUp();
    Tournament& t = TestTournament();
    t.programFolder = TempFolder() + "program";
    fs::create_directory(t.programFolder);
    t.begin = "12/04/2024";
    t.end = "14/04/2024";
    for (const char* name : {"open", "u1600"})
      ASSERT_TRUE(sections.Add(MakeSectionFolder(TempFolder(), name)).done);
    ASSERT_TRUE(sections.Prepare(event).done);
    fields = UscfEventFields::FromTournament(sections.Count(), t);
    // The fields FromTournament cannot fill are set to valid values, so each test starts from an
    // export that passes every check.
    fields.eventId = "81231";
    fields.name = "Lakeside Spring Open";
    fields.affiliateId = "6012345";
    fields.city = "  Lakeside ";
    fields.state = "MI";
    fields.zipCode = "49001";
    fields.sendCrossTable = "A";
  }

  std::string Program() const { return TestTournament().programFolder + "/"; }
  std::string Exported(const char* name) const { return ReadFileText(Program() + name); }
  // A converter script of the program folder.
  void Converter(const std::string& body) const {
    const std::string path = Program() + "convert.exe";
    std::ofstream(path) << "#!/bin/sh\n" << body;
    // owner_all replaces all permission bits with read, write and execute for the owner, which
    // makes the script runnable.
    fs::permissions(path, fs::perms::owner_all);
  }

  UscfSectionList sections;
  UscfSectionList::Event event;
  UscfEventFields fields;
};

}  // namespace

TEST_F(UscfExportTest, TheThreeFilesAsWrittenByHand) {
  const UscfEventFields opened = UscfEventFields::FromTournament(2, TestTournament());
  EXPECT_EQ(opened.sections, "2");
  EXPECT_EQ(opened.beginDate, "20240412");
  EXPECT_EQ(opened.endDate, "20240414");
  EXPECT_EQ(opened.affiliateId, "0");
  EXPECT_EQ(opened.country, "USA");
  EXPECT_EQ(opened.sendCrossTable, "T");
  EXPECT_EQ(opened.scholastic, "N");

  const Outcome exported = UscfExportFiles::Export(TestTournament(), fields, event);
  for (const char* name : kExportFiles)
    EXPECT_EQ(Exported(name), ReadFileText(FixturePath(std::string("uscfreport/") + name))) << name;
  // Without a converter beside them the files stay, and the missing converter is told.
  EXPECT_TRUE(exported.done);
  EXPECT_EQ(exported.box, OutcomeBox::Exclamation);
  EXPECT_EQ(exported.text.find("The USCF converter was not found:&"), 0u) << exported.text;
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(UscfExportTest, ADateThatIsNoDateOpensEmpty) {
  TestTournament().begin = "00.00.0000";
  EXPECT_EQ(UscfEventFields::FromTournament(1, TestTournament()).beginDate, "");
}

TEST_F(UscfExportTest, EachFieldIsCheckedBeforeAnyFileIsWritten) {
  const std::string empty = "There can't be empty fields!&Please fill all fields with some value";
  struct Case {
    std::string UscfEventFields::*field;
    const char* value;
    std::string message;
  };
  const Case cases[] = {
      {&UscfEventFields::eventId, "", "Please fills the Event ID field with 6 digits"},
      {&UscfEventFields::eventId, "   ", "Please fills the Event ID field with 6 digits"},
      {&UscfEventFields::name, "   ", empty},
      {&UscfEventFields::sections, "", empty},
      {&UscfEventFields::beginDate, "2024041", "Set a correct begin date"},
      {&UscfEventFields::endDate, "", "Set a correct end date"},
      {&UscfEventFields::affiliateId, " ", empty},
      {&UscfEventFields::city, "", empty},
      {&UscfEventFields::state, "  ", empty},
      {&UscfEventFields::zipCode, "", empty},
      {&UscfEventFields::country, "\t", empty},
  };
  for (const Case& c : cases) {
    UscfEventFields f = fields;
    // The pointer to member changes one field of a copy, so each case starts from the valid SetUp
    // fields and only that field fails; blank or tab-only values count as empty, and a seven-digit
    // begin date like 2024041 is refused.
    f.*c.field = c.value;
    ExpectTold(UscfExportFiles::Export(TestTournament(), f, event), false, c.message);
  }
  // No export file exists after all eleven refusals, which shows the checks run before anything is
  // written.
  for (const char* name : kExportFiles) EXPECT_FALSE(fs::exists(Program() + name)) << name;
}

TEST_F(UscfExportTest, AMissingSectionLeavesEveryFileAsItWas) {
  // Earlier contents that a failed export must leave exactly as they were.
  for (const char* name : kExportFiles) std::ofstream(Program() + name) << "earlier";
  fs::remove(TempFolder() + "u1600/uscfsctn.txt");
  Converter("touch ran\n");
  ExpectTold(UscfExportFiles::Export(TestTournament(), fields, event), false,
             "I can't read the uscfsctn.txt file");
  for (const char* name : kExportFiles) EXPECT_EQ(Exported(name), "earlier") << name;
  // The script's touch would create ran in its working folder; its absence shows the converter was
  // not started.
  EXPECT_FALSE(fs::exists(Program() + "ran")) << "no converter without the files";
}

TEST_F(UscfExportTest, AFileThatCannotBeWrittenStopsBeforeTheConverter) {
  // A directory where tsexport.txt belongs makes its replacement fail with the system's error,
  // which the message carries escaped.
  fs::create_directory(Program() + "tsexport.txt");
  Converter("touch ran\n");
  ExpectTold(UscfExportFiles::Export(TestTournament(), fields, event), false,
             "Cannot save the Tournament Section File&" +
                 EscapeQtf(Program() + "tsexport.txt: cannot replace: Is a directory"));
  EXPECT_FALSE(fs::exists(Program() + "ran"));
}

TEST_F(UscfExportTest, TheConverterRunsInTheProgramFolderWithoutAShell) {
  // Blanks, quotes and a command substitution in the program folder's name: a
  // shell reading the path would run `touch x`.
  Tournament& t = TestTournament();
  t.programFolder = TempFolder() + "prog 'a' \"b\" $(touch x)";
  fs::create_directory(t.programFolder);
  // The script records its argument count and arguments, its working folder, and the first line of
  // the header file it finds there.
  Converter(
      "printf '%s\\n' \"$#\" \"$@\" > args.txt\n"
      "pwd > folder.txt\n"
      "head -n 1 thexport.txt > seen.txt\n");
  const Outcome exported = UscfExportFiles::Export(TestTournament(), fields, event);
  ASSERT_TRUE(exported.done);
  EXPECT_EQ(exported.box, OutcomeBox::None) << exported.text;
  EXPECT_EQ(Exported("args.txt"), "0\n") << "no arguments";
  // pwd is compared with the canonical form of the folder, with links resolved.
  EXPECT_EQ(Exported("folder.txt"), fs::canonical(t.programFolder).string() + "\n");
  EXPECT_EQ(Exported("seen.txt"), "15\n") << "the files are written before it runs";
  // None of the folders where a shell-run touch x could land (temporary, program, or the test's
  // own) may hold the file.
  for (const std::string& folder : {TempFolder(), Program(), fs::current_path().string() + "/"})
    EXPECT_FALSE(fs::exists(folder + "x")) << folder;
}

TEST_F(UscfExportTest, TheConverterTheSettingsName) {
  Tournament& t = TestTournament();
  fs::create_directory(Program() + "tools");
  const std::string script = Program() + "tools/uscf conv";
  std::ofstream(script) << "#!/bin/sh\ntouch ran\n";
  fs::permissions(script, fs::perms::owner_all);
  // A relative name is joined to the program folder and an absolute one is kept, so both resolve
  // to the same script, whose name holds a blank.
  for (const std::string& named : {std::string("tools/uscf conv"), script}) {
    t.uscfConverter = named;
    EXPECT_EQ(UscfConverter::Path(t), script);
    EXPECT_TRUE(UscfConverter::Run(t).done) << named;
    EXPECT_TRUE(fs::exists(Program() + "ran")) << "run in the program folder";
    fs::remove(Program() + "ran");
  }
  // Only the program folder is looked in: a converter on PATH is not one.
  t.uscfConverter = "sh";
  // Path joins sh to the program folder, where no sh exists, so the run is refused with that path.
  ExpectTold(UscfConverter::Run(t), false,
             "The USCF converter was not found:&" + EscapeQtf(Program() + "sh"));
}

TEST_F(UscfExportTest, AConverterThatFailsOrHangsIsTold) {
  // A failing converter leaves Export done, since the files are already written; only the told
  // text changes.
  Converter("exit 3\n");
  // The files are written all the same.
  ExpectTold(UscfExportFiles::Export(TestTournament(), fields, event), true,
             "The USCF converter ended with the exit status 3");
  // The script kills its own shell with SIGTERM, whose number 15 appears in the message.
  Converter("kill -TERM $$\n");
  ExpectTold(UscfConverter::Run(TestTournament()), false,
             "The USCF converter was stopped by the signal 15");

  // exec replaces the shell with sleep, so the process that must be stopped is the sleep itself.
  Converter("exec sleep 30\n");
  const auto start = std::chrono::steady_clock::now();
  const Outcome stopped = UscfConverter::Run(TestTournament(), std::chrono::seconds(1));
  // Ten seconds is far below the 30 the sleep would take, so passing shows the one-second limit
  // stopped it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  ExpectTold(stopped, false, "The USCF converter did not end within 1 seconds and was stopped");
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(UscfExportTest, WhatTheConverterStartedEndsWithItAtTheTimeLimit) {
  // A converter that leaves a child of its own running and waits for it.
  Converter("sleep 30 &\necho $! > child.pid\nwait\n");
  EXPECT_FALSE(UscfConverter::Run(TestTournament(), std::chrono::seconds(1)).done);
  const pid_t child = std::stoi(ReadFileText(Program() + "child.pid"));
  // Ended: gone, or a zombie left for whoever inherits it to reap.
  auto ended = [child] {
    // In /proc/<pid>/stat the state letter follows the closing parenthesis of the command name, so
    // ") Z " marks a zombie; kill with signal 0 only probes, and ESRCH means no such process
    // remains.
    const std::string stat = ReadFileText("/proc/" + std::to_string(child) + "/stat");
    return (::kill(child, 0) != 0 && errno == ESRCH) || stat.find(") Z ") != std::string::npos;
  };
  bool gone = ended();
  // Up to 200 checks 10 ms apart give the child about two seconds to end.
  for (int i = 0; i < 200 && !gone; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    gone = ended();
  }
  EXPECT_TRUE(gone) << "the converter's child " << child << " outlived the time limit";
  if (!gone) ::kill(child, SIGKILL);
}
