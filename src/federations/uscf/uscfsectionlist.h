#pragma once
// The folders of an event's sections, as the "Tournament Report" dialog lists
// them: added, removed, kept in "savedpath.txt" of the program folder on request,
// and checked by "Do USCF Report" before the event's export.
#include <string>
#include <vector>

#include "core/outcome.h"

namespace norv {

class UscfSectionList {
 public:
  static constexpr const char* kFileName = "savedpath.txt";
  // The most sections one event's export takes.
  static constexpr int kMaxEventSections = 20;
  // A saved list longer than this is a damaged file, not a list kept by hand.
  static constexpr int kMaxSavedRows = 999;

  // Asked before a row is removed.
  static constexpr const char* kRemoveQuestion = "Do you want to remove the selected section?";

  // What the event dialog gets: each section's file, and the most rounds of a
  // section that could be read.
  struct Event {
    std::vector<std::string> sectionFiles;
    int largestRounds = 0;
    // A warning for each section whose file cannot be read or is damaged, in
    // the order of the list, for the caller to tell one by one.
    std::vector<Outcome> unreadable;
  };

  const std::vector<std::string>& Folders() const { return folders_; }
  int Count() const { return static_cast<int>(folders_.size()); }
  // The folder of the last row, where the folder selector starts ("" when none).
  std::string LastFolder() const;

  // Appends the folder chosen; none chosen ("") is refused.
  Outcome Add(const std::string& folder);
  // Whether `row` is a row of the list: only such a row is asked about and removed.
  bool HasRow(int row) const { return row >= 0 && row < Count(); }
  // Removes the row the person agreed to remove (kRemoveQuestion); no row, or a
  // row out of range, does nothing.
  void Remove(int row);
  // "Open section list": replaces the list by the saved one; refused when there
  // is no saved list to read.
  Outcome Open(const std::string& programFolder);
  // "Save section list": refused when the list is empty; failed, after its
  // message, when it could not be written.
  Outcome Save(const std::string& programFolder) const;
  // "Do USCF Report": refuses an empty list and one longer than an event takes;
  // otherwise gives the event, with a warning naming each section whose file
  // cannot be read or is damaged, and why (its export stops at them).
  Outcome Prepare(Event& event) const;

  static std::string Path(const std::string& programFolder);
  // The line that tells what is wrong with a section's file, for its message
  // (QTF, "" when there is nothing to add to "cannot be read").
  static std::string Damage(size_t section, const std::string& damage);
  static std::string Text(const std::vector<std::string>& folders);

 private:
  std::vector<std::string> folders_;
};

}  // namespace norv
