// Driver commands of the outputs: the board cards of the shown round and the
// badges, each written into the tournament folder and summed up.
#include <ostream>
#include <string>

#include "core/paths.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "outputs/badges.h"
#include "outputs/tournamentroundoutputs.h"

namespace norv {

namespace {

// Counts each place where `part` starts in `text`; each new search starts one character past the
// last hit, so overlapping matches count too, e.g. "aaa" holds "aa" twice.
int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// "wrote NAME: N cards|badges, B page breaks", read back from the file.
void PrintWritten(std::ostream& out, const std::string& path, const std::string& unitMark,
                  const char* unit) {
  std::string text;
  // An empty path or a file that cannot be read prints no summary line at all.
  if (path.empty() || !ReadWholeFile(path, text, FileKind::Document).done) return;
  // The name is what follows the last slash; with no slash, find_last_of gives npos and npos + 1
  // wraps to 0, so the whole path is printed. Units are counted by the layout's marker text and
  // page breaks by " ^^ \n".
  out << "wrote " << path.substr(path.find_last_of('/') + 1) << ": " << CountOf(text, unitMark)
      << " " << unit << ", " << CountOf(text, " ^^ \n") << " page breaks\n";
}

}  // namespace

NORV_DRIVER_COMMAND("board-cards", "board-cards",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      // Any word after the command name makes it a usage error.
                      if (args.size() != 1) return false;
                      Tournament& t = ctx.session.tournament;
                      // Without a tournament folder nothing is written.
                      if (!t.tournamentFolder.empty() &&
                          Show(WriteBoardCards(t, ctx.session.players, DriverShownRound())))
                        PrintWritten(ctx.out, t.tournamentFolder + "boardcrd.qtf", "[ {{10000h1;",
                                     "cards");
                      // The command is well formed, so it reports true even when no file was
                      // written.
                      return true;
                    });

NORV_DRIVER_COMMAND("badges", "badges [large]",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      const bool large = args.size() == 2 && args[1] == "large";
                      // Only "large" may follow the command word; any other second word, or three
                      // or more words, is a usage error.
                      if (args.size() > 2 || (args.size() == 2 && !large)) return false;
                      // A refused check shows its message and ends the command as handled, with no
                      // file written.
                      if (!Show(CheckBadges(ctx.session.tournament))) return true;
                      const WrittenFile badges =
                          large ? WriteLargeBadges(ctx.session.tournament, ctx.session.players)
                                : WriteSmallBadges(ctx.session.tournament, ctx.session.players);
                      if (Show(badges.outcome))
                        PrintWritten(ctx.out, badges.path,
                                     large ? "[ {{10000>1120;" : "[ {{7108:3100", "badges");
                      return true;
                    });

}  // namespace norv
