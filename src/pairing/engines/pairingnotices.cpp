#include "pairing/engines/pairingnotices.h"

#include "core/constants.h"
#include "core/format.h"
#include "core/translation.h"

namespace norv {

std::string PairingNoticeText(PairingNotice notice, int group) {
  switch (notice) {
    case PairingNotice::Impossible:
      return Tr("The pairing is impossible.&Try a manual pairing");
    // The BYE and the iteration-limit messages are shown as written in every language.
    case PairingNotice::ByeNotAssigned:
      return "I cannot assign the BYE.&Do it manually";
    case PairingNotice::RetryWithUpfloaters:
      return Tr("I cannot do the pairing!&Trying to set all upfloater ON and restart");
    case PairingNotice::RetryWithGroupsMerged:
      return Tr("I cannot do the pairing!&Trying to merge all the groups and restart");
    case PairingNotice::IterationLimit:
      return " The iteration limit has been reached.&I am going out...";
    case PairingNotice::VerboseWriteFailed:
      return Tr("Error while writing verbose file");
    // The Amalfi engines speak Italian in every language.
    case PairingNotice::AmalfiImpossible:
      return "L'abbinamento è impossibile!";
    case PairingNotice::RoommatesIndirect:
      return Tr("The pairing is impossible by a direct method.&Trying a more complicated way...");
    case PairingNotice::GroupsNotDefined:
      return Tr("The groups are not yet defined");
    case PairingNotice::GroupNotSet:
      return Tr("group not set");
    case PairingNotice::GroupByeNotAssigned:
      return "I cannot assign the BYE in group " + std::to_string(group) + "&Do it manually";
    case PairingNotice::GroupsFileDamaged:
      return Tr("The groups cannot be read: the round is not paired");
    case PairingNotice::EngineNotStarted:
      return Tr("The pairing engine cannot be started:");
    case PairingNotice::EngineStopped:
      return Tr("The pairing engine was stopped");
    case PairingNotice::ExchangeWriteFailed:
    case PairingNotice::NationalPairsWriteFailed:
      return {};  // told by its detail alone
    case PairingNotice::FederationsUnchecked:
      return Tr(
          "The pairs of the external engine are not checked&for players of the same federation");
    case PairingNotice::PlayerNotInList:
      return StrFormat("Player %d to remove not found!&Report this problem to ", group) +
             kSupportMailAddress + "& Thancks!";
  }
  return std::string();
}

std::string PairingNoticeText(PairingNotice notice, const std::string& detail) {
  // A notice without a text of its own (the exchange file's, whose message names
  // the file) is told by its detail alone.
  const std::string head = PairingNoticeText(notice);
  return head.empty() ? detail : head + "&" + detail;
}

}  // namespace norv
