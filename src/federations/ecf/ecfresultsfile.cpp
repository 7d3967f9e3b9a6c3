/*
 * Builds the text of the ECF results file in four sections: the event details from the form's
 * values, the player list, the match results and a closing FINISH#. Each section is a run of
 * '#'-separated lines, and the two tables are opened and closed by #TABLE START and #TABLE END#.
 * Players run from 1 to LayoutPlayers, and games are read from the tournament's round tables.
 */
#include "federations/ecf/ecfresultsfile.h"

#include <vector>

#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/roundaccess.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

// The keys of the event details that the program leaves empty, each group
// written after the line of the field it follows.
const std::vector<const char*>& EmptyKeysAfter(int field) {
  static const std::vector<const char*> none;
  static const std::vector<const char*> informs = {"INFORM CHESS MOVES", "INFORM FIDE",
                                                   "INFORM UNION"};
  static const std::vector<const char*> sessions = {
      "MINUTES FIRST SESSION", "MOVES FIRST SESSION",  "MINUTES SECOND SESSION",
      "MOVES SECOND SESSION",  "MINUTES REST OF GAME", "SECONDS PER MOVE"};
  // Treasurer address is followed by the three empty INFORM keys and rate of play by the six empty
  // session keys; every other field is followed by none.
  if (field == IndexOf(EcfReportField::TreasurerAddress)) return informs;
  if (field == IndexOf(EcfReportField::RateOfPlay)) return sessions;
  return none;
}

// A national id of exactly this many characters is a club code, not a member's code.
constexpr size_t kClubCodeLength = 4;

std::string FieldText(const EcfReportValues& values, int field) {
  if (!EcfReportFieldAt(field).isNumber) return values[field];
  // A number field writes only the whole number read from its text, so the form's check that the
  // text begins with a number decides what reaches the file.
  return std::to_string(ParseIntLenient(values[field]));
}

// The score of a game from the side of the player who writes it.
const char* ScoreOf(int result) {
  switch (static_cast<PlayerResult>(result)) {
    case PlayerResult::Win:
      return "10";
    case PlayerResult::Draw:
      return "55";
    default:
      // Any result but a win or a draw gives 01.
      return "01";
  }
}

const char* ColourLetter(int colour) { return colour == 1 ? "W" : colour == -1 ? "B" : ""; }

}  // namespace

std::string EcfResultsFile::Text(const EcfReportValues& values, const Tournament& t,
                                 const PlayerTable& players) {
  return EventDetails(values) + PlayerList(t, players) + MatchResults(t) + "\nFINISH#\n";
}

std::string EcfResultsFile::EventDetails(const EcfReportValues& values) {
  std::string text = "#EVENT DETAILS#\n";
  for (int field = 0; field < kEcfReportFields; ++field) {
    text += std::string(EcfReportFieldAt(field).fileKey) + "=" + FieldText(values, field) + "#\n";
    for (const char* key : EmptyKeysAfter(field)) text += std::string(key) + "=#\n";
  }
  return text;
}

std::string EcfResultsFile::PlayerList(const Tournament& t, const PlayerTable& players) {
  std::string text =
      "\n#PLAYER LIST\n#COLUMN=PIN#COLUMN=BCF CODE#COLUMN=NAME#COLUMN=CLUB CODE\n#TABLE START\n";
  for (int id = 1; id <= LayoutPlayers(t); ++id) {
    const PlayerRecord& p = players[id];
    // Utf8Length counts characters, so a code of four multibyte characters still counts as a club
    // code; the code then moves from the BCF CODE column to the CLUB CODE column.
    const bool club = Utf8Length(p.idnat) == kClubCodeLength;
    const std::string code = EcfField(p.idnat);
    text += "#" + std::to_string(id) + "#" + (club ? "" : code) + "#" + EcfField(p.name) + "#" +
            (club ? code : "") + "\n";
  }
  return text + "#TABLE END#\n";
}

std::string EcfResultsFile::MatchResults(const Tournament& t) {
  std::string text =
      "\n#MATCH RESULTS\n#COLUMN=PIN1#COLUMN=PIN2#COLUMN=SCORE#COLUMN=COLOUR\n#TABLE START\n";
  // A round still waiting for its results has no game to report.
  const int rounds = AppliedRounds(t);
  for (int id = 1; id <= LayoutPlayers(t); ++id)
    for (int round = 1; round <= rounds; ++round) text += GameLine(t, id, round);
  return text + "#TABLE END#\n";
}

std::string EcfResultsFile::GameLine(const Tournament& t, int player, int round) {
  const int opponent = OpponentAt(t, player, round);
  // Each game is written once, by the lower of its two ids: player 3 winning with white against 7
  // gives "#3#7#10#W" from 3's side and nothing from 7's. An opponent of 0 or less gives no line.
  if (!IsPlayedGame(t, player, round) || opponent <= player) return "";
  return "#" + std::to_string(player) + "#" + std::to_string(opponent) + "#" +
         ScoreOf(t.Result(player, round)) + "#" + ColourLetter(t.Color(player, round)) + "\n";
}

}  // namespace norv
