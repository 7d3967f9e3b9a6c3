#pragma once
// The names a pairing system goes by, each defined once.
#include "core/gamecodes.h"

namespace norv {

struct PairingSystemNames {
  // The system these are the names of.
  PairingSystem system{};
  // The log's short label, a translation key; the external engine shows its own
  // name instead, so its label is empty.
  const char* label = "";
  // The entry of the system list in the tournament's definition; the external
  // engine's entry is its name with " (USER)", so this one is empty.
  const char* entry = "";
  // The "Play System:" of the tournament statistics; none for the external engine.
  const char* statistics = "";
};

// The names of `system`; empty ones for a code outside the systems.
const PairingSystemNames& NamesOf(PairingSystem system);

}  // namespace norv
