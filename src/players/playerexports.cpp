/*
 * Exports the registered players: every player as CSV, the exchange XML in the tournament folder,
 * and the cursor player as one line added to another tournament's file. StoreListWithPlayers,
 * PrepareSelectedPlayer and WriteExchangeXml first sort the registration list by id and store it.
 * Copying a player to another file is split up: PrepareSelectedPlayer checks there is a cursor
 * row, and OwnerQuestion gives the question to ask when another user owns the destination.
 * CopySelectedPlayer then locks the destination, reads it, rebuilds its text with AppendPlayerLine
 * and writes it atomically.
 */
#include "players/playerexports.h"

#include <filesystem>
#include <iterator>
#include <memory>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/exchangexml.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/playerscsv.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"
#include "core/tournamentlock.h"
#include "core/translation.h"
#include "players/playerregistration.h"

namespace norv {

namespace {

constexpr const char* kNoPlayers = "There are no players to export";
constexpr const char* kNotTournamentFile = "The destination is not a tournament file";
constexpr const char* kOwnFile =
    "This is the file of the open tournament.&Choose another tournament file";
// Lines before the player count, and the line of the column header (from 1).
constexpr size_t kLinesBeforeCount = 11;
constexpr size_t kColumnHeaderLine = 13;

void StoreRegistrationList(PlayerRegistration& registration) {
  // Sorted by id before storing, so the stored list is in id order.
  registration.SortByColumn(PlayerRegistration::kColId);
  registration.StorePlayerList();
}

// Writes a file of the user's, a copy of `t`'s players; refused when it cannot be written.
Outcome WriteFile(const Tournament& t, const std::string& path, const std::string& text) {
  // Uses the tournament's readers limit; when the write fails, the refusal names the file and the
  // reason.
  const Outcome written = WriteFileAtomic(path, text, Durability::Data, t.readers);
  if (written.done) return written;
  return Outcome::Refused(Tr("Error saving the file: ") +
                          EscapeQtf(FileAndReason(path, written.text)));
}

// Appending to the open tournament's own file would be undone by its next save.
bool IsOpenTournamentFile(const Tournament& t, const std::string& path) {
  // A tournament that is not defined has no file of its own.
  if (!t.isDefined) return false;
  std::error_code ec;
  const std::string own = TournamentFile::PathFor(t, SaveTarget::TournamentFile());
  // equivalent compares the files themselves, so another spelling of the same path is caught; an
  // error (such as a missing file) counts as a different file.
  return !own.empty() && std::filesystem::equivalent(path, own, ec) && !ec;
}

}  // namespace

std::string PlayerExports::FilePatterns(const char* pattern) {
  // Example: "*.nrv" gives the translated "File norv" followed by " (*.nrv)".
  return Tr("File norv") + " (" + pattern + ")";
}

Outcome PlayerExports::StoreListWithPlayers(PlayerRegistration& registration) {
  StoreRegistrationList(registration);
  // The list is stored even when it is empty; only then is the export refused.
  if (registration.RegisteredTournament().numplayers >= 1) return Outcome::Done();
  return Outcome::Refused(Tr(kNoPlayers));
}

Outcome PlayerExports::WritePlayersCsv(const PlayerRegistration& registration,
                                       const std::string& path) {
  return WriteFile(registration.RegisteredTournament(), WithDefaultExtension(path, "csv"),
                   PlayersCsv::Text(registration.RegisteredPlayers(),
                                    registration.RegisteredTournament().numplayers));
}

std::string PlayerExports::SelectedPlayerLine(const RegistrationRow& row) {
  // The eleven fields in the order of the destination's columns; numbers are written in decimal
  // and status as its availability code.
  const std::string fields[] = {row.name,
                                row.country,
                                row.birthday,
                                row.gender,
                                row.title,
                                std::to_string(row.idfide),
                                std::to_string(row.rtgfide),
                                row.idnat,
                                std::to_string(row.rtgnat),
                                std::to_string(row.kcoeff),
                                AvailabilityCode(row.status)};
  std::string line = CleanField(fields[0]);
  // Each field is passed through CleanField before the fields are joined with ';'.
  for (size_t i = 1; i < std::size(fields); ++i) line += ";" + CleanField(fields[i]);
  return line;
}

Outcome PlayerExports::AppendPlayerLine(const std::string& destination, const std::string& line,
                                        std::string& result) {
  // Parsed into new objects, so the open tournament is untouched.
  auto t = std::make_unique<Tournament>();
  auto players = std::make_unique<PlayerTable>();
  const std::vector<std::string> lines = SplitLines(destination);
  if (!TournamentFile::Parse(destination, *t, *players).done ||
      lines.size() < kColumnHeaderLine + t->numplayers ||
      lines[kColumnHeaderLine - 1].rfind("NAME;", 0) != 0)
    return Outcome::Refused(Tr(kNotTournamentFile));
  // A closed registration is followed by the round tables, which one more
  // player would misalign.
  if (t->isClosed)
    return Outcome::Refused(Tr("The registration of the destination tournament is closed"));
  if (t->numplayers >= t->capacity)
    return Outcome::Refused(Tr("exceeded maximum number of players"));
  result.clear();
  for (size_t i = 0; i < kLinesBeforeCount; ++i) result += lines[i] + "\r\n";
  // The count is right-aligned in three places. Example: 5 players gives "  6".
  result += StrFormat("%3d", t->numplayers + 1) + "\r\n";
  // From index 12 to 12+numplayers, this copies the header and every player line; lines after the
  // last player are not copied.
  for (size_t i = kColumnHeaderLine - 1; i < kColumnHeaderLine + t->numplayers; ++i)
    result += lines[i] + "\r\n";
  result += line + "\r\n";
  return Outcome::Done();
}

Outcome PlayerExports::PrepareSelectedPlayer(PlayerRegistration& registration) {
  StoreRegistrationList(registration);
  if (registration.RowCount() == 0) return Outcome::Refused(Tr(kNoPlayers));
  const int row = registration.Cursor();
  // Catches -1 (no cursor) as well as a cursor past the last row.
  if (row < 0 || row >= registration.RowCount())
    return Outcome::Refused(PlayerRegistration::NoPlayerChosen());
  return Outcome::Done();
}

Outcome PlayerExports::CopySelectedPlayer(const PlayerRegistration& registration, std::string path,
                                          TournamentLock& lock) {
  const Tournament& t = registration.RegisteredTournament();
  path = WithDefaultExtension(path, "nrv");
  // Checked before locking, so the open tournament's own lock is never asked for.
  if (IsOpenTournamentFile(t, path)) return Outcome::Refused(Tr(kOwnFile));
  // Another program with that tournament open would drop the player at its next save.
  lock = TournamentLock::Take(TournamentFileOf(path));
  if (lock.Refused()) return Outcome::Refused(lock.RefusalText());
  path = TournamentFileTarget(path);
  std::string destination, result;
  if (const Outcome read = ReadWholeFile(path, destination, FileKind::TournamentFile); !read.done)
    return TournamentFileNotRead(path, read.text);
  // The cursor was checked by PrepareSelectedPlayer.
  const RegistrationRow& row = registration.Rows()[registration.Cursor()];
  if (Outcome appended = AppendPlayerLine(destination, SelectedPlayerLine(row), result);
      !appended.done)
    return appended;
  // Another tournament's file: it keeps its own mode, not this tournament's limit.
  if (const Outcome written = WriteFileAtomic(path, result, Durability::Data, ReadersLimit::None());
      !written.done)
    return TournamentFileNotWritten(path, written.text);
  // Success is returned as a warning, so the confirmation is shown.
  return Outcome::Warning(Tr("The player has been copied"));
}

std::string PlayerExports::OwnerQuestion(std::string path) {
  // Turns the path into the same target CopySelectedPlayer writes, so the question concerns that
  // file.
  path = TournamentFileTarget(WithDefaultExtension(path, "nrv"));
  const std::string owner = OtherOwnerOf(path);
  // No other owner: nothing to ask.
  if (owner.empty()) return {};
  return TrFormat(
      "%s belongs to %s.&With the player copied into it, it will belong to you; its group and "
      "who may read and write it stay as they are.&Do you want to go on?",
      EscapeQtf(path).c_str(), EscapeQtf(owner).c_str());
}

Outcome PlayerExports::WriteExchangeXml(PlayerRegistration& registration) {
  StoreRegistrationList(registration);
  const Tournament& t = registration.RegisteredTournament();
  // A fixed file name in the tournament folder; each export replaces the one before.
  const std::string path = WithTrailingSeparator(t.tournamentFolder) + ExchangeXml::kFileName;
  return WriteFile(t, path, ExchangeXml::Text(t, registration.RegisteredPlayers()));
}

}  // namespace norv
