#pragma once
// The frame of the Swiss engines. It holds the score-group store every engine of
// the family shares (per group a White and a Black list, the players carried down
// into it, a floater and an opponent queue, and its score) and runs one pairing
// (PairRound): the groups are built, reported, paired, checked, and the floater
// flags of the round are given back with the boards. Each step an engine changes
// is virtual; an engine gives at least its BYE, its group step and its report.
// SwissEngine's other forms are those of the Dubov (1) and Norv (3) systems
// (SwissDubovEngine, SwissNorvEngine); SwissUSCFEngine (and through it the Lim,
// Dutch and GROUP engines) overrides what its systems do otherwise.
//
// An engine computes from the pairing's context it is built with (the tables of
// earlier rounds, the registration and the pairing's own table, which it changes)
// and gives the round back (RoundPairing); it writes its logs through the
// RoundLogs and tells its notices through the PairingNotices the caller gives it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/playerqueue.h"
#include "pairing/engines/roundcompletion.h"
#include "pairing/engines/roundpairing.h"
#include "pairing/engines/sortedplayerlist.h"
#include "pairing/files/roundlogs.h"
#include "pairing/matching/backtracksearch.h"

namespace norv {

class SwissEngine {
 public:
  static constexpr int kMaxGroups = 100;
  static constexpr int kGroupSlots = kMaxGroups + 1;  // groups 1..100, slot 0 unused

  // Players who must have a colour, and the others, among a list.
  struct ColourCounts {
    int white = 0;   // due White, not flexible
    int black = 0;   // due Black, not flexible
    int others = 0;  // flexible, without a due colour, or the placeholder
    int Excess() const;
  };

  SwissEngine(const PairingContext& ctx, RoundLogs& logs, PairingNotices& notices);
  virtual ~SwissEngine();
  SwissEngine(const SwissEngine&) = delete;
  SwissEngine& operator=(const SwissEngine&) = delete;

  // Pairs `round` (= currentRound): its boards, or why it cannot be paired.
  [[nodiscard]] virtual RoundPairing PairRound(int numplayers, int round);

  // The steps an engine may change.
  // The groups of the available players by score, filed into their lists, with
  // the BYE when their number n is odd; gives n (or -1, when they would need more
  // than 100 groups) and the number of groups.
  virtual int BuildScoreGroups(int numplayers, int& groups);
  // Gives the BYE of an odd round to one of the players of the groups; false when
  // nobody got it.
  [[nodiscard]] virtual bool AssignBye(int groups, int n) = 0;
  // The score-group report of a phase (0 before the pairing).
  virtual void WriteGroupReport(int groups, int phase) = 0;
  // Pairs the groups into the round's pairs; false when the round cannot be paired.
  [[nodiscard]] virtual bool PairGroups(int numplayers, int round, int& groups,
                                        std::vector<PlayerPair>& pairs);
  // The group step: pairs[1..] gets the pairs of group g; false when it cannot.
  [[nodiscard]] virtual bool PairGroup(int g, int round, int groups,
                                       std::vector<PlayerPair>& pairs) = 0;
  // Merges group g into the first non-empty group above; gives that group (1 when none).
  virtual int MergeGroup(int g);
  // The players group g holds for the top-down loop, and those of groups from..to.
  virtual int GroupSize(int g) const;
  virtual int CountPlayersFrom(int from, int to) const;
  // The floater flags of the paired round.
  virtual void MarkFloaters(RoundPairing& round);

  // Shared by the engines of the family.
  void MoveBetweenLists(int player, int fromGroup, int fromWhite, int toGroup, int toWhite);
  // The White list then the Black list of g into ids[1..]; their count.
  int GroupArray(int g, std::vector<int>& ids) const;
  // Players of g's lists who can meet nobody else of them, into islands[1..];
  // their number (0 when the lists hold more than `round`).
  int FindIslands(int g, std::vector<int>& islands, int round) const;
  // The first group above g with players; 0 for none.
  int GroupAbove(int g) const;
  // The same, where a failing g merges (told in the log).
  int MergeTarget(int g);
  // Empties every group a build has used, and at least groups 1..4 × round.
  void ClearGroups(int round);
  ColourCounts CountDueColours(int n, const std::vector<int>& ids) const;
  // The most pairs ids[1..n] can form under their due colours.
  int MaxPairs(int n, const std::vector<int>& ids) const;

  // The tournament the engine pairs.
  const Tournament& PairedTournament() const { return tournament_; }
  // A player's pairing row (changed by the engine) and his registration.
  PairingRow& Row(int id) const { return ctx_.fields[id]; }
  const PlayerRecord& Player(int id) const { return ctx_.players[id]; }

  // The player who got the BYE in the last build of the groups; 0 for none.
  int ByePlayer() const { return bye_; }

  // The shortest text of a score (2.5, 3), as the logs and reports show it.
  static std::string ScoreText(double score);

  // The score-group store, shared by every engine of the family.
  std::array<SortedPlayerList, kGroupSlots> whiteList;
  std::array<SortedPlayerList, kGroupSlots> blackList;
  std::array<SortedPlayerList, kGroupSlots> carriedList;
  std::array<PlayerQueue, kGroupSlots> floaterQueue;
  std::array<PlayerQueue, kGroupSlots> opponentQueue;
  std::array<double, kGroupSlots> groupScore{};

 protected:
  // The first lines of the reasoning log.
  virtual void LogStart(int round);
  // Files the grouped players into their groups' lists.
  virtual void FileIntoLists(const std::vector<int>& sorted, int groups);
  void EvenOutRoundTwo(int groups);
  // The players of a queue into p's lists by their due colour.
  void EmptyQueueInto(PlayerQueue& queue, int p, bool floatUp);
  // Whether the ladder of the top-down loop starts by letting every player float
  // up; else its only stage merges all groups.
  virtual bool RetriesWithUpfloaters() const;
  // Whether a failing group is merged into the one above; else its failure ends
  // the pairing.
  virtual bool MergesFailedGroups() const;
  // Whether a failing first group climbs the retry ladder at once; else its
  // failure ends the pairing.
  virtual bool RetriesFailedFirstGroup() const;
  // The report written after all groups were merged, and after a paired round.
  virtual void WriteMergedGroupReport(int groups);
  virtual void WriteFinalGroupReport(int groups);
  // The last look at the reasoning log of a paired round.
  virtual void FinishLog();
  // After a try that could not pair the round: makes ready the next try with
  // another BYE, the players as they came to the pairing; false when no other
  // BYE is left worth a try.
  [[nodiscard]] virtual bool PrepareNextByeTry(int numplayers, int round);
  // The players back as they came to the pairing, every group emptied.
  void RestoreStart();
  // When the engine's tries could not pair the round: a complete pairing of the
  // players when there is one (RoundCompletion), keeping what the first try
  // paired where it fits and the BYE of the last try when it can.
  [[nodiscard]] virtual RoundPairing CompleteRound(int numplayers, int round);
  // With federations kept apart: the round the engine paired as it stands when
  // it is as close in score as the players allow, else completed closer
  // (KeepCloseInScore), the engine's pairs kept where they fit.
  [[nodiscard]] virtual RoundPairing EnsureCloseInScore(int numplayers, int round,
                                                        RoundPairing paired);
  // Whether the n players to pair, the BYE of the last build left out, can all be
  // paired at all.
  [[nodiscard]] virtual bool FieldPairable(int numplayers, int n, int round) const;
  // The BYEs tried in this pairing, in the order tried.
  std::vector<int> ByesTried() const;
  // How far apart two players of the standings stand: by score, then by place.
  int64_t StandingsDistance(const std::vector<int>& sorted, int i, int j) const;
  // The same as a completion weighs it, over these players.
  PairDistance Distance(const std::vector<int>& sorted) const {
    return [this, &sorted](int i, int j) { return StandingsDistance(sorted, i, j); };
  }
  // The round of the pairs and BYE that a completion found.
  RoundPairing CompletedRound(int numplayers, std::vector<PlayerPair> pairs, int bye);
  // The pairs of the groups above the deepest failure of the first try.
  const std::vector<PlayerPair>& FirstTryPairs() const { return firstTryPairs_; }

  // Pairs the groups from the top down, merging a failing group into the group
  // above and climbing the retry ladder when the failures keep coming, or at once
  // when a failing group has nobody above it. The engine stuck ends it: a
  // search that gave way to a matching, or with federations kept apart the
  // ladder.
  [[nodiscard]] bool PairGroupsTopDown(int numplayers, int round, int& groups,
                                       std::vector<PlayerPair>& pairs);
  // Available players (status "1") in id order, and sorted by the standings
  // (the pairing's points, then the tie-breaks).
  std::vector<int> AvailablePlayers(int numplayers) const;
  void SortByStandings(std::vector<int>& ids) const;
  // Gives each sorted player his group by score (firstScoreGroup = scoreGroup) and
  // fills groupScore; false when more than 100 groups would be needed.
  [[nodiscard]] bool GroupByScore(const std::vector<int>& sorted, int& groups);
  // The player who gets the BYE, now that he has left his list.
  void GiveBye(int player) { bye_ = player; }
  // Whether the BYE was given to the player in an earlier try of this pairing,
  // which could not pair the round: he is not a candidate any more.
  bool ByeTried(int player) const {
    return std::find(byeTried_.begin(), byeTried_.end(), player) != byeTried_.end();
  }
  // The boards of the round: its pairs, then the BYE's board.
  static std::vector<PlayerPair> Boards(const RoundPairing& round);
  // A search that reached its dead-end limit is told, once, when the round is
  // then refused: a round that is paired after all needs no word of it. One
  // that gave way to a matching, which knows nothing of scores, ends the
  // engine's tries: the round is completed, as close in score as it can be.
  void NoteSearchLimit(const BacktrackSearch& search) {
    limitHit_ = limitHit_ || search.limitHit;
    stuck_ = stuck_ || search.GaveWayToMatching();
  }
  // Whether the engine is stuck: its round will be completed, whatever its
  // searches find from now on, and so they are not made.
  bool EngineStuck() const { return stuck_; }
  void Notify(PairingNotice notice) {
    if (!quiet_) notices_.Notice(notice);
  }
  // Takes the player out of the list; one missing from it is the engine's own
  // fault, told whatever the engine is doing.
  void TakeFromList(SortedPlayerList& list, int player) {
    if (!list.Remove(player)) notices_.GroupNotice(PairingNotice::PlayerNotInList, player);
  }

  // Pairs 1..count in the log, one a line.
  void LogPairs(const std::vector<PlayerPair>& pairs, int count);
  bool Verbose() const { return log_ != nullptr; }
  template <class... Parts>
  void Log(const Parts&... parts) {
    if (log_) (*log_ << ... << parts);
  }
  // What the engine pairs from; its tournament: the settings and the tables of
  // earlier rounds.
  PairingContext ctx_;
  const Tournament& tournament_;
  RoundLogs& logs_;
  // The reasoning log while it is written; null otherwise.
  std::ostream* log_ = nullptr;

 private:
  void BeginPairing(int round);
  // One try at the round, from the building of the groups (with the BYE) on.
  [[nodiscard]] RoundPairing PairAttempt(int numplayers, int round);
  // The most pairs the players but `leftOut` can form at all.
  int CountPairable(const std::vector<int>& players, int leftOut, int round) const;
  // Whether the pairs (and the BYE) put every one of the n players on a board.
  [[nodiscard]] bool CoversAll(int n, const std::vector<PlayerPair>& pairs) const;
  // Whether the engine is stuck; the pairs made so far of the first try are
  // then what a completion keeps.
  bool Stuck(const std::vector<PlayerPair>& pairs);
  int SkipEmptyGroups(int g, int groups, std::vector<size_t>& start, size_t paired, int& attempts);
  // The stages of the retry ladder; each builds the groups again and gives their number.
  int RetryStages() const { return RetriesWithUpfloaters() ? 2 : 1; }
  int Retry(int stage, int numplayers, int round);
  int RetryWithUpfloaters(int numplayers, int round);
  int RetryWithGroupsMerged(int numplayers, int round);
  std::vector<int> HalfPointByes(int numplayers) const;

  PairingNotices& notices_;
  // The players' rows as they came to the pairing (ids 0..numplayers).
  std::vector<PairingRow> start_;
  int bye_ = 0;
  // The BYEs of the tries that could not pair the round.
  std::vector<int> byeTried_;
  // While true, the notices of a try are kept from the arbiter.
  bool quiet_ = false;
  // Whether a search of this pairing reached its dead-end limit; whether the
  // engine got stuck: a search gave way to a matching or, with federations
  // kept apart, the groups kept failing until the retry ladder.
  bool limitHit_ = false;
  bool stuck_ = false;
  std::vector<PlayerPair> firstTryPairs_;
  // Groups in use by the last build, so that ClearGroups can empty every one of them.
  int groupsInUse_ = 0;
};

}  // namespace norv
