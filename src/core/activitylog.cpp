/*
 * Keeps the log's rows in the order they arrive and tells every subscribed listener of each new
 * row as it is added. RecordStatus builds a row from the tournament and the current local time,
 * then appends it, so listeners hear of it at once.
 */
#include "core/activitylog.h"

#include "core/clock.h"
#include "core/format.h"
#include "core/tournament.h"
#include "core/translation.h"

namespace norv {

void ActivityLog::Append(ActivityLogRow row) {
  rows_.push_back(std::move(row));
  // Copy first: a listener may unsubscribe while it is told.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener(rows_.back());
}

int ActivityLog::Subscribe(Listener listener) {
  // Ids start at 1 and only grow, so an id that was given up is never handed out again, and
  // unsubscribing an old id erases nothing.
  const int id = nextId_++;
  listeners_[id] = std::move(listener);
  return id;
}

void ActivityLog::Unsubscribe(int id) { listeners_.erase(id); }

std::string ActivityTimeText(const std::tm& when) {
  // tm_mon counts months from 0 and tm_year counts years from 1900, hence the +1 and the +1900.
  return StrFormat("%02d/%02d/%04d %02d:%02d:%02d", when.tm_mday, when.tm_mon + 1,
                   when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
}

ActivityLogRow GreetingRow() {
  return {ActivityTimeText(NowLocal()),      "...", "...", "0", "  0,  0,  0", Tr("Hello!"),
          Tr("Open or Create a tournament!")};
}

ActivityLogRow RecordStatus(ActivityLog& log, const Tournament& t, const std::string& action,
                            const RegistrationCounts& counts) {
  ActivityLogRow row{ActivityTimeText(NowLocal()),
                     t.fileName,
                     PairingSystemLabel(t),
                     std::to_string(t.currentRound),
                     CountsText(counts),
                     action,
                     StatusText(t)};
  log.Append(row);
  return row;
}

}  // namespace norv
