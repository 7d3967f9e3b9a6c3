#pragma once
// One row of the registration list: the working copy of one player's
// registration data and availability, in the list's column order.
#include <string>

#include "core/playercodes.h"
#include "core/textutil.h"

namespace norv {

struct RegistrationRow {
  int id = 1;  // 1 on every row until the registration is closed, then the player id
  std::string name;
  std::string country = "---";
  std::string birthday = "00.00.00";
  std::string gender = "m";
  std::string title = "--";
  FideId idfide = 0;
  int rtgfide = 0;
  std::string idnat = "0";
  int rtgnat = 0;
  int kcoeff = 0;
  Availability status = Availability::Available;

  bool operator==(const RegistrationRow&) const = default;
};

// The registration data a row and a player record share, copied either way.
template <class From, class To>
void CopyRegistrationData(const From& from, To& to) {
  to.name = from.name;
  to.country = from.country;
  to.birthday = from.birthday;
  to.gender = from.gender;
  to.title = from.title;
  to.idfide = from.idfide;
  to.rtgfide = from.rtgfide;
  to.idnat = from.idnat;
  to.rtgnat = from.rtgnat;
  to.kcoeff = from.kcoeff;
  to.status = from.status;
}

// Control and bidirectional characters leave the registration texts that a
// person typed (the form) or a list brought (a player record).
template <class Texts>
void DropControlCharactersOf(Texts& t) {
  for (std::string* text : {&t.name, &t.country, &t.birthday, &t.title, &t.idnat})
    *text = DropControlCharacters(*text);
}

}  // namespace norv
