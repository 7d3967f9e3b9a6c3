#pragma once
// The folders of an event's sections, as the "Tournament Report" dialog lists
// them: added, removed, kept in "savedpath.txt" of the program folder on request,
// and checked by "Do USCF Report" before the event's export.
#include <string>
#include <vector>

namespace norv {

class UscfSectionList {
 public:
  static constexpr const char* kFileName = "savedpath.txt";
  // The most sections one event's export takes.
  static constexpr int kMaxEventSections = 20;
  // A saved list longer than this is a damaged file, not a list kept by hand.
  static constexpr int kMaxSavedRows = 999;

  // What the event dialog gets: each section's file, and the most rounds of a
  // section that could be read.
  struct Event {
    std::vector<std::string> sectionFiles;
    int largestRounds = 0;
  };

  const std::vector<std::string>& Folders() const { return folders_; }
  int Count() const { return static_cast<int>(folders_.size()); }
  // The folder of the last row, where the folder selector starts ("" when none).
  std::string LastFolder() const;

  // Appends the folder chosen; none chosen ("") gives the message instead.
  void Add(const std::string& folder);
  // Removes the row after the person agrees; no row, or a row out of range, does nothing.
  void Remove(int row);
  // "Open section list": replaces the list by the saved one; false, after the
  // message, when there is no saved list to read.
  [[nodiscard]] bool Open(const std::string& programFolder);
  // "Save section list": false, after the message, when the list is empty or
  // could not be written.
  [[nodiscard]] bool Save(const std::string& programFolder) const;
  // "Do USCF Report": refuses an empty list and one longer than an event takes;
  // names each section whose file cannot be read or is damaged, and why, and
  // then still gives the event (its export stops at them).
  [[nodiscard]] bool Prepare(Event& event) const;

  static std::string Path(const std::string& programFolder);
  // The line that tells what is wrong with a section's file, for its message
  // (QTF, "" when there is nothing to add to "cannot be read").
  static std::string Damage(size_t section, const std::string& damage);
  static std::string Text(const std::vector<std::string>& folders);

 private:
  std::vector<std::string> folders_;
};

}  // namespace norv
