#include "federations/uscf/uscfsectionfile.h"

#include "core/escape.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "federations/uscf/uscfsectionfields.h"

namespace norv {

bool UscfSectionFile::CanReport() {
  if (theTournament.isClosed) return true;
  Dialogs().Exclamation(Tr("Option available with a running tournament"));
  return false;
}

int UscfSectionFile::ReportedRounds(const Tournament& t) { return t.AppliedRounds(); }

char UscfSectionFile::RoundLetter(bool hadOpponent, int result) {
  switch (static_cast<PlayerResult>(result)) {
    case PlayerResult::Loss:
      return hadOpponent ? 'L' : 'U';
    case PlayerResult::Win:
      return hadOpponent ? 'W' : 'U';
    case PlayerResult::Draw:
      return hadOpponent ? 'D' : 'U';
    case PlayerResult::WinForfeit:
      return hadOpponent ? 'X' : 'B';
    case PlayerResult::LossForfeit:
      return 'F';
    case PlayerResult::HalfNoGame:
    case PlayerResult::HalfNoTieBreak:
      return hadOpponent ? 'Z' : 'H';
    default:
      // No game to report: the round keeps its field as unplayed.
      return 'U';
  }
}

std::string UscfSectionFile::RoundField(int opponent, int result) {
  const char letter = RoundLetter(opponent != 0, result);
  // Only a game played over the board names the opponent.
  const bool played = letter == 'L' || letter == 'W' || letter == 'D';
  return StrFormat("\t%c%4d", letter, played ? opponent : 0);
}

std::string UscfSectionFile::PlayerLine(const Tournament& t, int id, int rounds) {
  const int sequence = rounds >= kSecondRecordFromRound ? 2 : 1;
  std::string line =
      StrFormat("\t%d\t%d\t%s", id, sequence, CleanTabField(thePlayers[id].idnat).c_str());
  for (int r = 1; r <= rounds; ++r) {
    line += RoundField(t.Opponent(id, r), t.Result(id, r));
  }
  return line + "\n";
}

std::string UscfSectionFile::Text(const UscfSectionFields& fields, const Tournament& t) {
  const int rounds = ReportedRounds(t);
  std::string text = StrFormat("%d  %d\n", fields.players, rounds) + fields.ValuesLine() + "\n";
  for (int id = 1; id <= fields.players; ++id) text += PlayerLine(t, id, rounds);
  return text;
}

std::string UscfSectionFile::Path(const Tournament& t) { return t.tournamentFolder + kFileName; }

std::string UscfSectionFile::PathIn(const std::string& folder) {
  return WithTrailingSeparator(folder) + kFileName;
}

bool UscfSectionFile::Write(const UscfSectionFields& fields) {
  ReportFiles files;
  files.Write(Path(theTournament), Text(fields, theTournament));
  return files.Report();
}

std::optional<UscfSectionFile::Contents> UscfSectionFile::Parse(const std::string& text) {
  const std::vector<std::string> lines = SplitLines(text);
  const std::vector<std::string> counts = SplitBlanks(lines.empty() ? "" : lines[0]);
  Contents c;
  c.players = counts.size() > 0 ? ParseIntLenient(counts[0]) : 0;
  c.rounds = counts.size() > 1 ? ParseIntLenient(counts[1]) : 0;
  if (c.players < 0 || c.players > kMaxPlayerId || c.rounds < 0 || c.rounds > kMaxRoundRobinRound)
    return std::nullopt;
  c.values = lines.size() > 1 ? lines[1] : "";
  for (int i = 0; i < c.players; ++i) {
    const size_t line = static_cast<size_t>(i) + 2;
    c.playerLines.push_back(line < lines.size() ? lines[line] : "");
  }
  return c;
}

std::optional<UscfSectionFile::Contents> UscfSectionFile::Read(const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) return std::nullopt;
  return Parse(text);
}

}  // namespace norv
