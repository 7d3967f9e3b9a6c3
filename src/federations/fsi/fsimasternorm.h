#pragma once
// The Italian federation's national master norm: enough games for the rounds
// played, a performance above 2250 and opponents averaging 2051 or more. The
// rating file lists the Italian players without the title who made it; the
// certificate tests the same figures for any player.
#include <string>

namespace norv {

class PlayerRecord;

class FsiMasterNorm {
 public:
  // The performance a norm must exceed, and the opponents' average it needs.
  static constexpr int kPerformanceAbove = 2250;
  static constexpr int kLowestAverage = 2051;
  // The highest title code of a player not yet a master (9, "CM").
  static constexpr int kHighestCodeWithoutTitle = 9;

  // Games over the board enough for the rounds: 9 rounds or more ask 8 games,
  // 8 rounds 7, 7 rounds all 7; fewer rounds make no norm.
  static bool GamesEnough(int rounds, int games);
  // The games, the performance and the opponents' average.
  static bool Made(const PlayerRecord& p, int rounds, int games);
  // A player of the federation: "ITA", or a province code of two characters.
  static bool IsItalian(const std::string& federation);
  // What the rating file asks besides: an Italian player below the title.
  static bool Listed(const PlayerRecord& p, int rounds, int games);
};

}  // namespace norv
