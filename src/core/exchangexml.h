#pragma once
// The XML exchange file "exchangedata.xml": the tournament's settings and its
// players for other programs. No command of the program writes it yet.
#include <string>

#include "core/playertable.h"
#include "core/tournamentheader.h"

namespace norv {

class ExchangeXml {
 public:
  static constexpr const char* kFileName = "exchangedata.xml";
  // The whole document for the settings and the players 1..numplayers.
  static std::string Text(const TournamentHeader& t, const PlayerTable& players);
};

}  // namespace norv
