#pragma once
// The record layout of the FIDE tournament report: numbered header records, then
// one "001" record per player with a ten-character entry per round. The exchange
// file of the external engine and the rating report to FIDE are both written in it.
#include <array>
#include <string>

#include "core/playertable.h"

namespace norv {

class Tournament;

class TrfRecords {
 public:
  // The values of the header records 012 to 122 but 082, in record order.
  static constexpr int kHeaderValues = 11;
  using HeaderValues = std::array<std::string, kHeaderValues>;
  // The type of tournament of a Swiss system without a name of its own, and the
  // time control a report starts from.
  static constexpr const char* kSwissSystemType = "Individual: Swiss-System";
  static constexpr const char* kTimeControlPlaceholder = "moves/time, increment";

  // Records 012 to 122 ("%02d2 %s"), with "082 0" in its place; CR LF line ends.
  static std::string HeaderRecords(const HeaderValues& values);
  // The "001" records of players 1..count of `players`, in id order, over rounds
  // 1..rounds of the tournament's tables; the rank is the place in the standings order.
  static std::string PlayerRecords(const Tournament& t, const PlayerTable& players, int count,
                                   int rounds);
  // One round of one player: opponent (0 none or the BYE), colour (1, -1, 0) and
  // PlayerResult. A code that says nothing about the game gives ten blanks.
  static std::string RoundEntry(int opponent, int colour, int result);
  // Players among 1..count whose FIDE rating is above 0.
  static int RatedPlayers(const PlayerTable& players, int count);
};

}  // namespace norv
