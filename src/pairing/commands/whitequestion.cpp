/*
 * Gives the round-1 WHITE question when AsksWhiteQuestion says it is asked, else an empty string.
 */
#include "pairing/commands/whitequestion.h"

#include "core/translation.h"
#include "pairing/engines/tournamentfirstround.h"

namespace norv {

std::string WhiteQuestion(const Tournament& t) {
  if (!AsksWhiteQuestion(t)) return {};
  return Tr("Do you want to assign the WHITE&to the higher rated players?");
}

}  // namespace norv
