/*
 * Holds the label, tip, results-file key and number flag of each report field in one fixed table.
 * Its rows follow the EcfReportField order, so IndexOf a field selects the field's row.
 */
#include "federations/ecf/ecfreportfield.h"

namespace norv {

namespace {
const std::array<EcfReportFieldInfo, kEcfReportFields> kFields = {{
    {"Event Code", "Two Grader Code followed by four arbitrary characters", "EVENT CODE", false},
    {"Submission Number", "version number", "SUBMISSION INDEX", true},
    {"Event Name", "max 60 characters, with indication of the place where the event was held",
     "EVENT NAME", false},
    {"Event Date", "Set in tournament definition", "EVENT DATE", false},
    {"Final Date", "Set in tournament definition", "FINAL RESULT DATE", false},
    {"Grader Name", "Your name", "RESULTS OFFICER", false},
    {"Grader Address", "Grader enail address", "RESULTS OFFICER ADDRESS", false},
    {"Treasurer Name", "some name", "TREASURER", false},
    {"Treasurer Address", "some name", "TREASURER ADDRESS", false},
    {"Rate of play (minutes/game)", "Standard > 60, Rapid < 60", "MINUTES FOR GAME", true},
    {"Gran Prix", "Y = Yes ", "INFORM GRAND PRIX", false},
}};
}  // namespace

// Bounds-checked: an index outside 0..10 throws std::out_of_range instead of reading past the
// table.
const EcfReportFieldInfo& EcfReportFieldAt(int index) { return kFields.at(index); }

}  // namespace norv
