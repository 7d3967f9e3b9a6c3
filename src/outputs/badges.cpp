#include "outputs/badges.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base64.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/hugepages.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/textutil.h"
#include "core/translation.h"
#include "outputs/countrynametable.h"
#include "players/federationflag.h"

namespace norv {

namespace {

constexpr const char* kHeader =
    "[ $$0,0#00000000000000000000000000000000:Default]\n[{_}%EN-US [s0; &]\n";
constexpr const char* kPageBreak = " ^^ \n";
constexpr int kSmallPerPage = 6;
constexpr int kLargePerPage = 5;
constexpr size_t kSmallNameLength = 25;
constexpr size_t kLargeNameLength = 20;
// Titles from WFM up are shown in red on the large badge.
constexpr int kHighestUnredTitleCode = CodeOf(PlayerTitle::Master);

struct FlagSize {
  int cx, cy;  // dots
};
constexpr FlagSize kSmallFlag{400, 300};
constexpr FlagSize kLargeFlag{964, 652};

// The program's flag "big_" + the code in lower case + ".png", found where the
// site finds its flags; "" when there is none or the code cannot be a file name.
std::string FlagPath(const Tournament& t, const std::string& code) {
  const auto part = PlainFileNamePart(ToLower(code));
  return part ? ProgramFlagFile(t, "big_" + *part + ".png") : "";
}

// The picture as a QTF object; "" (an empty picture) when it cannot be read.
std::string FlagObject(const std::string& path, FlagSize size) {
  std::string png;
  if (path.empty() || !ReadWholeFile(path, png, FileKind::Picture).done || png.empty()) return "";
  return StrFormat("@@PNG:%d&%d(", size.cx, size.cy) + EncodeBase64(png) + ")";
}

// The flag objects of one document, each read and encoded once: the players of
// a federation share its flag, and its data is most of the document.
class FlagObjects {
 public:
  FlagObjects(FlagSize size, const std::string& fallback) : size_(size), fallback_(fallback) {}
  const std::string& Of(const std::string& path) {
    if (path.empty()) return fallback_;
    const auto found = objects_.find(path);
    if (found != objects_.end()) return found->second;
    return objects_.emplace(path, FlagObject(path, size_)).first->second;
  }

 private:
  FlagSize size_;
  std::string fallback_;
  std::unordered_map<std::string, std::string> objects_;
};

std::string BadgeName(const PlayerRecord& p, size_t length) {
  return EscapeQtf(TrimRight(Utf8Left(p.name, length)));
}

std::string BadgeTitle(const PlayerRecord& p) { return p.title == "--" ? "" : EscapeQtf(p.title); }

void AppendSmallBadge(std::string& q, const PlayerRecord& p, const std::string& flag) {
  q.append("[ {{7108:3100>1440;h1; [s0;=* &]\n[s0;=*+120 ")
      .append(BadgeName(p, kSmallNameLength))
      .append(" &]\n[s0;= ")
      .append(BadgeTitle(p))
      .append(" ")
      .append(std::to_string(p.pairingRating))
      .append("&]\n[s0;= ] :: [s0;= &] [s0;=")
      .append(flag)
      .append(" &][s0; ")
      .append(EscapeQtf(p.country))
      .append(" ][s0;= &]}}&][s0; &]\n");
}

void AppendLargeBadge(std::string& q, const PlayerRecord& p, const std::string& flag,
                      const std::string& country) {
  const char* colour = p.titleCode > kHighestUnredTitleCode ? "@6;" : "@5;";
  const char* kind = p.pairingRating == p.rtgfide ? "FIDE" : "Nat.";
  q.append("[ {{10000>1120; [ {{10000f0;g0; [s0;=*/6 ")
      .append(BadgeName(p, kLargeNameLength))
      .append("]}}&]\n[ {{5000:5000f0;g0; [s0;=2 ")
      .append(flag)
      .append(" &][s0;0 ]:: [s0;/4 ")
      .append(EscapeQtf(country))
      .append(" &]\n[s0;*")
      .append(colour)
      .append("5 ")
      .append(BadgeTitle(p))
      .append("&]\n[s0;/+117 Rtg [*/6 ")
      .append(std::to_string(p.pairingRating))
      .append("] ")
      .append(kind)
      .append("]}}]}}&]\n");
}

// The document of the badges, written straight into room made for it at once:
// the flags' pictures are most of it, some 20 MB for a thousand players, and
// each copy of it would cost as much again. `flag` gives a player's flag
// object, `badge` appends his badge with it.
std::string Badges(const Tournament& t, int perPage,
                   const std::function<const std::string&(int)>& flag,
                   const std::function<void(std::string&, int, const std::string&)>& badge) {
  constexpr size_t kBadgeText = 512;  // more than a badge holds beside its flag
  const int players = std::clamp(t.numplayers, 0, kMaxPlayerId);
  std::vector<const std::string*> flags(static_cast<size_t>(players) + 1, nullptr);
  size_t size = std::char_traits<char>::length(kHeader);
  for (int id = 1; id <= players; ++id) {
    flags[static_cast<size_t>(id)] = &flag(id);
    size += flags[static_cast<size_t>(id)]->size() + kBadgeText;
  }
  std::string q;
  ReserveInHugePages(q, size);
  q += kHeader;
  for (int id = 1; id <= players; ++id) {
    badge(q, id, *flags[static_cast<size_t>(id)]);
    if (id % perPage == 0) q += kPageBreak;
  }
  return q;
}

std::string CountryName(const std::string& code, const std::string& fallbackCode) {
  const auto& table = CountryNameTable();
  auto found = table.find(code);
  if (found == table.end()) found = table.find(fallbackCode);
  return found != table.end() ? found->second : code;
}

WrittenFile WriteBadges(const Tournament& t, const char* name, const std::string& qtf) {
  if (!CheckBadges(t).done) return {"", Outcome::Failed()};
  const std::string path = t.tournamentFolder + name;
  ReportFiles files(t.readers);
  files.Write(path, qtf, Durability::Output);
  return files.Written(path);
}

}  // namespace

Outcome CheckBadges(const Tournament& t) {
  if (ReportFiles::FolderReady(t.tournamentFolder)) return Outcome::Done();
  return Outcome::Refused(Tr("Option available with a running tournament"));
}

std::string SmallBadgesQtf(const Tournament& t, const PlayerTable& players) {
  FlagObjects flags(kSmallFlag, FlagObject(FlagPath(t, t.hostfed), kSmallFlag));
  return Badges(
      t, kSmallPerPage,
      [&](int id) -> const std::string& { return flags.Of(FlagPath(t, players[id].country)); },
      [&](std::string& q, int id, const std::string& flag) {
        AppendSmallBadge(q, players[id], flag);
      });
}

std::string LargeBadgesQtf(const Tournament& t, const PlayerTable& players) {
  const std::string fallbackPath = FlagPath(t, t.hostfed);
  FlagObjects flags(kLargeFlag, FlagObject(fallbackPath, kLargeFlag));
  return Badges(
      t, kLargePerPage,
      [&](int id) -> const std::string& {
        const std::string& country = players[id].country;
        return flags.Of(country.size() == 3 ? FlagPath(t, country) : fallbackPath);
      },
      [&](std::string& q, int id, const std::string& flag) {
        AppendLargeBadge(q, players[id], flag, CountryName(players[id].country, t.hostfed));
      });
}

WrittenFile WriteSmallBadges(const Tournament& t, const PlayerTable& players) {
  return WriteBadges(t, "badge.qtf", SmallBadgesQtf(t, players));
}

WrittenFile WriteLargeBadges(const Tournament& t, PlayerTable& players) {
  const int count = std::clamp(t.numplayers, 0, kMaxPlayerId);
  for (int id = 1; id <= count; ++id) players[id].titleCode = players[id].TitleCode();
  return WriteBadges(t, "largebadge.qtf", LargeBadgesQtf(t, players));
}

}  // namespace norv
