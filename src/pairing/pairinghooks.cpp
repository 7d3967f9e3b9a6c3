/*
 * Gives the single PairingHooks shared process-wide, built on first use.
 */
#include "pairing/pairinghooks.h"

namespace norv {

PairingHooks& ThePairingHooks() {
  static PairingHooks hooks;
  return hooks;
}

}  // namespace norv
