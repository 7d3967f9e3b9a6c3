#pragma once
// The values of the USCF section dialog, one per field; the dialog opens with them
// prefilled from the tournament, and they make the section file's second line.
#include <array>
#include <cstddef>
#include <string>

namespace norv {

class Tournament;

struct UscfSectionFields {
  // The letters the drop lists offer, in their order; the first is prefilled.
  static constexpr std::array<const char*, 3> kKFactors{"F", "H", "Q"};  // full, half, quick
  static constexpr std::array<const char*, 3> kRatingSystems{"R", "D",
                                                             "Q"};  // regular, dual, quick
  static constexpr std::array<const char*, 4> kTournamentTypes{"S", "M", "R", "C"};
  static constexpr const char* kSwissType = "S";
  static constexpr const char* kRoundRobinType = "R";
  // The tournament directors' ids take at most this many digits.
  static constexpr int kIdLength = 8;
  static constexpr const char* kStatus = "#";
  // Line 2 holds this many values; the section file's reader checks these three.
  static constexpr size_t kValueCount = 11;
  static constexpr size_t kRoundsValue = 6;
  static constexpr size_t kPlayersValue = 7;
  static constexpr size_t kPlaceholderValue = 8;

  std::string sectionName;                       // edit0
  std::string kFactor = kKFactors[0];            // edit1
  std::string ratingSystem = kRatingSystems[0];  // edit2
  std::string chiefTd;                           // edit3, digits or empty
  std::string assistantTd;                       // edit4
  std::string tournamentType = kSwissType;       // edit5
  int rounds = 0;                                // edit6
  int players = 0;                               // edit7
  std::string operatorCode;                      // edit8
  std::string status = kStatus;                  // edit9

  // The values the dialog opens with. Only the rounds whose results are applied
  // count: a round waiting for its results has no result to report yet.
  static UscfSectionFields FromTournament(const Tournament& t);
  // Line 2 of the section file: the eleven values, each followed by a tab, the
  // placeholder of the first detail record among them.
  std::string ValuesLine() const;
};

}  // namespace norv
