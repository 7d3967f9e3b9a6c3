#include "commands/tournamentdefinitiondone.h"

#include <vector>

#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"

namespace norv {

DefinitionOutcome TournamentDefinitionDone(const TournamentDefinitionInput& typed) {
  using D = TournamentDefinition;
  Tournament& t = theTournament;
  // Control and bidirectional characters leave the typed texts before anything else.
  TournamentDefinitionInput in = typed;
  for (std::string* text :
       {&in.name, &in.place, &in.federation, &in.beginDate, &in.endDate, &in.arbiter})
    *text = DropControlCharacters(*text);
  auto refuseInfo = [](const char* text, DefinitionField focus) {
    Dialogs().Information(Tr(text));
    return DefinitionOutcome{false, focus};
  };
  auto refuse = [](const char* text, DefinitionField focus) {
    Dialogs().Exclamation(Tr(text));
    return DefinitionOutcome{false, focus};
  };
  const bool modify = in.mode == TournamentDialogMode::Modify;
  const bool closedModify = modify && t.isClosed;

  if (const auto missing = D::MissingRequiredField(in)) return {false, *missing};

  const PairingSystem a = D::SystemCode(in.systemText, t.pluginName);
  if (closedModify && (t.isSwissLayout ? IsRoundRobinSystem(a) : a != t.system))
    return refuse("You cannot change Play system", DefinitionField::None);

  int rounds = t.rounds;
  if (!D::PlannedRounds(in.roundsText, a, modify ? t.currentRound : 0, rounds))
    return refuse("Wrong number of rounds", DefinitionField::Rounds);

  double win = t.win, draw = t.draw;
  D::ScorePoints(in.scoreText, win, draw);

  std::string folder, folderName;
  if (!D::UsableFolder(in.folder, folder, folderName))
    return refuseInfo("Set the tournament directory", DefinitionField::FolderButton);

  std::vector<int> codes;
  for (const auto& row : in.tieBreakRows) codes.push_back(ParseIntLenient(row));

  if (closedModify && in.fide != (t.isfide != 0))
    return refuse("Change not permitted", DefinitionField::None);
  if (closedModify && in.accelerated != (t.isaccelerated != 0))
    return refuse("Change not permitted", DefinitionField::None);
  if (!modify && FileExists(D::FolderTournamentFile(folder, folderName)))
    return refuse("A tournament with the same name already exist.&Please choose another folder",
                  DefinitionField::None);
  if (codes.empty())
    return refuse("Please select at least one tie-break system", DefinitionField::None);

  t.system = a;
  t.win = win;
  t.draw = draw;
  for (int slot = 1; slot <= D::kLastTieBreakBox; ++slot)
    t.tieBreaks[slot] = slot <= static_cast<int>(codes.size()) ? codes[slot - 1] : 0;
  t.isfide = in.fide ? 1 : 0;
  t.isaccelerated = in.accelerated ? 1 : 0;
  t.tournamentName = in.name;
  t.city = in.place;
  t.hostfed = in.federation;
  t.isNationalGrades = ToLower(t.hostfed) == "eng" ? 1 : 0;
  t.begin = in.beginDate;
  t.end = in.endDate;
  t.rounds = rounds;
  t.tournamentFolder = folder + kPathSeparator;
  if (!modify) t.fileName = folderName;
  t.arbiter = in.arbiter;
  t.isConfirmed = 1;

  if (modify && t.fileName != folderName)
    Dialogs().Information(
        Tr("Please note that the current NRV file&is out of its natural folder,&i.e. the one "
           "having the same name."));

  t.webFolder = D::CreateWebFolders(t.tournamentFolder, t.fileName);
  t.webFlagFolder = t.webFolder + "flag" + kPathSeparator;

  if (!modify) {
    t.Reset();
    t.system = a;
  }
  t.SetPairingSystem(a);
  return {true, DefinitionField::None};
}

}  // namespace norv
