#pragma once
// The database browser's commands: a rating list opened, and a listed line
// imported as a registered player, with what the browser's logic tells shown in
// its turn. The browser, File > Connect Database and the test driver run them.
#include <string>

#include "players/playerdatabase.h"

namespace norv {

class PlayerRegistration;
class Tournament;

// Opens the list in the browser: a file that cannot be read told, then the
// default FIDE filter loaded (a filter that cannot be read told), then that a
// closed registration only allows browsing.
void OpenRatingList(PlayerDatabase& database, const std::string& path, RatingListKind kind,
                    const Tournament& t);

// Steps of File > Connect Database once the file is chosen: remembers the folder
// as the tournament's database path, sets its "usa ITA come FED" choice (FSI
// lists only) and opens the file in the browser.
void ConnectChosenDatabase(Tournament& t, PlayerDatabase& database, RatingListKind kind,
                           const std::string& path, const std::string& folder, bool itaOption);

// Double click or Enter on result row `row` (-1: no cursor line): the line read,
// a refusal told, then the player stored (PlayerDatabase::StoreDatabasePlayer).
ImportOutcome ImportDatabasePlayer(PlayerDatabase& database, int row,
                                   PlayerRegistration& registration);

}  // namespace norv
