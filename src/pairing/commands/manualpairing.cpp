/*
 * Keeps the state of manual pairing. `availability_` holds a Place for each id 0..players_;
 * `rows_` lists the available players still unpaired; `pairs_` holds the boards in order. Adding a
 * pair marks its players kPaired and drops their rows. Removing a pair undoes that and sorts the
 * rows by score again. LoadPairs rebuilds both lists from a pair file, and Done stores `pairs_` as
 * a round, moving to the next round in NextRound mode.
 */
#include "pairing/commands/manualpairing.h"

#include <algorithm>

#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "pairing/engines/pairingengines.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/roundplayers.h"
#include "pairing/engines/tournamentcolours.h"
#include "pairing/engines/tournamentdispatch.h"

namespace norv {

ManualPairing::ManualPairing(Tournament& t, const PlayerTable& players, ManualPairingMode mode)
    : tournament_(t), table_(players), mode_(mode) {
  round_ = t.currentRound;
  players_ = std::clamp(t.numplayers, 0, kMaxPlayerId);
  // The round being built is round_ in CurrentRound and round_ + 1 in NextRound. The table is
  // prepared for the round before it.
  PreparePairingData(Context(), mode_ == ManualPairingMode::CurrentRound ? round_ - 1 : round_);
  StartLists(false);
  SortRowsByPoints();
  // None yet, or refused: the dialog tells it.
  if (mode_ == ManualPairingMode::CurrentRound)
    roundPairsLoaded_ = LoadPairs(t.tournamentFolder + "pairs" + std::to_string(round_) + ".man");
}

void ManualPairing::StartLists(bool loadForm) {
  pairs_.clear();
  rows_.clear();
  availability_.assign(players_ + 1, kAbsent);
  // Id 0 is always to pair, so a BYE can be used on any number of boards; Remaining starts at id 1
  // and never counts it.
  availability_[0] = kToPair;  // the BYE
  for (int id = 1; id <= players_; ++id) {
    // Players not Available stay kAbsent, so FieldsPass refuses them.
    if (table_[id].status != Availability::Available) continue;
    availability_[id] = kToPair;
    rows_.push_back({id, loadForm});
  }
}

PairingContext ManualPairing::Context() const { return {tournament_, table_, *fields_}; }

const PairingRow& ManualPairing::Row(int id) const {
  return (*fields_)[std::clamp(id, 0, kMaxPlayerId)];
}

void ManualPairing::SortRowsByPoints() {
  // The sort is stable, so players with equal scores keep their order, which is id order after
  // StartLists.
  std::stable_sort(rows_.begin(), rows_.end(), [this](const auto& a, const auto& b) {
    return Row(a.id).score > Row(b.id).score;
  });
}

int ManualPairing::Remaining() const {
  return static_cast<int>(std::count(availability_.begin() + 1, availability_.end(), kToPair));
}

bool ManualPairing::InTournament(int id) const { return id >= 0 && id <= players_; }

bool ManualPairing::Compatible(int white, int black) const {
  if (!InTournament(white) || !InTournament(black)) return false;
  return CanPair(Context(), white, black, round_ + 1) != 0;
}

Outcome ManualPairing::FieldsPass(std::optional<int> white, std::optional<int> black,
                                  bool adding) const {
  const auto refused = [](const char* text) { return Outcome::Refused(Tr(text)); };
  if (!white || !black) return refused("Please fill each ID field");
  // Two BYEs are refused only when adding; Verify Pair lets 0 - 0 through to Compatible.
  if (adding && *white == 0 && *black == 0)
    return refused("Only 1 player of the pair can be the BYE");
  // A negative id is as far outside the tournament as one too high.
  if (!InTournament(*white)) return refused("The White ID is out of range");
  if (!InTournament(*black)) return refused("The Black ID is out of range");
  // The BYE skips the availability test.
  if (*white != 0 && availability_[*white] == kAbsent)
    return refused("The White player is NOT available");
  if (*black != 0 && availability_[*black] == kAbsent)
    return refused("The Black player is NOT available");
  return Outcome::Done();
}

Outcome ManualPairing::CheckFields(std::optional<int> white, std::optional<int> black) const {
  return FieldsPass(white, black, false);
}

Outcome ManualPairing::CheckPair(std::optional<int> white, std::optional<int> black) const {
  if (Outcome fields = FieldsPass(white, black, true); !fields.done) return fields;
  const int w = *white, b = *black;
  // "Already paired" is checked only when adding, since a paired player may still be verified.
  if (w != 0 && availability_[w] == kPaired)
    return Outcome::Refused(Tr("The White player has already been paired"));
  if (b != 0 && availability_[b] == kPaired)
    return Outcome::Refused(Tr("The Black player has already been paired"));
  // A player facing himself would fill two places of the round with one man.
  if (w == b) return Outcome::Refused(Tr("A player cannot be paired with himself"));
  return Outcome::Done();
}

std::vector<std::string> ManualPairing::PairWarnings(int white, int black) const {
  // The list is empty when the pair is compatible, so no question is asked.
  if (Compatible(white, black)) return {};
  return {Tr("WARNING!!!&The selected players are NOT compatible!!!&Do you want to pair them "
             "anyway?"),
          Tr("Last warning!&You are going to pair two players that CANNOT play together.&Are "
             "you sure?")};
}

void ManualPairing::AddCheckedPair(int white, int black) {
  pairs_.push_back({white, black});
  TakePlayers(pairs_.back());
}

void ManualPairing::TakePlayers(const ManPair& pair) {
  for (int id : {pair.white, pair.black}) {
    if (id == 0) continue;  // the BYE may stand on several boards
    availability_[id] = kPaired;
    // Only the player's row goes; the pair itself is already in `pairs_`.
    std::erase_if(rows_, [id](const ManualPlayerRow& r) { return r.id == id; });
  }
}

bool ManualPairing::RemovePair(int row) {
  if (row < 0 || row >= PairsAdded()) return false;
  const ManPair pair = pairs_[row];
  pairs_.erase(pairs_.begin() + row);
  for (int id : {pair.white, pair.black}) {
    if (id == 0) continue;
    availability_[id] = kToPair;
    // Returned players get rows in the plain form, even after a load.
    rows_.push_back({id, false});
  }
  SortRowsByPoints();
  return true;
}

int ManualPairing::MovePair(int row, int step) {
  const int to = row + step;
  // Both ends must be boards: row 0 with step -1 gives -1 and nothing moves.
  if (row < 0 || row >= PairsAdded() || to < 0 || to >= PairsAdded()) return -1;
  std::swap(pairs_[row], pairs_[to]);
  return to;
}

Outcome ManualPairing::LoadPairs(const std::string& path) {
  std::vector<ManPair> read;
  std::string error;
  switch (ManFile::Read(path, players_, tournament_.MaxBoard(), read, error)) {
    case ManFile::ReadResult::Missing:
      // A missing file gives Failed with no text, and the lists stay as they were.
      return Outcome::Failed();
    case ManFile::ReadResult::Invalid:
      return ManFile::Refusal(path, error);
    case ManFile::ReadResult::NoPairs:
      // A readable list with no pairs empties both lists, as a load of zero pairs.
      read.clear();
      break;
    case ManFile::ReadResult::Pairs:
      break;
  }
  // Only the players the dialog may pair: the counts stay true.
  if (const std::string problem = UnavailablePlayerIn(table_, read); !problem.empty())
    return ManFile::Refusal(path, problem);
  // Both lists are rebuilt in load form before the read pairs take their players. The rows left
  // stay in id order, as no sort follows.
  StartLists(true);
  pairs_ = std::move(read);
  for (const ManPair& p : pairs_) TakePlayers(p);
  return Outcome::Done();
}

Outcome ManualPairing::SavePairs(const std::string& path) const {
  if (pairs_.empty()) return Outcome::Refused(Tr("No pair to save"));
  ReportFiles files(tournament_.readers);
  // ReportFiles collects any write failure, and Report turns it into the outcome.
  files.Write(path, ManFile::Text(pairs_, ManFile::Style::Manual), Durability::Data);
  return files.Report();
}

Outcome ManualPairing::Done(bool keepColours) {
  if (Remaining() > 0) return Outcome::Refused(Tr("You must pair all the available players"));
  // A round of no board could never get its results.
  if (pairs_.empty())
    return Outcome::Refused(Tr("No player is available: there is no pair to store"));
  Tournament& t = tournament_;
  int round = round_;
  if (mode_ == ManualPairingMode::NextRound) {
    // Beyond the last planned round Done fails, and nothing is stored and no round changes.
    if (round + 1 > t.MaxRound()) return Outcome::Failed();
    ++round;
    // Nothing of an earlier attempt at this round may stay beside the new pairs.
    t.swiss.ClearRound(round);
    // currentRound moves before storing, so the stores below act on the new round.
    t.currentRound = round;
  }
  StorePairsOfRound(t, round, pairs_);
  // Half-point byes are recorded for the round just stored, from the players' records.
  RecordHalfPointByes(t, HalfPointByeIds(table_, t.numplayers), round);
  // In round 1, or with keepColours, each pair's White is the one listed first.
  if (round > 1 && !keepColours) StoreRoundCodes(t, round, AllocateColors(Context(), round));
  return Outcome::Done();
}

std::string ManualPairing::PairIdsText(const ManPair& pair) {
  return StrFormat("%d - %d", pair.white, pair.black);
}

std::string ManualPairing::PlayerCellText(int id) const {
  const PlayerRecord& p = table_[std::clamp(id, 0, kMaxPlayerId)];
  // The name is cut or padded to 15 characters. Points use %4.1f, so 2.5 shows as "( 2.5)".
  return StrFormat("%-15.15s (%4.1f)", p.name.c_str(), Points(id));
}

float ManualPairing::Points(int id) const { return Row(id).score; }

bool ManualPairing::IsDueWhite(int id) const { return Row(id).dueColour == DueColour::White; }

// Any player not due White, including one with no due colour, shows " B ".
std::string ManualPairing::DueColourText(int id) const { return IsDueWhite(id) ? " W " : " B "; }

std::string ManualPairing::FlexibleMark(const ManualPlayerRow& row) const {
  if (!row.loadForm) return {};
  // A flexible colour shows a blank and a fixed one shows "F"; only rows built by a load show
  // either.
  return Row(row.id).colourFlexible ? " " : "F";
}

}  // namespace norv
