#pragma once
// The working data of the manual pairing dialog: the board list being built, the
// players still to pair, and the checks, pair lists and storing behind its
// buttons. The dialog shows it and calls it; the driver uses it alone.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "pairing/engines/pairingcontext.h"
#include "pairing/files/manfile.h"

namespace norv {

class Tournament;
struct PlayerTable;

// One row of the players still to pair.
struct ManualPlayerRow {
  int id = 0;
  // Built by a load of a pair list: " B " without its tint and the "C" column
  // filled.
  bool loadForm = false;
};

enum class ManualPairingMode {
  NextRound,     // "Manual": pairs the round after the current one
  CurrentRound,  // "Modify Pairing": rebuilds the current round
};

class ManualPairing {
 public:
  // Prepares the pairing's table of the players for the round being built and
  // lists the available players by its points; in CurrentRound the round's own
  // "pairs<round>.man" is loaded (RoundPairsLoaded tells how).
  // Done stores the round into `t`.
  ManualPairing(Tournament& t, const PlayerTable& players, ManualPairingMode mode);
  // The load of the round's own list in CurrentRound: its refusal, for the
  // dialog to tell as it opens.
  const Outcome& RoundPairsLoaded() const { return roundPairsLoaded_; }

  const std::vector<ManPair>& Pairs() const { return pairs_; }
  // The players still to pair, in the list's order.
  const std::vector<ManualPlayerRow>& PlayerRows() const { return rows_; }
  int PairsAdded() const { return static_cast<int>(pairs_.size()); }
  // Available players not yet on a board.
  int Remaining() const;

  // May the two meet in the round after the current one (both modes judge that
  // round)? False for an id outside the tournament.
  bool Compatible(int white, int black) const;
  // "Verify Pair": the field checks of "Add Pair" (filled, in range, available),
  // refused with the first that fails; then Compatible gives the verdict.
  Outcome CheckFields(std::optional<int> white, std::optional<int> black) const;
  // "Add Pair", in three steps. The checks in order, refused with the first
  // that fails; then the questions the arbiter must answer yes, in order (the
  // two warnings before an incompatible pair, none for a compatible one); then
  // the pair joins the list.
  Outcome CheckPair(std::optional<int> white, std::optional<int> black) const;
  std::vector<std::string> PairWarnings(int white, int black) const;
  void AddCheckedPair(int white, int black);
  // "Remove Pair" of a board-list row: its players go back to the list.
  [[nodiscard]] bool RemovePair(int row);
  // Ctrl+Up (-1) and Ctrl+Down (+1): the pair changes board with its neighbour.
  // The pair's new row, or -1 when it cannot move.
  int MovePair(int row, int step);
  // "Load Pairing": the pair list replaces both lists. A file that cannot be read
  // is passed over silently; a list that cannot be a round (bad numbers, a player
  // twice, outside the tournament or not available) is refused.
  Outcome LoadPairs(const std::string& path);
  // "Save Pairing": "%3d  %3d" lines ended by CR LF. Refused without a pair;
  // failed when the file could not be written (told by the writer).
  Outcome SavePairs(const std::string& path) const;
  // "Done": with every available player paired, the pairs become the boards of
  // the round (the next one in NextRound), in list order; the colours are given
  // again from round 2 on unless `keepColours`. Refused while a player is left
  // or without a pair.
  Outcome Done(bool keepColours);

  // Texts of the lists, and the points the lists show (the pairing's).
  static std::string PairIdsText(const ManPair& pair);
  std::string PlayerCellText(int id) const;
  std::string DueColourText(int id) const;
  bool IsDueWhite(int id) const;
  std::string FlexibleMark(const ManualPlayerRow& row) const;
  float Points(int id) const;

 private:
  enum Place { kAbsent = 0, kToPair = 1, kPaired = 2 };
  // Availability and player rows from the players' status; no pairs.
  void StartLists(bool loadForm);
  void SortRowsByPoints();
  void TakePlayers(const ManPair& pair);
  bool InTournament(int id) const;
  // The field checks in their order ("Add Pair" alone refuses two BYEs).
  Outcome FieldsPass(std::optional<int> white, std::optional<int> black, bool adding) const;
  // The pairing's context of the round being built.
  PairingContext Context() const;
  const PairingRow& Row(int id) const;

  Tournament& tournament_;
  const PlayerTable& table_;
  ManualPairingMode mode_ = ManualPairingMode::NextRound;
  int round_ = 0;  // currentRound when the dialog opened
  int players_ = 0;
  Outcome roundPairsLoaded_;
  std::vector<ManPair> pairs_;
  std::vector<ManualPlayerRow> rows_;
  std::vector<int> availability_;  // a Place by id 0..players_
  std::unique_ptr<PairingFields> fields_ = std::make_unique<PairingFields>();
};

}  // namespace norv
