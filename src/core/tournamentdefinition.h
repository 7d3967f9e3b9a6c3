#pragma once
// What the tournament dialog shows and checks, apart from the widgets: the
// lists, the conversions between texts and codes, the starting values taken
// from the header, and the checks of Done (TournamentDefinitionDone, which
// writes the header). The dialog and the test driver share it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/dateformat.h"
#include "core/gamecodes.h"

namespace norv {

class Tournament;

// The field that gets the focus after a refusal.
enum class DefinitionField {
  None,
  Name,
  Place,
  Federation,
  BeginDate,
  EndDate,
  Arbiter,
  Rounds,
  FolderButton,
};

// What the tournament dialog is opened for (its titles follow this order).
enum class TournamentDialogMode { Modify, New, Export };

// The dialog's values as Done reads them.
struct TournamentDefinitionInput {
  TournamentDialogMode mode = TournamentDialogMode::New;
  std::string name;
  std::string place;
  std::string federation;
  DateOrder dateOrder = DateOrder::DayMonthYear;  // the dialog shows and reads dates day first
  std::string beginDate;
  std::string endDate;
  std::string arbiter;
  std::string systemText;
  std::string scoreText;
  std::string roundsText;
  bool accelerated = false;
  bool fide = false;
  std::vector<std::string> tieBreakRows;  // the selected list, top to bottom
  std::string folder;                     // the folder field: no closing separator
};

struct DefinitionOutcome {
  bool done = false;
  DefinitionField focus = DefinitionField::None;
};

// A required field left blank: the field that gets the focus and the notice the
// person is told (translated), in a plain box.
struct MissingField {
  DefinitionField focus = DefinitionField::None;
  std::string message;
};

class TournamentDefinition {
 public:
  static constexpr int kFirstTieBreakBox = 1;
  // The dialog offers the codes with a value of their own; the Missing Point Score
  // (10) has none to offer.
  static constexpr int kLastTieBreakBox = static_cast<int>(TieBreak::SumDiffPartial);
  static constexpr int kMaxRoundsField = 20;
  // The score text that no entry offers: only shown for a tournament with draw 0.45.
  static constexpr const char* kScoreDraw045 = "0 - 0.45 - 1";

  static const std::vector<std::string>& Federations();
  // The system entries in list order; the engine entry only while an engine is active.
  static std::vector<std::string> SystemEntries(bool pluginActive, const std::string& pluginName);
  static const std::vector<std::string>& ScoreEntries();

  // What follows the engine's name in its entry of the system list.
  static constexpr const char* kEngineEntrySuffix = " (USER)";

  // The PairingSystem code of a system text: 9 for the entry of the engine named
  // `pluginName`; otherwise the first key the text contains decides, 9 when none.
  static PairingSystem SystemCode(const std::string& text, const std::string& pluginName);
  // The system value the dialog opens with. Codes without an entry of their own keep a
  // text that gives the same code back, so Done never changes the system unasked.
  static std::string SystemTextFor(int system, const std::string& pluginName);
  static std::string ScorePreset(double win, double draw);
  // Win and draw points of a score text; false (nothing set) for a text of none of the five.
  static bool ScorePoints(const std::string& text, double& win, double& draw);
  // The points lie within those of the five score texts and the header's own
  // (win 1 to 5, draw 0 to 2): no tournament can be given others.
  static bool PointsWithinScoreSystems(double win, double draw);

  static std::string TieBreakBoxText(int code);
  static std::string TieBreakOpeningRow(int code);
  static std::string TieBreakTickRow(int code);
  // The rows of the tournament's order at opening: slots 1..9 holding codes 1..9.
  static std::vector<std::string> OpeningRows(const Tournament& t);
  // A box ticked appends its row; unticked removes every row holding its digit.
  static void ToggleTieBreak(std::vector<std::string>& rows, int code, bool ticked);

  // The folder field at opening: the tournament folder without its closing
  // separator, or empty when that folder does not exist.
  static std::string FolderField(const std::string& tournamentFolder);
  // The file name a folder gives: its last component ("" for a root).
  static std::string FolderFileName(const std::string& folder);

  // The values the dialog opens with for the tournament `t`.
  static TournamentDefinitionInput FromHeader(const Tournament& t, TournamentDialogMode mode);

  // The six fields every Done requires, in their order: the first that is blank,
  // with its message.
  [[nodiscard]] static std::optional<MissingField> MissingRequiredField(
      const TournamentDefinitionInput& in);
  // The planned rounds from the rounds field: for a Swiss system a number in 1..25
  // and at least `atLeast`, else false; a round robin keeps `rounds` unless the
  // field holds a number.
  [[nodiscard]] static bool PlannedRounds(const std::string& text, PairingSystem system,
                                          int atLeast, int& rounds);
  // The folder field without its closing separator and the file name it gives;
  // false when it is blank or gives no plain name (a root).
  [[nodiscard]] static bool UsableFolder(const std::string& field, std::string& folder,
                                         std::string& fileName);
  // A tournament takes its folder's name, and its files add at most
  // kLongestNameAddition bytes to it ("Verbale_" and ".txt" of the FSI
  // arbiter's report; "-NRV-49.bak" of a round's backup): a longer name gives
  // files the system cannot name.
  static constexpr size_t kLongestFileNameBytes = 255;
  static constexpr size_t kLongestNameAddition = 12;
  static constexpr size_t kLongestTournamentName = kLongestFileNameBytes - kLongestNameAddition;
  static bool NameFitsItsFiles(const std::string& fileName) {
    return fileName.size() <= kLongestTournamentName;
  }
  static constexpr const char* kNameTooLong =
      "The folder's name is too long for the files of the tournament.&Choose a folder with a "
      "shorter name";
  // The tournament file a folder of that name holds.
  static std::string FolderTournamentFile(const std::string& folder, const std::string& fileName);
  // Makes "www" + file name in the folder and its "flag" subfolder, passing over
  // failures; gives the web folder with its closing separator.
  static std::string CreateWebFolders(const std::string& tournamentFolder,
                                      const std::string& fileName);

  // Empty or only blanks (space, tab, line feed, vertical tab, form feed, CR).
  static bool IsBlank(const std::string& text);
};

}  // namespace norv
