/*
 * Builds the three text files of the USCF export. Each file starts with a count of fields and one
 * line per field giving its name, type letter and width, followed by tab-separated data rows.
 * Export runs the steps in order: it checks the event fields, reads every section file, takes the
 * largest round count, writes the header, section and detail files, then runs the converter.
 * Section rows get their first detail-record number from the running sum of players in earlier
 * sections. Detail rows of shorter sections are padded with unplayed rounds, so every row has one
 * field per round of the longest section.
 */
#include "federations/uscf/uscfexportfiles.h"

#include <algorithm>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/tournament.h"
#include "federations/uscf/uscfconverter.h"
#include "federations/uscf/uscfeventfields.h"
#include "federations/uscf/uscfsectionfields.h"

namespace norv {

namespace {

// A field of an export file as its field lines name it: type C text, N number, D date.
struct ExportField {
  const char* name;
  char type;
  int width;
};

// In the same order as HeaderRow's values: the event id, its thirteen values and the final "1",
// fifteen in all.
constexpr ExportField kHeaderFields[] = {
    {"H_EVENT_ID", 'C', 9}, {"H_NAME", 'C', 35},    {"H_TOT_SECT", 'N', 2}, {"H_BEG_DATE", 'D', 8},
    {"H_END_DATE", 'D', 8}, {"H_RCV_DATE", 'D', 8}, {"H_ENT_DATE", 'D', 8}, {"H_AFF_ID", 'C', 8},
    {"H_CITY", 'C', 21},    {"H_STATE", 'C', 2},    {"H_ZIPCODE", 'C', 10}, {"H_COUNTRY", 'C', 21},
    {"H_SENDCROS", 'C', 1}, {"H_SCHOLAST", 'C', 1}, {"H_SECREC01", 'N', 7},
};

constexpr ExportField kSectionFields[] = {
    {"S_EVENT_ID", 'C', 9}, {"S_SEC_NUM", 'C', 2},  {"S_SEC_NAME", 'C', 10}, {"S_K_FACTOR", 'C', 1},
    {"S_R_SYSTEM", 'C', 1}, {"S_CTD_ID", 'C', 8},   {"S_ATD_ID", 'C', 8},    {"S_TRN_TYPE", 'C', 1},
    {"S_TOT_RNDS", 'N', 2}, {"S_LST_PAIR", 'N', 4}, {"S_DTLREC01", 'N', 7},  {"S_OPER", 'C', 2},
    {"S_STATUS", 'C', 1},
};

// The detail fields before the rounds; each round adds one of kRoundField.
constexpr ExportField kDetailFields[] = {
    {"D_EVENT_ID", 'C', 9}, {"D_SEC_NUM", 'C', 2}, {"D_PAIR_NUM", 'C', 4},
    {"D_REC_SEQ", 'C', 1},  {"D_MEM_ID", 'C', 8},
};
// DetailText appends a copy of this per round, with the name suffixed "01", "02" and so on up to
// largestRounds.
constexpr ExportField kRoundField = {"D_RND", 'C', 5};  // the round in two digits after the name
// The round field of a round a shorter section did not play.
constexpr const char* kUnplayedRound = "\t    0";

// Name left-aligned in 14 columns, then the type letter, then the width right-aligned in 5
// columns; for example H_NAME gives "H_NAME        C   35".
std::string FieldLine(const std::string& name, char type, int width) {
  return StrFormat("%-14s%c%5d\n", name.c_str(), type, width);
}

template <size_t N>
std::string FieldLines(const ExportField (&fields)[N], int extra = 0) {
  // The count on the first line includes the `extra` round fields that DetailText writes after the
  // array's own lines.
  std::string text = std::to_string(N + extra) + "\n";
  for (const ExportField& f : fields) text += FieldLine(f.name, f.type, f.width);
  return text;
}

// Line 2 of a section file with the first detail record's number in its field:
// the same text may stand in another field, the section's name for one.
std::string SectionValues(std::string values, int firstDetail) {
  // Skips kPlaceholderValue (8) tabs to reach the ninth value, where ValuesLine put the
  // placeholder. The value is replaced by position, not by searching for the placeholder text,
  // which could also appear in the name. With fewer tabs the line comes back unchanged.
  size_t start = 0;
  for (size_t k = 0; k < UscfSectionFields::kPlaceholderValue && start != std::string::npos; ++k) {
    start = values.find('\t', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return values;
  const size_t end = values.find('\t', start);
  // When the ninth value has no tab after it, npos as the count replaces everything up to the end
  // of the line.
  values.replace(start, end == std::string::npos ? end : end - start, std::to_string(firstDetail));
  return values;
}

}  // namespace

std::string UscfExportFiles::HeaderText(const UscfEventFields& fields) {
  return FieldLines(kHeaderFields) + fields.HeaderRow();
}

std::string UscfExportFiles::SectionsText(const std::string& eventId, const Sections& sections) {
  std::string text = FieldLines(kSectionFields);
  // Detail records are numbered from 1 across all sections, so sections of 20 and 15 players get
  // first records 1 and 21.
  int firstDetail = 1;
  for (size_t k = 0; k < sections.size(); ++k) {
    text += StrFormat("%s\t%zu\t", eventId.c_str(), k + 1) +
            SectionValues(sections[k].values, firstDetail) + "\n";
    firstDetail += sections[k].players;
  }
  return text;
}

std::string UscfExportFiles::DetailText(const std::string& eventId, const Sections& sections,
                                        int largestRounds) {
  // The field count grows by one round field per round of the longest section.
  std::string text = FieldLines(kDetailFields, largestRounds);
  for (int r = 1; r <= largestRounds; ++r)
    text += FieldLine(kRoundField.name + StrFormat("%02d", r), kRoundField.type, kRoundField.width);
  for (size_t k = 0; k < sections.size(); ++k) {
    std::string padding;
    // A 5-round section in a 7-round event gets two unplayed fields on each of its player lines.
    for (int r = sections[k].rounds + 1; r <= largestRounds; ++r) padding += kUnplayedRound;
    for (const std::string& line : sections[k].playerLines)
      text += StrFormat("%s\t%zu", eventId.c_str(), k + 1) + line + padding + "\n";
  }
  return text;
}

std::string UscfExportFiles::Path(const std::string& programFolder, const char* fileName) {
  return WithTrailingSeparator(programFolder) + fileName;
}

Outcome UscfExportFiles::ReadSections(const UscfSectionList::Event& event, Sections& sections) {
  for (const std::string& path : event.sectionFiles) {
    std::string damage;
    const auto section = UscfSectionFile::Read(path, &damage);
    if (!section) {
      // A missing file gets the bare message; a damaged one is named with what is wrong.
      const std::string file = damage.empty() || path.empty() ? "" : "&" + EscapeQtf(path);
      return Outcome::Refused("I can't read the uscfsctn.txt file" + file +
                              UscfSectionList::Damage(sections.size() + 1, damage));
    }
    sections.push_back(*section);
  }
  return Outcome::Done();
}

Outcome UscfExportFiles::WriteFiles(const Tournament& t, const UscfEventFields& fields,
                                    const Sections& sections, int largestRounds) {
  const std::string id = fields.EventId();
  // Written in this order; the loop stops at the first failure, so files already written stay
  // replaced.
  const struct {
    const char* name;
    std::string text;
    const char* failure;
  } files[] = {
      {kHeaderFile, HeaderText(fields), "Cannot save the Tournament Header File"},
      {kSectionFile, SectionsText(id, sections), "Cannot save the Tournament Section File"},
      {kDetailFile, DetailText(id, sections, largestRounds),
       "Cannot save the Tournament Detail File"},
  };
  for (const auto& file : files) {
    const std::string path = Path(t.programFolder, file.name);
    if (const Outcome written = WriteFileAtomic(path, file.text, Durability::Data, t.readers);
        !written.done)
      return Outcome::Refused(file.failure + std::string("&") +
                              EscapeQtf(FileAndReason(path, written.text)));
  }
  return Outcome::Done();
}

Outcome UscfExportFiles::Export(const Tournament& t, const UscfEventFields& fields,
                                const UscfSectionList::Event& event) {
  const std::string refusal = fields.Check();
  if (!refusal.empty()) return Outcome::Refused(refusal);
  Sections sections;
  if (Outcome read = ReadSections(event, sections); !read.done) return read;
  // The event's own count is a floor: a section read with more rounds raises it, so the detail
  // field lines cover every section.
  int largestRounds = event.largestRounds;
  for (const UscfSectionFile::Contents& s : sections)
    largestRounds = std::max(largestRounds, s.rounds);
  if (Outcome written = WriteFiles(t, fields, sections, largestRounds); !written.done)
    return written;
  // The files are in place whatever the converter makes of them.
  const Outcome converted = UscfConverter::Run(t);
  // Once the files are written the export counts as done, so a converter failure only becomes a
  // warning.
  return converted.done ? converted : Outcome::Warning(converted.text);
}

}  // namespace norv
