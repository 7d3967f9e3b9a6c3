/*
 * Keeps the registration list that the tab shows: a vector of rows, a cursor row, and the row
 * whose player the form shows, which can differ from the cursor. Storing a form goes through
 * CheckStore, then LateComerQuestion, then StoreCheckedPlayer; removal goes through CheckDelete,
 * then RemovalQuestion, then DeleteCheckedPlayer. StorePlayerList copies row r-1 into player r of
 * the shared table, and FillPlayerList rebuilds the rows from that table. Saves therefore sort by
 * ID first once ids are fixed. Sorting, moving and removing rows keep cursor_ and shown_ on their
 * players or reset them.
 */
#include "players/playerregistration.h"

#include <algorithm>
#include <numeric>

#include "core/activitylog.h"
#include "core/escape.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "players/federationflag.h"

namespace norv {

const std::vector<std::string>& PlayerRegistration::TitleChoices() {
  static const std::vector<std::string> titles = {"GM", "WGM", "IM", "WIM", "FM", "WFM", "M",
                                                  "CM", "1N",  "2N", "3N",  "A",  "B",   "C",
                                                  "D",  "E",   "F",  "G",   "H",  "NC",  "--"};
  return titles;
}

// HalfPointBye breaks out to the final return, which also serves any value outside the
// enumeration.
std::string PlayerRegistration::StatusPhrase(Availability status) {
  switch (status) {
    case Availability::Available:
      return Tr(" is available");
    case Availability::Absent:
      return Tr(" is NOT available!");
    case Availability::HalfPointBye:
      break;
  }
  return Tr(" got a half point BYE!");
}

// Cycles Available -> Absent -> HalfPointBye -> Available.
Availability PlayerRegistration::NextStatus(Availability status) {
  switch (status) {
    case Availability::Available:
      return Availability::Absent;
    case Availability::Absent:
      return Availability::HalfPointBye;
    case Availability::HalfPointBye:
      break;
  }
  return Availability::Available;
}

// An index outside the list, for example 5 in a three-row list, becomes -1 (no cursor).
void PlayerRegistration::SetCursor(int row) { cursor_ = (row >= 0 && row < RowCount()) ? row : -1; }

void PlayerRegistration::Clear() {
  rows_.clear();
  cursor_ = -1;
  shown_ = -1;
  // Marks the form as outdated so the next FollowCursor clears it, even though cursor_ and shown_
  // are then both -1 and would otherwise look in step.
  formOutdated_ = true;
}

bool PlayerRegistration::SelectRow(int row, RegistrationForm& form) {
  SetCursor(row);
  return FollowCursor(form);
}

bool PlayerRegistration::FollowCursor(RegistrationForm& form) {
  // Nothing to do when the form already shows the cursor row and nothing has invalidated it.
  if (!formOutdated_ && shown_ == cursor_) return false;
  if (cursor_ >= 0) {
    ShowPlayer(cursor_, form);
  } else {
    ClearMask(form);
  }
  return true;
}

void PlayerRegistration::ClearMask(RegistrationForm& form) {
  // A cleared form shows nobody, so no row may look chosen: Modify, Remove and the
  // export would act on a player the form does not show.
  cursor_ = -1;
  shown_ = -1;
  formOutdated_ = false;
  form.name.clear();
  form.country = "---";
  form.birthday = "00.00.00";
  form.idfide = "0";
  form.rtgfide = "0";
  form.idnat = "0";
  form.rtgnat = "0";
  // Gender and title are left as they were, so the next player starts with the last choices.
  form.kcoeff = "30";
}

Outcome PlayerRegistration::CheckStore(StoreMode mode, RegistrationForm& form) {
  const bool adding = mode == StoreMode::Add;
  // Control characters go first, so a name made only of them counts as empty below.
  DropControlCharactersOf(form);
  if (TrimLeft(form.name).empty()) {
    ClearMask(form);
    return Outcome::Refused(Tr("The Name field cannot be empty!"));
  }
  // A closed Round Robin refuses adds outright; a closed Swiss tournament goes on to
  // LateComerQuestion instead.
  if (adding && tournament_.isClosed && !tournament_.isSwissLayout) {
    ClearMask(form);
    return Outcome::Refused(
        Tr("You can't add a player in a Round Robin&after the closure of registration"));
  }
  // The limit is the lower of the capacity and kMaxPlayerId. With a capacity of 20, an add is
  // refused once the list has 20 rows.
  if (adding && RowCount() >= std::min(tournament_.capacity, kMaxPlayerId))
    return Outcome::Refused(Tr("Too much players! Stop with the registration"));
  if (!IsKCoefficient(ParseIntLenient(form.kcoeff)))
    return Outcome::Refused(
        TrFormat("The K coefficient must be a number from %d to %d", 0, kMaxKCoefficient));
  return Outcome::Done();
}

std::string PlayerRegistration::LateComerQuestion(StoreMode mode) const {
  // Only an add to a closed Swiss tournament asks a question.
  if (mode != StoreMode::Add || !tournament_.isClosed || !tournament_.isSwissLayout) return {};
  return Tr(
      "Do you want to add a Late-Comer to the tournament?&You will not be "
      "able to delete him again");
}

Outcome PlayerRegistration::StoreCheckedPlayer(StoreMode mode, RegistrationForm& form) {
  const bool adding = mode == StoreMode::Add;
  // Blank fields get their defaults in the form itself (K 0, not the 30 of a clear form).
  auto fill = [](std::string& field, const char* value) {
    if (field.empty()) field = value;
  };
  fill(form.country, "---");
  fill(form.birthday, "00.00.00");
  fill(form.idfide, "0");
  fill(form.idnat, "0");
  fill(form.rtgfide, "0");
  fill(form.rtgnat, "0");
  fill(form.kcoeff, "0");
  // Modify changes the player the form shows, whichever row is current.
  if (!adding && shown_ < 0) return Outcome::Refused(NoPlayerChosen());

  // Modify starts from the stored row, so its id and status survive.
  RegistrationRow row = adding ? RegistrationRow{} : rows_[shown_];
  row.name = adding ? Trim(form.name) : form.name;
  row.country = form.country;
  row.birthday = form.birthday;
  row.gender = form.male ? "m" : "f";
  row.title = form.title;
  row.idfide = ParseLongLenient(form.idfide);
  row.rtgfide = RatingInRange(ParseIntLenient(form.rtgfide));
  row.idnat = form.idnat;
  row.rtgnat = RatingInRange(ParseIntLenient(form.rtgnat));
  row.kcoeff = ParseIntLenient(form.kcoeff);
  if (adding) {
    // Before the closure every added row gets id 1. Example: a late-comer added to 12 rows gets id
    // 13 and sets numplayers to 13.
    row.id = 1;
    if (tournament_.isClosed) {
      // A late-comer takes the next id at once; his row is the next position.
      row.id = RowCount() + 1;
      tournament_.numplayers = row.id;
    }
    row.status = Availability::Available;
    rows_.push_back(row);
  } else {
    rows_[shown_] = row;
  }
  CopyFederationFlag(tournament_, row.country);
  RememberCountry(row.country);
  // An added player leaves the form empty for the next one; a changed one stays
  // the current row, shown as stored.
  if (adding) {
    ClearMask(form);
  } else {
    cursor_ = shown_;
    ShowPlayer(shown_, form);
  }
  // Checked after the store, so the row is already saved when the warning is returned.
  if (row.gender == "m" && (row.title == "WGM" || row.title == "WIM" || row.title == "WFM"))
    return Outcome::Warning(Tr("Category and gender does not coincide&Please check"));
  return Outcome::Done();
}

// The country moves to the front with no duplicates kept; the 16th distinct country pushes out the
// oldest (kHistoryLimit 15).
void PlayerRegistration::RememberCountry(const std::string& country) {
  auto it = std::find(history_.begin(), history_.end(), country);
  if (it != history_.end()) history_.erase(it);
  history_.push_front(country);
  while (static_cast<int>(history_.size()) > kHistoryLimit) history_.pop_back();
}

std::string PlayerRegistration::NoPlayerChosen() {
  return Tr("Choose the player first:&click his row in the list");
}

Outcome PlayerRegistration::CheckDelete() const {
  if (cursor_ < 0) return Outcome::Refused(NoPlayerChosen());
  if (tournament_.isClosed)
    return Outcome::Refused(Tr("Now you can't remove the player.&Instead make him not available"));
  return Outcome::Done();
}

std::string PlayerRegistration::RemovalQuestion() const {
  // Relies on CheckDelete having found a cursor row. The name is escaped so its characters are not
  // read as markup of the question.
  return Tr("Do you want to remove the player&") + EscapeQtf(rows_[cursor_].name);
}

void PlayerRegistration::DeleteCheckedPlayer(RegistrationForm& form) {
  rows_.erase(rows_.begin() + cursor_);
  // No row stays selected, so a second press removes nothing by surprise.
  cursor_ = -1;
  ClearMask(form);
}

void PlayerRegistration::ShowPlayer(int row, RegistrationForm& form) {
  // An out-of-range row changes nothing, so shown_ keeps its player.
  if (row < 0 || row >= RowCount()) return;
  shown_ = row;
  formOutdated_ = false;
  const RegistrationRow& r = rows_[row];
  form.name = TrimRight(r.name);
  form.country = TrimRight(r.country);
  form.birthday = r.birthday;
  // Either case of "m" counts as male; anything else shows as female.
  form.male = r.gender == "m" || r.gender == "M";
  form.title = r.title;
  form.idfide = std::to_string(r.idfide);
  form.rtgfide = std::to_string(r.rtgfide);
  form.idnat = r.idnat;
  form.rtgnat = std::to_string(r.rtgnat);
  form.kcoeff = std::to_string(r.kcoeff);
}

namespace {
// Negative: a before b; numbers by value, texts byte by byte.
int CompareCells(const RegistrationRow& a, const RegistrationRow& b, int column) {
  auto num = [](int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); };
  auto text = [](const std::string& x, const std::string& y) { return x.compare(y); };
  switch (column) {
    case PlayerRegistration::kColId:
      return num(a.id, b.id);
    case PlayerRegistration::kColName:
      return text(a.name, b.name);
    case PlayerRegistration::kColCountry:
      return text(a.country, b.country);
    case PlayerRegistration::kColBirthday:
      return text(a.birthday, b.birthday);
    case PlayerRegistration::kColGender:
      return text(a.gender, b.gender);
    case PlayerRegistration::kColTitle:
      return text(a.title, b.title);
    case PlayerRegistration::kColIdFide:
      return num(a.idfide, b.idfide);
    case PlayerRegistration::kColRatFide:
      return num(a.rtgfide, b.rtgfide);
    case PlayerRegistration::kColIdNat:
      return text(a.idnat, b.idnat);
    case PlayerRegistration::kColRatNat:
      return num(a.rtgnat, b.rtgnat);
    case PlayerRegistration::kColK:
      return num(a.kcoeff, b.kcoeff);
    case PlayerRegistration::kColStatus:
      // Statuses compare by their code texts, not by enumeration value.
      return text(AvailabilityCode(a.status), AvailabilityCode(b.status));
  }
  return 0;
}
}  // namespace

void PlayerRegistration::SortByColumn(int column) {
  if (column < 0 || column >= kColumnCount) return;
  // Ratings sort highest first; every other column sorts ascending.
  const bool descending = column == kColRatFide || column == kColRatNat;
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so rows with equal keys (every ID before the closure) keep their order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int c = CompareCells(rows_[a], rows_[b], column);
    return descending ? c > 0 : c < 0;
  });
  std::vector<RegistrationRow> sorted;
  sorted.reserve(rows_.size());
  int cursor = -1;
  int shown = -1;
  for (size_t i = 0; i < order.size(); ++i) {
    sorted.push_back(std::move(rows_[order[i]]));
    if (order[i] == cursor_) cursor = static_cast<int>(i);
    if (order[i] == shown_) shown = static_cast<int>(i);
  }
  rows_ = std::move(sorted);
  cursor_ = cursor;
  shown_ = shown;
}

int PlayerRegistration::CountStatus() const {
  int byes = 0;
  int withdrawn = 0;
  for (const auto& r : rows_) {
    if (r.status == Availability::HalfPointBye) ++byes;
    if (r.status == Availability::Absent) ++withdrawn;
  }
  // Example: 2 byes and 3 withdrawals give 2003.
  return 1000 * byes + withdrawn;
}

bool PlayerRegistration::MoveRow(int row, int delta) {
  const int to = row + delta;
  // Rows move only while moving is switched on and the registration is open, since after the
  // closure a row's position is its player's id.
  if (!rowMoving_ || tournament_.isClosed) return false;
  if (row < 0 || row >= RowCount() || to < 0 || to >= RowCount()) return false;
  std::swap(rows_[row], rows_[to]);
  // The cursor and the form's player move with their rows.
  for (int* index : {&cursor_, &shown_}) {
    if (*index == row) {
      *index = to;
    } else if (*index == to) {
      *index = row;
    }
  }
  return true;
}

void PlayerRegistration::SetStatus(int row, Availability status) {
  if (row < 0 || row >= RowCount()) return;
  rows_[row].status = status;
}

Outcome PlayerRegistration::CheckCrossTable(int row) const {
  if (row < 0 || row >= RowCount()) return Outcome::Failed();
  if (!tournament_.isClosed)
    return Outcome::Refused(Tr("Option available after the closure&of the registration"));
  return Outcome::Done();
}

int PlayerRegistration::CrossTablePlayer(int row) const {
  // Only allowed after the closure, when the ID cell holds the player's real id.
  return CheckCrossTable(row).done ? rows_[row].id : 0;
}

void PlayerRegistration::UpdateStatus(const std::string& action) {
  // The status follows the list: the tournament counts the rows it shows.
  tournament_.numplayers = RowCount();
  RecordStatus(log_, tournament_, action, RegistrationCounts{RowCount(), CountStatus()});
}

std::string PlayerRegistration::SelectedPlayerText() const {
  return cursor_ < 0 ? "--" : RowText(cursor_);
}

std::string PlayerRegistration::RowText(int row) const {
  if (row < 0 || row >= RowCount()) return "--";
  const RegistrationRow& r = rows_[row];
  return TrimRight(r.name) + StatusPhrase(r.status);
}

Outcome PlayerRegistration::PlayerStatusChanged(int row) {
  if (row < 0 || row >= RowCount()) return Outcome::Done();
  // Moves only the cursor; making the form follow is left to FollowCursor.
  cursor_ = row;
  UpdateStatus(RowText(row));
  // After the closure, sorting by ID puts each player back at his id, because StorePlayerList
  // copies by position.
  if (tournament_.isClosed) SortByColumn(kColId);
  StorePlayerList();
  // Before a tournament is defined there is no file to write (and no folder for it).
  // A failed save leaves the status changed in the list.
  if (!tournament_.isDefined) return Outcome::Done();
  return tournament_.SaveFile(SaveTarget::TournamentFile(), players_, lock_);
}

void PlayerRegistration::StorePlayerList() {
  // Rows beyond kMaxPlayerId are not stored, and table entries above n are left untouched.
  const int n = std::min(RowCount(), kMaxPlayerId);
  tournament_.numplayers = n;
  for (int r = 1; r <= n; ++r) {
    const RegistrationRow& row = rows_[r - 1];
    PlayerRecord& p = players_[r];
    CopyRegistrationData(row, p);
    p.titleCode = PlayerRecord::TitleCode(row.title);
    p.pairingRating = PairingRatingOf(p, tournament_.isfide != 0);
  }
}

RegistrationRow PlayerRegistration::RowOfPlayer(int id, int idCell) const {
  const PlayerRecord& p = players_[id];
  RegistrationRow row;
  row.id = idCell;
  CopyRegistrationData(p, row);
  return row;
}

void PlayerRegistration::FillPlayerList() {
  Clear();
  const int n = std::clamp(tournament_.numplayers, 0, kMaxPlayerId);
  const bool closed = tournament_.isClosed != 0;
  // Before the closure every ID cell is 1, as for rows added by the form.
  for (int i = 1; i <= n; ++i) rows_.push_back(RowOfPlayer(i, closed ? i : 1));
}

void PlayerRegistration::AppendPlayerRows(int first, int last) {
  if (tournament_.isClosed) return;
  first = std::max(first, 1);
  last = std::min(last, kMaxPlayerId);
  for (int i = first; i <= last && RowCount() < kMaxPlayerId; ++i)
    rows_.push_back(RowOfPlayer(i, 1));
  // The cursor goes to the last row, even when nothing was appended.
  if (!rows_.empty()) cursor_ = RowCount() - 1;
}

Outcome PlayerRegistration::FindDuplicatePlayers() const {
  const int n = std::clamp(tournament_.numplayers, 0, kMaxPlayerId);
  std::string lines;
  // Each pair is reported, so a name held by three players appears three times: (1,2), (1,3) and
  // (2,3).
  for (int b = 1; b <= n; ++b)
    for (int i = b + 1; i <= n; ++i)
      if (players_[b].name == players_[i].name)
        lines += "[s0;*2 " + EscapeQtf(players_[b].name) + "] &";
  if (lines.empty()) return Outcome::Done();
  return Outcome::Warning(Tr("Found the following duplicates: &") + lines);
}

Outcome PlayerRegistration::SaveTournament() {
  if (!tournament_.isDefined) return Outcome::Done();
  SortByColumn(kColId);
  StorePlayerList();
  Outcome saved = tournament_.SaveFile(SaveTarget::TournamentFile(), players_, lock_);
  // The status and log line are recorded only for a successful save.
  if (saved.done) UpdateStatus(Tr("Saved tournament data"));
  return saved;
}

}  // namespace norv
