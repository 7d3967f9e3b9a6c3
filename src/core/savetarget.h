#pragma once
// Where the tournament is saved: its file, its backup, or the backup of one round.
// The number is the save mode of the file's history: 50, 100, or the round.
namespace norv {

class SaveTarget {
 public:
  static constexpr SaveTarget TournamentFile() { return SaveTarget(kTournamentFileMode); }
  static constexpr SaveTarget Backup() { return SaveTarget(kBackupMode); }
  // Rounds 1..49 have a backup; any other round names no file.
  static constexpr SaveTarget RoundBackup(int round) { return SaveTarget(round); }

  constexpr bool IsTournamentFile() const { return mode_ == kTournamentFileMode; }
  constexpr bool IsBackup() const { return mode_ == kBackupMode; }
  constexpr bool IsRoundBackup() const { return mode_ >= 1 && mode_ <= kLastRoundBackup; }
  // The round of a round backup.
  constexpr int Round() const { return mode_; }
  constexpr int Mode() const { return mode_; }
  constexpr bool operator==(const SaveTarget&) const = default;

 private:
  static constexpr int kTournamentFileMode = 50;
  static constexpr int kBackupMode = 100;
  static constexpr int kLastRoundBackup = 49;
  explicit constexpr SaveTarget(int mode) : mode_(mode) {}
  int mode_;
};

}  // namespace norv
