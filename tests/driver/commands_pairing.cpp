// Driver commands of the pairing: "Automatic", "Manual" and "Modify Pairing" of
// the round manager and the external engines of Extras > Add External Pairing
// Engine.
#include <ostream>

#include "commands/manualpairingcommands.h"
#include "commands/pairingcommands.h"
#include "core/format.h"
#include "core/memostore.h"
#include "core/playerrecord.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "pairing/commands/manualpairing.h"
#include "pairing/commands/pluginlist.h"

namespace norv {

namespace {

void PrintPairedRound(Session& session, std::ostream& out, int round) {
  const Tournament& t = session.tournament;
  out << "paired round " << round << "\n";
  for (int b = 1; b <= t.Boards(round) && b <= t.MaxBoard(); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    out << StrFormat("board %d: %d - %d (%d)\n", b, white, black, digit);
  }
}

// The parts of the main window a pairing command touches that the driver prints or
// follows; the list and the output tab it has not are passed over.
PairingWindow DriverPairingWindow(DriverContext& ctx) {
  PairingWindow window;
  window.runMemoDialog = [&ctx] {
    ctx.out << "memo: " << MemoStore::ReadText(ctx.session.tournament.tournamentFolder) << "\n";
  };
  // As the window's round selector: the round just paired is the one shown.
  window.showRound = [&ctx](int round) {
    DriverShownRound() = round;
    PrintPairedRound(ctx.session, ctx.out, round);
  };
  return window;
}

// "W-B" words, then "keep" as the last word or none; false when malformed.
bool ParsePairWords(const std::vector<std::string>& args, std::vector<ManPair>& pairs, bool& keep) {
  keep = args.size() > 1 && args.back() == "keep";
  const size_t end = args.size() - (keep ? 1 : 0);
  for (size_t i = 1; i < end; ++i) {
    const size_t dash = args[i].find('-', 1);  // a leading minus belongs to the id
    ManPair p;
    if (dash == std::string::npos || !ParseIntStrict(args[i].substr(0, dash), p.white) ||
        !ParseIntStrict(args[i].substr(dash + 1), p.black))
      return false;
    pairs.push_back(p);
  }
  return true;
}

// "Manual", or "Modify Pairing" of the round shown, with the dialog filled as
// the script says: pairs given replace any list loaded and are added in order
// (each refusal shows its message and the next pair follows), then one of the
// two Done.
bool RunManualCommand(DriverContext& ctx, const std::vector<std::string>& args, bool modify) {
  std::vector<ManPair> pairs;
  bool keep = false;
  if (!ParsePairWords(args, pairs, keep)) return false;
  const ManualPairingRunner fill = [&](ManualPairingMode mode) {
    ManualPairing dialog(ctx.session.tournament, ctx.session.players, mode);
    (void)Show(dialog.RoundPairsLoaded());
    if (!pairs.empty())
      while (dialog.RemovePair(0)) {
      }
    for (const ManPair& p : pairs)
      (void)AddManualPair(dialog, p.white, p.black);  // a refusal is told
    return Show(dialog.Done(keep));
  };
  if (modify)
    (void)RunModifyPairing(ctx.session, DriverPairingWindow(ctx), DriverShownRound(),
                           fill);  // told already
  else
    (void)RunManualPairing(ctx.session, DriverPairingWindow(ctx), fill);  // told already
  return true;
}

}  // namespace

NORV_DRIVER_COMMAND("pair", "pair", [](DriverContext& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return false;
  (void)RunAutomaticPairing(ctx.session, DriverPairingWindow(ctx));  // told already
  return true;
});

NORV_DRIVER_COMMAND("manual", "manual W-B W-B ... [keep]",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      return RunManualCommand(ctx, args, false);
                    });

NORV_DRIVER_COMMAND("modify-pairing", "modify-pairing [W-B ...] [keep]",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      return RunManualCommand(ctx, args, true);
                    });

NORV_DRIVER_COMMAND(
    "engine", "engine add NAME PATH | engine enable NAME",
    [](DriverContext& ctx, const std::vector<std::string>& args) {
      PluginList list;
      list.LoadList();
      if (args.size() == 4 && args[1] == "add") {
        if (!Show(list.Add(args[2], args[3]))) return true;
      } else if (args.size() == 3 && args[1] == "enable") {
        const int row = list.Find(args[2]);
        if (row < 0) {
          ctx.out << "no engine named " << args[2] << "\n";
          return true;
        }
        list.Activate(row);
      } else {
        return false;
      }
      (void)Show(list.Done(ctx.session.tournament));  // the engine is set all the same
      ctx.out << "active engine: "
              << (ctx.session.tournament.pluginActive ? ctx.session.tournament.pluginName : "none")
              << "\n";
      return true;
    });

NORV_DRIVER_COMMAND("option", "option verbose|three|danubian|avoid 0|1",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 3 || (args[2] != "0" && args[2] != "1")) return false;
                      const unsigned char on = args[2] == "1" ? 1 : 0;
                      Tournament& t = ctx.session.tournament;
                      if (args[1] == "verbose")
                        t.verbose = on;
                      else if (args[1] == "three")
                        t.isAcceptThree = on;
                      else if (args[1] == "danubian")
                        t.isDanubian = on;
                      else if (args[1] == "avoid")
                        t.isAvoidSameFederation = on;
                      else
                        return false;
                      return true;
                    });

}  // namespace norv
