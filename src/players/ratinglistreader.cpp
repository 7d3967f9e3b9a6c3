#include "players/ratinglistreader.h"

#include <algorithm>
#include <vector>

#include "core/escape.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "players/registrationrow.h"

namespace norv {

namespace {

// Number fields: leading codes 1..32 skipped, an optional sign, then digits;
// anything after the digits is ignored and a field without digits gives 0.
std::string WithoutLeadingCodes(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) >= 1 &&
         static_cast<unsigned char>(text[i]) <= 32)
    ++i;
  return text.substr(i);
}
int ListNumber(const std::string& text) { return ParseIntLenient(WithoutLeadingCodes(text)); }
// A FIDE id, which may have ten digits: every digit up to the first blank.
FideId ListFideId(const std::string& text) { return ParseLongLenient(WithoutLeadingCodes(text)); }

// Byte offset of character `count` of a UTF-8 text (its size when shorter).
size_t CharOffset(const std::string& text, size_t count) {
  size_t i = 0;
  while (i < text.size() && count > 0) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    --count;
  }
  return i;
}

// The characters from `start` for `length`, as far as the line reaches.
std::string Cut(const std::string& line, int start, int length) {
  const size_t from = CharOffset(line, static_cast<size_t>(std::max(start, 0)));
  if (from >= line.size()) return std::string();
  const size_t to = from + CharOffset(line.substr(from), static_cast<size_t>(length));
  return line.substr(from, to - from);
}

// A list line as a message shows it: a long one cut (a line of megabytes would
// make a box nobody can read), its QTF markup characters shown as themselves.
std::string ShownLine(const std::string& line) {
  constexpr size_t kShownCharacters = 120;
  const std::string head = Utf8Left(line, kShownCharacters);
  return EscapeQtf(head) + (head.size() < line.size() ? "..." : "");
}

// The first and the last character dropped (the quotes of an ECF field).
std::string Stripped(const std::string& field) {
  const size_t n = Utf8Length(field);
  if (n <= 2) return std::string();
  const size_t from = CharOffset(field, 1);
  const size_t to = CharOffset(field, n - 1);
  return field.substr(from, to - from);
}

std::string WithoutFirstChar(const std::string& field) {
  return field.substr(CharOffset(field, 1));
}

// Today's FIDE list also writes a woman "F" in its Sex column; in the older
// layout only "w" and "W" are women, as they always were.
std::string FideGender(const std::string& cut, FideLayout layout) {
  if (cut == "w" || cut == "W") return "f";
  if (layout == FideLayout::Todays && (cut == "F" || cut == "f")) return "f";
  return "m";
}

// The older layout's letters, as cut, and today's titles, as written: the
// title column of a woman grandmaster holds "GM" (her "WGM" is in a column of its own).
std::string FideTitle(const std::string& cut) {
  if (cut == "g " || cut == " g") return "GM";
  if (cut == "wg") return "WGM";
  if (cut == " m" || cut == "m ") return "IM";
  if (cut == "wm") return "WIM";
  if (cut == "f " || cut == " f") return "FM";
  if (cut == "wf") return "WFM";
  if (cut == "c " || cut == " c") return "CM";
  static constexpr const char* kTodaysTitles[] = {"GM",  "IM",  "FM",  "CM",
                                                  "WGM", "WIM", "WFM", "WCM"};
  const std::string title = Trim(cut);
  for (const char* today : kTodaysTitles)
    if (title == today) return title;
  return "--";
}

void ReadFide(const std::string& line, const ColumnFilter& f, PlayerRecord& p) {
  const FideLayout layout = FideLayoutOf(line);
  auto cut = [&](int field) {
    return Cut(line, f[field].startColumn, FideFieldLength(layout, field));
  };
  if (f.Enabled(kColumnName)) {
    std::string text = cut(kColumnName);
    // Today's wide name column: the name ends where the blanks that fill it begin,
    // so that a list of another wide layout gives no title or federation with it.
    if (layout == FideLayout::Todays) {
      text = TrimLeft(text);
      text = text.substr(0, text.find("  "));
    }
    std::string name;
    for (const std::string& piece : SplitKeepEmpty(TrimRight(text), ',')) name += piece;
    p.name = name;
  } else {
    p.name.clear();
  }
  p.rtgfide = f.Enabled(kColumnRating) ? ListNumber(cut(kColumnRating)) : 0;
  p.title = f.Enabled(kColumnTitle) ? FideTitle(cut(kColumnTitle)) : "--";
  p.titleCode = PlayerRecord::TitleCode(p.title);
  p.kcoeff = 0;
  if (f.Enabled(kColumnFederation)) p.country = cut(kColumnFederation);
  if (f.Enabled(kColumnBirthday)) p.birthday = cut(kColumnBirthday);
  p.idfide = f.Enabled(kColumnIdCode) ? ListFideId(cut(kColumnIdCode)) : 0;
  p.gender = f.Enabled(kColumnGender) ? FideGender(cut(kColumnGender), layout) : "m";
  p.rtgnat = 0;
  p.idnat = std::string("0");
}

void ReadFixedLength(const std::string& line, const ColumnFilter& f, PlayerRecord& p) {
  auto cut = [&](int field, int length) { return Cut(line, f[field].startColumn, length); };
  if (f.Enabled(kColumnName)) p.name = TrimRight(cut(kColumnName, 25));
  p.rtgnat = f.Enabled(kColumnRating) ? ListNumber(cut(kColumnRating, 4)) : 0;
  p.title = std::string("--");
  if (f.Enabled(kColumnTitle)) {
    const std::string title = cut(kColumnTitle, 2);
    // A blank title (also one cut short by the line's end) means no title.
    if (!Trim(title).empty()) p.title = title;
  }
  p.titleCode = PlayerRecord::TitleCode(p.title);
  p.kcoeff = f.Enabled(kColumnKCoeff) ? ListNumber(cut(kColumnKCoeff, 2)) : 0;
  if (f.Enabled(kColumnFederation)) p.country = cut(kColumnFederation, 2);
  if (f.Enabled(kColumnBirthday)) p.birthday = cut(kColumnBirthday, 8);
  p.idnat = f.Enabled(kColumnIdCode) ? cut(kColumnIdCode, 8) : "0";
  p.gender = f.Enabled(kColumnGender) ? FideGender(cut(kColumnGender, 1), FideLayout::Older) : "m";
  p.idfide = 0;
  p.rtgfide = 0;
}

void ReadNorv(const std::vector<std::string>& f, PlayerRecord& p) {
  p.name = TrimLeft(f[0]);
  p.country = TrimLeft(f[1]);
  p.birthday = TrimLeft(f[2]);
  p.gender = TrimLeft(f[3]);
  p.title = TrimLeft(f[4]);
  p.titleCode = PlayerRecord::TitleCode(p.title);
  p.idfide = ListFideId(f[5]);
  p.rtgfide = ListNumber(f[6]);
  p.idnat = TrimLeft(f[7]);
  p.rtgnat = ListNumber(f[8]);
  p.kcoeff = ListNumber(f[9]);
}

void ReadFsi(const std::vector<std::string>& f, bool useIta, PlayerRecord& p) {
  auto orDefault = [](const std::string& value, const char* fallback) {
    return value.empty() ? std::string(fallback) : value;
  };
  p.name = TrimLeft(f[0]);
  p.rtgnat = ListNumber(f[1]);
  p.title = orDefault(TrimLeft(f[2]), "--");
  p.titleCode = PlayerRecord::TitleCode(p.title);
  p.kcoeff = TrimLeft(f[3]).empty() ? 30 : ListNumber(f[3]);
  p.rtgfide = p.kcoeff == 0 ? p.rtgnat : 0;
  p.country = useIta ? std::string("ITA") : orDefault(TrimLeft(f[4]), "---");
  p.birthday = orDefault(TrimLeft(f[5]), "00.00.00");
  p.idfide = ListFideId(f[6]);
  p.idnat = Trim(f[7]).empty() ? std::string("0") : f[7];
  const std::string gender = TrimLeft(f[8]);
  p.gender = std::string(gender == "f" ? "f" : "m");
}

void ReadUscf(const std::vector<std::string>& f, size_t ratingField, PlayerRecord& p) {
  p.name = TrimLeft(f[0]);
  p.idnat = f[1];
  p.country = TrimLeft(f[3]);
  p.rtgnat = ListNumber(f[ratingField]);
  p.birthday = std::string("000000");
  p.gender = std::string("m");
  p.title = std::string("--");
  p.titleCode = 0;
  p.idfide = 0;
  p.rtgfide = 0;
  p.kcoeff = 0;
}

void ReadEcf(const std::vector<std::string>& f, size_t titleField, size_t gradeField,
             PlayerRecord& p) {
  auto strippedOr = [&](size_t i, const char* fallback) {
    const std::string s = Stripped(f[i]);
    return s.empty() ? std::string(fallback) : s;
  };
  p.name = WithoutFirstChar(f[1]) + ", " + Stripped(f[2]);
  p.country = std::string("ENG");
  p.birthday = strippedOr(4, "0");
  p.gender = strippedOr(3, "M");
  p.title = strippedOr(titleField, "--");
  p.titleCode = 0;
  p.idfide = ListFideId(Stripped(f[19]));
  p.idnat = Stripped(f[0]);
  p.rtgnat = ListNumber(Stripped(f[gradeField]));
  p.rtgfide = 0;
  p.kcoeff = 0;
}

struct SeparatedKind {
  char separator;
  size_t fields;
  bool exact;
};

bool SeparatedLayout(RatingListKind kind, SeparatedKind& layout) {
  switch (kind) {
    case RatingListKind::NorvList:
      layout = {';', 10, false};
      return true;
    case RatingListKind::FsiList:
      layout = {';', 9, true};
      return true;
    case RatingListKind::UscfRegularList:
    case RatingListKind::UscfQuickList:
      layout = {'\t', 6, false};
      return true;
    case RatingListKind::EcfStandardList:
    case RatingListKind::EcfRapidList:
      layout = {',', 20, false};
      return true;
    default:
      return false;
  }
}

}  // namespace

FideLayout FideLayoutOf(std::string_view line) {
  size_t end = line.size();
  while (end > 0 && static_cast<unsigned char>(line[end - 1]) <= 32) --end;
  return Utf8Length(line.substr(0, end)) > static_cast<size_t>(kTodaysFideFederationColumn)
             ? FideLayout::Todays
             : FideLayout::Older;
}

int FideFieldLength(FideLayout layout, int field) {
  // Name, Rating, Title, K coeff (not read), Federation, Birthday, ID code, Gender.
  static constexpr int kOlder[kColumnFilterFields] = {25, 4, 2, 2, 3, 4, 8, 1};
  static constexpr int kTodays[kColumnFilterFields] = {61, 4, 4, 2, 3, 4, 15, 1};
  const int i = std::clamp(field, 0, kColumnFilterFields - 1);
  return layout == FideLayout::Todays ? kTodays[i] : kOlder[i];
}

RatingListShape::RatingListShape(RatingListKind kind) {
  SeparatedKind layout{};
  if (SeparatedLayout(kind, layout)) separator_ = layout.separator;
}

// Counts the lines and those that hold nothing but blanks: a list has a player
// on each line, with a title or a blank line here and there. A line may go on
// in the next stretch.
void RatingListShape::Add(std::string_view stretch) {
  nul_ = nul_ || stretch.find('\0') != std::string_view::npos;
  if (separator_ != '\0' && !separatorSeen_)
    separatorSeen_ = stretch.find(separator_) != std::string_view::npos;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  for (size_t start = 0; start < stretch.size();) {
    const size_t nl = std::min(stretch.find('\n', start), stretch.size());
    // Most lines begin with what they hold: their first byte tells.
    if (!marked_ && start < nl)
      marked_ = !blank(stretch[start]) || stretch.find_first_not_of(" \t\r", start) < nl;
    if (nl == stretch.size()) {
      open_ = true;
      return;
    }
    ++lines_;
    emptyLines_ += marked_ ? 0 : 1;
    open_ = marked_ = false;
    start = nl + 1;
  }
}

bool RatingListShape::LooksLikeList() const {
  const size_t all = lines_ + (open_ ? 1 : 0);
  const size_t empty = emptyLines_ + (open_ && !marked_ ? 1 : 0);
  if (nul_ || 2 * empty > all) return false;
  return separator_ == '\0' || separatorSeen_;
}

bool LooksLikeRatingList(RatingListKind kind, std::string_view head, bool whole) {
  if (head.find('\0') != std::string_view::npos) return false;
  const size_t lastEnd = head.rfind('\n');
  // Only the head's complete lines are looked at; the whole file ends its last one.
  if (lastEnd == std::string_view::npos && !whole) return false;
  RatingListShape shape(kind);
  shape.Add(whole ? head : head.substr(0, lastEnd + 1));
  return shape.LooksLikeList();
}

bool ParseRatingListLine(RatingListKind kind, const std::string& line, const ColumnFilter& filter,
                         bool useItaFederation, PlayerRecord& out,
                         std::vector<ChangedValue>* changed) {
  if (kind == RatingListKind::FideList) {
    ReadFide(line, filter, out);
  } else if (kind == RatingListKind::FixedLengthList) {
    ReadFixedLength(line, filter, out);
  } else {
    SeparatedKind layout{};
    if (!SeparatedLayout(kind, layout)) return false;
    const std::vector<std::string> f = SplitKeepEmpty(line, layout.separator);
    if (layout.exact ? f.size() != layout.fields : f.size() < layout.fields) return false;
    switch (kind) {
      case RatingListKind::NorvList:
        ReadNorv(f, out);
        break;
      case RatingListKind::FsiList:
        ReadFsi(f, useItaFederation, out);
        break;
      case RatingListKind::UscfRegularList:
        ReadUscf(f, 4, out);
        break;
      case RatingListKind::UscfQuickList:
        ReadUscf(f, 5, out);
        break;
      case RatingListKind::EcfStandardList:
        ReadEcf(f, 5, 6, out);
        break;
      case RatingListKind::EcfRapidList:
        ReadEcf(f, 9, 10, out);
        break;
      default:
        return false;
    }
  }
  DropControlCharactersOf(out);
  out.gender = DropControlCharacters(out.gender);
  out.status = Availability::Available;
  KeepNumbersInBounds(out, changed);
  return true;
}

Outcome ReadRatingListRecord(RatingListKind kind, const std::string& line,
                             const ColumnFilter& filter, Tournament& t, PlayerTable& players,
                             std::vector<ChangedValue>* changed) {
  if (t.numplayers >= t.capacity || t.numplayers >= kMaxPlayerId || t.numplayers < 0)
    return Outcome::Refused(Tr("exceeded maximum number of players"));
  PlayerRecord record;
  if (!ParseRatingListLine(kind, line, filter, t.useItaFederation != 0, record, changed))
    return Outcome::Refused(Tr("record") + ShownLine(line) +
                            Tr("& in the wrong format!&check the DB"));
  players[static_cast<size_t>(t.numplayers + 1)] = record;
  t.numplayers += 1;
  return Outcome::Done();
}

Outcome ReadFideRecord(const std::string& line, const ColumnFilter& filter, Tournament& t,
                       PlayerTable& players) {
  return ReadRatingListRecord(RatingListKind::FideList, line, filter, t, players);
}
// A separated list: no column filter applies.
Outcome ReadFsiRecord(const std::string& line, Tournament& t, PlayerTable& players) {
  return ReadRatingListRecord(RatingListKind::FsiList, line, ColumnFilter{}, t, players);
}

}  // namespace norv
