/*
 * Gives the one hook set, built on first use and kept for the whole run.
 */
#include "pairing/commands/pairinghooks.h"

namespace norv {

PairingHooks& ThePairingHooks() {
  static PairingHooks hooks;
  return hooks;
}

}  // namespace norv
