#pragma once
// The round manager's "Manual" and "Modify Pairing" as logic. The dialog is run
// through `runDialog`, given the dialog's mode (ManualPairingMode::NextRound or
// CurrentRound); it answers true when "Done" stored the round and false when
// the dialog was cancelled or closed.
#include <functional>
#include <optional>

#include "commands/pairingcommands.h"
#include "pairing/commands/manualpairing.h"

namespace norv {

struct Session;

using ManualPairingRunner = std::function<bool(ManualPairingMode mode)>;

// "Add Pair" as the dialog runs it: the checks, a refusal told; the warnings
// before an incompatible pair asked in turn; then the pair joins the list. True
// when it joined.
[[nodiscard]] bool AddManualPair(ManualPairing& pairing, std::optional<int> white,
                                 std::optional<int> black);

// "Manual": the refusals of a pairing, the dialog for the next round, and after a
// stored round the state "waiting for results", the round shown, its pairing
// list, the save, the rating preview and the status row. True when stored.
[[nodiscard]] bool RunManualPairing(Session& s, const PairingWindow& window,
                                    const ManualPairingRunner& runDialog);

// "Modify Pairing" of `shownRound`, which must be the current round waiting for
// its results: the dialog on the round's own pair list; then, whether it was
// closed by "Done" or by "Cancel", the round shown, its pairing list, the save
// and the rating preview. True when "Done" stored the round.
[[nodiscard]] bool RunModifyPairing(Session& s, const PairingWindow& window, int shownRound,
                                    const ManualPairingRunner& runDialog);

}  // namespace norv
