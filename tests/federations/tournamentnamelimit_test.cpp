// A tournament takes its folder's name: the longest name the definition
// accepts still names every file the tournament writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/atomicfile.h"
#include "core/tournament.h"
#include "core/tournamentdefinition.h"
#include "core/tournamentfile.h"
#include "federations/fsi/fsiarbiterreport.h"
#include "federations/fsi/fsielofile.h"
#include "support/norvtest.h"

using namespace norv;

using TournamentNameLimitTest = NorvTest;

TEST_F(TournamentNameLimitTest, EveryFileOfTheLongestNameCanBeWritten) {
  // Filling the definition's longest name with 'n' makes it both the folder and the stem of each
  // file below, so every path carries the name twice.
  const std::string name(TournamentDefinition::kLongestTournamentName, 'n');
  Tournament& t = TestTournament();
  t.fileName = name;
  t.tournamentFolder = TempFolder() + name + "/";
  std::filesystem::create_directory(t.tournamentFolder);
  // The tournament file, its backup and a round backup are each saved; a failure prints the path
  // of the target that failed.
  for (const SaveTarget target :
       {SaveTarget::TournamentFile(), SaveTarget::Backup(), SaveTarget::RoundBackup(49)})
    EXPECT_TRUE(t.SaveFile(target, TestPlayers(), TestSession().lock).done)
        << TournamentFile::PathFor(t, target);
  // The federation's two reports and a .kxf file beside them are each written atomically with one
  // byte.
  for (const std::string& path :
       {FsiArbiterReport::ReportPath(t), FsiEloFile::Path(t), t.tournamentFolder + name + ".kxf"})
    EXPECT_TRUE(WriteFileAtomic(path, "x", Durability::Data, ReadersLimit::None()).done) << path;
  std::filesystem::create_directory(TempFolder() + "www" + name);
  EXPECT_TRUE(MessageTexts().empty());
}
