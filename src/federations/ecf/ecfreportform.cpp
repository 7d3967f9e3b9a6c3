#include "federations/ecf/ecfreportform.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/escape.h"
#include "core/format.h"
#include "core/reportfiles.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "federations/ecf/ecfdefaultsfile.h"
#include "federations/ecf/ecfresultsfile.h"

namespace norv {

namespace {

constexpr size_t kShortestEventCode = 3;

// A number after leading blanks and an optional sign, as the file takes it.
bool BeginsWithNumber(const std::string& text) {
  size_t at = text.find_first_not_of(" \t");
  if (at != std::string::npos && (text[at] == '+' || text[at] == '-')) ++at;
  return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

// The number is one the file can hold: a larger one would be written cut to the
// bounds of an int.
bool FitsTheFile(const std::string& text) {
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return errno != ERANGE && value >= INT_MIN && value <= INT_MAX;
}

// Why a field's text cannot be written, translated; empty when it can.
std::string FieldRefusal(const std::string& text, bool isNumber) {
  // '#' ends a field in both files: inside one it would shift every field after it.
  if (text.find('#') != std::string::npos) return Tr("The character # cannot be used in the field");
  if (!isNumber) return {};
  if (!BeginsWithNumber(text)) return Tr("Please type a number in the field");
  if (!FitsTheFile(text)) return Tr("Please type a smaller number in the field");
  return {};
}

// The field's label as the dialog shows it, for a message.
std::string LabelOf(int field) { return EscapeQtf(Tr(EcfReportFieldAt(field).label)); }

}  // namespace

Outcome EcfReportForm::TournamentIsRunning(const Tournament& t) {
  if (t.isClosed && !t.tournamentFolder.empty()) return Outcome::Done();
  return Outcome::Refused(Tr("Option available with a running tournament"));
}

EcfReportValues EcfReportForm::Defaults(const Tournament& t) {
  // In the order of the fields: code, submission, name, dates, grader, treasurer,
  // minutes a game, Grand Prix.
  return {
      "", "1", t.tournamentName + " - " + t.city, t.begin, t.end, "", "", "name", "name", "15", "",
  };
}

void EcfReportForm::LoadDefaults(const Tournament& t) {
  values_ = Defaults(t);
  const std::vector<std::string> kept = EcfDefaultsFile::Read(t.tournamentFolder);
  for (size_t i = 0; i < kept.size() && i < values_.size(); ++i)
    SetValue(static_cast<int>(i), kept[i]);
}

void EcfReportForm::SetValue(int field, const std::string& text) {
  values_.at(field) = DropControlCharacters(text);
}

Outcome EcfReportForm::Refusal() const {
  if (Utf8Length(values_[IndexOf(EcfReportField::EventCode)]) < kShortestEventCode)
    return Outcome::Refused("The event code should be at least 3 characters long");
  for (int field = 0; field < kEcfReportFields; ++field) {
    const std::string why = FieldRefusal(values_[field], EcfReportFieldAt(field).isNumber);
    if (!why.empty()) return Outcome::Refused(why + "&" + LabelOf(field));
  }
  return Outcome::Done();
}

Outcome EcfReportForm::WriteResults(const Tournament& t, const PlayerTable& players) {
  if (Outcome refusal = Refusal(); !refusal.done) return refusal;
  ReportFiles files(t.readers);
  files.Write(t.tournamentFolder + EcfResultsFile::kFileName,
              EcfResultsFile::Text(values_, t, players), Durability::Data);
  SaveDefaults(t.tournamentFolder, files);
  return files.Report();
}

void EcfReportForm::SaveDefaults(const std::string& folder, ReportFiles& files) const {
  files.Write(folder + EcfDefaultsFile::kFileName, EcfDefaultsFile::Text(values_),
              Durability::Data);
}

}  // namespace norv
