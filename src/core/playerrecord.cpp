#include "core/playerrecord.h"

#include <utility>

namespace norv {

PlayerTable thePlayers;

int PlayerRecord::TitleCode() const { return TitleCode(title); }

void PlayerRecord::ClearStandings() {
  for (float* value : {&score, &aroPlayed, &averageRatingOpp, &sonnebornBerger, &buchholzCut1,
                       &buchholzMedian, &buchholzTotal, &cumulative, &RatingChange, &mostBlacks,
                       &mostWins, &PerformanceRating, &pmss, &sumDiffPartial})
    *value = 0;
}

int PlayerRecord::TitleCode(const std::string& title) {
  static const std::pair<int, const char*> kTitles[] = {
      {20, "GM"}, {20, "IGM"}, {18, "WGM"}, {16, " IM"}, {16, "IM"}, {14, "WIM"}, {12, " FM"},
      {12, "FM"}, {11, "WFM"}, {10, "  M"}, {10, "M"},   {10, "-M"}, {9, " CM"},  {9, "CM"},
      {8, "  A"}, {8, "A"},    {8, "AX"},   {8, " 1N"},  {8, "1N"},  {7, "  B"},  {7, "B"},
      {7, "BX"},  {7, " 2N"},  {7, "2N"},   {6, "  C"},  {6, "C"},   {6, "CX"},   {6, " 3N"},
      {6, "3N"},  {5, "  D"},  {5, "D"},    {5, "DX"},   {4, "  E"}, {4, "E"},    {4, "EX"},
      {3, "  F"}, {3, "F"},    {3, "FX"},   {2, "  G"},  {2, "G"},   {2, "GX"},   {1, "  H"},
      {1, "H"},   {1, "HX"},
  };
  for (const auto& [code, text] : kTitles)
    if (title == text) return code;
  return 0;
}

int PairingRatingOf(const PlayerRecord& p, bool isfide) {
  if (isfide) return p.rtgfide != 0 ? p.rtgfide : p.rtgnat;
  return p.rtgnat != 0 ? p.rtgnat : p.rtgfide;
}

const char* AvailabilityCode(Availability a) {
  switch (a) {
    case Availability::Available:
      return "1";
    case Availability::Absent:
      return "0";
    case Availability::HalfPointBye:
      break;
  }
  return "";
}

Availability AvailabilityFromCode(const std::string& code) {
  if (code == "1") return Availability::Available;
  // Only the empty text asks for the bye; any other text is not "1".
  if (code.empty()) return Availability::HalfPointBye;
  return Availability::Absent;
}

}  // namespace norv
