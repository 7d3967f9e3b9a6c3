// Driver commands of the player database: open a rating list, search it, import
// a listed line.
#include <ostream>

#include "commands/databasecommands.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/qtfplain.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/userdialogs.h"
#include "driver/driver.h"
#include "players/playerdatabase.h"
#include "players/playerregistration.h"

namespace norv {

namespace {

// One database lives for the whole driver run, so a later search or import works on the list the
// last connect opened.
PlayerDatabase& Database() {
  static PlayerDatabase database;
  return database;
}

// Maps a command word, in any case, to its rating list kind, so "FIDE" gives FideList; an unknown
// word returns false and leaves kind as it was.
bool KindFromWord(const std::string& word, RatingListKind& kind) {
  static const std::pair<const char*, RatingListKind> kNames[] = {
      {"fide", RatingListKind::FideList},
      {"norv", RatingListKind::NorvList},
      {"fixed", RatingListKind::FixedLengthList},
      {"fsi", RatingListKind::FsiList},
      {"uscf-regular", RatingListKind::UscfRegularList},
      {"uscf-quick", RatingListKind::UscfQuickList},
      {"ecf-standard", RatingListKind::EcfStandardList},
      {"ecf-rapid", RatingListKind::EcfRapidList},
  };
  for (const auto& [name, k] : kNames) {
    if (ToLower(word) == name) {
      kind = k;
      return true;
    }
  }
  return false;
}

// One line per imported player with its fields as stored, the status shown through its
// availability code.
void PrintRecord(std::ostream& out, int id, const PlayerRecord& p) {
  out << "imported " << id << ": name=" << p.name << " country=" << p.country
      << " birthday=" << p.birthday << " gender=" << p.gender << " title=" << p.title
      << " titleCode=" << p.titleCode << " idfide=" << p.idfide << " rtgfide=" << p.rtgfide
      << " idnat=" << p.idnat << " rtgnat=" << p.rtgnat << " kcoeff=" << p.kcoeff
      << " status=" << AvailabilityCode(p.status) << "\n";
}

}  // namespace

NORV_DRIVER_COMMAND(
    "connect",
    "connect fide|norv|fixed|fsi|uscf-regular|uscf-quick|ecf-standard|ecf-rapid FILE [ita]",
    [](DriverContext& ctx, const std::vector<std::string>& args) {
      // The arguments are the kind, the file and an optional fourth, which must be exactly "ita";
      // its presence passes true as the last argument of ConnectChosenDatabase.
      RatingListKind kind = RatingListKind::None;
      if (args.size() < 3 || args.size() > 4 || !KindFromWord(args[1], kind)) return false;
      if (args.size() == 4 && args[3] != "ita") return false;
      // An import, which joins the registration list, is printed.
      Database().SetImportSink(
          [&out = ctx.out](int id, const PlayerRecord& player) { PrintRecord(out, id, player); });
      // The folder passed is the one that holds the given file.
      ConnectChosenDatabase(ctx.session.tournament, Database(), kind, args[2], FolderOf(args[2]),
                            args.size() == 4);
      // The opened list's title, turned from QTF into plain text, shows in the output what connect
      // opened.
      ctx.out << QtfPlainText(Database().TitleQtf()) << "\n";
      return true;
    });

NORV_DRIVER_COMMAND("search", "search TEXT",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      // Searching needs a database opened by connect; without one the command
                      // fails.
                      if (args.size() != 2 || !Database().IsOpen()) return false;
                      const SearchResult result = Database().Search(args[1]);
                      (void)Show(result.outcome);
                      // A text that is too short ends the command after its outcome is shown, with
                      // no result lines, so "abc" prints only the note.
                      if (result.found == SearchOutcome::TooShort) {
                        ctx.out << "search: fewer than 4 characters\n";
                        return true;
                      }
                      ctx.out << "found " << Database().ResultCount() << "\n";
                      // Results are numbered from 1, the numbers the import command takes.
                      for (size_t i = 0; i < Database().ResultCount(); ++i)
                        ctx.out << (i + 1) << ": " << Database().ResultLine(i) << "\n";
                      return true;
                    });

NORV_DRIVER_COMMAND("import", "import LINE_NUMBER",
                    [](DriverContext& ctx, const std::vector<std::string>& args) {
                      int number = 0;
                      // The line number is 1-based as search prints it: 0, a negative or a
                      // non-numeric argument is refused, and "import 2" passes index 1.
                      if (args.size() != 2 || !Database().IsOpen() ||
                          !ParseIntStrict(args[1], number) || number < 1)
                        return false;
                      const ImportOutcome out =
                          ImportDatabasePlayer(Database(), number - 1, ctx.session.registration);
                      // An unhandled import is noted; the player count prints either way, so a
                      // script can see whether the registration grew.
                      if (!out.handled) ctx.out << "import: nothing imported\n";
                      ctx.out << "players " << ctx.session.tournament.numplayers << "\n";
                      return true;
                    });

}  // namespace norv
