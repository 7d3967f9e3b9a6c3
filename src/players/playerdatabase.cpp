/*
 * PlayerDatabase holds one rating list (file_), its kind, and the search results as line starts
 * tied to the file generation they were found in (generation_). OpenDatabase, Search and
 * FilterSample each load the file again; after a reload that changes the generation, old results
 * are dropped before anyone reads them. Importing a listed line takes two calls with the refusal
 * shown in between: ReadDatabasePlayer lets the kind's reader add the player, and
 * StoreDatabasePlayer saves the tournament, removes the line from the results, copies the flag and
 * passes the new player to the sink.
 */
#include "players/playerdatabase.h"

#include <filesystem>
#include <new>

#include "core/birthdaytext.h"
#include "core/escape.h"
#include "core/filekinds.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "core/translation.h"
#include "players/federationflag.h"
#include "players/playerregistration.h"

namespace norv {

const std::array<DatabaseKindEntry, kRatingListKinds>& ConnectDatabaseEntries() {
  // Built once on first use, in File > Connect Database menu order; USCF and ECF kinds share an
  // image, and NORV and fixed-width have none.
  static const std::array<DatabaseKindEntry, kRatingListKinds> kEntries = {{
      {RatingListKind::FideList, "archive FIDE", "fide", "archive FIDE (txt)", "*.txt"},
      {RatingListKind::FsiList, "archive FSI Italy", "ita", "archive FSI Italy (csv)", "*.csv"},
      {RatingListKind::UscfRegularList, "archive USCF Regular", "uscf",
       "archive USCF Regular (txt)", "*.txt"},
      {RatingListKind::UscfQuickList, "archive USCF Quick", "uscf", "archive USCF Quick (txt)",
       "*.txt"},
      {RatingListKind::EcfStandardList, "archive ECF Standard", "ecf", "archive ECF Standard (csv)",
       "*.csv"},
      {RatingListKind::EcfRapidList, "archive ECF Rapid", "ecf", "archive ECF Rapid (csv)",
       "*.csv"},
      {RatingListKind::NorvList, "archive NORV", "", "archive NORV (csv & nrv)", "*.csv;*.nrv"},
      {RatingListKind::FixedLengthList, "national archive with Fixed Length", "",
       "national archive with Fixed Length (txt & csv)", "*.txt;*.csv"},
  }};
  return kEntries;
}

const DatabaseKindEntry& ConnectDatabaseEntry(RatingListKind kind) {
  for (const auto& e : ConnectDatabaseEntries())
    if (e.kind == kind) return e;
  // A kind with no entry, such as None, gets the first (FIDE) entry rather than failing.
  return ConnectDatabaseEntries()[0];
}

namespace {
const char* ImportTitle(RatingListKind kind) {
  switch (kind) {
    case RatingListKind::FideList:
      return "import from FIDE db: ";
    case RatingListKind::NorvList:
      return "import from NORV db: ";
    case RatingListKind::FixedLengthList:
      return "import from Fixed Length db: ";
    case RatingListKind::FsiList:
      return "import from FSI db: ";
    case RatingListKind::UscfRegularList:
      return "import from USCF db (regular): ";
    case RatingListKind::UscfQuickList:
      return "import from USCF db (quick): ";
    case RatingListKind::EcfStandardList:
      return "import from ECF db (standard): ";
    case RatingListKind::EcfRapidList:
      return "import from ECF db (rapid): ";
    // RatingListKind::None and any other kind without a title give an empty title.
    default:
      return "";
  }
}

const char* const kNoMemoryText = "There is not enough memory for the database file";
const char* const kChangedText = "The database file changed on disk:&connect it again";

// Why a rating list could not be read, for its message.
std::string UnreadableText(const std::string& path, const RatingListFile& file) {
  // The reader's own verdicts come first; only then is the path itself checked for the reason, and
  // the last line covers every other failure.
  if (file.NotAList()) return Tr("The database file is not a text list of the kind chosen");
  if (file.OutOfMemory()) return Tr(kNoMemoryText);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Tr("The database file does not exist");
  if (!FileExists(path)) return Tr("The database is not a file");
  if (std::filesystem::file_size(path, ec) > MaxFileBytes(FileKind::RatingList))
    return Tr("The database file is too large for a rating list");
  return Tr("The database file cannot be read");
}

// Leading blanks and control characters dropped; trailing blanks count.
std::string SearchText(const std::string& fieldText) {
  // Bytes up to 32 (blank, tab and other control bytes) are skipped; UTF-8 bytes are 128 or more
  // and stay. Example: "  \tRossi " becomes "Rossi ".
  size_t i = 0;
  while (i < fieldText.size() && static_cast<unsigned char>(fieldText[i]) <= 32) ++i;
  return fieldText.substr(i);
}
}  // namespace

Outcome PlayerDatabase::OpenDatabase(const std::string& path, RatingListKind kind) {
  // Path and kind are kept even when the load fails, so a later Search tries the same file again.
  databaseFile_ = path;
  kind_ = kind;
  // Read once here; searches read it again only when it changes. A file that
  // cannot be read lists nothing, and the arbiter is told why.
  const bool read = file_.Load(path, kind);
  // Lines listed from an earlier file would be read by the wrong reader.
  DropStaleResults();
  if (read) return Outcome::Done();
  return Outcome::Warning(UnreadableText(path, file_) + "&" + EscapeQtf(path));
}

Outcome PlayerDatabase::LoadDefaultFilter(const Tournament& t) {
  // Other kinds keep the filter they have and succeed.
  if (kind_ != RatingListKind::FideList) return Outcome::Done();
  // Made first, so a fresh installation has a file to load.
  EnsureDefaultFideFilter(t.programFolder);
  // The filter in force stays when it cannot be read.
  return LoadColumnFilterFile(DefaultFideFilterPath(t.programFolder), filter_);
}

Outcome PlayerDatabase::BrowseOnlyNotice(const Tournament& t) {
  if (!t.isClosed) return Outcome::Done();
  return Outcome::Notice(
      Tr("Because the registration are closed & you cannot import players & but only browse "
         "the DB"));
}

std::string PlayerDatabase::FileNamePart() const {
  // Cuts after the last '/', '\\' or ':'. Example: "C:\\lists\\fide.txt" gives "fide.txt"; a path
  // with none of them is returned whole.
  const size_t cut = databaseFile_.find_last_of("/\\:");
  return cut == std::string::npos ? databaseFile_ : databaseFile_.substr(cut + 1);
}

std::string PlayerDatabase::TitleText() const { return Tr(ImportTitle(kind_)); }

std::string PlayerDatabase::TitleQtf() const {
  return StrFormat("[s0;*@6;2 [*@0 %s ]%s]", EscapeQtf(TitleText()).c_str(),
                   EscapeQtf(FileNamePart()).c_str());
}

bool PlayerDatabase::FilterEnabled() const {
  // None is included so "Set Filter" works before any list is open.
  return kind_ == RatingListKind::None || kind_ == RatingListKind::FideList ||
         kind_ == RatingListKind::FixedLengthList;
}

std::string PlayerDatabase::CountQtf(const Tournament& t) {
  return StrFormat("[s0;*@6;2 %d]", t.numplayers);
}

SearchResult PlayerDatabase::Search(const std::string& fieldText) {
  const std::string text = SearchText(fieldText);
  // The length is in UTF-8 characters, not bytes. A short text returns before results_ is cleared,
  // so the lines already listed stay.
  if (Utf8Length(text) < 4) return {SearchOutcome::TooShort, Outcome::Failed()};
  results_.clear();
  const bool read = file_.Load(databaseFile_, kind_);
  // An unreadable file lists nothing, and the search then ends in "not found".
  const bool listed = read && ListMatches(text);
  // Recorded after listing, so the results belong to the text they point into.
  generation_ = file_.Generation();
  if (file_.CutShort()) {  // cut shorter while searched
    results_.clear();
    return {SearchOutcome::NotFound, ListChangedOutcome()};
  }
  // Either the reader or ListMatches ran out of memory; both get the same message.
  if (file_.OutOfMemory() || (read && !listed))
    return {SearchOutcome::NotFound, Outcome::Refused(Tr(kNoMemoryText))};
  if (results_.empty()) return {SearchOutcome::NotFound, Outcome::Refused(Tr("not found"))};
  return {SearchOutcome::Listed, Outcome::Done()};
}

bool PlayerDatabase::ListMatches(const std::string& text) {
  try {
    // "****" lists every line; any other text is lowered so the match ignores case.
    results_ = text == "****" ? file_.AllLines() : file_.Find(LowerForSearch(text));
    return true;
  } catch (const std::bad_alloc&) {
    // Swapping with an empty vector frees the capacity as well, and returns the memory after the
    // failed allocation.
    std::vector<uint32_t>().swap(results_);
    return false;
  }
}

std::string PlayerDatabase::ResultLine(size_t row) const {
  // A row outside the results gives an empty line.
  if (row >= results_.size()) return std::string();
  std::string line(file_.LineAt(results_[row]));
  // CutShort is checked after the line is read, so text read once the list is found cut shorter is
  // never returned.
  return file_.CutShort() ? std::string() : line;
}

Outcome PlayerDatabase::ListChangedOutcome() { return Outcome::Refused(Tr(kChangedText)); }

void PlayerDatabase::Close() {
  results_.clear();
  // With no kind, IsOpen becomes false and FilterEnabled true.
  kind_ = RatingListKind::None;
  databaseFile_.clear();
  file_.Close();
  // Taken after file_.Close so the empty results match the closed file's generation.
  generation_ = file_.Generation();
}

std::string PlayerDatabase::FilterSample() {
  std::string sample;
  const bool readable = file_.Load(databaseFile_, kind_);
  // The reload may have moved the lines the results point into.
  DropStaleResults();
  // Four line breaks are always written; an unreadable file gives "\n\n\n\n".
  for (size_t i = 0; i < 4; ++i) {
    sample += "\n";
    if (readable) sample += std::string(file_.Line(i));
  }
  return sample;
}

void PlayerDatabase::DropStaleResults() {
  if (generation_ != file_.Generation()) results_.clear();
  generation_ = file_.Generation();
}

ImportOutcome PlayerDatabase::ReadDatabasePlayer(int row, PlayerRegistration& registration) {
  Tournament& t = registration.RegisteredTournament();
  ImportOutcome outcome;
  // Full registration is refused first, even before the row is checked.
  if (t.numplayers >= t.capacity) {
    outcome.outcome = Outcome::Refused(Tr("exceeded maximum number of players"));
    return outcome;
  }
  // Row -1 or a row no longer listed: handled stays false, so nothing is stored or removed.
  if (row < 0 || static_cast<size_t>(row) >= results_.size()) return outcome;
  // The line shown is no longer the file's: its player may be another's.
  if (file_.ChangedOnDisk()) {
    outcome.outcome = ListChangedOutcome();
    return outcome;
  }
  if (t.isClosed) {
    // The message depends on the layout: Swiss or round robin.
    outcome.outcome = Outcome::Refused(
        t.isSwissLayout ? Tr("You cannot add player from the DB.&Insert it from Edit Mask")
                        : Tr("Option not available for Round Robin tournament"));
    return outcome;
  }
  std::vector<ChangedValue> changed;
  outcome.outcome = ReadRatingListRecord(kind_, ResultLine(static_cast<size_t>(row)), filter_, t,
                                         registration.RegisteredPlayers(), &changed);
  // handled is set even when the reader refused the line, so StoreDatabasePlayer still drops it
  // from the list.
  outcome.added = outcome.outcome.done;
  outcome.handled = true;
  if (!outcome.added) return outcome;
  // What the registration list shows is what the tournament file keeps and gives
  // back at the next Open; what that changes is told now, not found later.
  PlayerRecord& player = registration.RegisteredPlayers()[static_cast<size_t>(t.numplayers)];
  const std::vector<ChangedValue> stored = TournamentFile::KeepAsStored(player, BirthYearPivot(t));
  changed.insert(changed.end(), stored.begin(), stored.end());
  // Any change, from the reader or from storing, turns success into a warning that lists the
  // values; the player stays added.
  if (!changed.empty())
    outcome.outcome = Outcome::Warning(ChangedValuesText(
        Tr("The player was added; these values could not be kept as the list gives them:"),
        changed));
  return outcome;
}

Outcome PlayerDatabase::StoreDatabasePlayer(int row, const ImportOutcome& read,
                                            PlayerRegistration& registration) {
  // A line not taken up changes nothing.
  if (!read.handled) return Outcome::Done();
  // Runs for refused lines too, so they leave the list.
  Outcome saved = StoreRead(row, registration);
  if (!read.added) return saved;
  const Tournament& t = registration.RegisteredTournament();
  const int id = t.numplayers;
  // id is the new player's index, so exactly one row is appended before the sink sees him.
  registration.AppendPlayerRows(id, id);
  sink_(id, registration.RegisteredPlayers()[static_cast<size_t>(id)]);
  // The save's outcome is returned; a failed save does not remove the player.
  return saved;
}

Outcome PlayerDatabase::StoreRead(int row, const PlayerRegistration& registration) {
  Tournament& t = registration.RegisteredTournament();
  const PlayerTable& players = registration.RegisteredPlayers();
  // Like adding by hand: before a tournament is defined there is no file to save
  // and no web folder to copy a flag into.
  Outcome saved = Outcome::Done();
  if (t.isDefined)
    saved = t.SaveFile(SaveTarget::TournamentFile(), players, registration.RegisteredLock());
  // row must still be the index ReadDatabasePlayer checked, with no search in between.
  results_.erase(results_.begin() + row);
  // The bounds keep the index inside the player table before the flag is copied.
  if (t.isDefined && t.numplayers >= 1 && t.numplayers <= kMaxPlayerId)
    CopyFederationFlag(t, players[static_cast<size_t>(t.numplayers)].country);
  return saved;
}

}  // namespace norv
