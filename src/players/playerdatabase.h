#pragma once
// The database browser's working state and commands: the open rating list, the
// search over it, and the import of a listed line as a registered player. The
// browser widget shows this; the test driver runs the same commands.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/windowhook.h"
#include "players/ratinglistfile.h"
#include "players/ratinglistreader.h"

namespace norv {

class PlayerRegistration;
class Tournament;

// One entry of File > Connect Database, in menu order.
struct DatabaseKindEntry {
  RatingListKind kind;
  const char* menuText;  // translated when shown
  const char* image;     // image-list name, empty for none
  const char* fileType;  // translated when shown
  const char* mask;      // "*.txt", "*.csv;*.nrv", ...
};
const std::array<DatabaseKindEntry, kRatingListKinds>& ConnectDatabaseEntries();
const DatabaseKindEntry& ConnectDatabaseEntry(RatingListKind kind);

enum class SearchOutcome { TooShort, Listed, NotFound };

struct SearchResult {
  SearchOutcome found = SearchOutcome::TooShort;
  Outcome outcome;  // NotFound's refusal: "not found", or no memory for the list
};

struct ImportOutcome {
  bool handled = false;  // the line was taken up (it leaves the list; clear the search field)
  bool added = false;    // a player joined (numplayers grew)
  Outcome outcome;       // the refusal of the import or of the line
};

class PlayerDatabase {
 public:
  // The window shown each player imported into the registration's players[id]
  // (numplayers == id), once he joined the registration list.
  using ImportSink = std::function<void(int id, const PlayerRecord& player)>;

  void SetImportSink(ImportSink sink) { sink_ = std::move(sink); }

  // Makes the browser show this file; a warning when it cannot be read. The
  // browser then loads the filter (LoadDefaultFilter) and tells BrowseOnlyNotice.
  Outcome OpenDatabase(const std::string& path, RatingListKind kind);
  // For a FIDE list, loads the default filter of the tournament's program folder
  // (made when missing) into Filter(); refused when it cannot be read.
  Outcome LoadDefaultFilter(const Tournament& t);
  // The column filter the fixed-width lines are read with ("Set Filter" edits it).
  ColumnFilter& Filter() { return filter_; }
  // That a closed registration only allows browsing.
  static Outcome BrowseOnlyNotice(const Tournament& t);
  bool IsOpen() const { return kind_ != RatingListKind::None; }
  // The title line: "[s0;*@6;2 [*@0 <import title> ]<file name>]".
  std::string TitleQtf() const;
  std::string TitleText() const;
  std::string FileNamePart() const;
  // "Set Filter" serves the fixed-width kinds only (and before any open).
  bool FilterEnabled() const;
  // The count line: "[s0;*@6;2 <numplayers>]".
  static std::string CountQtf(const Tournament& t);

  // The search of the text typed into the search field: at least four characters
  // after its leading blanks, case ignored, "****" lists every line. Lists
  // nothing new for a shorter text; refused with "not found" when no line matches.
  [[nodiscard]] SearchResult Search(const std::string& fieldText);
  size_t ResultCount() const { return results_.size(); }
  // The listed line; empty once the list was found cut shorter on disk.
  std::string ResultLine(size_t row) const;
  // Whether the list was found cut shorter on disk while shown: the arbiter is
  // told (ListChangedOutcome) and the list closed (Close) until connected again.
  bool ListCutShort() const { return file_.CutShort(); }
  static Outcome ListChangedOutcome();
  // Lists nothing and holds no file until the next OpenDatabase.
  void Close();
  const std::vector<uint32_t>& Results() const { return results_; }

  // The sample of the filter dialog: a line break before each of the first four lines.
  std::string FilterSample();

  // Double click or Enter on result row `row` (-1: no cursor line), in two steps
  // with the refusal shown between them. Read: adds the line's player to the
  // registration's tournament and players as the reader of the kind reads it,
  // after the refusals of a full or closed registration.
  [[nodiscard]] ImportOutcome ReadDatabasePlayer(int row, PlayerRegistration& registration);
  // Store, once the line was taken up: saves the tournament file, drops the line
  // from the list, copies his flag and appends him to the registration list;
  // nothing is written while no tournament is defined. What the save did: a
  // failed one leaves the player stored.
  Outcome StoreDatabasePlayer(int row, const ImportOutcome& read, PlayerRegistration& registration);

 private:
  Outcome StoreRead(int row, const PlayerRegistration& registration);
  // The lines of the held file that the search text finds; false when there is
  // no memory for their list.
  [[nodiscard]] bool ListMatches(const std::string& text);
  // Forgets listed lines that no longer point into the text held.
  void DropStaleResults();

  ColumnFilter filter_;
  std::string databaseFile_;
  RatingListKind kind_ = RatingListKind::None;
  RatingListFile file_;
  std::vector<uint32_t> results_;  // where the lines start in file_ as read at generation_
  unsigned generation_ = 0;
  WindowHook<void(int id, const PlayerRecord& player)> sink_{"PlayerDatabase::importSink"};
};

}  // namespace norv
