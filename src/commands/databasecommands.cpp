/*
 * Runs the database browser's commands by calling PlayerDatabase step by step and passing each
 * outcome to Show. Results are discarded, so a step that is told as failing does not stop the next
 * one.
 */
#include "commands/databasecommands.h"

#include "core/tournament.h"
#include "core/userdialogs.h"

namespace norv {

void OpenRatingList(PlayerDatabase& database, const std::string& path, RatingListKind kind,
                    const Tournament& t) {
  (void)Show(database.OpenDatabase(path, kind));
  (void)Show(database.LoadDefaultFilter(t));
  (void)Show(PlayerDatabase::BrowseOnlyNotice(t));
}

void ConnectChosenDatabase(Tournament& t, PlayerDatabase& database, RatingListKind kind,
                           const std::string& path, const std::string& folder, bool itaOption) {
  t.databasePath = folder;
  // The ITA federation is used only for an FSI list with the option on; any other kind clears it
  // to 0.
  t.useItaFederation = kind == RatingListKind::FsiList && itaOption ? 1 : 0;
  OpenRatingList(database, path, kind, t);
}

ImportOutcome ImportDatabasePlayer(PlayerDatabase& database, int row,
                                   PlayerRegistration& registration) {
  const ImportOutcome read = database.ReadDatabasePlayer(row, registration);
  (void)Show(read.outcome);
  (void)Show(database.StoreDatabasePlayer(row, read, registration));
  // Returns the read outcome; the store's outcome is only shown.
  return read;
}

}  // namespace norv
