#pragma once
// The headless driver: a script of the program's commands run against the logic
// library. Each area of the program registers its commands in a file of its own
// (commands_<area>.cpp) with NORV_DRIVER_COMMAND.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "commands/session.h"
#include "commands/tournamentlifecycle.h"
#include "support/scripteddialogs.h"

namespace norv {

struct DriverContext {
  DriverContext(Session& lent, ScriptedDialogs& scripted, std::ostream& output)
      : session(lent), dialogs(scripted), out(output), lifecycle(lent) {}

  Session& session;  // the driver's open tournament, as the window's
  ScriptedDialogs& dialogs;
  std::ostream& out;
  // The life-cycle commands of this context's session (DriverLifecycle wires them).
  TournamentLifecycle lifecycle;
  // What the status lines printed so far: the log's rows and the state.
  size_t logRowsPrinted = 0;
  std::string statePrinted;
};

// Returns false when the command is malformed (the driver then stops with exit code 2).
// A command the program refuses shows its message and returns true.
using DriverCommand = std::function<bool(DriverContext&, const std::vector<std::string>&)>;

struct DriverCommandInfo {
  DriverCommand run;
  std::string usage;
};

std::map<std::string, DriverCommandInfo>& DriverCommands();
// Hooks run after every command, in registration order (state lines and the like).
std::vector<std::function<void(DriverContext&)>>& DriverAfterCommandHooks();

struct DriverRegistrar {
  DriverRegistrar(const std::string& name, const std::string& usage, DriverCommand run) {
    // A name registered twice would leave only one of the commands: stop at start.
    if (!DriverCommands().emplace(name, DriverCommandInfo{std::move(run), usage}).second) {
      std::fprintf(stderr, "norv-driver: command %s registered twice\n", name.c_str());
      std::abort();
    }
  }
};

// The reports of the Rating Report menu share one command, "report KIND ...":
// each federation registers its kinds here; the arguments start with "report".
std::map<std::string, DriverCommandInfo>& DriverReports();

struct DriverReportRegistrar {
  DriverReportRegistrar(const std::string& kind, const std::string& usage, DriverCommand run) {
    if (!DriverReports().emplace(kind, DriverCommandInfo{std::move(run), usage}).second) {
      std::fprintf(stderr, "norv-driver: report %s registered twice\n", kind.c_str());
      std::abort();
    }
  }
};

#define NORV_DRIVER_CONCAT2(a, b) a##b
#define NORV_DRIVER_CONCAT(a, b) NORV_DRIVER_CONCAT2(a, b)
// NORV_DRIVER_COMMAND("name", "usage", [](DriverContext& ctx, const auto& args) { ... });
#define NORV_DRIVER_COMMAND(name, usage, ...) \
  static DriverRegistrar NORV_DRIVER_CONCAT(norvDriverCommand_, __LINE__)(name, usage, __VA_ARGS__)

// NORV_DRIVER_REPORT("kind", "usage", [](DriverContext& ctx, const auto& args) { ... });
#define NORV_DRIVER_REPORT(kind, usage, ...)                                                \
  static DriverReportRegistrar NORV_DRIVER_CONCAT(norvDriverReport_, __LINE__)(kind, usage, \
                                                                               __VA_ARGS__)

// The round the round manager shows ("show-round" sets it; 1 at the start).
int& DriverShownRound();

// Splits a script line into words; double quotes keep blanks, "" inside quotes is a quote.
bool SplitDriverLine(const std::string& line, std::vector<std::string>& words);
// "key=value" arguments; false when one has no '='.
bool ParseKeyValues(const std::vector<std::string>& args, size_t first,
                    std::map<std::string, std::string>& out);
// Runs a whole script on `session`; the exit code (0, or 2 for an unknown or
// malformed command).
int RunDriverScript(Session& session, std::istream& in, std::ostream& out);

}  // namespace norv
