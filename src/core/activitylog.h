#pragma once
// The in-memory log of the main actions of the run: one row per status update.
// The session owns it; the main window's frame shows it; the test driver prints it.
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/tournamentstate.h"

namespace norv {

class Tournament;

struct ActivityLogRow {
  std::string time;
  std::string tournament;
  std::string system;
  std::string round;
  std::string counts;
  std::string action;
  std::string status;
};

class ActivityLog {
 public:
  using Listener = std::function<void(const ActivityLogRow&)>;

  const std::vector<ActivityLogRow>& Rows() const { return rows_; }
  void Append(ActivityLogRow row);
  void Clear() { rows_.clear(); }
  // Listeners hear of every appended row until they unsubscribe with their id.
  int Subscribe(Listener listener);
  void Unsubscribe(int id);

 private:
  std::vector<ActivityLogRow> rows_;
  std::map<int, Listener> listeners_;
  int nextId_ = 1;
};

// A date and time with seconds, day first: "dd/mm/yyyy hh:mm:ss".
std::string ActivityTimeText(const std::tm& when);
// The row the log starts with.
ActivityLogRow GreetingRow();
// The status update of tournament `t`: one row appended to `log` with the clock's time,
// the file name, the system label, the round, the counts, the action text as
// given (callers translate their fixed texts) and the state text. Gives the row.
ActivityLogRow RecordStatus(ActivityLog& log, const Tournament& t, const std::string& action,
                            const RegistrationCounts& counts);

}  // namespace norv
