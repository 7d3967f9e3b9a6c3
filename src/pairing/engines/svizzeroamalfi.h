#pragma once
// The Amalfi engine by rating (system 6, and the last round of system 8). The
// available players stand in one ranking by score and rating; the highest
// unpaired player (the seeker) meets the player about as many places below him as
// rounds remain after this one, plus one: the search runs from that target back
// towards him, then beyond the target, then above him. When a seeker finds
// nobody, the players left are paired by maximum-weight matching, the latest
// seeker pairs undone one by one until the matching takes everyone. The BYE of
// an odd round goes to the lowest place that may have it, or, when the others
// could then not all be paired, to the next such place whose absence lets them.
//
// Like the Swiss engines it computes from the pairing's context (the tables of
// earlier rounds, the registration and the pairing's own table) and gives the
// round back (RoundPairing); it writes its
// logs through the RoundLogs and tells its notices through the PairingNotices the
// caller gives it. The two virtual steps are what the colour variant changes.
#include <ostream>
#include <string>
#include <vector>

#include "core/tournament.h"
#include "pairing/engines/pairingcontext.h"
#include "pairing/engines/pairingmatchers.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/roundpairing.h"
#include "pairing/files/roundlogs.h"
#include "pairing/matching/growingmatching.h"

namespace norv {

class SvizzeroAmalfi {
 public:
  SvizzeroAmalfi(const PairingContext& ctx, RoundLogs& logs, PairingNotices& notices);
  virtual ~SvizzeroAmalfi();
  SvizzeroAmalfi(const SvizzeroAmalfi&) = delete;
  SvizzeroAmalfi& operator=(const SvizzeroAmalfi&) = delete;

  // Pairs round r (= currentRound) among ids 1..players: its boards, or why it
  // cannot be paired.
  [[nodiscard]] RoundPairing PairRound(int players, int r);

  // The place the seeker at place s meets, 0 for none.
  virtual int FindOpponent(int s);
  // Pairs every unpaired place, undoing the latest seeker pairs until that can be
  // done; false when it cannot even with all of them undone.
  [[nodiscard]] virtual bool PairRemaining();

  // The available players in ranking order into positions[1..]; their number.
  int BuildRanking();
  // The BYE of an odd round to the lowest-placed player who may have it, who
  // leaves the ranking; false, after its notice, when nobody may.
  [[nodiscard]] bool AssignBye();
  // When the others cannot all be paired with the BYE given: the BYE instead to
  // the next player in the same order whose absence lets them, the ranking built
  // anew; false when nobody's does.
  [[nodiscard]] bool ByeToAnotherPlayer();
  void UndoLastPair();
  // The places whose `paired` is 0, ascending.
  std::vector<int> UnpairedPlaces() const;
  int PlaceCount() const { return static_cast<int>(positions.size()) - 1; }
  // The player who got the BYE in the last pairing; 0 for none.
  int ByePlayer() const { return bye_; }

  // 1 for each place paired so far in this round, by place 1..n.
  std::vector<int> paired;
  int round = 0;
  // The ids 1..numplayers the round is paired among.
  int numplayers = 0;
  // The ranking: place 0 holds 0, places 1..n the players still to pair.
  std::vector<int> positions{0};
  // The pairs the seekers made, in order, as (seeker place, opponent place).
  std::vector<PlayerPair> seekerPairs;
  // The pairs of the matching of the rest, as ids.
  std::vector<PlayerPair> remainingPairs;
  // The reasoning log while it is written; null otherwise.
  std::ostream* verboseLog = nullptr;

 protected:
  // The places a player at place s looks at, in order: from his target back to
  // him (the first `towardsSeeker`), then beyond the target (up to
  // `belowSeeker`), then above him.
  struct ScanOrder {
    std::vector<int> places;
    size_t towardsSeeker = 0;
    size_t belowSeeker = 0;
  };
  ScanOrder ScanFrom(int s) const;
  // The place as many rounds below s as remain after this one, plus one.
  int Target(int s) const;
  // Whether the player at place k is still free and may meet the one at s.
  bool MayMeet(int s, int k) const;
  DueColour DueAt(int place) const { return ctx_.fields[positions[place]].dueColour; }
  // PairRemaining of both engines: with `byColour` the places from a player's
  // target back to him are offered those due another colour first.
  [[nodiscard]] bool PairRemainingBy(bool byColour);

  template <class... Parts>
  void Log(const Parts&... parts) {
    if (verboseLog) (*verboseLog << ... << parts);
  }

 private:
  int FirstUnpairedPlace() const;
  // The seekers and the matching of the rest over the ranking as it stands.
  [[nodiscard]] bool PairPlaces();
  // The lowest place that may have the BYE and, unless `spareable` is empty, is
  // marked in it; 0 for none.
  int ByeCandidate(const std::vector<char>& spareable) const;
  void GiveBye(int place);
  // Adds the player at `place` to `matching` as its next vertex.
  void JoinPlace(GrowingMatching& matching, std::vector<int>& vertexPlace, int place) const;
  std::string GroupReport() const;
  // One attempt of the matching over the unpaired places; `possible` tells whether
  // a complete pairing of them exists at all.
  [[nodiscard]] bool MatchUnpaired(const std::vector<int>& unpaired, bool byColour, bool possible);
  std::vector<PlayerPair> Preferences(const std::vector<int>& unpaired, bool byColour) const;
  RoundPairing Impossible();
  RoundPairing Paired() const;

  // What the engine pairs from; its tournament: the settings and the tables of
  // earlier rounds.
  PairingContext ctx_;
  const Tournament& tournament_;
  RoundLogs& logs_;
  PairingNotices& notices_;
  int bye_ = 0;
};

}  // namespace norv
