#pragma once
// The standings split into up to five groups by rating ("rankgrp.txt") or by
// birth date ("rankdagr.txt"): the working data and the files of the two group
// dialogs. A player is in a group when low < value <= high; the limits are kept
// per tournament in "ratgrpdata.txt" and "dategrpdata.txt".
#include <array>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

class PlayerRecord;

enum class GroupRankingKind { Rating, BirthDate };

struct GroupLimits {
  int low = 0;
  int high = 0;
};

class GroupRanking {
 public:
  static constexpr int kGroups = 5;

  explicit GroupRanking(GroupRankingKind kind) : kind_(kind) {}

  // "ratgrpdata.txt" or "dategrpdata.txt".
  const char* LimitFile() const;
  // "rankgrp.txt" or "rankdagr.txt".
  const char* ReportFile() const;

  // Groups 1..5 at index 0..4; all 0 until set or loaded.
  std::array<GroupLimits, kGroups>& Limits() { return limits_; }
  const std::array<GroupLimits, kGroups>& Limits() const { return limits_; }

  // Reads the folder's limit file; a missing file leaves the limits as they
  // are, and so does a line or a number that is not there.
  void LoadLimits(const std::string& folder);
  std::string LimitsText() const;
  // The ids of the group's members in standings order.
  std::vector<int> Members(const Tournament& t, const PlayerTable& players,
                           const GroupLimits& limits) const;
  std::string ReportText(const Tournament& t, const PlayerTable& players) const;
  // "Done": the report, then the limits. Refused, with one message, when a file
  // could not be written.
  Outcome WriteReportAndLimits(const Tournament& t, const PlayerTable& players) const;

  // A limit field's text read by its leading digits (0 without any).
  static int FieldValue(const std::string& text);

 private:
  bool IsMember(const PlayerRecord& p, const GroupLimits& limits, int pivotYear) const;
  // The group's limits and column heads.
  std::string GroupHead(const Tournament& t, const GroupLimits& limits,
                        const std::vector<int>& slots) const;
  std::string GroupRow(int position, int id, const PlayerRecord& p,
                       const std::vector<int>& slots) const;

  GroupRankingKind kind_;
  std::array<GroupLimits, kGroups> limits_{};
};

}  // namespace norv
