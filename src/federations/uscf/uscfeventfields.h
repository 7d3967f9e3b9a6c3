#pragma once
// The values of the "USCF Tournament Rating Report" dialog, one per field, as
// the arbiter leaves them, with the checks "Done" makes before the export.
#include <array>
#include <string>

namespace norv {

class Tournament;

struct UscfEventFields {
  // The longest texts the limited fields take, in characters.
  static constexpr int kEventIdLength = 6;
  static constexpr int kNameLength = 35;
  static constexpr int kSectionsLength = 3;
  static constexpr int kDateLength = 8;
  static constexpr int kAffiliateLength = 8;
  static constexpr int kCityLength = 20;
  static constexpr int kStateLength = 2;
  static constexpr int kZipLength = 10;
  static constexpr int kCountryLength = 20;
  // The letters the drop lists offer, in their order.
  static constexpr std::array<const char*, 3> kSendCrossTable{"T", "A", "N"};
  static constexpr std::array<const char*, 2> kScholastic{"Y", "N"};
  // Appended to the six digits of the event id.
  static constexpr const char* kEventIdSuffix = "001";

  std::string eventId;                              // edit0, up to six digits
  std::string name;                                 // edit1
  std::string sections;                             // edit2
  std::string beginDate;                            // edit3, yyyymmdd
  std::string endDate;                              // edit4
  std::string affiliateId = "0";                    // edit5
  std::string city;                                 // edit6
  std::string state;                                // edit7
  std::string zipCode;                              // edit8
  std::string country = "USA";                      // edit9
  std::string sendCrossTable = kSendCrossTable[0];  // edit10
  std::string scholastic = kScholastic[1];          // edit11

  // The values the dialog opens with: the section count and the open
  // tournament's dates as eight digits (empty when it has none).
  static UscfEventFields FromTournament(int sectionCount, const Tournament& t);
  // Whether an integer field of `length` digits takes the text.
  static bool IsDigits(const std::string& text, int length);
  // The message of the first check that fails, in the order of the fields;
  // empty when the values can be exported.
  std::string Check() const;
  // The event id of every export row: the id in six digits and "001".
  std::string EventId() const;
  // The data row of "thexport.txt".
  std::string HeaderRow() const;
};

}  // namespace norv
