#pragma once
// The GROUP engine (system 11, the multisection Swiss), round 1 included (an
// accelerated round 1 by the accelerated method within each section). The
// players belong to up to ten user groups ("groups.txt", read afresh at every
// pairing); every user group with an odd number of available players gives one
// BYE before any score group is formed. The score groups then hold the players of
// all user groups together and are paired as by the Dutch engine; CanPair, which
// refuses two players of different user groups, keeps the groups apart. The BYE
// boards follow the pairs, in the order of the user groups. When the round cannot
// be paired with the BYEs the rule gives, the next candidates of the odd groups
// are tried in the rule's order, each group keeping its BYE as long as it can;
// when the rule's BYEs let every group pair, or no try pairs the round, each
// group is completed on its own (RoundCompletion).
#include <array>
#include <map>
#include <vector>

#include "pairing/engines/roundcompletion.h"
#include "pairing/engines/swissdutchengine.h"
#include "pairing/files/playergroups.h"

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
  // The BYE of an odd user group, whose players stand in standings order: the
  // eligible one (ByeState::Eligible) of the lowest pairing rating, an unrated
  // one first; of equal ratings the lowest placed. 0 when nobody may take it.
  int ChooseGroupBye(const std::vector<int>& members) const;
  // Every eligible player of the group in that order: the rule's choice first.
  std::vector<int> GroupByeOrder(const std::vector<int>& members) const;

 protected:
  bool PrepareNextByeTry(int numplayers, int round) override;
  // Whether each user group, its BYE left out, can be paired within itself.
  bool FieldPairable(int numplayers, int n, int round) const override;
  // Each user group completed apart, an odd one's BYE by the rule's order.
  RoundPairing CompleteRound(int numplayers, int round) override;
  // Each user group as the engine paired it when it is as close in score as it
  // can be, else completed apart with its BYE.
  RoundPairing EnsureCloseInScore(int numplayers, int round, RoundPairing paired) override;

 private:
  // The BYE of one odd user group across the tries of a pairing.
  struct ByeChoice {
    int group = 0;
    std::vector<int> members;     // ids from 1, in standings order
    std::vector<int> candidates;  // the rule's order
    int first = -1;               // the first candidate whose leaving lets the group pair
    int current = 0;              // the candidate of the next build
  };
  // The players to pair, in standings order, by the value of their group.
  std::map<int, std::vector<int>> Sections(int numplayers) const;
  // One user group of a round the engine paired: its players in standings
  // order, the engine's pairs and BYE of it, and how they stand the check.
  struct PairedSection {
    std::vector<int> members;
    std::vector<PlayerPair> pairs;
    int bye = 0;
    RoundCompletion done;
  };
  std::vector<PairedSection> PairedSections(int numplayers, const RoundPairing& paired) const;
  // Players whose group is none of 1..10 are told once a pairing.
  void TellGroupsNotSet(const std::vector<int>& players);
  // Round 1 of an accelerated tournament: the accelerated method within each
  // user group, an odd one giving its own BYE.
  RoundPairing PairAcceleratedRoundOne(int numplayers);
  // The odd user groups and their candidates; false when some group cannot be
  // paired whatever BYE it gives.
  [[nodiscard]] bool GatherByeChoices(int numplayers, int round);
  // One group of players (standings order) of one `group` value.
  [[nodiscard]] bool GatherGroup(int group, const std::vector<int>& players, int round);
  // The first candidate from `from` on whose leaving lets the group pair; -1 for none.
  int FreeCandidate(const ByeChoice& choice, int from, int round) const;
  // The next BYEs to try: the candidates that let each group pair, the later
  // groups changing first; false when none is left.
  [[nodiscard]] bool NextByeChoice(int round);
  [[nodiscard]] bool AdvanceByeChoice(int round);

  std::vector<int> byes_;
  // The BYE each user group gives in the next build; 0: the rule's choice.
  std::array<int, PlayerGroups::kGroupCount + 1> byeOf_{};
  std::vector<ByeChoice> choices_;
  int byeTries_ = 0;
  bool built_ = false;   // the last build gave the score groups
  int failedGroup_ = 0;  // the user group whose BYE nobody may take
  bool groupNotSetTold_ = false;
};

}  // namespace norv
