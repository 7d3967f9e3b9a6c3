/*
 * Pairs a round as a stable-roommates problem over the Amalfi ranking. SvizzeroAmalfi builds the
 * ranking and picks the BYE for an odd count. PersonAt turns each ranked place into a list of the
 * places it may meet, and StablePairs solves those lists and maps places back to ids, logging them
 * under three names. When no stable matching exists, MatchRoommatesFallback pairs the same
 * positions and a notice says so.
 */
#include "pairing/engines/roommatespairing.h"

#include "core/format.h"
#include "core/playerrecord.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/pairingorder.h"
#include "pairing/engines/roundplayers.h"
#include "pairing/engines/svizzeroamalfi.h"
#include "pairing/matching/stableroommates.h"

namespace norv {

namespace {

// The preference list of place a: the places above in order, then from the
// place as many rounds below as remain after this one, plus one, back to a,
// then further down; only those a may meet.
RoommatePerson PersonAt(const PairingContext& ctx, int a, const std::vector<int>& positions,
                        int round) {
  const int n = static_cast<int>(positions.size()) - 1;
  // t is the place as many rounds below a as remain, plus one. Example: a = 3, 9 rounds, round 5
  // gives t = 8. With n = 12 the list runs 1, 2, then 8 down to 4, then 9 to 12, each kept only if
  // CanPair allows it.
  const int t = a + ctx.t.rounds - round + 1;
  std::vector<int> order;
  for (int k = 1; k < a; ++k) order.push_back(k);
  for (int k = std::min(t, n); k > a; --k) order.push_back(k);
  for (int k = t + 1; k <= n; ++k) order.push_back(k);
  RoommatePerson person;
  for (int k : order)
    if (CanPair(ctx, positions[a], positions[k], round)) person.preferences.push_back(k);
  // Every list ends with a's own place, after all its allowed partners.
  person.preferences.push_back(a);
  return person;
}

std::string ListsText(const RoommatesProblem& problem) {
  std::string text;
  for (int x = 1; x <= problem.Count(); ++x) {
    for (int k : problem.persons[x].preferences) text += std::to_string(k) + " ";
    text += "\n";
  }
  return text;
}

RoundPairing Failed() { return RoundPairing{}; }

RoundPairing Paired(const PairingContext& ctx, const std::vector<PlayerPair>& pairs, int bye) {
  RoundPairing result;
  result.paired = true;
  result.pairs = pairs;
  result.bye = bye;
  // Half-point BYEs are read from all registered players, not only the ranked ones.
  result.halfPointByes = HalfPointByeIds(ctx.players, ctx.t.numplayers);
  return result;
}

// The round as the stable matching gives it, the lower place second; false
// when it is not one.
bool StablePairs(const PairingContext& ctx, const std::vector<int>& positions, int round,
                 RoundLogs& logs, std::vector<PlayerPair>& pairs) {
  RoommatesProblem problem;
  for (int a = 1; a < static_cast<int>(positions.size()); ++a)
    problem.persons.push_back(PersonAt(ctx, a, positions, round));
  const std::string lists = ListsText(problem);
  logs.NamedLog("out-rmi1.txt", lists);
  // Both later logs get the same text: the lists followed by what the solver writes.
  const std::string trace = lists + SolveStableRoommates(problem);
  logs.NamedLog("out-rmi2.txt", trace);
  logs.NamedLog("out-rmi.txt", trace);
  if (!IsRoommatesSolution(problem)) return false;
  for (const auto& [first, second] : RoommatePairs(problem))
    pairs.push_back({positions[second], positions[first]});
  return true;
}

}  // namespace

RoundPairing PairRoundRoommates(const PairingContext& ctx, int r, RoundLogs& logs,
                                PairingNotices& notices) {
  // The ranking and the BYE are the Amalfi engine's.
  SvizzeroAmalfi ranking(ctx, logs, notices);
  ranking.round = r;
  ranking.numplayers = ctx.t.numplayers;
  ranking.verboseLog = logs.Verbose();
  std::ostream* log = ranking.verboseLog;
  if (log)
    *log << "***** Pairing round " << r << "\n"
         << "The colors are not yet assigned"
         << "\n\n";
  const int available = ranking.BuildRanking();
  // Fewer than two ranked players leaves the round unpaired, and so does an odd count where
  // AssignBye finds nobody; for example, 7 available needs a BYE.
  if (available < 2 || (available % 2 == 1 && !ranking.AssignBye())) return Failed();
  const std::vector<int>& positions = ranking.positions;
  // The loop condition checks log, so nothing runs without a verbose log.
  for (int p = 1; log && p < static_cast<int>(positions.size()); ++p)
    *log << StrFormat("%3d: %3d", p, positions[p]) << " ("
         << StrFormat("%g", ctx.fields[positions[p]].score) << ")\n";
  std::vector<PlayerPair> pairs;
  if (StablePairs(ctx, positions, r, logs, pairs)) return Paired(ctx, pairs, ranking.ByePlayer());
  notices.Notice(PairingNotice::RoommatesIndirect);
  const int n = static_cast<int>(positions.size()) - 1;
  std::vector<PlayerPair> matched;
  // A zero return means no pairing; matched holds its pairs from index 1, so its first entry is
  // dropped below.
  if (MatchRoommatesFallback(ctx, n, positions, matched, r) == 0) return Failed();
  return Paired(ctx, {matched.begin() + 1, matched.end()}, ranking.ByePlayer());
}

}  // namespace norv
