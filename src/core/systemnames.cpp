#include "core/systemnames.h"

#include <array>

namespace norv {

namespace {

constexpr PairingSystemNames kNoNames{};

// Indexed by the stored code; code 0 is no system. System 10 has no entry of its
// own in the list, yet its text gives 10 back.
constexpr std::array<PairingSystemNames, kLastPairingSystemCode + 1> kNames = {{
    kNoNames,
    {"swiss Dubov", "Swiss Dubov FIDE"},
    {"single RR", "Round Robin Single"},
    {"swiss norv", "Swiss Norv"},
    {"swiss USCF", "Swiss USCF"},
    {"double RR", "Round Robin Double"},
    {"Amalfi (rating)", "Amalfi (rating)"},
    {"swiss Lim", "Swiss Lim FIDE"},
    {"Amalfi (color)", "Amalfi (color)"},
    kNoNames,
    {"swiss Dutch", "Swiss Dutch"},
    {"swiss GROUP", "Swiss GROUP"},
}};

}  // namespace

const PairingSystemNames& NamesOf(PairingSystem system) {
  const int code = CodeOf(system);
  if (code < kFirstPairingSystemCode || code > kLastPairingSystemCode) return kNoNames;
  return kNames[code];
}

}  // namespace norv
