#pragma once
// What a pairing engine has to tell the arbiter while it pairs, and why a pairing
// failed. The engine only names the notice; the pairing command that handed it
// the PairingNotices shows it, in the order the engine gave them.
#include <string>

namespace norv {

enum class PairingNotice {
  Impossible,                // the round cannot be paired
  ByeNotAssigned,            // nobody may take the BYE
  RetryWithUpfloaters,       // the groups keep failing: every player may float up now
  RetryWithGroupsMerged,     // the groups keep failing: all of them are merged now
  IterationLimit,            // a search reached its limit of dead ends
  VerboseWriteFailed,        // the reasoning log could not be written
  AmalfiImpossible,          // the Amalfi engines cannot pair the round
  RoommatesIndirect,         // no stable pairing: a weighted matching is tried instead
  GroupsNotDefined,          // GROUP: no "groups.txt"; the players keep the groups they hold
  GroupNotSet,               // GROUP: a player's group is not one of 1..10
  GroupByeNotAssigned,       // GROUP: nobody of an odd user group may take the BYE
  GroupsFileDamaged,         // GROUP: "groups.txt" is refused; its detail names the line
  EngineNotStarted,          // the external engine: it cannot be started; the detail says why
  EngineStopped,             // the external engine: the arbiter stopped it
  ExchangeWriteFailed,       // the external engine: its exchange file could not be written;
                             // the detail is the whole message, which names the file
  NationalPairsWriteFailed,  // USCF: the national pair file could not be written; the
                             // detail is the whole message, which names the file and why
  FederationsUnchecked,      // the external engine paired the round, knowing nothing of
                             // keeping federations apart: its pairs are not checked for them
  PlayerNotInList,           // an engine's fault: a player it takes out of a list is not in it
};

// The message of a notice, translated where the program translates it; `group`
// is the user group that a notice about one names (the player, for PlayerNotInList).
std::string PairingNoticeText(PairingNotice notice, int group = 0);
// The message of a notice that tells what it found after its own text (or, for
// a notice without a text of its own, as its whole text).
std::string PairingNoticeText(PairingNotice notice, const std::string& detail);

class PairingNotices {
 public:
  virtual ~PairingNotices() = default;
  virtual void Notice(PairingNotice notice) = 0;
  // A notice about one user group (1..10), which its message names.
  virtual void GroupNotice(PairingNotice notice, int group) = 0;
  // A notice with what it found (a damaged line of a file), which its message tells.
  virtual void DetailNotice(PairingNotice notice, const std::string& detail) = 0;
};

}  // namespace norv
