#pragma once
// The print of the registered players: the text list "playerlist.txt" in the
// tournament folder and the participants page "players.html" of the web site,
// with the columns the arbiter ticked. It prints the registration list handed to
// it, with that list's tournament and players.
#include <array>
#include <string>
#include <vector>

#include "players/playerregistration.h"

namespace norv {

class PlayerListPrint {
 public:
  // The tick boxes of the print dialog, in their order.
  enum Box {
    kId = 0,
    kName,
    kFederation,
    kBirthday,
    kGender,
    kTitle,
    kIdFide,
    kRtgFide,
    kIdNat,
    kRtgNat,
    kK,
    kStatus,
    kRemoveAvailable,
    kBoxCount
  };
  using Ticks = std::array<bool, kBoxCount>;

  // ID, Name, Federation, Title, Rtg FIDE and Rtg Nat.
  static Ticks DefaultTicks();
  // The English labels of the boxes.
  static const std::array<const char*, kBoxCount>& Labels();

  PlayerListPrint(const PlayerRegistration& list, const Ticks& ticks)
      : list_(list), ticks_(ticks) {}

  // The text of "playerlist.txt".
  std::string PlayerListText() const;
  // Writes it into the tournament folder; a failure is refused with its message.
  Outcome WritePlayerList() const;
  std::string PlayerListPath() const;
  // The text of "players.html".
  std::string PlayersHtmlText() const;
  // Writes it into the web folder; nothing without a web folder (failed
  // untold). Refused, with its message, when it could not be written.
  Outcome SavePlayersHtml() const;
  // The lines a preview of a text shows: split at LF, empty pieces dropped, CR and
  // other control bytes removed.
  static std::vector<std::string> PreviewLines(const std::string& text);

 private:
  std::string RowLine(const RegistrationRow& row, int position) const;
  std::string RecordLine(int id) const;
  std::string HtmlRow(const RegistrationRow& row, int k) const;

  const PlayerRegistration& list_;
  Ticks ticks_;
};

}  // namespace norv
