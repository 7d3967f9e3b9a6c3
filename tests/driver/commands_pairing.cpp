// Driver commands of the pairing: "Automatic" of the round manager and the
// external engines of Extras > Add External Pairing Engine.
#include <ostream>

#include "core/activitylog.h"
#include "core/format.h"
#include "core/memostore.h"
#include "core/playerrecord.h"
#include "core/tournament.h"
#include "driver/driver.h"
#include "pairing/pairingcommands.h"
#include "pairing/pluginlist.h"
#include "players/playerregistration.h"

namespace norv {

namespace {

void PrintPairedRound(std::ostream& out, int round) {
  const Tournament& t = theTournament;
  out << "paired round " << round << "\n";
  for (int b = 1; b <= t.Boards(round) && b <= t.MaxBoard(); ++b) {
    int white = 0, black = 0, digit = 0;
    Tournament::DecodePair(t.PairCode(b, round), white, black, digit);
    out << StrFormat("board %d: %d - %d (%d)\n", b, white, black, digit);
  }
}

}  // namespace

NORV_DRIVER_COMMAND("pair", "pair", [](DriverContext& ctx, const std::vector<std::string>& args) {
  if (args.size() != 1) return false;
  PairingWindow window;
  window.runMemoDialog = [&ctx] {
    ctx.out << "memo: " << MemoStore::ReadText(theTournament.tournamentFolder) << "\n";
  };
  window.updateStatus = [](const std::string& action) {
    RecordStatus(action, CountsOfPlayers(thePlayers, theTournament.numplayers));
  };
  window.saveTournament = [] { theRegistration.SaveTournament(); };
  window.showRound = [&ctx](int round) { PrintPairedRound(ctx.out, round); };
  RunAutomaticPairing(window);
  return true;
});

NORV_DRIVER_COMMAND("engine", "engine add NAME PATH | engine enable NAME",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      PluginList list;
                      list.LoadList();
                      if (args.size() == 4 && args[1] == "add") {
                        if (!list.Add(args[2], args[3])) return true;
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
                      list.Done();
                      ctx.out << "active engine: "
                              << (theTournament.pluginActive ? theTournament.pluginName : "none")
                              << "\n";
                      return true;
                    });

NORV_DRIVER_COMMAND("option", "option verbose|three|danubian|avoid 0|1",
                    [](DriverContext&, const std::vector<std::string>& args) {
                      if (args.size() != 3 || (args[2] != "0" && args[2] != "1")) return false;
                      const unsigned char on = args[2] == "1" ? 1 : 0;
                      Tournament& t = theTournament;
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
