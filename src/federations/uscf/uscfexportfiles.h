#pragma once
// The USCF export of an event without its dialogs: "thexport.txt" (the event),
// "tsexport.txt" (a row per section) and "tdexport.txt" (a row per player of
// every section) in the program folder, then the federation's converter.
#include <string>
#include <vector>

#include "core/outcome.h"
#include "federations/uscf/uscfsectionfile.h"
#include "federations/uscf/uscfsectionlist.h"

namespace norv {

class Tournament;
struct UscfEventFields;

class UscfExportFiles {
 public:
  static constexpr const char* kHeaderFile = "thexport.txt";
  static constexpr const char* kSectionFile = "tsexport.txt";
  static constexpr const char* kDetailFile = "tdexport.txt";

  using Sections = std::vector<UscfSectionFile::Contents>;

  static std::string HeaderText(const UscfEventFields& fields);
  static std::string SectionsText(const std::string& eventId, const Sections& sections);
  static std::string DetailText(const std::string& eventId, const Sections& sections,
                                int largestRounds);
  static std::string Path(const std::string& programFolder, const char* fileName);

  // The event dialog's "Done": checks the fields, reads every section file, and
  // only then writes the three files into the program folder of `t` and runs the
  // converter. Refused when a field is refused, a section cannot be read or a
  // file cannot be written; the files stay as they were unless all sections were
  // read. Once they are written it is done, with a warning when the converter
  // failed.
  static Outcome Export(const Tournament& t, const UscfEventFields& fields,
                        const UscfSectionList::Event& event);

 private:
  static Outcome ReadSections(const UscfSectionList::Event& event, Sections& sections);
  // Written with the readers' limit of the tournament open (the event's files
  // hold its players).
  static Outcome WriteFiles(const Tournament& t, const UscfEventFields& fields,
                            const Sections& sections, int largestRounds);
};

}  // namespace norv
