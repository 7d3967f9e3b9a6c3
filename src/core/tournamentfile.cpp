#include "core/tournamentfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <climits>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "core/atomicfile.h"
#include "core/birthdaytext.h"
#include "core/constants.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/storedrounds.h"
#include "core/textutil.h"
#include "core/tournamentdefinition.h"
#include "core/tournamentlock.h"
#include "core/tournamentstate.h"
#include "core/translation.h"

namespace norv {

namespace {

constexpr const char* kEol = "\r\n";
constexpr const char* kPlayerHeader =
    "NAME;                 COUNTRY;BIRTHDAY;G;TITLE;IDFIDE;ELOFIDE; IDNAT;ELONAT;K;ISAVAL";
constexpr const char* kSwissColorHeader = "# players color: -1 = black,  1 = white,  0 = nocolor";
constexpr const char* kRoundRobinColorHeader = "# players color";
constexpr const char* kOpponentHeader = "# players opponent";
constexpr const char* kFloaterHeader = "# players floater: 0 = no floater, 1 = floater";
constexpr const char* kResultHeader = "# round results";
constexpr const char* kPairCodeHeader = "# code pairing";
constexpr size_t kPlayerFields = 11;

// Board rows every file holds: half the players, the BYE's board included.
// A round with several BYEs (user groups, a manual round) has more boards; the
// table then runs as long as the longest round.
int BoardRowsFor(int players) { return (players + 1) / 2; }

template <class Codes>
int BoardRowsWritten(const Codes& codes, int players, int columns) {
  int rows = BoardRowsFor(players);
  for (int c = 1; c <= columns; ++c) rows = std::max(rows, codes.Get(0, c));
  return std::min(rows, Codes::kRows - 1);
}

// A point value with one decimal like "%3.1f", unless one decimal would not give
// the value back (a draw worth 0.45): then two decimals, and full precision for
// a value that even two decimals cannot hold.
std::string PointsText(double value, int width) {
  for (int decimals = 1; decimals <= 2; ++decimals) {
    std::string text = StrFormat("%*.*f", width, decimals, value);
    if (ParseDoubleLenient(text) == value) return text;
  }
  return StrFormat("%*.17g", width, value);
}

// The same text as "%*d". The round blocks of a full tournament hold about
// 100000 numbers, too many for a printf layout each.
void AppendNumber(std::string& out, int value, int width) {
  char buf[16];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  const int len = static_cast<int>(res.ptr - buf);
  if (len < width) out.append(static_cast<size_t>(width - len), ' ');
  out.append(buf, res.ptr);
}

// Splits text into lines; CR LF and LF both end a line; past the end every line
// is empty. A last line may lack its end (an editor may drop it), so only that
// line can be cut short unseen: the reader checks that it holds its values.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  std::string_view Next() {
    if (pos_ >= text_.size()) {
      missing_ = true;
      atEnd_ = true;
      return {};
    }
    const size_t end = text_.find('\n', pos_);
    atEnd_ = end == std::string_view::npos;
    std::string_view line =
        text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }
  // Whether a line asked for so far lay past the end of the text.
  bool Missing() const { return missing_; }
  // Whether the line just read ends the text without its line end, or lies past it.
  bool AtEnd() const { return atEnd_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  bool missing_ = false;
  bool atEnd_ = false;
};

// The reasons a file is refused for are translated where they are given.
constexpr const char* kCutFile = "the file ends before its last line";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first `limit` blank-separated words of a line read as ParseIntLenient
// reads them (0 for a word without digits, clamped to int). Works on the view
// without copies: the round blocks are the bulk of a large file. Words beyond
// the limit are not read, so no line can make the reader allocate without
// bound; true when the line holds more words than that.
bool NumbersOf(std::string_view line, std::vector<int>& out, size_t limit) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    if (out.size() == limit) return true;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    std::string_view word = line.substr(start, i - start);
    bool negative = false;
    if (word.front() == '+' || word.front() == '-') {
      negative = word.front() == '-';
      word.remove_prefix(1);
    }
    long long value = 0;
    const auto res = std::from_chars(word.data(), word.data() + word.size(), value);
    if (res.ec == std::errc::result_out_of_range)
      value = LLONG_MAX;
    else if (res.ec != std::errc())
      value = 0;
    if (negative) value = value == LLONG_MAX ? LLONG_MIN : -value;
    out.push_back(static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)));
  }
  return false;
}

// The first `count` blank-separated words of a line; the rest is not read.
std::vector<std::string> FirstWords(std::string_view line, size_t count) {
  std::vector<std::string> words;
  size_t i = 0;
  while (words.size() < count && i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

// The first `count` fields of a line split at `sep` (empty fields kept); the
// rest is not read.
std::vector<std::string> FirstFields(std::string_view line, char sep, size_t count) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (fields.size() < count) {
    const size_t end = line.find(sep, start);
    fields.emplace_back(
        line.substr(start, end == std::string_view::npos ? line.npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

// A text as read: the file is UTF-8, but a text that is not (a file edited as
// Latin-1) is taken as Latin-1, so that widths and cuts by characters stay sound
// when it is written again.
std::string Utf8Text(std::string_view view) {
  std::string text(view);
  return IsValidUtf8(text) ? text : Latin1ToUtf8(text);
}

// A field of a player line. A stray CR or ';' becomes the blank the writer would
// make of it, before any trimming, so the text reads back the same. Control and
// bidirectional characters, which no field may hold, are dropped.
std::string TextField(std::string_view view) {
  return DropControlCharacters(CleanField(Utf8Text(view)));
}

// A text of the settings' own lines, which no ';' splits: a ';' is text there,
// and only a stray CR becomes a blank.
std::string LineText(std::string_view view) {
  return DropControlCharacters(CleanLine(Utf8Text(view)));
}

// The writer pads the name with blanks to its width: the padding is no part of
// the name. A tab is a character of the name, kept as entry keeps it and as the
// writer writes it, so a name cut just after a tab reads back as written.
std::string WithoutPadding(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Word(const std::vector<std::string>& words, size_t k) {
  return k < words.size() ? words[k] : std::string();
}
int IntWord(const std::vector<std::string>& words, size_t k) {
  return k < words.size() ? ParseIntLenient(words[k]) : 0;
}
double DoubleWord(const std::vector<std::string>& words, size_t k) {
  return k < words.size() ? ParseDoubleLenient(words[k]) : 0.0;
}

// One player's line, without its CR LF. A FIDE id wider than its eight columns
// widens its field: the reader splits at ';', and a cut id is another player's.
std::string PlayerLineText(const PlayerRecord& p, int pivotYear) {
  return StrFormat("%-30.30s;%s;%8.8s;%s;%3.3s;%8lld;%5d;%8.8s;%5d;%2d;%2s",
                   CleanField(p.name).c_str(), CleanField(p.country).c_str(),
                   CleanField(BirthdayInFileForm(p.birthday, pivotYear)).c_str(),
                   CleanField(p.gender).c_str(), CleanField(p.title).c_str(), p.idfide, p.rtgfide,
                   CleanField(p.idnat).c_str(), p.rtgnat, p.kcoeff, AvailabilityCode(p.status));
}

// The registration values of a player line's fields.
void ReadPlayerFields(const std::vector<std::string>& f, PlayerRecord& p,
                      std::vector<ChangedValue>* changed) {
  p.name = WithoutPadding(TextField(Word(f, 0)));
  p.country = Trim(TextField(Word(f, 1)));
  p.birthday = TrimLeft(TextField(Word(f, 2)));
  p.gender = TrimLeft(TextField(Word(f, 3)));
  p.title = TrimLeft(TextField(Word(f, 4)));
  p.idfide = ParseLongLenient(Word(f, 5));
  p.rtgfide = IntWord(f, 6);
  p.idnat = TrimLeft(TextField(Word(f, 7)));
  p.rtgnat = IntWord(f, 8);
  p.kcoeff = IntWord(f, 9);
  // A number beyond what Norv takes is read as its bound: the file still opens.
  KeepNumbersInBounds(p, changed);
  p.status = AvailabilityFromCode(TrimLeft(TextField(Word(f, 10))));
  p.titleCode = p.TitleCode();
}

template <class Layout>
void WriteBlocks(std::string& out, const Layout& l, int players, int rounds, bool perPlayer,
                 const char* colorHeader, int codeColumns) {
  auto playerBlock = [&](const char* header, const auto& table, int width) {
    out += header;
    out += kEol;
    for (int i = 1; i <= players; ++i) {
      AppendNumber(out, i, 3);
      out += "  ";
      for (int r = 1; r <= rounds; ++r) {
        AppendNumber(out, table.Get(i, r), width);
        out += ' ';
      }
      out += kEol;
    }
  };
  if (perPlayer) {
    playerBlock(colorHeader, l.ColorTable, 3);
    playerBlock(kOpponentHeader, l.OpponentTable, 3);
    playerBlock(kFloaterHeader, l.FloaterTable, 4);
    playerBlock(kResultHeader, l.ResultTable, 0);
  }
  out += kPairCodeHeader;
  out += kEol;
  const int rows = BoardRowsWritten(l.PairCodeTable, players, codeColumns);
  for (int b = 0; b <= rows; ++b) {
    for (int c = 1; c <= codeColumns; ++c) {
      AppendNumber(out, l.PairCodeTable.Get(b, c), 7);
      out += ' ';
    }
    out += kEol;
  }
}

// A block begins with its header line, which the writer starts with '#'.
Outcome ReadBlockHeader(LineReader& in, const char* what) {
  const std::string_view line = in.Next();
  if (!line.empty() && line.front() == '#') return Outcome::Done();
  return Outcome::Refused(TrFormat("no header where the %s block should begin", Tr(what).c_str()));
}

// Each board holds a player, so a round has no more boards than players; no
// player sits on two boards of a round.
template <class Codes>
Outcome CheckBoards(const Codes& codes, int players) {
  std::vector<int> roundSeen(static_cast<size_t>(players) + 1, 0);
  for (int c = 1; c < Codes::kCols; ++c) {
    const int boards = codes.cells[0][c];
    if (boards > std::max(players, BoardRowsFor(players)))
      return Outcome::Refused(
          TrFormat("round %d announces %d boards for %d players", c, boards, players));
    for (int b = 1; b <= boards; ++b) {
      int white = 0, black = 0, digit = 0;
      Tournament::DecodePair(codes.cells[b][c], white, black, digit);
      for (int id : {white, black}) {
        if (id == 0) continue;
        if (roundSeen[id] == c)
          return Outcome::Refused(TrFormat("player %d is on two boards of round %d", id, c));
        roundSeen[id] = c;
      }
    }
  }
  return Outcome::Done();
}

// The columns each row of the blocks holds as written: a round per column of
// the players' rows, and of the pairing rows.
struct BlockColumns {
  int rounds = 0;
  int pairings = 0;
};

// A player line that ends the file without its line end: its status may be
// missing or empty (an editor drops the blanks of an empty one, and may drop the
// last line end), read as empty then; every field before it must hold its value,
// or the file was cut.
bool PlayerLineCut(const std::vector<std::string>& fields) {
  constexpr size_t kFieldsBeforeStatus = kPlayerFields - 1;
  return fields.size() < kFieldsBeforeStatus ||
         fields[kFieldsBeforeStatus - 1].find_first_not_of(' ') == std::string::npos;
}

// A row that ends the file must hold all its values: fewer mean the file was cut.
Outcome RowWhole(const LineReader& in, size_t values, int columns) {
  if (!in.AtEnd() || values >= static_cast<size_t>(columns)) return Outcome::Done();
  return Outcome::Refused(Tr(kCutFile));
}

// Reads the per-round blocks of one layout; refused with the reason when a value
// does not fit the tables, a block is not where it belongs or the file is cut.
template <class Layout>
Outcome ReadBlocks(LineReader& in, Layout& l, int players, bool perPlayer, BlockColumns columns) {
  constexpr int kMaxColumn = Layout::kMaxRound;
  std::vector<int> nums;
  nums.reserve(kMaxColumn + 2);
  // One header line, then one row per player; each row starts with the player's
  // number, which is skipped: row i belongs to the i-th player.
  auto playerBlock = [&](auto& table, auto valid, const char* what) {
    if (Outcome header = ReadBlockHeader(in, what); !header.done) return header;
    for (int i = 1; i <= players; ++i) {
      const bool more = NumbersOf(in.Next(), nums, kMaxColumn + 1);
      const int values = nums.empty() ? 0 : static_cast<int>(nums.size()) - 1;
      if (Outcome whole = RowWhole(in, static_cast<size_t>(values), columns.rounds); !whole.done)
        return whole;
      if (more)
        return Outcome::Refused(
            TrFormat("%s of player %d holds more rounds than %d", Tr(what).c_str(), i, kMaxColumn));
      for (int r = 1; r <= values; ++r) {
        if (!valid(nums[r]))
          return Outcome::Refused(
              TrFormat("%s %d of player %d is out of range", Tr(what).c_str(), nums[r], i));
        assert(i <= Layout::kMaxPlayer && r <= kMaxColumn);  // the header bounds the players
        table.cells[i][r] = nums[r];
      }
    }
    return Outcome::Done();
  };
  const auto colour = [](int v) { return v >= -1 && v <= 1; };
  const auto opponent = [&](int v) { return v >= 0 && v <= players; };
  const auto floater = [](int) { return true; };
  const auto result = [](int v) { return v >= 0 && v <= 9; };
  if (perPlayer) {
    Outcome read = playerBlock(l.ColorTable, colour, "colour");
    if (read.done) read = playerBlock(l.OpponentTable, opponent, "opponent");
    if (read.done) read = playerBlock(l.FloaterTable, floater, "floater");
    if (read.done) read = playerBlock(l.ResultTable, result, "result");
    if (!read.done) return read;
  }
  if (Outcome header = ReadBlockHeader(in, "pairing"); !header.done) return header;
  // Row 0 holds the rounds' board counts, which tell how many rows follow: a
  // count beyond the rows the file holds leaves it cut, and it is refused.
  int rows = BoardRowsFor(players);
  for (int b = 0; b <= rows; ++b) {
    if (NumbersOf(in.Next(), nums, kMaxColumn))
      return Outcome::Refused(TrFormat("pairing row %d holds more rounds than %d", b, kMaxColumn));
    if (Outcome whole = RowWhole(in, nums.size(), columns.pairings); !whole.done) return whole;
    for (size_t c = 0; c < nums.size(); ++c) {
      const int v = nums[c];
      bool ok;
      if (b == 0) {
        ok = v >= 0 && v <= Layout::kMaxBoard;
      } else {
        int white = 0, black = 0, digit = 0;
        Tournament::DecodePair(v, white, black, digit);
        ok = v >= 0 && white <= players && black <= players;
      }
      if (!ok)
        return Outcome::Refused(b == 0
                                    ? TrFormat("board count %d in row %d is out of range", v, b)
                                    : TrFormat("pairing code %d in row %d is out of range", v, b));
      // Row 0's check above keeps the rows within the table.
      assert(b <= Layout::kMaxBoard && static_cast<int>(c) < kMaxColumn);
      l.PairCodeTable.cells[b][c + 1] = v;
      if (b == 0) rows = std::max(rows, std::min(v, std::max(players, rows)));
    }
  }
  return CheckBoards(l.PairCodeTable, players);
}

Outcome CheckPairedRound(const Tournament& t, int r) {
  if (t.Boards(r) < 1) return Outcome::Refused(TrFormat("round %d has no boards", r));
  for (int i = 1; i <= t.numplayers; ++i) {
    if (t.Opponent(i, r) != i) continue;
    return Outcome::Refused(TrFormat("player %d is his own opponent in round %d", i, r));
  }
  return Outcome::Done();
}

// What no run of a tournament whose registration is closed leaves behind: a
// current round beyond the rounds it can have, a paired round without boards (a
// round waiting for its results without one could never be finished), a player
// as his own opponent.
Outcome CheckRounds(const Tournament& t) {
  const int last = t.isSwissLayout ? t.rounds : RoundRobinScheduleLength(t.numplayers, t.system);
  if (t.currentRound > last)
    return Outcome::Refused(
        TrFormat("current round %d beyond the %d rounds of the tournament", t.currentRound, last));
  if (t.STATUS_ROUND == 1 && t.currentRound < 1)
    return Outcome::Refused(Tr("results awaited before the first round"));
  for (int r = 1; r <= t.currentRound; ++r)
    if (Outcome paired = CheckPairedRound(t, r); !paired.done) return paired;
  return CheckStoredRounds(t);
}

// Whether the reader takes `text` as the file of `t`, which it reads into copies.
Outcome ReadsBack(const Tournament& t, const std::string& text) {
  auto tournament = std::make_unique<Tournament>(t);
  auto players = std::make_unique<PlayerTable>();
  return TournamentFile::Parse(text, *tournament, *players);
}

}  // namespace

std::string TournamentFile::RunStateLine(const TournamentHeader& t) {
  return StrFormat("%d  %d  %d  %d  %d  %d", t.rounds, t.currentRound, CodeOf(t.system), t.isfide,
                   t.isClosed, t.STATUS_ROUND);
}

std::string TournamentFile::SettingsLines(const TournamentHeader& t, const std::string& runState) {
  std::string out;
  out += kVersionText;
  out += " # Do not edit this file!";
  out += kEol;
  // Lines of their own: only a line break inside would shift the lines after them.
  for (const std::string* s : {&t.tournamentName, &t.city, &t.hostfed}) {
    out += CleanLine(*s);
    out += kEol;
  }
  out += CleanLine(t.begin) + ", " + CleanLine(t.end) + kEol;
  out += CleanLine(t.arbiter) + kEol;
  out += PointsText(t.draw, 3) + "  " + PointsText(t.win, 3) + kEol;
  for (int slot = 1; slot <= kTieBreakLast; ++slot) out += StrFormat(" %d", t.tieBreaks[slot]);
  out += kEol;
  out += runState;
  out += kEol;
  out += StrFormat("%d  %d  %d  %d  %3d  %3d   ", t.isaccelerated, t.issetaccelerated,
                   t.isDecreasingAcceleration, t.accrounds, t.acclimithigh, t.acclimitlow);
  out += PointsText(t.accpointshigh, 4) + "  " + PointsText(t.accpointsmidlle, 4) + "  " +
         PointsText(t.accpointslow, 4) + "  " + kEol;
  out += " 1  # not used";
  out += kEol;
  return out;
}

std::string TournamentFile::Write(const Tournament& t, const PlayerTable& players) {
  const int n = std::clamp(t.numplayers, 0, kMaxPlayerId);
  std::string out;
  out.reserve(static_cast<size_t>(1024 + n * 100 + (t.isClosed ? n * 1000 : 0)));
  out += SettingsLines(t, RunStateLine(t));
  out += StrFormat("%d", n) + kEol;
  out += kPlayerHeader;
  out += kEol;
  const int pivotYear = BirthYearPivot(t);
  for (int i = 1; i <= n; ++i) {
    out += PlayerLineText(players[i], pivotYear);
    out += kEol;
  }
  if (!t.isClosed) return out;
  if (t.isSwissLayout) {
    const int r = std::clamp(t.currentRound, 0, kMaxSwissRound);
    WriteBlocks(out, t.swiss, n, r, true, kSwissColorHeader, r);
  } else {
    const int r = std::clamp(t.currentRound, 0, kMaxRoundRobinRound);
    const int columns = std::min(RoundRobinScheduleLength(n, t.system), kMaxRoundRobinRound);
    WriteBlocks(out, t.roundRobin, std::min(n, kMaxRoundRobinPlayer), r, r > 0,
                kRoundRobinColorHeader, columns);
  }
  return out;
}

Outcome TournamentFile::Parse(const std::string& text, Tournament& t, PlayerTable& players,
                              std::vector<ChangedValue>* changed) {
  // Nothing of what the objects held before may reach the tournament read.
  t.swiss.Clear();
  t.roundRobin.Clear();
  t.unratedEstimates.fill(0);
  for (int i = 1; i < kPlayerRecords; ++i) players[i] = PlayerRecord();

  // A NUL byte could never be written back (texts are written as C strings): a
  // damaged file loses them before anything is read.
  std::string withoutNul;
  std::string_view view = text;
  if (text.find('\0') != std::string::npos) {
    withoutNul = text;
    withoutNul.erase(std::remove(withoutNul.begin(), withoutNul.end(), '\0'), withoutNul.end());
    view = withoutNul;
  }
  LineReader in(view);
  in.Next();  // version
  t.tournamentName = LineText(in.Next());
  t.city = LineText(in.Next());
  t.hostfed = LineText(in.Next());
  t.isNationalGrades = ToLower(t.hostfed) == "eng";
  {
    const auto dates = FirstFields(in.Next(), ',', 2);
    t.begin = TrimLeft(LineText(Word(dates, 0)));
    t.end = TrimLeft(LineText(Word(dates, 1)));
  }
  t.arbiter = LineText(in.Next());

  // The numeric lines are read only as far as their fields go: a damaged line of
  // millions of numbers costs nothing.
  const auto points = FirstWords(in.Next(), 2);
  t.draw = DoubleWord(points, 0);
  t.win = DoubleWord(points, 1);
  // Points no tournament can be given would reach every score and standing.
  if (!TournamentDefinition::PointsWithinScoreSystems(t.win, t.draw))
    return Outcome::Refused(
        TrFormat("points %s and %s", PointsText(t.draw, 1).c_str(), PointsText(t.win, 1).c_str()));

  // Slots the line holds no number for keep their values.
  const auto tieBreaks = FirstWords(in.Next(), kTieBreakLast);
  for (size_t k = 0; k < tieBreaks.size(); ++k) {
    const int code = ParseIntLenient(tieBreaks[k]);
    if (code < 0 || code > kTieBreakLast) return Outcome::Refused(TrFormat("tie-break %d", code));
    t.tieBreaks[k + 1] = code;
  }

  const auto run = FirstWords(in.Next(), 6);
  t.rounds = IntWord(run, 0);
  t.currentRound = IntWord(run, 1);
  const int system = IntWord(run, 2);
  if (!IsPairingSystemCode(system)) return Outcome::Refused(TrFormat("pairing system %d", system));
  t.system = static_cast<PairingSystem>(system);
  t.SetPairingSystem(t.system);
  t.isfide = IntWord(run, 3) != 0;
  t.isClosed = IntWord(run, 4) != 0;
  t.STATUS_ROUND = IntWord(run, 5);
  if (t.STATUS_ROUND != 0 && t.STATUS_ROUND != 1)
    return Outcome::Refused(TrFormat("round status %d", t.STATUS_ROUND));
  if (t.rounds < 0 || t.rounds > t.MaxRound())
    return Outcome::Refused(TrFormat("rounds %d", t.rounds));
  if (t.currentRound < 0 || t.currentRound > t.MaxRound())
    return Outcome::Refused(TrFormat("current round %d", t.currentRound));

  const auto acc = FirstWords(in.Next(), 9);
  const bool accelerated = IntWord(acc, 0) != 0;
  // Without acceleration all nine fields are 0, whatever the line holds.
  auto accInt = [&](size_t k) { return accelerated ? IntWord(acc, k) : 0; };
  auto accPoints = [&](size_t k) { return accelerated ? DoubleWord(acc, k) : 0.0; };
  t.isaccelerated = accelerated;
  t.issetaccelerated = accInt(1) != 0;
  t.isDecreasingAcceleration = accInt(2) != 0;
  t.accrounds = accInt(3);
  t.acclimithigh = accInt(4);
  t.acclimitlow = accInt(5);
  t.accpointshigh = accPoints(6);
  t.accpointsmidlle = accPoints(7);
  t.accpointslow = accPoints(8);
  if (!std::isfinite(t.accpointshigh) || !std::isfinite(t.accpointsmidlle) ||
      !std::isfinite(t.accpointslow))
    return Outcome::Refused(Tr("acceleration points are not numbers"));

  in.Next();  // reserved
  const auto count = FirstWords(in.Next(), 1);
  t.numplayers = IntWord(count, 0);
  // While the registration is open the list may hold more players than the
  // round-robin tables: the closure refuses them, not the file.
  const int capacity = t.isClosed ? t.capacity : kMaxPlayerId;
  if (t.numplayers < 0 || t.numplayers > capacity)
    return Outcome::Refused(TrFormat("%d players", t.numplayers));
  in.Next();  // column header
  if (in.Missing()) return Outcome::Refused(Tr(kCutFile));

  for (int i = 1; i <= t.numplayers; ++i) {
    const std::string_view line = in.Next();
    // Every player line holds the field separator; a line without one is a
    // missing player (the file was cut, or its count is wrong).
    if (line.find(';') == std::string_view::npos)
      return Outcome::Refused(TrFormat("player line %d is missing", i));
    const auto f = FirstFields(line, ';', kPlayerFields);
    if (in.AtEnd() && PlayerLineCut(f)) return Outcome::Refused(Tr(kCutFile));
    PlayerRecord& p = players[i];
    ReadPlayerFields(f, p, changed);
    p.pairingRating = PairingRatingOf(p, t.isfide);
  }

  if (t.isClosed) {
    const BlockColumns columns{
        t.currentRound, t.isSwissLayout ? t.currentRound
                                        : std::min(RoundRobinScheduleLength(t.numplayers, t.system),
                                                   kMaxRoundRobinRound)};
    const Outcome read =
        t.isSwissLayout ? ReadBlocks(in, t.swiss, t.numplayers, true, columns)
                        : ReadBlocks(in, t.roundRobin, t.numplayers, t.currentRound > 0, columns);
    return read.done ? CheckRounds(t) : read;
  }
  return Outcome::Done();
}

std::vector<ChangedValue> TournamentFile::KeepAsStored(PlayerRecord& p, int pivotYear) {
  // A date whose year the file keeps in two digits keeps its meaning: not told.
  p.birthday = BirthdayInFileForm(p.birthday, pivotYear);
  PlayerRecord stored = p;
  ReadPlayerFields(FirstFields(PlayerLineText(p, pivotYear), ';', kPlayerFields), stored, nullptr);
  std::vector<ChangedValue> changed;
  // Blanks around a text are no part of it: the file pads and the reader trims.
  auto compare = [&](const char* field, const std::string& given, const std::string& kept) {
    if (Trim(given) != Trim(kept)) changed.push_back({p.name, field, given, kept});
  };
  compare("Player Name", p.name, stored.name);
  compare("Fed", p.country, stored.country);
  compare("Birthday", p.birthday, stored.birthday);
  compare("Gender", p.gender, stored.gender);
  compare("Title", p.title, stored.title);
  compare("ID Nat", p.idnat, stored.idnat);
  compare("ID FIDE", std::to_string(p.idfide), std::to_string(stored.idfide));
  compare("Rtg FIDE", std::to_string(p.rtgfide), std::to_string(stored.rtgfide));
  compare("Rtg Nat", std::to_string(p.rtgnat), std::to_string(stored.rtgnat));
  compare("K", std::to_string(p.kcoeff), std::to_string(stored.kcoeff));
  p = stored;
  return changed;
}

std::string TournamentFile::PathFor(const Tournament& t, SaveTarget target) {
  const auto name = PlainFileNamePart(t.fileName);
  if (!name) return {};
  const std::string folder = WithTrailingSeparator(t.tournamentFolder);
  if (target.IsTournamentFile()) return folder + *name + ".nrv";
  if (target.IsBackup()) return folder + *name + ".bak";
  if (target.IsRoundBackup())
    return folder + *name + "-NRV-" + std::to_string(target.Round()) + ".bak";
  return {};
}

namespace {

// Writes the tournament file, its lock moving to the new file with the rename.
Outcome WriteTournamentFile(TournamentLock& held, const std::string& lockedAs,
                            const std::string& path, const std::string& text,
                            ReadersLimit readers) {
  int locked = -1;
  if (Outcome written = WriteFileAtomicLocked(path, text, readers, locked); !written.done)
    return written;
  if (held.IsFor(lockedAs)) {
    held.KeepReplacedFile(locked);
  } else if (locked >= 0) {
    ::close(locked);  // not locked here: a folder the lock file cannot be made in
  }
  return Outcome::Done();
}

}  // namespace

Outcome Tournament::SaveFile(SaveTarget target, const PlayerTable& players, TournamentLock& lock) {
  const std::string tournamentFile = TournamentFile::PathFor(*this, SaveTarget::TournamentFile());
  std::string path = TournamentFile::PathFor(*this, target);
  if (path.empty()) return Outcome::Refused(Tr("Error while writing .nrv file"));
  // Backups too: another program's save of the same tournament would make them stale.
  if (Outcome locked = LockBeforeSaving(lock, tournamentFile); !locked.done) return locked;
  const std::string text = TournamentFile::Write(*this, players);
  // What is about to be written is read back first: a tournament in memory that
  // the reader refuses never replaces the last file that opens.
  if (const Outcome readBack = ReadsBack(*this, text); !readBack.done)
    return Outcome::Refused(Tr("Error while writing .nrv file") + "&" +
                            Tr("The data would not open again, the file keeps its last contents:") +
                            "&" + EscapeQtf(readBack.text));
  // A tournament file that is a link is saved where it points.
  if (target.IsTournamentFile()) path = TournamentFileTarget(path);
  const Outcome written = target.IsTournamentFile()
                              ? WriteTournamentFile(lock, tournamentFile, path, text, readers)
                              : WriteFileAtomic(path, text, Durability::Data, readers);
  // The tournament file's own mode bounds who may read its copies.
  if (written.done && target.IsTournamentFile()) readers = ReadersLimit::OfFile(path, readers);
  if (written.done) return written;
  return TournamentFileNotWritten(path, written.text);
}

Outcome ReadTournamentFile(const std::string& path, Tournament& t, PlayerTable& table) {
  // Parsed into copies: the open tournament changes only when the whole file is good.
  auto tournament = std::make_unique<Tournament>(t);
  auto players = std::make_unique<PlayerTable>();
  (*players)[0] = table[0];
  std::string text;
  std::vector<ChangedValue> changed;
  if (const Outcome read = ReadWholeFile(path, text, FileKind::TournamentFile); !read.done)
    return TournamentFileNotRead(path, read.text);
  // A damaged file says what is wrong with it: the arbiter may mend it by hand.
  if (const Outcome parsed = TournamentFile::Parse(text, *tournament, *players, &changed);
      !parsed.done)
    return Outcome::Refused(Tr("Error reading the .nrv FILE") + "&" +
                            EscapeQtf(TrFormat("The file is damaged: %s", parsed.text.c_str())));
  tournament->fileName = FileStem(path);
  // A tournament opened through a backup is that of the tournament file beside
  // it, whose mode bounds its copies from the start.
  tournament->readers = ReadersLimit::OfFile(TournamentFileOf(path),
                                             ReadersLimit::OfFile(path, ReadersLimit::None()));
  std::string memo;
  tournament->memoRound =
      ReadWholeFile(WithTrailingSeparator(tournament->tournamentFolder) + "memoround.txt", memo,
                    FileKind::Settings)
              .done
          ? ParseIntLenient(memo)
          : 0;
  t = std::move(*tournament);
  table = std::move(*players);
  if (changed.empty()) return Outcome::Done();
  return Outcome::Warning(ChangedValuesText(
      Tr("These values of the file are beyond what Norv takes and were changed:"), changed));
}

Outcome TournamentFileNotRead(const std::string& path, const std::string& why) {
  return Outcome::Refused(Tr("Error reading the .nrv FILE") + "&" +
                          EscapeQtf(FileAndReason(path, why)));
}

Outcome TournamentFileNotWritten(const std::string& path, const std::string& why) {
  return Outcome::Refused(Tr("Error while writing .nrv file") + "&" +
                          EscapeQtf(FileAndReason(path, why)));
}

}  // namespace norv
