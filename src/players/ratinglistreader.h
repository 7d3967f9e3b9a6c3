#pragma once
// The readers of the eight kinds of rating list: each turns one line of its kind
// into the next PlayerRecord of a tournament's players. Nothing else parses these lines.
#include <string>
#include <string_view>
#include <vector>

#include "core/changedvalue.h"
#include "core/outcome.h"
#include "core/playertable.h"
#include "players/columnfilter.h"

namespace norv {

class PlayerRecord;

class Tournament;

enum class RatingListKind : int {
  None = 0,
  FideList = 1,
  NorvList = 2,
  FixedLengthList = 3,
  FsiList = 4,
  UscfRegularList = 5,
  UscfQuickList = 6,
  EcfStandardList = 7,
  EcfRapidList = 8,
};
constexpr int kRatingListKinds = 8;

// The two layouts of FIDE's text list. Today's holds its federation at column 76
// of every line (names take 61 columns, ids 15 and up to ten digits, titles are
// written "GM", "WGM", ..., women "F"); the older one ends at column 53. A line
// says which it is in by reaching that column.
enum class FideLayout { Older, Todays };
constexpr int kTodaysFideFederationColumn = 76;
FideLayout FideLayoutOf(std::string_view line);
// How many characters the FIDE reader takes of a filter field in the layout.
int FideFieldLength(FideLayout layout, int field);

// Fills `out` (which should hold the defaults) from one line of the kind. False
// when a separated line has the wrong number of fields; fixed-width lines are
// never refused. A number field without digits reads as 0; the numbers are kept
// in bounds (KeepNumbersInBounds, each change added to `changed`); control and
// bidirectional characters leave the texts.
[[nodiscard]] bool ParseRatingListLine(RatingListKind kind, const std::string& line,
                                       const ColumnFilter& filter, bool useItaFederation,
                                       PlayerRecord& out,
                                       std::vector<ChangedValue>* changed = nullptr);

// Reads a line into players[t.numplayers + 1] and counts the player in t, after
// the capacity test ("exceeded maximum number of players") and, for separated
// kinds, the field count ("record ... in the wrong format!"). The slot starts from
// the defaults, so nothing of an earlier player is inherited. Uses `filter` (for
// the fixed-width kinds) and t.useItaFederation. Done when the player was added, else refused.
// A number kept in bounds is added to `changed`, when given.
Outcome ReadRatingListRecord(RatingListKind kind, const std::string& line,
                             const ColumnFilter& filter, Tournament& t, PlayerTable& players,
                             std::vector<ChangedValue>* changed = nullptr);

// Whether the first bytes of a file (`head`; `whole` when they are the whole
// file) can begin a list of the kind: text, without a NUL byte, in lines no
// list has longer than the head, not mostly empty, and for a separated kind a
// line holding its separator. A file of zeros, of empty lines or of another
// kind is refused before it is read.
bool LooksLikeRatingList(RatingListKind kind, std::string_view head, bool whole);

// The same judgement of a whole file read a stretch at a time: a list of
// hundreds of megabytes is read through a small buffer, and judged as the
// whole text would be.
class RatingListShape {
 public:
  explicit RatingListShape(RatingListKind kind);
  // The next stretch of the text.
  void Add(std::string_view stretch);
  // Whether the text added so far looks like a whole list of the kind.
  bool LooksLikeList() const;

 private:
  char separator_ = '\0';  // of a separated kind
  bool separatorSeen_ = false;
  bool nul_ = false;
  size_t lines_ = 0, emptyLines_ = 0;  // those ended so far
  bool open_ = false;                  // a line begun and not ended
  bool marked_ = false;                // the open line holds more than blanks
};

Outcome ReadFideRecord(const std::string& line, const ColumnFilter& filter, Tournament& t,
                       PlayerTable& players);
Outcome ReadFsiRecord(const std::string& line, Tournament& t, PlayerTable& players);

}  // namespace norv
