/*
 * Pairs a Swiss round in which players of different user groups must not meet. PairRound refuses
 * the round when the groups file is damaged, notifies when it is missing, and then runs the Dutch
 * pairing. It reads byes_ and failedGroup_ only after that pairing; BuildScoreGroups is the only
 * code here that sets them. BuildScoreGroups gives each odd user group its BYE, takes those
 * players out, and scores the players who are left.
 */
#include "pairing/swissgroupengine.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/playergroups.h"

namespace norv {

namespace {

// The round given up on a damaged "groups.txt", with what is wrong in it.
RoundPairing RefusedGroups(const std::string& damage) {
  RoundPairing refused;
  refused.failure = PairingNotice::GroupsFileDamaged;
  refused.failureDetail = damage;
  return refused;
}

}  // namespace

RoundPairing SwissGroupEngine::PairRound(int numplayers, int round) {
  PlayerGroups groups;
  const GroupsFileState file = groups.LoadGroups(theTournament.tournamentFolder);
  // Paired on half its groups, a round would pair players across the sections.
  if (file == GroupsFileState::Damaged) return RefusedGroups(groups.Damage());
  if (file == GroupsFileState::Missing) Notify(PairingNotice::GroupsNotDefined);
  // Reset before the base pairing so that the GroupNotSet notice is given at most once for the
  // whole pairing, even if BuildScoreGroups runs more than once.
  groupNotSetTold_ = false;
  RoundPairing result = SwissDutchEngine::PairRound(numplayers, round);
  // A nonzero failedGroup_ marks the user group whose BYE nobody could take. It replaces any
  // failure the base pairing reported.
  if (failedGroup_) {
    result.failure = PairingNotice::GroupByeNotAssigned;
    result.failureGroup = failedGroup_;
  }
  // The group BYEs go into the result only when the round was paired.
  if (result.paired) result.groupByes = byes_;
  return result;
}

int SwissGroupEngine::BuildScoreGroups(int numplayers, int& groups) {
  // Both members describe only the current build, so values from an earlier build are cleared
  // first.
  byes_.clear();
  failedGroup_ = 0;
  std::vector<int> sorted = AvailablePlayers(numplayers);
  SortByStandings(sorted);
  TellGroupsNotSet(sorted);
  // Players whose group lies outside 1..kGroupCount belong to no member list. They get no group
  // BYE and stay in `sorted`.
  for (int u = 1; u <= PlayerGroups::kGroupCount; ++u) {
    std::vector<int> members;
    std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(members),
                 [u](int id) { return thePlayers[id].group == u; });
    // An even group, including an empty one, gives no BYE.
    if (members.size() % 2 == 0) continue;
    const int bye = ChooseGroupBye(members);
    if (bye == 0) {
      failedGroup_ = u;
      return -1;
    }
    byes_.push_back(bye);
    // The BYE came from `members`, which is drawn from `sorted`, so find always hits. Erasing
    // keeps the standings order of the rest.
    sorted.erase(std::find(sorted.begin(), sorted.end(), bye));
  }
  const int n = static_cast<int>(sorted.size());
  // The pairs and the BYE boards must fit the round's boards.
  if (n / 2 + static_cast<int>(byes_.size()) > theTournament.MaxBoard()) return -1;
  if (!GroupByScore(sorted, groups)) return -1;
  FileIntoLists(sorted, groups);
  return n;
}

// Scans from the bottom of the standings and keeps a candidate only when its rating is strictly
// lower. Of equal ratings, the lowest-placed player therefore wins. A pairing rating of 0 is lower
// than any positive one.
int SwissGroupEngine::ChooseGroupBye(const std::vector<int>& members) {
  int candidate = 0;
  int lowest = 0;
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    const PlayerRecord& p = thePlayers[*it];
    if (p.byeState != 1) continue;
    // candidate == 0 means nothing has been kept yet, so the first eligible player is always
    // taken.
    if (candidate == 0 || p.pairingRating < lowest) {
      candidate = *it;
      lowest = p.pairingRating;
    }
  }
  return candidate;
}

void SwissGroupEngine::TellGroupsNotSet(const std::vector<int>& players) {
  if (groupNotSetTold_) return;
  const bool unset = std::any_of(players.begin(), players.end(), [](int id) {
    return !PlayerGroups::IsGroup(thePlayers[id].group);
  });
  if (!unset) return;
  groupNotSetTold_ = true;
  Notify(PairingNotice::GroupNotSet);
}

}  // namespace norv
