#pragma once
// The eleven fields of the ECF report dialog, in the order in which the results
// file and the remembered values use them.
#include <array>
#include <string>

namespace norv {

enum class EcfReportField : int {
  EventCode = 0,
  SubmissionNumber = 1,
  EventName = 2,
  EventDate = 3,
  FinalDate = 4,
  GraderName = 5,
  GraderAddress = 6,
  TreasurerName = 7,
  TreasurerAddress = 8,
  RateOfPlay = 9,
  GrandPrix = 10,
};
constexpr int kEcfReportFields = 11;
constexpr int IndexOf(EcfReportField field) { return static_cast<int>(field); }

struct EcfReportFieldInfo {
  const char* label;    // translated where shown
  const char* tip;      // translated where shown
  const char* fileKey;  // the field's line of the results file is KEY=value#
  bool isNumber;        // the file takes the whole number its text begins with
};

// The field of index 0..10.
const EcfReportFieldInfo& EcfReportFieldAt(int index);

// One text per field, in the order above.
using EcfReportValues = std::array<std::string, kEcfReportFields>;

}  // namespace norv
