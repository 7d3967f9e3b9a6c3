#include "pairing/pairinghooks.h"

PairingHooks& ThePairingHooks() {
  static PairingHooks hooks;
  return hooks;
}
