#pragma once
// One row of the registration list: the working copy of one player's
// registration data and availability, in the list's column order.
#include <string>

#include "core/playerrecord.h"

namespace norv {

struct RegistrationRow {
  int id = 1;  // 1 on every row until the registration is closed, then the player id
  std::string name;
  std::string country = "---";
  std::string birthday = "00.00.00";
  std::string gender = "m";
  std::string title = "--";
  int idfide = 0;
  int rtgfide = 0;
  std::string idnat = "0";
  int rtgnat = 0;
  int kcoeff = 0;
  Availability status = Availability::Available;

  bool operator==(const RegistrationRow&) const = default;
};

}  // namespace norv
