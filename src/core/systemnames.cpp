#include "core/systemnames.h"

#include <array>

namespace norv {

namespace {

constexpr PairingSystemNames kNoNames{};

// Indexed by the stored code; code 0 is no system. System 10 has no entry of its
// own in the list, yet its text gives 10 back.
constexpr std::array<PairingSystemNames, kLastPairingSystemCode + 1> kNames = {{
    kNoNames,
    {"swiss Dubov", "Swiss Dubov FIDE", "swiss FIDE (Dubov)"},
    {"single RR", "Round Robin Single", "Single Round Robin"},
    {"swiss norv", "Swiss Norv", "swiss norv"},
    {"swiss USCF", "Swiss USCF", "swiss USCF"},
    {"double RR", "Round Robin Double", "Double Round Robin"},
    {"Amalfi (rating)", "Amalfi (rating)", "Amalfi (rating)"},
    {"swiss Lim", "Swiss Lim FIDE", "swiss FIDE (Lim)"},
    {"Amalfi (color)", "Amalfi (color)", "Amalfi (color)"},
    kNoNames,
    {"swiss Dutch", "Swiss Dutch", "swiss FIDE (Dutch)"},
    {"swiss GROUP", "Swiss GROUP", "swiss GROUP"},
}};

}  // namespace

const PairingSystemNames& NamesOf(PairingSystem system) {
  const int code = CodeOf(system);
  if (code < kFirstPairingSystemCode || code > kLastPairingSystemCode) return kNoNames;
  return kNames[code];
}

}  // namespace norv
