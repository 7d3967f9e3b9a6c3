/*
 * Holds the player record's title lookup and its standings reset, the choice of pairing rating and
 * the conversions of availability codes to and from text.
 */
#include "core/playerrecord.h"

#include <array>

namespace norv {

int PlayerRecord::TitleCode() const { return TitleCode(title); }

void PlayerRecord::ClearStandings() {
  // Walks the fourteen float standings fields of the record by address. A standings field added to
  // the record must be listed here too, or it keeps its old value.
  for (float* value : {&score, &aroPlayed, &averageRatingOpp, &sonnebornBerger, &buchholzCut1,
                       &buchholzMedian, &buchholzTotal, &cumulative, &RatingChange, &mostBlacks,
                       &mostWins, &PerformanceRating, &pmss, &sumDiffPartial})
    *value = 0;
}

int PlayerRecord::TitleCode(const std::string& title) {
  // Each title with the texts that name it; unused places are null.
  struct TitleTexts {
    PlayerTitle title;
    std::array<const char*, 5> texts;
  };
  // Searched in table order, and the first match wins. Matches are exact: " IM" with its leading
  // space and "IM" both give Im, while "im" gives 0.
  static constexpr TitleTexts kTitles[] = {
      {PlayerTitle::Gm, {"GM", "IGM"}},
      {PlayerTitle::Wgm, {"WGM"}},
      {PlayerTitle::Im, {" IM", "IM"}},
      {PlayerTitle::Wim, {"WIM"}},
      {PlayerTitle::Fm, {" FM", "FM"}},
      {PlayerTitle::Wfm, {"WFM"}},
      {PlayerTitle::Master, {"  M", "M", "-M"}},
      {PlayerTitle::CandidateMaster, {" CM", "CM"}},
      {PlayerTitle::CategoryA, {"  A", "A", "AX", " 1N", "1N"}},
      {PlayerTitle::CategoryB, {"  B", "B", "BX", " 2N", "2N"}},
      {PlayerTitle::CategoryC, {"  C", "C", "CX", " 3N", "3N"}},
      {PlayerTitle::CategoryD, {"  D", "D", "DX"}},
      {PlayerTitle::CategoryE, {"  E", "E", "EX"}},
      {PlayerTitle::CategoryF, {"  F", "F", "FX"}},
      {PlayerTitle::CategoryG, {"  G", "G", "GX"}},
      {PlayerTitle::CategoryH, {"  H", "H", "HX"}},
  };
  for (const auto& [code, texts] : kTitles)
    for (const char* text : texts)
      if (text && title == text) return CodeOf(code);
  return CodeOf(PlayerTitle::None);
}

int PairingRatingOf(const PlayerRecord& p, bool isfide) {
  // For example, rtgfide 0 and rtgnat 1850 give 1850 even when isfide is set; when both are 0 the
  // result is 0.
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
  // Reached for the bye and for any value outside the enum.
  return "";
}

Availability AvailabilityFromCode(const std::string& code) {
  if (code == "1") return Availability::Available;
  // Only the empty text asks for the bye; any other text is not "1".
  if (code.empty()) return Availability::HalfPointBye;
  return Availability::Absent;
}

}  // namespace norv
