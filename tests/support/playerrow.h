#pragma once
// A player of a test written as one row, in the column order of the player files.
#include "core/playerrecord.h"

namespace norv {

struct PlayerRow {
  const char* name;
  const char* country;
  const char* birthday;
  const char* gender;
  const char* title;
  FideId idfide;
  int rtgfide;
  const char* idnat;
  int rtgnat;
  int kcoeff;
  const char* status;  // "1", "0" or "" (half-point bye)
};

// Sets the registration fields of `p` from the row.
void SetPlayer(PlayerRecord& p, const PlayerRow& row);

}  // namespace norv
