#pragma once
// The score-group reports of the Dubov and Norv engines, made from the engine's
// score-group store as it stands: the text of "scgr<round>-<phase>.txt" in the
// Dubov layout (players queued as floaters and their opponents, then the White
// and Black lists with rating, ARO and the colour and float marks) or the Norv
// layout (the lists with each player's Buchholz), and the web page of the Dubov
// groups with each player's opponents as a tooltip.
#include <string>

namespace norv {

class SwissEngine;
class Tournament;

class ScoreGroupReport {
 public:
  static std::string DubovText(const SwissEngine& engine, int groups);
  static std::string NorvText(const SwissEngine& engine, int groups);
  static std::string Html(const SwissEngine& engine, int groups);
  // "opponents: " and each earlier round's opponent (0 for none) followed by ", ".
  static std::string OpponentsText(const Tournament& t, int player);
};

}  // namespace norv
