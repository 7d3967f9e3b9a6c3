#pragma once
// The registration list: the working copy of the players' registration data and
// availability that the registration tab shows, with the commands that change it.
// It works on the tournament and player table handed to it: the table is brought
// up to date from the list by StorePlayerList, and the list rebuilt from the table
// by FillPlayerList. The tab widget only shows it and forwards the person's
// actions here; the test driver calls the same operations.
#include <deque>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"
#include "players/registrationform.h"
#include "players/registrationrow.h"

namespace norv {

class ActivityLog;
class Tournament;
class TournamentLock;

class PlayerRegistration {
 public:
  // Column indexes of the list, in the order of its columns.
  enum Column {
    kColId = 0,
    kColName,
    kColCountry,
    kColBirthday,
    kColGender,
    kColTitle,
    kColIdFide,
    kColRatFide,
    kColIdNat,
    kColRatNat,
    kColK,
    kColStatus,
    kColumnCount
  };
  static constexpr int kHistoryLimit = 15;
  // The tournament file holds eight characters of a birthday.
  static constexpr int kBirthdayLength = 8;
  enum class StoreMode { Add, Modify };

  // The title choices of the form, in their order.
  static const std::vector<std::string>& TitleChoices();
  // The activity-log phrase of a status text (" is available", ...).
  static std::string StatusPhrase(Availability status);
  // The status a click on the Status cell steps to: "1" -> "0" -> "" -> "1".
  static Availability NextStatus(Availability status);

  // The list of `tournament`'s players, stored into `players`; its saves keep
  // `lock`, the tournament's; its status updates go to `log`. All four outlive it.
  PlayerRegistration(Tournament& tournament, PlayerTable& players, TournamentLock& lock,
                     ActivityLog& log)
      : tournament_(tournament), players_(players), lock_(lock), log_(log) {}
  Tournament& RegisteredTournament() const { return tournament_; }
  PlayerTable& RegisteredPlayers() const { return players_; }
  TournamentLock& RegisteredLock() const { return lock_; }

  // ---- the list
  const std::vector<RegistrationRow>& Rows() const { return rows_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Cursor row, 0-based; -1 without one.
  int Cursor() const { return cursor_; }
  void SetCursor(int row);
  // The row whose player the form shows (ShowPlayer), 0-based; -1 once the form
  // is cleared or the list filled anew. It stays on its player when rows move.
  int ShownRow() const { return shown_; }
  // The person makes `row` current (-1: none): the form shows its player, or is
  // cleared. True when the form changed.
  bool SelectRow(int row, RegistrationForm& form);
  // After the cursor moved without the form (a new list, an import, a status
  // click): the form shows the cursor row, or is cleared without one. True when
  // the form changed; false when it already shows the cursor row.
  bool FollowCursor(RegistrationForm& form);
  // Empties the list; the form is then out of date (FollowCursor clears it).
  void Clear();
  // Federations stored from the form, most recent first.
  const std::deque<std::string>& CountryHistory() const { return history_; }

  // ---- operations of the tab
  // Storing the form is checked, then asked (LateComerQuestion), then done
  // (StoreCheckedPlayer); the caller shows the outcomes and asks the question.
  // The refusals of the form: an empty name and a Round Robin's add after the
  // closure (the form cleared), a full list, a K outside 0..kMaxKCoefficient (the
  // form kept). The form loses its control characters.
  Outcome CheckStore(StoreMode mode, RegistrationForm& form);
  // The question a late-comer's add needs answered Yes; empty when none.
  std::string LateComerQuestion(StoreMode mode) const;
  // Stores the checked form as a new row (Add) or into the row of the player it
  // shows (Modify; refused with NoPlayerChosen when it shows none). The form gets
  // the defaults of its blank fields; then an add clears it, with no row current,
  // and a change leaves its row current, shown as stored. A warning when the title
  // does not fit the gender.
  Outcome StoreCheckedPlayer(StoreMode mode, RegistrationForm& form);
  // What Modify, Remove and Export > Selected Player tell without a current row.
  static std::string NoPlayerChosen();
  // Removing the cursor row: refused without one or after the closure; then
  // RemovalQuestion is asked and DeleteCheckedPlayer removes it.
  Outcome CheckDelete() const;
  std::string RemovalQuestion() const;
  void DeleteCheckedPlayer(RegistrationForm& form);
  // Resets the form (gender and title stay as they are); it shows no player then,
  // and no row is current.
  void ClearMask(RegistrationForm& form);
  // Copies a row into the form, which shows that player from then on; nothing is stored.
  void ShowPlayer(int row, RegistrationForm& form);
  // Sorts by ID, Name (ascending) or Rtg FIDE, Rtg Nat (descending). Rows with equal
  // keys keep their order; the cursor stays on its player.
  void SortByColumn(int column);
  // 1000 x rows with an empty Status + rows with Status "0".
  int CountStatus() const;
  // Moves a row one place up (-1) or down (+1), while row moving is on.
  [[nodiscard]] bool MoveRow(int row, int delta);
  bool RowMoving() const { return rowMoving_; }
  void SetRowMoving(bool on) { rowMoving_ = on; }
  // Sets the Status cell of a row (what a click on the cell does, without the save).
  void SetStatus(int row, Availability status);
  // Whether a row's cross table may be opened: Failed without the row, refused
  // before the closure.
  Outcome CheckCrossTable(int row) const;
  // Id of the player of a row for the cross-table editor; 0 when CheckCrossTable
  // does not allow it.
  int CrossTablePlayer(int row) const;

  // ---- commands of the main window that belong to this list
  // After a click on the Status cell of `row` (its new value already set): the
  // list stored and, once the tournament is defined, saved; what the save did.
  Outcome PlayerStatusChanged(int row);
  // Copies the list into the player table (row r goes to player r; the ID cell is
  // not read) and sets the tournament's numplayers.
  void StorePlayerList();
  // Rebuilds the list from the player table's 1..numplayers.
  void FillPlayerList();
  // Adds the players first..last of the table while the registration is open.
  void AppendPlayerRows(int first, int last);
  // Names held by more than one stored player, as a warning; changes nothing.
  Outcome FindDuplicatePlayers() const;
  // Sorts by ID, stores the list and writes the tournament file; nothing while no
  // tournament is defined. Refused when the file could not be written.
  Outcome SaveTournament();
  // The cursor row's name and the phrase of its status ("--" without a cursor row).
  std::string SelectedPlayerText() const;
  // The same for any row.
  std::string RowText(int row) const;
  // The main window's status update: numplayers = the list's rows, and a row of
  // the activity log with the action and the list's counts (the window's panel
  // shows the count from the log).
  void UpdateStatus(const std::string& action);

 private:
  void RememberCountry(const std::string& country);
  RegistrationRow RowOfPlayer(int id, int idCell) const;

  Tournament& tournament_;
  PlayerTable& players_;
  TournamentLock& lock_;
  ActivityLog& log_;
  std::vector<RegistrationRow> rows_;
  int cursor_ = -1;
  int shown_ = -1;
  bool formOutdated_ = false;  // the form may show a player of a list gone
  std::deque<std::string> history_;
  bool rowMoving_ = true;
};

}  // namespace norv
