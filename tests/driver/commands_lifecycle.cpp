// Driver commands of the tournament's life cycle: define, modify, close the
// registration, delete and reset rounds, reopen, load a round, memo, language.
// The parts of the main window the driver has no use for are left unwired (the
// driver passes them over, as the program does one it has not); the status rows
// and the window title are printed.
#include <filesystem>
#include <map>
#include <ostream>

#include "commands/tournamentdefinitiondone.h"
#include "commands/tournamentlifecycle.h"
#include "core/memostore.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/tournamentdefinition.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "driver/driverlifecycle.h"

namespace norv {

// Reinstalls the hooks of the context's lifecycle on every call and returns it, so each command
// gets them wired whatever ran before. The hooks capture ctx by reference. setRound and showRound
// both just record the round in DriverShownRound.
TournamentLifecycle& DriverLifecycle(DriverContext& ctx) {
  TournamentLifecycle& life = ctx.lifecycle;
  life.hooks.setWindowTitle = [&ctx](const std::string& title) {
    ctx.out << "title: " << title << "\n";
  };
  life.hooks.setAcceleratedGroups = [&ctx] { RunAcceleratedRoundsDialog(ctx); };
  // The round manager's selector, as the commands set it.
  life.hooks.setRound = [](int round) { DriverShownRound() = round; };
  life.hooks.showRound = [](int round) { DriverShownRound() = round; };
  return life;
}

namespace {

// Local shorthand, so every command goes through the hook wiring above.
TournamentLifecycle& Lifecycle(DriverContext& ctx) { return DriverLifecycle(ctx); }

}  // namespace

// Works in two passes. The first pass normalises names: aliases, win/draw and numeric system
// codes. The second assigns each normalised key to its field of `in`. An unknown key or a bad
// value returns false, possibly after earlier fields have already been set.
bool FillDefinitionInput(Session& session, const std::map<std::string, std::string>& given,
                         TournamentDefinitionInput& in) {
  // The header's own field names are accepted beside the dialog's short ones.
  static const std::map<std::string, std::string> kFieldNames = {{"tournamentName", "name"},
                                                                 {"city", "place"},
                                                                 {"hostfed", "fed"},
                                                                 {"isfide", "fide"},
                                                                 {"isaccelerated", "acc"},
                                                                 {"tieBreaks", "tiebreaks"},
                                                                 {"tournamentFolder", "folder"}};
  std::map<std::string, std::string> keys;
  // -1 marks a score as not given; any negative parsed value is treated the same way.
  double win = -1, draw = -1;
  for (const auto& [key, value] : given) {
    auto alias = kFieldNames.find(key);
    if (key == "win") {
      win = ParseDoubleLenient(value);
    } else if (key == "draw") {
      draw = ParseDoubleLenient(value);
    } else if (key == "system" && !value.empty() &&
               value.find_first_not_of("0123456789") == std::string::npos) {
      // A system code: the list's text for it.
      keys["system"] = TournamentDefinition::SystemTextFor(ParseIntLenient(value),
                                                           session.tournament.pluginName);
    } else {
      // Aliases share an entry with their short name, and std::map visits keys in sorted order.
      // Given both name= and tournamentName=, "name" is stored first and then overwritten by
      // tournamentName's value.
      keys[alias == kFieldNames.end() ? key : alias->second] = value;
    }
  }
  // When only one of win and draw is given, the other comes from the tournament's current score.
  // For example, win=3 with a current draw of 0.5 asks ScorePreset for (3, 0.5). An empty preset
  // means no preset matches, and the command is malformed.
  if (win >= 0 || draw >= 0) {
    if (win < 0) win = session.tournament.win;
    if (draw < 0) draw = session.tournament.draw;
    const std::string preset = TournamentDefinition::ScorePreset(win, draw);
    if (preset.empty()) return false;
    keys["score"] = preset;
  }
  // Fields are filled in sorted key order. acc and fide become true only for exactly "1".
  for (const auto& [key, value] : keys) {
    if (key == "name")
      in.name = value;
    else if (key == "place")
      in.place = value;
    else if (key == "fed")
      in.federation = value;
    else if (key == "begin")
      in.beginDate = value;
    else if (key == "end")
      in.endDate = value;
    else if (key == "arbiter")
      in.arbiter = value;
    else if (key == "system")
      in.systemText = value;
    else if (key == "score")
      in.scoreText = value;
    else if (key == "rounds")
      in.roundsText = value;
    else if (key == "acc")
      in.accelerated = value == "1";
    else if (key == "fide")
      in.fide = value == "1";
    else if (key == "folder") {
      // As the folder selector gives it: a whole path, the folder made when missing.
      std::error_code ec;
      // A relative folder is made absolute, and failures are reported through ec rather than
      // thrown.
      std::filesystem::path p = std::filesystem::absolute(value, ec);
      // An empty folder and "/" skip directory creation. An empty folder also leaves in.folder
      // empty.
      if (!value.empty() && value != "/") std::filesystem::create_directories(p, ec);
      in.folder = value.empty() ? std::string() : p.string();
    } else if (key == "tiebreaks") {
      // The given list replaces the header's rows entirely. Empty codes are skipped, so "1,,3"
      // gives the same rows as "1,3". Each code must lie in kFirstTieBreakBox..kLastTieBreakBox.
      in.tieBreakRows.clear();
      for (const auto& code : SplitKeepEmpty(value, ',')) {
        int c = 0;
        if (code.empty()) continue;
        if (!ParseIntStrict(code, c) || c < TournamentDefinition::kFirstTieBreakBox ||
            c > TournamentDefinition::kLastTieBreakBox)
          return false;
        in.tieBreakRows.push_back(TournamentDefinition::TieBreakTickRow(c));
      }
    } else {
      // Any key with no field in the dialog makes the input malformed.
      return false;
    }
  }
  return true;
}

namespace {

// The dialog's values from the header, then the keys given, then Done as its button.
bool ApplyDefinitionKeys(Session& session, TournamentDialogMode mode,
                         const std::map<std::string, std::string>& given) {
  // Starts from the header's values, so only the keys given change anything before Done.
  TournamentDefinitionInput in = TournamentDefinition::FromHeader(session.tournament, mode);
  if (!FillDefinitionInput(session, given, in)) return false;
  (void)TournamentDefinitionDone(session, in);  // told already
  return true;
}

// Drives New or Modify through the lifecycle, filling the dialog through a temporary hook. If the
// lifecycle never opens the dialog, wellFormed stays true and the command is accepted.
bool RunDefinitionCommand(DriverContext& ctx, const std::vector<std::string>& args,
                          TournamentDialogMode mode) {
  std::map<std::string, std::string> keys;
  if (!ParseKeyValues(args, 1, keys)) return false;
  // Modify Tournament has no folder to choose: the folder stays.
  if (mode == TournamentDialogMode::Modify &&
      (keys.erase("folder") + keys.erase("tournamentFolder")) > 0)
    ctx.out << "note: the folder stays in Modify Tournament\n";
  auto& life = Lifecycle(ctx);
  bool wellFormed = true;
  // Captures keys and wellFormed by reference, so the hook must not outlive this call.
  life.hooks.runTournamentDialog = [&](TournamentDialogMode m) {
    wellFormed = ApplyDefinitionKeys(ctx.session, m, keys);
  };
  if (mode == TournamentDialogMode::New)
    life.NewTournament();
  else
    life.ModifyTournament();
  // Cleared so that no later lifecycle call reaches this function's locals.
  life.hooks.runTournamentDialog = nullptr;
  return wellFormed;
}

// For commands that take nothing beyond their own name.
bool NoArguments(const std::vector<std::string>& args) { return args.size() == 1; }

}  // namespace

NORV_DRIVER_COMMAND("new",
                    "new [name=|place=|fed=|begin=|end=|arbiter=|system=|score=|rounds=|"
                    "acc=0|1|fide=0|1|tiebreaks=1,2,...|folder=]...",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      return RunDefinitionCommand(ctx, args, TournamentDialogMode::New);
                    });

NORV_DRIVER_COMMAND("modify", "modify [key=value]... (the keys of new; the folder stays)",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      return RunDefinitionCommand(ctx, args, TournamentDialogMode::Modify);
                    });

NORV_DRIVER_COMMAND("close", "close", [](DriverContext& ctx, const std::vector<std::string>& args) {
  if (!NoArguments(args)) return false;
  Lifecycle(ctx).CloseRegistration();
  return true;
});

NORV_DRIVER_COMMAND("delete-round", "delete-round",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (!NoArguments(args)) return false;
                      Lifecycle(ctx).DeleteRound();
                      return true;
                    });

NORV_DRIVER_COMMAND("reset", "reset", [](DriverContext& ctx, const std::vector<std::string>& args) {
  if (!NoArguments(args)) return false;
  Lifecycle(ctx).ResetTournament();
  return true;
});

NORV_DRIVER_COMMAND("reopen", "reopen",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (!NoArguments(args)) return false;
                      Lifecycle(ctx).ReopenRegistration();
                      return true;
                    });

NORV_DRIVER_COMMAND("load-round", "load-round PATH",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 2 || args[1].empty()) return false;
                      Lifecycle(ctx).LoadRound(args[1]);
                      return true;
                    });

NORV_DRIVER_COMMAND("memo", "memo ROUND|\"\" \"TEXT\" (\\n in TEXT breaks the line)",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      // The round text must pass MemoStore::IsValidRound, and the memo text must
                      // be exactly one argument.
                      if (args.size() != 3 || !MemoStore::IsValidRound(args[1])) return false;
                      std::string text;
                      // Turns each two-character "\n" into a line break. Any other backslash is
                      // copied as it stands, so "a\nb" becomes a, a line break, then b, while a
                      // trailing "\" stays.
                      for (size_t i = 0; i < args[2].size(); ++i) {
                        if (args[2][i] == '\\' && i + 1 < args[2].size() && args[2][i + 1] == 'n') {
                          text += '\n';
                          ++i;
                        } else {
                          text += args[2][i];
                        }
                      }
                      auto& life = Lifecycle(ctx);
                      // Saves into the tournament folder under the round given. It runs only if
                      // SetMemo opens the memo dialog.
                      life.hooks.runMemoDialog = [&] {
                        (void)Show(MemoStore::Save(ctx.session.tournament,
                                                   ctx.session.tournament.tournamentFolder, text,
                                                   args[1]));
                      };
                      life.SetMemo();
                      // Reset because the hook captures this lambda's locals.
                      life.hooks.runMemoDialog = nullptr;
                      return true;
                    });

NORV_DRIVER_COMMAND("language", "language 1..8|CODE",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      if (args.size() != 2) return false;
                      int item = 0;
                      // A non-numeric argument is looked up among the codes of items 1..8, and an
                      // unmatched code leaves item at 0. Whatever item results is refused when
                      // LanguageCode gives empty text for it.
                      if (!ParseIntStrict(args[1], item)) {
                        for (int i = 1; i <= 8; ++i)
                          if (TournamentLifecycle::LanguageCode(i) == args[1]) item = i;
                      }
                      if (TournamentLifecycle::LanguageCode(item).empty()) return false;
                      Lifecycle(ctx).SetLanguage(item);
                      return true;
                    });

}  // namespace norv
