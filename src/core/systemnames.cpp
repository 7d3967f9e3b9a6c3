#include "core/systemnames.h"

#include <array>

namespace norv {

namespace {

constexpr PairingSystemNames kNoNames{};

using P = PairingSystem;

// Indexed by the stored code; code 0 is no system. System 10 has no entry of its
// own in the list, yet its text gives 10 back.
constexpr std::array<PairingSystemNames, kLastPairingSystemCode + 1> kNames = {{
    kNoNames,
    {P::SwissDubov, "swiss Dubov", "Swiss Dubov FIDE", "swiss FIDE (Dubov)"},
    {P::SingleRoundRobin, "single RR", "Round Robin Single", "Single Round Robin"},
    {P::SwissNorv, "swiss norv", "Swiss Norv", "swiss norv"},
    {P::SwissUSCF, "swiss USCF", "Swiss USCF", "swiss USCF"},
    {P::DoubleRoundRobin, "double RR", "Round Robin Double", "Double Round Robin"},
    {P::AmalfiRating, "Amalfi (rating)", "Amalfi (rating)", "Amalfi (rating)"},
    {P::SwissLim, "swiss Lim", "Swiss Lim FIDE", "swiss FIDE (Lim)"},
    {P::AmalfiColor, "Amalfi (color)", "Amalfi (color)", "Amalfi (color)"},
    {P::ExternalEngine},
    {P::SwissDutch, "swiss Dutch", "Swiss Dutch", "swiss FIDE (Dutch)"},
    {P::SwissGroup, "swiss GROUP", "Swiss GROUP", "swiss GROUP"},
}};

// A row left out or out of place would leave its system nameless: every row holds
// its own code, and every system but the external engine has its three names.
constexpr bool EveryRowInPlace() {
  for (int code = kFirstPairingSystemCode; code <= kLastPairingSystemCode; ++code) {
    const PairingSystemNames& n = kNames[code];
    if (CodeOf(n.system) != code) return false;
    const bool named = *n.label && *n.entry && *n.statistics;
    if (named == (n.system == P::ExternalEngine)) return false;
  }
  return true;
}
static_assert(EveryRowInPlace(), "kNames needs one row per system, in code order");

}  // namespace

const PairingSystemNames& NamesOf(PairingSystem system) {
  return IsPairingSystemCode(CodeOf(system)) ? kNames[CodeOf(system)] : kNoNames;
}

}  // namespace norv
