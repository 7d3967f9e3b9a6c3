/*
 * Builds the pieces that every standings report shares: the heading in text and in HTML, the
 * fixed-width name column, the rating label, and the tie-break columns. FigureOf chooses one of
 * three formats for a code. TieBreakValueText formats the value, and TieBreakText pads it for the
 * text reports and drops any code that has no column.
 */
#include "results/reportcolumns.h"

#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/standingsorder.h"

namespace norv {

std::string ReportHeadText(const Tournament& t) {
  return t.tournamentName + "\n" + t.city + " - " + t.begin + ", " + t.end + "\n\n";
}

std::string ReportHeadHtml(const Tournament& t) {
  return "<h2>" + EscapeHtml(t.tournamentName) + "</h2>\n<h2>" + EscapeHtml(t.city) + " - " +
         EscapeHtml(t.begin) + ", " + EscapeHtml(t.end) + "</h2>\n";
}

std::string RatingLabel(const Tournament& t) { return t.isNationalGrades ? "Grd" : "Rtg"; }

std::string ListName(const PlayerRecord& p, bool withdrawnMark) {
  // "(W)" takes the last three of the twenty places, so a withdrawn player's name is cut to 17
  // characters and the column stays 20 wide.
  if (withdrawnMark && p.status == Availability::Absent)
    return StrFormat("%-17.17s(W)", p.name.c_str());
  return StrFormat("%-20.20s", p.name.c_str());
}

std::vector<int> TieBreakColumnCodes(const std::vector<int>& slots) {
  std::vector<int> codes;
  for (int code : slots)
    if (IsTieBreakColumn(code)) codes.push_back(code);
  return codes;
}

std::string TieBreakLabel(const Tournament& t, int code) {
  // Only codes 0..kTieBreakSlots-1 index the label array; any other code gets no label.
  return code >= 0 && code < kTieBreakSlots ? t.tieBreakLabels[code] : std::string();
}

// The choice rests on the order of the TieBreak enumerators: everything up to AverageRatingOpp,
// then everything up to MostWins, and the rest. Code 0 also falls into the first group.
TieBreakFigure FigureOf(int code) {
  if (code <= static_cast<int>(TieBreak::AverageRatingOpp)) return TieBreakFigure::Decimals;
  if (code <= static_cast<int>(TieBreak::MostWins)) return TieBreakFigure::Count;
  return TieBreakFigure::SumOfDifferences;
}

std::string TieBreakValueText(const PlayerRecord& p, int code, int sumDiffWidth) {
  const double v = TieBreakValue(p, code);
  switch (FigureOf(code)) {
    case TieBreakFigure::Decimals:
      return StrFormat("%6.2f", v);
    case TieBreakFigure::Count:
      return StrFormat("%4.0f", v);
    case TieBreakFigure::SumOfDifferences:
      break;
  }
  // Only the sum of differences reaches here. Its width comes from the caller, so -12 with width 5
  // reads "  -12".
  return StrFormat("%*.0f", sumDiffWidth, v);
}

std::string TieBreakText(const PlayerRecord& p, int code, int sumDiffWidth) {
  if (!IsTieBreakColumn(code)) return "";
  const std::string value = TieBreakValueText(p, code, sumDiffWidth);
  // Decimals (6 characters) get one blank on each side and counts (4 characters) get two, so both
  // columns are 8 wide.
  return FigureOf(code) == TieBreakFigure::Decimals ? " " + value + " " : "  " + value + "  ";
}

}  // namespace norv
