// Driver commands of the Standing menu: each item with its checks and its work,
// the dialogs filled as the arbiter fills them; prints the file the output tab
// then shows.
#include <ostream>

#include "commands/standingcommands.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "results/groupranking.h"
#include "results/hortprizes.h"

namespace norv {

namespace {

struct StandingWord {
  const char* word;
  StandingItem item;
};

constexpr StandingWord kWords[] = {{"sorted-cross", StandingItem::SortedCrossTable},
                                   {"rating-groups", StandingItem::RatingGroups},
                                   {"date-groups", StandingItem::DateGroups},
                                   {"mps", StandingItem::MissingPointScore},
                                   {"hort", StandingItem::HortPrizes},
                                   {"federations", StandingItem::Federations},
                                   {"categories", StandingItem::Categories},
                                   {"groups", StandingItem::Groups}};

// One command line: the item and what is typed into its dialog.
struct StandingRequest {
  StandingItem item = StandingItem::SortedCrossTable;
  std::vector<std::string> amounts;  // Hort prizes of places 1..
  std::vector<GroupLimits> limits;   // groups 1..
};

bool ParseAmounts(const std::string& arg, std::vector<std::string>& amounts) {
  if (arg.rfind("prizes=", 0) != 0) return false;
  amounts = SplitSkipEmpty(arg.substr(7), ',');
  int amount = 0;
  for (const std::string& a : amounts)
    if (!ParseIntStrict(a, amount) || amount < 0) return false;
  return true;
}

// "low-high,..." with five intervals at most.
bool ParseIntervals(const std::string& arg, std::vector<GroupLimits>& limits) {
  const std::vector<std::string> typed = SplitSkipEmpty(arg, ',');
  if (typed.size() > GroupRanking::kGroups) return false;
  for (const std::string& interval : typed) {
    const size_t dash = interval.find('-');
    if (dash == std::string::npos) return false;
    limits.push_back({GroupRanking::FieldValue(interval.substr(0, dash)),
                      GroupRanking::FieldValue(interval.substr(dash + 1))});
  }
  return true;
}

bool ParseRequest(const std::vector<std::string>& args, StandingRequest& r) {
  if (args.size() < 2 || args.size() > 3) return false;
  const StandingWord* word = nullptr;
  for (const StandingWord& w : kWords)
    if (args[1] == w.word) word = &w;
  if (!word) return false;
  r.item = word->item;
  if (args.size() == 2) return true;
  if (r.item == StandingItem::HortPrizes) return ParseAmounts(args[2], r.amounts);
  if (r.item == StandingItem::RatingGroups || r.item == StandingItem::DateGroups)
    return ParseIntervals(args[2], r.limits);
  return false;
}

// "Assign Prizes" with the amounts typed into the first places, then "Cancel".
bool AssignHortPrizes(Session& session, const std::vector<std::string>& amounts) {
  HortPrizes prizes;
  prizes.Fill(session.tournament, session.players);
  for (size_t place = 0; place < amounts.size() && place < prizes.Rows().size(); ++place)
    prizes.Rows()[place].prize = amounts[place];
  return Show(prizes.AssignPrizes(session.tournament));
}

// The dialog opened on the limit file, the intervals typed into its first groups, "Done".
bool RankGroups(Session& session, GroupRankingKind kind, const std::vector<GroupLimits>& typed) {
  GroupRanking ranking(kind);
  ranking.LoadLimits(session.tournament.tournamentFolder);
  for (size_t g = 0; g < typed.size(); ++g) ranking.Limits()[g] = typed[g];
  return Show(ranking.WriteReportAndLimits(session.tournament, session.players));
}

// The item's work, its dialog's for the items that have one; false when there is
// no fresh file to show.
bool Work(Session& session, const StandingRequest& r) {
  switch (r.item) {
    case StandingItem::HortPrizes:
      return AssignHortPrizes(session, r.amounts);
    case StandingItem::RatingGroups:
      return RankGroups(session, GroupRankingKind::Rating, r.limits);
    case StandingItem::DateGroups:
      return RankGroups(session, GroupRankingKind::BirthDate, r.limits);
    default:
      return RunStandingItem(session, r.item);
  }
}

bool RunStanding(DriverContext& ctx, const std::vector<std::string>& args) {
  StandingRequest request;
  if (!ParseRequest(args, request)) return false;
  if (!StandingItemAllowed(ctx.session, request.item) || !Work(ctx.session, request)) return true;
  const std::string path = StandingFileToShow(ctx.session, request.item);
  if (!path.empty()) ctx.out << "output tab: " << path << "\n";
  return true;
}

}  // namespace

NORV_DRIVER_COMMAND("standing",
                    "standing sorted-cross|mps|federations|categories|groups | standing hort "
                    "[prizes=A,B,...] | standing rating-groups|date-groups [\"LOW-HIGH,...\"]",
                    RunStanding);

}  // namespace norv
