#pragma once
// The tournament file: the whole tournament (settings, players, per-round tables)
// as CR LF text lines. The same text serves for the .nrv file, the backup and the
// round backups. Writing and reading sit here, apart from the commands that use them.
#include <string>
#include <vector>

#include "core/changedvalue.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

class PlayerRecord;

class TournamentFile {
 public:
  // The file's text for a tournament and its players (ids 1..numplayers).
  static std::string Write(const Tournament& tournament, const PlayerTable& players);
  // Lines 1..11 of the file: the version line and the settings, each with its CR
  // LF; `runState` is line 9, the rounds, the system and the state.
  static std::string SettingsLines(const TournamentHeader& settings, const std::string& runState);
  // Line 9 as the tournament file writes it, without its CR LF.
  static std::string RunStateLine(const TournamentHeader& settings);

  // Reads `text` into `tournament` and `players`, which the caller hands over as
  // fresh objects: the settings the file does not carry keep what `tournament`
  // holds, every per-round cell and every record above the file's players is
  // cleared, record 0 is left alone. Refused when the text holds something the
  // tables cannot hold or is damaged (it ends before what its header announces,
  // has fewer player lines than its count, puts a player on two boards of a
  // round); the objects are then half filled and must be thrown away. The
  // refusal's text is the bare reason, translated, plain text ("player 3 is on
  // two boards of round 2"), for the caller's message. A rating, a K or a FIDE
  // id beyond what Norv takes is read as its bound, and listed in `changed`.
  static Outcome Parse(const std::string& text, Tournament& tournament, PlayerTable& players,
                       std::vector<ChangedValue>* changed = nullptr);

  // Makes `p` what a save and a reopen give back: its birthday in the file's
  // form ("12.03.1980" as "12.03.80"), its texts cut to their widths, a ';'
  // made a blank, its numbers kept to their bounds. Gives the values whose
  // meaning that changed, for the arbiter to be told.
  static std::vector<ChangedValue> KeepAsStored(PlayerRecord& p, int pivotYear);

  // The file a save writes. Empty for a round without a backup or an unusable fileName.
  static std::string PathFor(const Tournament& tournament, SaveTarget target);
};

// Reads the tournament file at `path` into `t` and `players`, and "memoround.txt"
// of t.tournamentFolder into memoRound (the caller sets the folder first when it
// opens a file of another folder); the program-wide settings `t` holds are kept,
// and so is the BYE of `players`. Nothing changes unless the whole file is valid;
// otherwise refused with "Error reading the .nrv FILE" (and on a line of its own
// what is wrong with a damaged file). Done with a warning when values beyond
// what Norv takes were read as their bounds (the players and values named).
Outcome ReadTournamentFile(const std::string& path, Tournament& t, PlayerTable& players);

// A tournament file that could not be read or written: the message, then the
// file and why on a line of their own.
Outcome TournamentFileNotRead(const std::string& path, const std::string& why);
Outcome TournamentFileNotWritten(const std::string& path, const std::string& why);

}  // namespace norv
