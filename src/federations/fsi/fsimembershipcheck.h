#pragma once
// "Controllo Tesseramento" without its window: the member list of the last
// check, each registered player marked found, not found or found more than
// once, and the log of the check, also kept as "tessereonline.txt".
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"
#include "federations/fsi/fsimemberdownload.h"
#include "federations/fsi/fsimemberlist.h"

namespace norv {

class Tournament;

enum class FsiCardMark { Unchecked, Found, NotFound, Ambiguous };

class FsiMembershipCheck {
 public:
  static constexpr const char* kLogFileName = "tessereonline.txt";
  // The entries the log lists for a player found more than once; the others
  // are counted. A list of members that names every player in each of its
  // entries cannot make the log gigabytes.
  static constexpr size_t kLoggedMatches = 10;

  // The text of the "Status" cell: " OK ", " NO ", " ?? ", or four blanks.
  static const char* MarkText(FsiCardMark mark);

  // A reply that did not come whole with a success status is a failed
  // connection: refused with the message of its failure, and nothing changes. A
  // cancelled one is not done either, with a notice, and the marks and log of
  // the check before are dropped, so that none of them passes for an answer of
  // this one. A reply that holds no member at all is refused too, as no list of
  // members. Otherwise every player 1..N of `players` is looked up in the new
  // list, and the log is made and written into the tournament folder (done with
  // a warning naming the file when it could not be). The list keeps the reply's
  // body: a reply handed over is not copied.
  Outcome Apply(const Tournament& t, const PlayerTable& players, FsiMemberReply reply);
  // The message of a failed download: that the site could not be reached, then
  // on a line of its own what happened, in the dialog's Italian.
  static std::string FailureText(const FsiMemberReply& reply);
  // The mark of player `id`; Unchecked before a check.
  FsiCardMark Mark(int id) const;
  const std::string& Log() const { return log_; }
  // Whether the last check wrote its log into "tessereonline.txt".
  bool LogWritten() const { return logWritten_; }
  const FsiMemberList& List() const { return list_; }

 private:
  std::string PlayerLog(int id, const std::string& name, const FsiMemberList::Found& found);

  FsiMemberList list_;
  std::vector<FsiCardMark> marks_;
  std::string log_;
  bool logWritten_ = false;
};

}  // namespace norv
