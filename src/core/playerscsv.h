#pragma once
// The players' CSV: every registered player as ';'-separated values under a
// column header, CR LF lines. The narrow player values (name cut to 25) are
// also those of the exported tournament file.
#include <string>

#include "core/playertable.h"

namespace norv {

class PlayerRecord;

class PlayersCsv {
 public:
  // The column header of both narrow layouts: it names the availability too,
  // which only the exported tournament file carries.
  static constexpr const char* kHeader =
      "NAME;            COUNTRY;BIRTHDAY;G;TITLE;IDFIDE;ELOFIDE; IDNAT;ELONAT;K;ISAVAL";

  // The ten values from the name to K, without a closing ';'. The country is
  // written whole, or cut to three characters for the tournament export.
  static std::string PlayerValues(const PlayerRecord& p, bool cutCountry);
  // The whole file: the header and the players 1..numplayers.
  static std::string Text(const PlayerTable& players, int numplayers);
};

}  // namespace norv
