/*
 * Copies a test row's registration fields onto a player record, turning the row's status code into
 * an availability.
 */
#include "support/playerrow.h"

namespace norv {

void SetPlayer(PlayerRecord& p, const PlayerRow& row) {
  p.name = row.name;
  p.country = row.country;
  p.birthday = row.birthday;
  p.gender = row.gender;
  p.title = row.title;
  p.idfide = row.idfide;
  p.rtgfide = row.rtgfide;
  p.idnat = row.idnat;
  p.rtgnat = row.rtgnat;
  p.kcoeff = row.kcoeff;
  p.status = AvailabilityFromCode(row.status);
}

}  // namespace norv
