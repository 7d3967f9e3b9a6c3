/*
 * Keeps the ordered list of section folders for one event and moves it to and from a plain text
 * file in the program folder. Open and Save go through Path and Text: the file's first line holds
 * the row count, and each following line holds one folder. Prepare turns the list into an Event.
 * It reads each folder's section file, keeps the largest round count and collects one warning per
 * unreadable file, numbered by its 1-based place in the list. Add, Remove and Open change the
 * list; Save and Prepare only read it.
 */
#include "federations/uscf/uscfsectionlist.h"

#include <algorithm>

#include "core/escape.h"
#include "core/paths.h"
#include "core/reportfiles.h"
#include "core/textutil.h"
#include "core/translation.h"
#include "federations/uscf/uscfsectionfile.h"

namespace norv {

std::string UscfSectionList::LastFolder() const {
  return folders_.empty() ? std::string() : folders_.back();
}

Outcome UscfSectionList::Add(const std::string& folder) {
  // An empty string is how a chooser that was left says nothing was picked, so it never becomes a
  // row. Any other text is appended, even a folder already listed.
  if (folder.empty()) return Outcome::Refused(Tr("You have not selected a directory"));
  folders_.push_back(folder);
  return Outcome::Done();
}

void UscfSectionList::Remove(int row) {
  // Rows out of range, negative ones included, are ignored, so a stale selection index cannot
  // erase past the end.
  if (HasRow(row)) folders_.erase(folders_.begin() + row);
}

std::string UscfSectionList::Path(const std::string& programFolder) {
  return WithTrailingSeparator(programFolder) + kFileName;
}

std::string UscfSectionList::Text(const std::vector<std::string>& folders) {
  // The count comes first so that Open knows how many rows to take: folders A and B give
  // "2\nA\nB\n".
  std::string text = std::to_string(folders.size()) + "\n";
  for (const std::string& folder : folders) text += folder + "\n";
  return text;
}

Outcome UscfSectionList::Open(const std::string& programFolder) {
  std::string text;
  if (!ReadWholeFile(Path(programFolder), text, FileKind::Settings).done)
    return Outcome::Refused("I can't read the file");
  const std::vector<std::string> lines = SplitLines(text);
  // The count is clamped to 0..kMaxSavedRows. An empty file or a negative first line gives no
  // rows, and a count above 999 gives 999.
  const int count = std::clamp(lines.empty() ? 0 : ParseIntLenient(lines[0]), 0, kMaxSavedRows);
  // The old list is dropped only after the file was read, so a failed read leaves it as it was.
  folders_.clear();
  for (int row = 1; row <= count; ++row)
    folders_.push_back(static_cast<size_t>(row) < lines.size() ? lines[row] : "");
  return Outcome::Done();
}

Outcome UscfSectionList::Save(const std::string& programFolder) const {
  if (folders_.empty()) return Outcome::Refused("There aren't Sections to save");
  ReportFiles files(ReadersLimit::None());  // the program's own list
  files.Write(Path(programFolder), Text(folders_), Durability::Data);
  return files.Report();
}

Outcome UscfSectionList::Prepare(Event& event) const {
  if (folders_.empty()) return Outcome::Refused("Please select at least one section!");
  // With 23 folders, 23 exceeds 20, so the message asks for 3 of them to be removed.
  if (Count() > kMaxEventSections)
    return Outcome::Refused(TrFormat("An event takes at most %d sections:&please remove %d of them",
                                     kMaxEventSections, Count() - kMaxEventSections));
  // The event is reset so that no files or warnings from an earlier call remain.
  event = Event();
  for (const std::string& folder : folders_) {
    const std::string path = UscfSectionFile::PathIn(folder);
    // Every path is listed, readable or not, so sectionFiles.size() is the 1-based number of the
    // section being checked when a warning is built.
    event.sectionFiles.push_back(path);
    std::string damage;
    // Only readable sections count toward largestRounds, so it stays 0 when none can be read.
    if (const auto section = UscfSectionFile::Read(path, &damage))
      event.largestRounds = std::max(event.largestRounds, section->rounds);
    else
      event.unreadable.push_back(Outcome::Warning("I can't read the &" + EscapeQtf(path) +
                                                  " &Please generate it" +
                                                  Damage(event.sectionFiles.size(), damage)));
  }
  return Outcome::Done();
}

std::string UscfSectionList::Damage(size_t section, const std::string& damage) {
  // Without a detail, the warning ends at its generic text; otherwise the section number and the
  // escaped detail are appended.
  if (damage.empty()) return {};
  return "&section " + std::to_string(section) + ": " + EscapeQtf(damage);
}

}  // namespace norv
