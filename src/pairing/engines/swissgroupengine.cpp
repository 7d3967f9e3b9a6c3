#include "pairing/engines/swissgroupengine.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/roundcompletion.h"
#include "pairing/engines/tournamentfirstround.h"

namespace norv {

namespace {

// The round given up on a damaged "groups.txt", with what is wrong in it.
RoundPairing RefusedGroups(const std::string& damage) {
  RoundPairing refused;
  refused.failure = PairingNotice::GroupsFileDamaged;
  refused.failureDetail = damage;
  return refused;
}

// The tries of other BYEs after the rule's, each a whole pairing of the round:
// one for each user group.
constexpr int kMaxByeTries = PlayerGroups::kGroupCount;

}  // namespace

RoundPairing SwissGroupEngine::PairRound(int numplayers, int round) {
  PlayerGroups groups;
  const GroupsFileState file = groups.LoadGroups(tournament_.tournamentFolder);
  // Paired on half its groups, a round would pair players across the sections.
  if (file == GroupsFileState::Damaged) return RefusedGroups(groups.Damage());
  if (file == GroupsFileState::Missing) Notify(PairingNotice::GroupsNotDefined);
  for (const PlayerGroups::Member& m : groups.Members()) Row(m.id).group = m.group;
  groupNotSetTold_ = false;
  if (round == 1 && tournament_.isaccelerated) return PairAcceleratedRoundOne(numplayers);
  byeOf_.fill(0);
  choices_.clear();
  byeTries_ = 0;
  RoundPairing result = SwissDutchEngine::PairRound(numplayers, round);
  if (failedGroup_) {
    result.failure = PairingNotice::GroupByeNotAssigned;
    result.failureGroup = failedGroup_;
  }
  if (result.paired) result.groupByes = byes_;
  return result;
}

RoundPairing SwissGroupEngine::PairAcceleratedRoundOne(int numplayers) {
  const std::vector<int> players = AvailablePlayers(numplayers);
  TellGroupsNotSet(players);
  std::map<int, std::vector<int>> byGroup;
  for (int id : players) byGroup[Row(id).group].push_back(id);
  std::vector<std::vector<int>> sections;
  for (const auto& [group, members] : byGroup) {
    // A player of no group 1..10 may not take a BYE.
    if (members.size() % 2 == 1 && !PlayerGroups::IsGroup(group)) return RoundPairing{};
    sections.push_back(members);
  }
  return PairFirstRoundAccelerated(ctx_, sections);
}

int SwissGroupEngine::BuildScoreGroups(int numplayers, int& groups) {
  byes_.clear();
  failedGroup_ = 0;
  built_ = false;
  std::vector<int> sorted = AvailablePlayers(numplayers);
  SortByStandings(sorted);
  TellGroupsNotSet(sorted);
  for (int u = 1; u <= PlayerGroups::kGroupCount; ++u) {
    std::vector<int> members;
    std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(members),
                 [this, u](int id) { return Row(id).group == u; });
    if (members.size() % 2 == 0) continue;
    const int bye = byeOf_[u] ? byeOf_[u] : ChooseGroupBye(members);
    if (bye == 0) {
      failedGroup_ = u;
      return -1;
    }
    byes_.push_back(bye);
    sorted.erase(std::find(sorted.begin(), sorted.end(), bye));
  }
  const int n = static_cast<int>(sorted.size());
  // The pairs and the BYE boards must fit the round's boards.
  if (n / 2 + static_cast<int>(byes_.size()) > tournament_.MaxBoard()) return -1;
  if (!GroupByScore(sorted, groups)) return -1;
  FileIntoLists(sorted, groups);
  built_ = true;
  return n;
}

int SwissGroupEngine::ChooseGroupBye(const std::vector<int>& members) const {
  const std::vector<int> order = GroupByeOrder(members);
  return order.empty() ? 0 : order.front();
}

std::vector<int> SwissGroupEngine::GroupByeOrder(const std::vector<int>& members) const {
  // From the lowest placed up, so that of equal ratings the lowest placed comes first.
  std::vector<int> order;
  std::copy_if(members.rbegin(), members.rend(), std::back_inserter(order),
               [this](int id) { return Row(id).byeState == ByeState::Eligible; });
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return Player(a).pairingRating < Player(b).pairingRating;
  });
  return order;
}

void SwissGroupEngine::TellGroupsNotSet(const std::vector<int>& players) {
  if (groupNotSetTold_) return;
  const bool unset = std::any_of(players.begin(), players.end(),
                                 [this](int id) { return !PlayerGroups::IsGroup(Row(id).group); });
  if (!unset) return;
  groupNotSetTold_ = true;
  Notify(PairingNotice::GroupNotSet);
}

// ---- Other BYEs ----

bool SwissGroupEngine::PrepareNextByeTry(int numplayers, int round) {
  // Nothing to change when no group gives a BYE or the groups could not be built.
  if (byes_.empty() || !built_ || byeTries_ == kMaxByeTries) return false;
  ++byeTries_;
  Log("\n The round cannot be paired with the BYEs to players");
  for (int bye : byes_) Log(" ", bye);
  Log("\n");
  RestoreStart();
  if (choices_.empty() && !GatherByeChoices(numplayers, round)) return false;
  // The rule's BYEs stay when every group can be paired without them.
  const bool keep = std::all_of(choices_.begin(), choices_.end(),
                                [](const ByeChoice& c) { return c.first == 0; });
  if (byeTries_ == 1 && keep) return false;
  if (!NextByeChoice(round)) return false;
  for (const ByeChoice& c : choices_) byeOf_[c.group] = c.candidates[c.current];
  return true;
}

std::map<int, std::vector<int>> SwissGroupEngine::Sections(int numplayers) const {
  std::vector<int> sorted = AvailablePlayers(numplayers);
  SortByStandings(sorted);
  std::map<int, std::vector<int>> sections;
  for (int id : sorted) sections[Row(id).group].push_back(id);
  return sections;
}

bool SwissGroupEngine::FieldPairable(int numplayers, int n, int round) const {
  (void)n;
  for (const auto& section : Sections(numplayers)) {
    std::vector<int> ids(1, 0);
    for (int id : section.second)
      if (std::find(byes_.begin(), byes_.end(), id) == byes_.end()) ids.push_back(id);
    const int count = static_cast<int>(ids.size()) - 1;
    if (count % 2 == 1 || LargestPairing(ctx_, count, ids, round) < count / 2) return false;
  }
  return true;
}

bool SwissGroupEngine::GatherByeChoices(int numplayers, int round) {
  for (const auto& [group, players] : Sections(numplayers))
    if (!GatherGroup(group, players, round)) return false;
  return true;
}

RoundPairing SwissGroupEngine::CompleteRound(int numplayers, int round) {
  RestoreStart();
  std::vector<PlayerPair> pairs;
  std::vector<int> byes;
  for (const auto& section : Sections(numplayers)) {
    // Named, not a structured binding: clang 14 lets no lambda capture one.
    const std::vector<int>& members = section.second;
    // A player of no group 1..10 may not take a BYE.
    const bool odd = members.size() % 2 == 1 && PlayerGroups::IsGroup(section.first);
    const RoundCompletion done = FindCompletePairing(
        ctx_, members, FirstTryPairs(), odd ? GroupByeOrder(members) : std::vector<int>{}, round,
        Distance(members));
    if (!done.complete) return RoundPairing{};
    pairs.insert(pairs.end(), done.pairs.begin(), done.pairs.end());
    if (done.bye) byes.push_back(done.bye);
  }
  if (static_cast<int>(pairs.size() + byes.size()) > tournament_.MaxBoard()) return RoundPairing{};
  byes_ = byes;
  return CompletedRound(numplayers, std::move(pairs), 0);
}

std::vector<SwissGroupEngine::PairedSection> SwissGroupEngine::PairedSections(
    int numplayers, const RoundPairing& paired) const {
  std::vector<PairedSection> sections;
  for (const auto& [group, members] : Sections(numplayers)) {
    PairedSection& s = sections.emplace_back(PairedSection{members, {}, 0, {}});
    for (const PlayerPair& p : paired.pairs)
      if (Row(p.first).group == group) s.pairs.push_back(p);
    for (int id : byes_)
      if (Row(id).group == group) s.bye = id;
  }
  return sections;
}

RoundPairing SwissGroupEngine::EnsureCloseInScore(int numplayers, int round, RoundPairing paired) {
  std::vector<PairedSection> sections = PairedSections(numplayers, paired);
  bool asGiven = true;
  for (PairedSection& s : sections) {
    s.done = KeepCloseInScore(ctx_, s.members, s.pairs, s.bye, round, Distance(s.members));
    asGiven = asGiven && s.done.asGiven;
  }
  if (asGiven) return paired;
  // A round paired by the search is the closest in every user group: those the
  // engine paired close enough too, keeping its pairs where they fit.
  std::vector<PlayerPair> pairs;
  for (PairedSection& s : sections) {
    if (s.done.asGiven)
      s.done = FindCompletePairing(ctx_, s.members, s.pairs,
                                   s.bye ? std::vector<int>{s.bye} : std::vector<int>{}, round,
                                   Distance(s.members));
    pairs.insert(pairs.end(), s.done.pairs.begin(), s.done.pairs.end());
  }
  RestoreStart();
  return CompletedRound(numplayers, std::move(pairs), 0);
}

bool SwissGroupEngine::GatherGroup(int group, const std::vector<int>& players, int round) {
  std::vector<int> members(1, 0);
  members.insert(members.end(), players.begin(), players.end());
  const int n = static_cast<int>(players.size());
  // An even group meets among itself, whoever else has the BYE.
  if (n % 2 == 0) return LargestPairing(ctx_, n, members, round) == n / 2;
  if (!PlayerGroups::IsGroup(group)) return false;
  ByeChoice choice{group, members, GroupByeOrder(players)};
  choice.first = FreeCandidate(choice, 0, round);
  if (choice.first < 0) return false;
  choices_.push_back(std::move(choice));
  return true;
}

int SwissGroupEngine::FreeCandidate(const ByeChoice& choice, int from, int round) const {
  const std::vector<int>& all = choice.candidates;
  if (from >= static_cast<int>(all.size())) return -1;
  const std::vector<int> rest(all.begin() + from, all.end());
  const int n = static_cast<int>(choice.members.size()) - 1;
  const int free = FirstFreeToLeave(ctx_, n, choice.members, rest, round);
  if (free == 0) return -1;
  return static_cast<int>(std::find(all.begin(), all.end(), free) - all.begin());
}

bool SwissGroupEngine::NextByeChoice(int round) {
  if (byeTries_ > 1) return AdvanceByeChoice(round);
  // The first other try: each group keeps the rule's BYE when the group can be
  // paired without him, else takes the next one who lets it.
  bool same = true;
  for (ByeChoice& c : choices_) {
    same = same && c.first == c.current;
    c.current = c.first;
  }
  return !same || AdvanceByeChoice(round);
}

bool SwissGroupEngine::AdvanceByeChoice(int round) {
  for (auto it = choices_.rbegin(); it != choices_.rend(); ++it) {
    const int next = FreeCandidate(*it, it->current + 1, round);
    if (next < 0) continue;
    it->current = next;
    for (auto later = choices_.rbegin(); later != it; ++later) later->current = later->first;
    return true;
  }
  return false;
}

}  // namespace norv
