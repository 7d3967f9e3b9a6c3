#pragma once
// What the standings reports share: the head of a text report and of a page,
// the player's name column, the rating label, and the tie-break slots with their
// labels and values.
#include <string>
#include <vector>

#include "core/playertable.h"
#include "core/tournament.h"

namespace norv {

class PlayerRecord;

// Tournament name; place, " - ", begin date, ", ", end date; an empty line.
std::string ReportHeadText(const Tournament& t);
// The same two lines as the "<h2>" headings of a page, escaped.
std::string ReportHeadHtml(const Tournament& t);
// "Grd" with national grades, else "Rtg".
std::string RatingLabel(const Tournament& t);

// "%-20.20s", or "%-17.17s(W)" for a withdrawn player when `withdrawnMark`.
std::string ListName(const PlayerRecord& p, bool withdrawnMark = true);

// The codes of `slots` that get a column (IsTieBreakColumn).
std::vector<int> TieBreakColumnCodes(const std::vector<int>& slots);
// The header's label of a code ("" for a code without one).
std::string TieBreakLabel(const Tournament& t, int code);
// How a tie-break column shows its value: with decimals (codes 1..6), as a count
// (7 and 8), or as the sum of the differences (9).
enum class TieBreakFigure { Decimals, Count, SumOfDifferences };
TieBreakFigure FigureOf(int code);
// The value alone: "%6.2f" for codes 1..6, "%4.0f" for 7 and 8, code 9
// `sumDiffWidth` wide.
std::string TieBreakValueText(const PlayerRecord& p, int code, int sumDiffWidth);
// The value of a column in a text report: " %6.2f " for codes 1..6, "  %4.0f  " for
// 7 and 8, code 9 `sumDiffWidth` wide; "" for a code without a column.
std::string TieBreakText(const PlayerRecord& p, int code, int sumDiffWidth = 5);

}  // namespace norv
