/*
 * Keeps the driver's registries of commands, report kinds and after-command hooks, and runs a
 * script through them. Each registry is a function-local static, so a registrar in another file's
 * static initializer finds it built, whatever order the files start in. For each line,
 * RunDriverScript splits it into words, finds the command by its first word, runs it, then prints
 * the messages the scripted dialogs gathered. If the command succeeded it then runs every hook in
 * order; if not, it stops with code 2.
 */
#include "driver/driver.h"

#include <istream>
#include <ostream>

#include "core/qtfplain.h"
#include "core/userdialogs.h"

namespace norv {

std::map<std::string, DriverCommandInfo>& DriverCommands() {
  // Built on first call, so registrars running before main can already insert into it.
  static std::map<std::string, DriverCommandInfo> commands;
  return commands;
}

std::map<std::string, DriverCommandInfo>& DriverReports() {
  static std::map<std::string, DriverCommandInfo> reports;
  return reports;
}

std::vector<std::function<void(DriverContext&)>>& DriverAfterCommandHooks() {
  static std::vector<std::function<void(DriverContext&)>> hooks;
  return hooks;
}

// Example: a "b c" x"y""z" gives the words a, b c and xyz; inside quotes a doubled quote adds one
// quote, and a quote opening mid-word just continues the word, so k="v w" gives k=v w. A lone ""
// yields an empty word.
bool SplitDriverLine(const std::string& line, std::vector<std::string>& words) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    bool quoted = false;
    while (i < line.size()) {
      char c = line[i];
      if (quoted) {
        if (c == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            word += '"';
            i += 2;
            continue;
          }
          quoted = false;
          ++i;
          continue;
        }
        word += c;
        ++i;
      } else {
        if (c == ' ' || c == '\t') break;
        if (c == '"') {
          quoted = true;
          ++i;
          continue;
        }
        word += c;
        ++i;
      }
    }
    // The line ended inside quotes: the caller reports unbalanced quotes.
    if (quoted) return false;
    words.push_back(word);
  }
  return true;
}

// Splits at the first '=', so the value may hold more '=' ("a=b=c" gives key a, value b=c). A
// repeated key keeps its last value, and `out` is added to, not cleared.
bool ParseKeyValues(const std::vector<std::string>& args, size_t first,
                    std::map<std::string, std::string>& out) {
  for (size_t i = first; i < args.size(); ++i) {
    size_t eq = args[i].find('=');
    if (eq == std::string::npos || eq == 0) return false;
    out[args[i].substr(0, eq)] = args[i].substr(eq + 1);
  }
  return true;
}

namespace {
void PrintMessages(DriverContext& ctx) {
  for (const auto& m : ctx.dialogs.TakeMessages()) {
    // File choosers are answered by the commands' own arguments.
    if (m.kind == ScriptedDialogs::Kind::OpenFile || m.kind == ScriptedDialogs::Kind::SaveFile)
      continue;
    ctx.out << "message: " << ScriptedDialogs::KindName(m.kind) << ": "
            << QtfPlainText(m.text, " | ") << "\n";
    // The dialog took its last button by default, or nothing when it had none.
    if (m.unanswered) {
      ctx.out << "note: no answer queued, took "
              << (m.buttons.empty() ? std::string("nothing") : m.buttons.back()) << "\n";
    }
  }
}
}  // namespace

int RunDriverScript(Session& session, std::istream& in, std::ostream& out) {
  ScriptedDialogs dialogs;
  // Every dialog the commands open goes to this object until the reset at the end.
  SetDialogs(&dialogs);
  DriverContext ctx{session, dialogs, out};
  std::string line;
  int lineNo = 0;
  int code = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // Lets scripts with CRLF line ends parse like LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words;
    if (!SplitDriverLine(line, words)) {
      out << "error: line " << lineNo << ": unbalanced quotes\n";
      code = 2;
      break;
    }
    if (words.empty() || words[0][0] == '#') continue;
    auto it = DriverCommands().find(words[0]);
    if (it == DriverCommands().end()) {
      out << "error: line " << lineNo << ": unknown command " << words[0] << "\n";
      code = 2;
      break;
    }
    const bool ok = it->second.run(ctx, words);
    // Runs before the usage check, so a failing command's messages still appear ahead of its error
    // line.
    PrintMessages(ctx);
    if (!ok) {
      out << "error: line " << lineNo << ": usage: " << it->second.usage << "\n";
      code = 2;
      break;
    }
    // Only reached when the command returned true, so state and log lines never follow an error.
    for (auto& hook : DriverAfterCommandHooks()) hook(ctx);
  }
  out.flush();
  SetDialogs(nullptr);
  return code;
}

}  // namespace norv
