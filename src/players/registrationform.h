#pragma once
// The contents of the "Edit Player" form as typed. The number fields are kept as
// their texts so that a blank field can be told from a 0.
#include <string>

namespace norv {

struct RegistrationForm {
  std::string name;
  std::string country = "---";
  std::string birthday = "00.00.00";
  bool male = true;
  std::string title = "GM";
  std::string idfide = "0";
  std::string rtgfide = "0";
  std::string idnat = "0";
  std::string rtgnat = "0";
  std::string kcoeff = "30";

  bool operator==(const RegistrationForm&) const = default;
};

}  // namespace norv
