#pragma once
// The GROUP engine (system 11, the multisection Swiss), round 1 included. The
// players belong to up to ten user groups ("groups.txt", read afresh at every
// pairing); every user group with an odd number of available players gives one
// BYE before any score group is formed. The score groups then hold the players of
// all user groups together and are paired as by the Dutch engine; CanPair, which
// refuses two players of different user groups, keeps the groups apart. The BYE
// boards follow the pairs, in the order of the user groups.
#include <vector>

#include "pairing/swissdutchengine.h"

namespace norv {

class SwissGroupEngine : public SwissDutchEngine {
 public:
  using SwissDutchEngine::SwissDutchEngine;

  // The user groups loaded (told when "groups.txt" is missing), then the pairing;
  // a damaged "groups.txt" fails the round before anything is paired, naming its
  // line; a user group whose BYE nobody may take fails the round, naming the group.
  RoundPairing PairRound(int numplayers, int round) override;
  // The BYEs of the odd user groups, then the score groups of the players left;
  // gives their number n' (-1 when a BYE cannot be given, when the pairs and the
  // BYEs would not fit the round's boards, or when more than 100 groups would be
  // needed).
  int BuildScoreGroups(int numplayers, int& groups) override;
  // The BYEs of the last build, in the order of the user groups.
  const std::vector<int>& GroupByes() const { return byes_; }

  // The BYE of an odd user group, whose players stand in standings order: the
  // eligible one (byeState 1) of the lowest pairing rating, an unrated one first;
  // of equal ratings the lowest placed. 0 when nobody may take it.
  static int ChooseGroupBye(const std::vector<int>& members);

 private:
  // Players whose group is none of 1..10 are told once a pairing.
  void TellGroupsNotSet(const std::vector<int>& players);

  std::vector<int> byes_;
  int failedGroup_ = 0;  // the user group whose BYE nobody may take
  bool groupNotSetTold_ = false;
};

}  // namespace norv
