/*
 * Backs the Standing menu. ItemAllowed gates each item on the tournament's state. RunItem writes
 * the reports of the items that have no dialog of their own and returns, through Show or Present,
 * whether a file came out. StandingFileToShow then maps the item to its report in the tournament
 * folder. FileName is the one table of item-to-file names, read both by RunItem's Categories case
 * and by StandingFileToShow. The two group rankings and the Hort prizes pass through RunItem
 * untouched, yet their file is still shown when it exists.
 */
#include "commands/standingcommands.h"

#include "commands/session.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/engines/pairingsystems.h"
#include "pairing/files/playergroups.h"
#include "results/groupranking.h"
#include "results/hortprizes.h"
#include "results/tournamentcategorystandings.h"
#include "results/tournamentcrosstables.h"
#include "results/tournamentfederationranking.h"
#include "results/tournamentmissingpointscore.h"

namespace norv {

namespace {

// Names are relative to the tournament folder; the group rankings and the Hort prizes take theirs
// from their own writers. An item with no file gets an empty name, which StandingFileToShow turns
// into nothing to show.
const char* FileName(StandingItem item) {
  switch (item) {
    case StandingItem::SortedCrossTable:
      return "sortcros.txt";
    case StandingItem::RatingGroups:
      return GroupRanking(GroupRankingKind::Rating).ReportFile();
    case StandingItem::DateGroups:
      return GroupRanking(GroupRankingKind::BirthDate).ReportFile();
    case StandingItem::MissingPointScore:
      return "";
    case StandingItem::HortPrizes:
      return HortPrizes::kListFile;
    case StandingItem::Federations:
      return "rankFed.txt";
    case StandingItem::Categories:
      return "rankcat.txt";
    case StandingItem::Groups:
      return "rankgroup.txt";
  }
  // Reached only for a value outside the enumerators, since every case above returns.
  return "";
}

// A file the item only shows, or reads, is not there.
bool Present(const Tournament& t, const std::string& fileName) {
  if (FileExists(t.tournamentFolder + fileName)) return true;
  // The name is escaped for the dialog's markup; the false result makes RunItem report no file to
  // show.
  Dialogs().Exclamation(EscapeQtf(fileName) + " " + Tr("not found"));
  return false;
}

bool ItemAllowed(const Tournament& t, StandingItem item) {
  // The closure check comes first, so an open tournament gets this message whatever the item.
  if (!t.isClosed) return Refuse("Option available after the closure&of the registration");
  if (item == StandingItem::MissingPointScore && !t.isSwissLayout) {
    // Told as information, not as a warning like the other refusals.
    Dialogs().Information(Tr("Option not available for Round Robin"));
    return false;
  }
  // Groups need a pairing system whose rules allow user groups.
  if (item == StandingItem::Groups && !RulesOf(t.system).userGroups)
    return Refuse("Option available only for swiss GROUP pairing system");
  return true;
}

// The Missing Point Score stores each player's score.
bool RunItem(Tournament& t, PlayerTable& players, StandingItem item) {
  switch (item) {
    case StandingItem::SortedCrossTable:
      // The sorted cross table covers all t.numplayers registered players.
      return Show(WriteSortedCrossTable(t, players, t.numplayers));
    case StandingItem::MissingPointScore:
      return Show(WriteMissingPointScore(t, players));
    case StandingItem::Federations:
      return Show(WriteFederationRanking(t, players));
    // Rewritten by every standings update.
    case StandingItem::Categories:
      return Present(t, FileName(item));
    // Without the groups there is nothing to rank by; what stands in their
    // place is told by their reader.
    case StandingItem::Groups:
      // With the group file the standings are written from it; without it Present fails and names
      // the group file, not the report, as not found.
      if (PlayerGroups::FileExists(t.tournamentFolder))
        return Show(WriteGroupStandings(t, players));
      return Present(t, PlayerGroups::kFileName);  // nothing there: told as not found
    default:
      return true;  // the dialogs do their own work
  }
}

}  // namespace

bool StandingItemAllowed(Session& s, StandingItem item) { return ItemAllowed(s.tournament, item); }

bool RunStandingItem(Session& s, StandingItem item) {
  return RunItem(s.tournament, s.players, item);
}

std::string StandingFileToShow(Session& s, StandingItem item) {
  const std::string name = FileName(item);
  const std::string path = s.tournament.tournamentFolder + name;
  // The name check matters: with an empty name, path would be the bare tournament folder.
  return !name.empty() && FileExists(path) ? path : "";
}

}  // namespace norv
