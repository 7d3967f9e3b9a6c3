#include "federations/uscf/uscfsectionfile.h"

#include <algorithm>

#include "core/escape.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "federations/uscf/uscfsectionfields.h"
#include "results/tournamentresults.h"

namespace norv {

Outcome UscfSectionFile::CanReport(const Tournament& t) {
  // Allowed only once isClosed is set; before that, refused.
  if (t.isClosed) return Outcome::Done();
  return Outcome::Refused(Tr("Option available with a running tournament"));
}

int UscfSectionFile::ReportedRounds(const Tournament& t) { return AppliedRounds(t); }

// With an opponent, results map to L, W, D, X or Z. Without one, a played result becomes U, a
// forfeit win B and a half point H; a forfeit loss is F either way.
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

bool UscfSectionFile::IsRoundLetter(char letter) {
  // Built once from every result value up to HalfNoTieBreak, with and without an opponent.
  // IsRoundLetter therefore accepts exactly the letters RoundLetter writes for those values,
  // including the default U.
  static const std::string letters = [] {
    std::string all;
    for (int result = 0; result <= static_cast<int>(PlayerResult::HalfNoTieBreak); ++result)
      all += {RoundLetter(true, result), RoundLetter(false, result)};
    return all;
  }();
  return letters.find(letter) != std::string::npos;
}

std::string UscfSectionFile::RoundField(int opponent, int result) {
  const char letter = RoundLetter(opponent != 0, result);
  // Only a game played over the board names the opponent.
  const bool played = letter == 'L' || letter == 'W' || letter == 'D';
  return StrFormat("\t%c%4d", letter, played ? opponent : 0);
}

std::string UscfSectionFile::PlayerLine(const Tournament& t, const PlayerRecord& p, int id,
                                        int rounds) {
  // A report of 11 or more rounds writes sequence 2 on every player line, 10 or fewer writes 1.
  const int sequence = rounds >= kSecondRecordFromRound ? 2 : 1;
  std::string line = StrFormat("\t%d\t%d\t%s", id, sequence, CleanTabField(p.idnat).c_str());
  for (int r = 1; r <= rounds; ++r) {
    line += RoundField(t.Opponent(id, r), t.Result(id, r));
  }
  return line + "\n";
}

std::string UscfSectionFile::Text(const UscfSectionFields& fields, const Tournament& t,
                                  const PlayerTable& players) {
  const int rounds = ReportedRounds(t);
  std::string text = StrFormat("%d  %d\n", fields.players, rounds) + fields.ValuesLine() + "\n";
  // Pair numbers run from 1, matching the reader's check that line i + 2 holds pair i.
  for (int id = 1; id <= fields.players; ++id) text += PlayerLine(t, players[id], id, rounds);
  return text;
}

std::string UscfSectionFile::Path(const Tournament& t) { return t.tournamentFolder + kFileName; }

std::string UscfSectionFile::PathIn(const std::string& folder) {
  // An empty row names no folder, not the current one.
  if (Trim(folder).empty()) return {};
  return WithTrailingSeparator(folder) + kFileName;
}

Outcome UscfSectionFile::Write(const UscfSectionFields& fields, const Tournament& t,
                               const PlayerTable& players) {
  // A failed write is kept by ReportFiles and returned as one refusal by Report.
  ReportFiles files(t.readers);
  files.Write(Path(t), Text(fields, t, players), Durability::Data);
  return files.Report();
}

namespace {

std::string LineDamage(size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

bool HasControlBytes(const std::string& text) {
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return true;
  return false;
}

// Line 1: the players (at least one) and the rounds, nothing else.
bool ReadCounts(const std::string& line, int& players, int& rounds) {
  const std::vector<std::string> counts = SplitBlanks(line);
  return counts.size() == 2 && ParseIntStrict(counts[0], players) &&
         ParseIntStrict(counts[1], rounds) && players >= 1 && players <= kMaxPlayerId &&
         rounds >= 0 && rounds <= kMaxRoundRobinRound;
}

// Why line 2 is not the section's values with the counts of line 1 ("" when it is).
std::string ValuesDamage(const std::string& line, int players, int rounds) {
  using F = UscfSectionFields;
  const std::vector<std::string> values = SplitKeepEmpty(line, '\t');
  // ValuesLine ends every value with a tab, so splitting keeps an empty piece after the last one:
  // eleven values give twelve pieces, the last empty.
  if (values.size() != F::kValueCount + 1 || !values.back().empty())
    return "not the eleven values of the section";
  int r = -1, p = -1;
  if (!ParseIntStrict(values[F::kRoundsValue], r) || !ParseIntStrict(values[F::kPlayersValue], p) ||
      r != rounds || p != players)
    return "its rounds and players differ from line 1";
  if (values[F::kPlaceholderValue] != UscfSectionFile::kFirstDetailPlaceholder)
    return "no place for the number of the first detail record";
  return {};
}

// A letter and the opponent in four places ("W  12", "U   0").
bool IsRoundField(const std::string& field) {
  int opponent = -1;
  return field.size() == 5 && UscfSectionFile::IsRoundLetter(field[0]) &&
         ParseIntStrict(field.substr(1), opponent) && opponent >= 0 && opponent <= kMaxPlayerId;
}

// "\t<pair number>\t<record sequence>\t<member id>", then a field per round.
bool IsPlayerLine(const std::string& line, int pair, int rounds) {
  const std::vector<std::string> fields = SplitKeepEmpty(line, '\t');
  int number = 0;
  // The line starts with a tab, so field 0 is empty; then come pair, sequence and member id, and
  // one field per round: 4 + rounds in all.
  if (fields.size() != 4 + static_cast<size_t>(rounds) || !fields[0].empty() ||
      !ParseIntStrict(fields[1], number) || number != pair ||
      (fields[2] != "1" && fields[2] != "2"))
    return false;
  return std::all_of(fields.begin() + 4, fields.end(), IsRoundField);
}

}  // namespace

std::optional<UscfSectionFile::Contents> UscfSectionFile::Parse(const std::string& text,
                                                                std::string* damage) {
  auto refuse = [damage](const std::string& why) {
    if (damage) *damage = why;
    return std::nullopt;
  };
  if (HasControlBytes(text)) return refuse("it holds control bytes");
  const std::vector<std::string> lines = SplitLines(text);
  Contents c;
  if (lines.empty() || !ReadCounts(lines[0], c.players, c.rounds))
    return refuse(LineDamage(1, "no count of players and rounds"));
  const std::string values = lines.size() > 1 ? lines[1] : "";
  if (const std::string why = ValuesDamage(values, c.players, c.rounds); !why.empty())
    return refuse(LineDamage(2, why));
  if (lines.size() != static_cast<size_t>(c.players) + 2)
    return refuse(std::to_string(lines.size() - 2) + " player lines where line 1 announces " +
                  std::to_string(c.players));
  // Player i sits at lines[i + 1], which is line i + 2 counted from 1.
  for (int i = 1; i <= c.players; ++i)
    if (!IsPlayerLine(lines[i + 1], i, c.rounds))
      return refuse(LineDamage(i + 2, "not the line of player " + std::to_string(i)));
  c.values = values;
  c.playerLines.assign(lines.begin() + 2, lines.end());
  return c;
}

std::optional<UscfSectionFile::Contents> UscfSectionFile::Read(const std::string& path,
                                                               std::string* damage) {
  std::string text;
  // An empty path (PathIn of a blank folder) gives "no folder is given". An unreadable file leaves
  // `damage` empty, which the export reports as a missing file.
  if (path.empty() || !ReadWholeFile(path, text, FileKind::TournamentFile).done) {
    if (damage) *damage = path.empty() ? "no folder is given" : "";
    return std::nullopt;
  }
  return Parse(text, damage);
}

}  // namespace norv
