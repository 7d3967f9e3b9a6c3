#pragma once
// File > Connect Database: the eight kinds of rating list, the file selector,
// and the open in the database browser.
#include "players/ratinglistreader.h"

class QWidget;

namespace norv {

class DatabaseBrowser;
class Tournament;

// One entry of the submenu: lets the arbiter choose a file of the kind and opens
// it in `browser`; `tournament` keeps the folder for the next choice. Cancel
// changes nothing.
void ChooseAndOpenRatingList(QWidget* parent, Tournament& tournament, DatabaseBrowser& browser,
                             RatingListKind kind);

}  // namespace norv
