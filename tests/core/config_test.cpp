// The settings file norv.cfg.
#include "core/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/escape.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "support/norvtest.h"

using namespace norv;

using ConfigTest = NorvTest;

namespace {
// Writes the bytes in binary mode, so "\r\n" line ends reach the file as given; the temporary
// stream flushes and closes at the end of the statement.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}
}  // namespace

// With no settings file, loading leaves every default and raises no dialog; saving then writes the
// six keys in fixed order, with ACTIVEPLUGIN as 0 rather than empty.
TEST_F(ConfigTest, NoFileGivesDefaultsAndWritesSixEmptyKeys) {
  const std::string path = TempFolder() + "norv.cfg";
  LoadConfig(TestTournament(), TestSession().language, path);
  EXPECT_EQ(TestTournament().tournamentFolder, "");
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(TestTournament().pluginActive, 0);
  EXPECT_TRUE(SaveConfig(TestTournament(), path).done);
  EXPECT_EQ(ReadFileText(path),
            "RECENTDIR=\nLANGUAGE=\nPATHDB=\nACTIVEPLUGIN=0\nNAMEPLUGIN=\nEXEPLUGIN=\n");
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ConfigTest, AFileOfGigabytesIsNoSettingsFileAndIsLeftUnread) {
  const std::string path = TempFolder() + "norv.cfg";
  WriteText(path, "LANGUAGE=IT-IT\nRECENTDIR=/t/\n");
  // Grows the file to 2 << 30 bytes (2 GiB) of trailing zeros; the valid keys at its start must
  // still not be applied, so the folder stays empty and the language English.
  std::filesystem::resize_file(path, size_t{2} << 30);
  LoadConfig(TestTournament(), TestSession().language, path);
  EXPECT_EQ(TestTournament().tournamentFolder, "");
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ConfigTest, ReadsEveryKeyAndWritesThemBackInOrder) {
  const std::string path = TempFolder() + "norv.cfg";
  WriteText(path,
            "EXEPLUGIN=/opt/engine\r\nNAMEPLUGIN=JaVaFo\r\nOTHER=x\r\nACTIVEPLUGIN=2\r\n"
            "PATHDB=/data/lists/\r\nLANGUAGE=IT-IT\r\nRECENTDIR=/t/open=2026/\r\n");
  LoadConfig(TestTournament(), TestSession().language, path);
  EXPECT_EQ(TestTournament().tournamentFolder, "/t/open=2026/") << "a value may hold '='";
  EXPECT_EQ(TestTournament().databasePath, "/data/lists/");
  EXPECT_EQ(TestTournament().pluginActive, 1);
  EXPECT_EQ(CurrentLanguage(), Language::Italian);
  EXPECT_TRUE(SaveConfig(TestTournament(), path).done);
  EXPECT_EQ(ReadFileText(path),
            "RECENTDIR=/t/open=2026/\nLANGUAGE=IT-IT\nPATHDB=/data/lists/\nACTIVEPLUGIN=1\n"
            "NAMEPLUGIN=JaVaFo\nEXEPLUGIN=/opt/engine\n");
}

TEST_F(ConfigTest, TheUscfConverterIsWrittenOnlyWhenItIsNotTheDefault) {
  const std::string path = TempFolder() + "norv.cfg";
  WriteText(path, "USCFCONVERTER=tools/uscf convert\n");
  LoadConfig(TestTournament(), TestSession().language, path);
  EXPECT_EQ(TestTournament().uscfConverter, "tools/uscf convert");
  EXPECT_TRUE(SaveConfig(TestTournament(), path).done);
  EXPECT_EQ(ReadFileText(path),
            "RECENTDIR=\nLANGUAGE=\nPATHDB=\nACTIVEPLUGIN=0\nNAMEPLUGIN=\nEXEPLUGIN=\n"
            "USCFCONVERTER=tools/uscf convert\n");
  // The tournament is reset before the second load so the default converter is back in place;
  // otherwise the value from the first load would stay and the check could not tell an empty value
  // from a kept one.
  WriteText(path, "USCFCONVERTER=\n");
  TestTournament() = Tournament();
  LoadConfig(TestTournament(), TestSession().language, path);
  EXPECT_EQ(TestTournament().uscfConverter, "convert.exe") << "an empty value keeps the default";
}

TEST_F(ConfigTest, LanguageCodesAreComparedExactly) {
  const std::pair<const char*, Language> cases[] = {
      {"IT-IT", Language::Italian}, {"DE-DE", Language::German},     {"FR-FR", Language::French},
      {"ES-ES", Language::Spanish}, {"PT-PT", Language::Portuguese}, {"RU-RU", Language::Russian},
      {"DA-DK", Language::Danish},  {"EN-US", Language::English},    {"de-de", Language::English},
      {"XX", Language::English},    {"", Language::English},
  };
  // Each code is written alone to the same file; only an exact upper-case match selects a
  // language, so "de-de", "XX" and an empty code all give English.
  for (const auto& [code, language] : cases) {
    const std::string path = TempFolder() + "lang.cfg";
    WriteText(path, std::string("LANGUAGE=") + code + "\n");
    LoadConfig(TestTournament(), TestSession().language, path);
    EXPECT_EQ(CurrentLanguage(), language) << code;
  }
}

TEST_F(ConfigTest, AnEmptyActivePluginLeavesTheEngineAsItWas) {
  const std::string path = TempFolder() + "norv.cfg";
  // Set to 1 first so the test can tell an empty value, which changes nothing, from "0", which
  // turns the engine off.
  TestTournament().pluginActive = 1;
  WriteText(path, "ACTIVEPLUGIN=\n");
  LoadConfig(TestTournament(), TestSession().language, path);
  EXPECT_EQ(TestTournament().pluginActive, 1);
  WriteText(path, "ACTIVEPLUGIN=0\n");
  LoadConfig(TestTournament(), TestSession().language, path);
  EXPECT_EQ(TestTournament().pluginActive, 0);
}

TEST_F(ConfigTest, LineEndsInsideAValueNeverAddKeys) {
  const std::string path = TempFolder() + "norv.cfg";
  // A value holding "\n" and "\r" is expected to be saved with each line end as a space, so
  // reloading finds no LANGUAGE key and the language stays English.
  TestTournament().tournamentFolder = "/t/a\nLANGUAGE=RU-RU\r/";
  EXPECT_TRUE(SaveConfig(TestTournament(), path).done);
  const std::string text = ReadFileText(path);
  EXPECT_EQ(text.substr(0, text.find('\n')), "RECENTDIR=/t/a LANGUAGE=RU-RU /");
  TestTournament() = Tournament();
  LoadConfig(TestTournament(), TestSession().language, path);
  EXPECT_EQ(CurrentLanguage(), Language::English);
}

TEST_F(ConfigTest, AFailedWriteReturnsItsRefusalAndKeepsTheOldFile) {
  // A folder standing where the file should be: tests run as root, so
  // permissions would not stop the write.
  const std::string path = TempFolder() + "norv.cfg";
  // A directory at the file's path makes the final replace fail; the outcome is an exclamation box
  // whose text joins the fixed message and the escaped path and reason with '&', and the directory
  // is left in place.
  std::filesystem::create_directory(path);
  const Outcome saved = SaveConfig(TestTournament(), path);
  EXPECT_FALSE(saved.done);
  EXPECT_EQ(saved.box, OutcomeBox::Exclamation);
  EXPECT_EQ(saved.text, "Error saving configuration file!&" +
                            EscapeQtf(path + ": cannot replace: Is a directory"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}
