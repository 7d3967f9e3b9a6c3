/*
 * Finishes the tournament dialog, both for a new tournament and for a modified one. Control
 * characters are first stripped from the typed texts. RefusedField and then RefusedChange check
 * the input in order and fill one DefinitionValues with the parsed system, rounds, points, folder
 * and tie-breaks; the first failure shows its message and returns the field to focus. Both checks
 * read the tournament as const, so a refusal leaves it unchanged, and only then does WriteHeader
 * copy the values in. The web folders are created next, and the pairing system is set last.
 */
#include "commands/tournamentdefinitiondone.h"

#include <optional>
#include <vector>

#include "commands/session.h"
#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"

namespace norv {

namespace {

using D = TournamentDefinition;

// What the checks found, for the header.
struct DefinitionValues {
  // RefusedField overwrites this with the parsed system before any later check reads it.
  PairingSystem system = kDefaultPairingSystem;
  int rounds = 0;
  double win = 0, draw = 0;
  std::string folder, folderName;
  // One entry per typed row, in order; WriteHeader puts entry k into slot k+1.
  std::vector<int> tieBreaks;
};

// Shows the translated text as a warning and returns a failed outcome with the given focus.
DefinitionOutcome Refuse(const char* text, DefinitionField focus) {
  Dialogs().Exclamation(Tr(text));
  return {false, focus};
}

// Control and bidirectional characters leave the typed texts before anything else.
TournamentDefinitionInput WithoutControlCharacters(const TournamentDefinitionInput& typed) {
  // Works on a copy, so the caller's input stays as typed.
  TournamentDefinitionInput in = typed;
  for (std::string* text :
       {&in.name, &in.place, &in.federation, &in.beginDate, &in.endDate, &in.arbiter})
    *text = DropControlCharacters(*text);
  return in;
}

// The checks of the fields, in the dialog's order; the first that fails gives the refusal.
std::optional<DefinitionOutcome> RefusedField(const Tournament& t,
                                              const TournamentDefinitionInput& in,
                                              DefinitionValues& v) {
  const bool modify = in.mode == TournamentDialogMode::Modify;
  // Some fields freeze only when a tournament whose registration is closed is being modified.
  const bool closedModify = modify && t.isClosed;
  // Required fields are checked before any parsing, told as information with the field's own
  // message.
  if (const auto missing = D::MissingRequiredField(in)) {
    Dialogs().Information(missing->message);
    return DefinitionOutcome{false, missing->focus};
  }
  v.system = D::SystemCode(in.systemText, t.pluginName);
  // A closed Swiss tournament may switch to any system that is not round robin; a closed round
  // robin must keep exactly its system.
  if (closedModify && (t.isSwissLayout ? IsRoundRobinSystem(v.system) : v.system != t.system))
    return Refuse("You cannot change Play system", DefinitionField::None);
  v.rounds = t.rounds;
  // Seeded with the current count; Modify passes the current round to PlannedRounds, a new
  // tournament passes 0.
  if (!D::PlannedRounds(in.roundsText, v.system, modify ? t.currentRound : 0, v.rounds))
    return Refuse("Wrong number of rounds", DefinitionField::Rounds);
  v.win = t.win;
  v.draw = t.draw;
  // No refusal follows ScorePoints, so points it does not set keep the tournament's values.
  D::ScorePoints(in.scoreText, v.win, v.draw);
  if (!D::UsableFolder(in.folder, v.folder, v.folderName)) {
    Dialogs().Information(Tr("Set the tournament directory"));
    return DefinitionOutcome{false, DefinitionField::FolderButton};
  }
  // Only a new tournament's name is length-checked, since WriteHeader sets fileName only for a new
  // one.
  if (!modify && !D::NameFitsItsFiles(v.folderName))
    return Refuse(D::kNameTooLong, DefinitionField::FolderButton);
  return std::nullopt;
}

// The checks after the fields: what a closed tournament keeps, the folder, the tie-breaks.
std::optional<DefinitionOutcome> RefusedChange(const Tournament& t,
                                               const TournamentDefinitionInput& in,
                                               DefinitionValues& v) {
  const bool modify = in.mode == TournamentDialogMode::Modify;
  const bool closedModify = modify && t.isClosed;
  for (const auto& row : in.tieBreakRows) v.tieBreaks.push_back(ParseIntLenient(row));
  // The stored flags are ints; any non-zero value counts as set.
  if (closedModify && in.fide != (t.isfide != 0))
    return Refuse("Change not permitted", DefinitionField::None);
  if (closedModify && in.accelerated != (t.isaccelerated != 0))
    return Refuse("Change not permitted", DefinitionField::None);
  // Only a new tournament is refused over an existing tournament file in its folder.
  if (!modify && FileExists(D::FolderTournamentFile(v.folder, v.folderName)))
    return Refuse("A tournament with the same name already exist.&Please choose another folder",
                  DefinitionField::None);
  // Fires only when no rows were given at all, since every row pushes an entry.
  if (v.tieBreaks.empty())
    return Refuse("Please select at least one tie-break system", DefinitionField::None);
  return std::nullopt;
}

void WriteHeader(Tournament& t, const TournamentDefinitionInput& in, const DefinitionValues& v) {
  t.system = v.system;
  t.win = v.win;
  t.draw = v.draw;
  // Slots run from 1 to kLastTieBreakBox: with 3 tie-breaks, slots 1 to 3 get them and the rest
  // get 0; entries past the last box are dropped.
  for (int slot = 1; slot <= D::kLastTieBreakBox; ++slot)
    t.tieBreaks[slot] = slot <= static_cast<int>(v.tieBreaks.size()) ? v.tieBreaks[slot - 1] : 0;
  t.isfide = in.fide ? 1 : 0;
  t.isaccelerated = in.accelerated ? 1 : 0;
  t.tournamentName = in.name;
  t.city = in.place;
  t.hostfed = in.federation;
  // Compared in lower case, so "ENG" and "eng" both set national grades.
  t.isNationalGrades = ToLower(t.hostfed) == "eng" ? 1 : 0;
  t.begin = in.beginDate;
  t.end = in.endDate;
  t.rounds = v.rounds;
  // Stored with a trailing separator so file names can be appended directly.
  t.tournamentFolder = v.folder + kPathSeparator;
  if (in.mode != TournamentDialogMode::Modify) t.fileName = v.folderName;
  t.arbiter = in.arbiter;
  // NewTournament clears this flag before the dialog and reads it afterwards to tell whether Done
  // succeeded.
  t.isConfirmed = 1;
}

}  // namespace

DefinitionOutcome TournamentDefinitionDone(Session& s, const TournamentDefinitionInput& typed) {
  const TournamentDefinitionInput in = WithoutControlCharacters(typed);
  Tournament& t = s.tournament;
  DefinitionValues values;
  if (const auto refused = RefusedField(t, in, values)) return *refused;
  if (const auto refused = RefusedChange(t, in, values)) return *refused;
  WriteHeader(t, in, values);
  const bool modify = in.mode == TournamentDialogMode::Modify;
  // Modify keeps the file name, so a different folder name means the file sits outside the folder
  // named after it; this is only a notice.
  if (modify && t.fileName != values.folderName)
    Dialogs().Information(
        Tr("Please note that the current NRV file&is out of its natural folder,&i.e. the one "
           "having the same name."));
  t.webFolder = D::CreateWebFolders(t.tournamentFolder, t.fileName);
  t.webFlagFolder = t.webFolder + "flag" + kPathSeparator;
  // Reset runs only for a new tournament, so Modify keeps its rounds; the system is assigned again
  // right after it.
  if (!modify) {
    t.Reset();
    t.system = values.system;
  }
  t.SetPairingSystem(values.system);
  return {true, DefinitionField::None};
}

}  // namespace norv
