// A folder or a FIFO where the program expects one of its files: every reader
// treats it as a file it cannot read, with that file's message, and nothing
// aborts or waits for a writer that never comes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/norvtest.h"

using namespace norv;

namespace fs = std::filesystem;

namespace {

bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

// A closed swiss GROUP tournament in "sec", so that every reader has its command.
std::string ClosedGroupTournament() {
  std::string script = "new tournamentName=Sec system=11 rounds=3 tournamentFolder=sec\n";
  for (const char* name : {"A", "B", "C", "D", "E", "F"})
    script += std::string("add name=") + name + "\n";
  return script + "answer yes\nanswer \"FIDE rule\"\nclose\n";
}

struct Case {
  const char* path;  // in the driver's folder
  const char* script;
  const char* expected;  // a line of the output
};

const Case kCases[] = {
    {"norv.cfg", "config load\nconfig show\n", "RECENTDIR=\nLANGUAGE=\n"},
    {"sec/memoround.txt", "open sec/sec.nrv\n", "title: sec - Pellimora 0.01\n"},
    {"sec/wwwdata.txt", "open sec/sec.nrv\n", "title: sec - Pellimora 0.01\n"},
    {"sec/groups.txt", "open sec/sec.nrv\nstanding groups\n",
     "message: exclamation: groups.txt cannot be read\n"},
    {"savedpath.txt", "report uscf open-list\n", "message: exclamation: I can't read the file\n"},
    {"other/uscfsctn.txt", "report uscf section=other\n",
     "message: exclamation: I can't read the  | other/uscfsctn.txt  | Please generate it\n"},
};

}  // namespace

using FilesInTheWayDriverTest = NorvTest;

TEST_F(FilesInTheWayDriverTest, AFolderOrAFifoReadsAsAFileThatCannotBeRead) {
  for (const bool fifo : {false, true}) {
    for (const Case& c : kCases) {
      const std::string folder =
          TempFolder() + (fifo ? "fifo-" : "folder-") + fs::path(c.path).filename().string() + "/";
      fs::create_directories(folder + "other");
      std::string out;
      ASSERT_EQ(RunDriver(folder, ClosedGroupTournament(), out), 0) << out;
      fs::remove(folder + c.path);
      if (fifo)
        ASSERT_EQ(::mkfifo((folder + c.path).c_str(), 0644), 0) << c.path;
      else
        fs::create_directory(folder + c.path);
      ASSERT_EQ(RunDriver(folder, c.script, out), 0) << c.path << "\n" << out;
      EXPECT_TRUE(Has(out, c.expected)) << c.path << "\n" << out;
      EXPECT_EQ(fifo ? fs::is_fifo(folder + c.path) : fs::is_directory(folder + c.path), true)
          << c.path << ": what stood there stays";
    }
  }
}
