// Driver commands of Rating Report > USCF: the section dialog and the event's
// report, their fields typed as key=value under the export files' field names.
#include "driver/commands_uscf.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <span>

#include "core/format.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "federations/uscf/uscfeventfields.h"
#include "federations/uscf/uscfexportfiles.h"
#include "federations/uscf/uscfsectionfields.h"
#include "federations/uscf/uscfsectionfile.h"
#include "federations/uscf/uscfsectionlist.h"

namespace norv {

namespace {

// How a field takes what is typed: a text cut to its length (0 no limit),
// digits up to its length, or one of the drop list's letters.
enum class FieldKind { Text, Digits, Letter };

// One row of a field table: the export field name typed as the key, the member of Fields it fills
// (a pointer to member), and how the value is checked. `length` is read only for Text and Digits,
// `letters` only for Letter.
template <class Fields>
struct TypedField {
  const char* key;
  std::string Fields::*field;
  FieldKind kind;
  int length;
  std::span<const char* const> letters;
};

// Stores the value in `into` before checking it, so a refused Digits or Letter value is already in
// the field when false comes back. Text is never refused and is only cut to `length` when that is
// positive.
bool TypeValue(FieldKind kind, int length, std::span<const char* const> letters,
               const std::string& value, std::string& into) {
  switch (kind) {
    case FieldKind::Text:
      into = length > 0 ? Utf8Left(value, static_cast<size_t>(length)) : value;
      return true;
    case FieldKind::Digits:
      into = value;
      // An empty value passes, leaving the field blank; any other value goes to IsDigits with the
      // field's length.
      return value.empty() || UscfEventFields::IsDigits(value, length);
    case FieldKind::Letter:
      into = value;
      // `value` is a std::string, so each entry is compared by its text, not by pointer.
      return std::find(letters.begin(), letters.end(), value) != letters.end();
  }
  // Reached only for a kind outside the enum's three values.
  return false;
}

// The keys typed into the fields; false for an unknown key or a value the field refuses.
template <class Fields, size_t N>
bool TypeFields(std::map<std::string, std::string> keys, const TypedField<Fields> (&table)[N],
                Fields& f) {
  // `keys` is a copy: each key a row uses is erased, so whatever is left at the end named no row.
  // The loop stops at the first refused value, and fields typed before it keep their new values.
  for (const TypedField<Fields>& t : table) {
    const auto typed = keys.find(t.key);
    if (typed == keys.end()) continue;
    if (!TypeValue(t.kind, t.length, t.letters, typed->second, f.*t.field)) return false;
    keys.erase(typed);
  }
  return keys.empty();
}

using S = UscfSectionFields;
// Each typed key overrides the value FromTournament gave the section dialog; keys not typed keep
// it.
const TypedField<S> kSectionFields[] = {
    {"S_SEC_NAME", &S::sectionName, FieldKind::Text, 0, {}},
    {"S_K_FACTOR", &S::kFactor, FieldKind::Letter, 1, S::kKFactors},
    {"S_R_SYSTEM", &S::ratingSystem, FieldKind::Letter, 1, S::kRatingSystems},
    {"S_CTD_ID", &S::chiefTd, FieldKind::Digits, S::kIdLength, {}},
    {"S_ATD_ID", &S::assistantTd, FieldKind::Digits, S::kIdLength, {}},
    {"S_TRN_TYPE", &S::tournamentType, FieldKind::Letter, 1, S::kTournamentTypes},
};

using E = UscfEventFields;
const TypedField<E> kEventFields[] = {
    {"H_EVENT_ID", &E::eventId, FieldKind::Digits, E::kEventIdLength, {}},
    {"H_NAME", &E::name, FieldKind::Text, E::kNameLength, {}},
    {"H_TOT_SECT", &E::sections, FieldKind::Text, E::kSectionsLength, {}},
    {"H_BEG_DATE", &E::beginDate, FieldKind::Digits, E::kDateLength, {}},
    {"H_END_DATE", &E::endDate, FieldKind::Digits, E::kDateLength, {}},
    {"H_AFF_ID", &E::affiliateId, FieldKind::Digits, E::kAffiliateLength, {}},
    {"H_CITY", &E::city, FieldKind::Text, E::kCityLength, {}},
    {"H_STATE", &E::state, FieldKind::Text, E::kStateLength, {}},
    {"H_ZIPCODE", &E::zipCode, FieldKind::Text, E::kZipLength, {}},
    {"H_COUNTRY", &E::country, FieldKind::Text, E::kCountryLength, {}},
    {"H_SENDCROS", &E::sendCrossTable, FieldKind::Letter, 1, E::kSendCrossTable},
    {"H_SCHOLAST", &E::scholastic, FieldKind::Letter, 1, E::kScholastic},
};

// Matched as a prefix of an argument; the rest of the argument is the folder added.
constexpr const char* kSectionKey = "section=";
// "Open section list": the list saved in the program folder's "savedpath.txt".
constexpr const char* kOpenListWord = "open-list";

}  // namespace

// args[0] is "report" and args[1] the kind, so key=value pairs start at index 2. A malformed or
// refused key returns false and stops the script. A report the program refuses returns true after
// Show, so the script goes on.
bool ReportUscfSection(DriverContext& ctx, const std::vector<std::string>& args) {
  std::map<std::string, std::string> keys;
  if (!ParseKeyValues(args, 2, keys)) return false;
  UscfSectionFields fields = UscfSectionFields::FromTournament(ctx.session.tournament);
  if (!TypeFields(keys, kSectionFields, fields)) return false;
  // Checked before Write, so nothing is written for a tournament that cannot be reported.
  if (!Show(UscfSectionFile::CanReport(ctx.session.tournament))) return true;
  if (Show(UscfSectionFile::Write(fields, ctx.session.tournament, ctx.session.players)))
    ctx.out << "written: " << UscfSectionFile::Path(ctx.session.tournament) << "\n";
  return true;
}

// Sorts the arguments after the kind: "open-list" opens the saved list, "section=FOLDER" adds a
// folder, and every other argument is kept for the key parse. All of these are handled, in
// argument order, before the event fields are built. Example: report uscf section=a H_NAME=X adds
// a, then parses "report uscf H_NAME=X".
bool ReportUscf(DriverContext& ctx, const std::vector<std::string>& args) {
  UscfSectionList sections;
  // Needs at least two arguments; the two kept let ParseKeyValues start at index 2 as in
  // ReportUscfSection.
  std::vector<std::string> typed(args.begin(), args.begin() + 2);
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == kOpenListWord)
      Show(sections.Open(ctx.session.tournament.programFolder));
    else if (args[i].rfind(kSectionKey, 0) == 0)
      Show(sections.Add(args[i].substr(std::string(kSectionKey).size())));
    else
      typed.push_back(args[i]);
  }
  std::map<std::string, std::string> keys;
  if (!ParseKeyValues(typed, 2, keys)) return false;
  // The event dialog opens with the count of the sections "Do USCF Report" hands on.
  UscfEventFields fields =
      UscfEventFields::FromTournament(sections.Count(), ctx.session.tournament);
  if (!TypeFields(keys, kEventFields, fields)) return false;
  UscfSectionList::Event event;
  // A failed Prepare is a refusal by the program, not a malformed command: true with nothing
  // exported.
  if (!Show(sections.Prepare(event))) return true;
  // Sections that could not be read are only shown; the export goes on with the rest.
  for (const Outcome& unreadable : event.unreadable) Show(unreadable);
  if (!Show(UscfExportFiles::Export(ctx.session.tournament, fields, event))) return true;
  // The three paths are printed only once Export has succeeded.
  for (const char* name :
       {UscfExportFiles::kHeaderFile, UscfExportFiles::kSectionFile, UscfExportFiles::kDetailFile})
    ctx.out << "written: " << UscfExportFiles::Path(ctx.session.tournament.programFolder, name)
            << "\n";
  return true;
}

}  // namespace norv
