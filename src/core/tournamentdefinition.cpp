/*
 * Supplies the tournament dialog's lists and its conversions between texts and codes, all looked
 * up in file-local tables for tie-breaks, score texts and pairing-system keys. FromHeader combines
 * these conversions to turn a Tournament's header into the dialog's starting values. The checks
 * Done needs are exposed one by one: MissingRequiredField, PlannedRounds, UsableFolder, then
 * NameFitsItsFiles and FolderTournamentFile. The export calls them in that order and stops at the
 * first refusal.
 */
#include "core/tournamentdefinition.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "core/dateformat.h"
#include "core/gamecodes.h"
#include "core/paths.h"
#include "core/systemnames.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "core/translation.h"

namespace norv {

namespace {

// Three spellings per code: box labels the tick box, opening is the row listed for a code already
// set when the dialog opens, and tick is the row appended when the box is ticked. Each row holds
// its own code's digit and no other, which ToggleTieBreak relies on to remove it.
struct TieBreakTexts {
  const char* box;
  const char* opening;
  const char* tick;
};

// Indexed by TieBreak code; the rows a tick appends keep their old spelling.
const TieBreakTexts kTieBreakTexts[] = {
    {"", "", ""},
    {"Buchholz Cut 1", "1: Buchholz Cut 1", "1: Buccholz Cut 1"},
    {"Buchholz Total", "2: Buchholz Total", "2: Buccholz Total"},
    {"Buchholz Median", "3: Buchholz Median", "3: Buccholz Median"},
    {"Sonneborn-Berger", "4: Sonneborn-Berger", "4: Sonneborn-Berger"},
    {"Cumulative", "5: Cumulative", "5: Cumulative"},
    {"Average Rating Opp.", "6: Average Rat. Opp.", "6: Average Rat. Opp."},
    {"Most Blacks", "7: Most Blacks", "7: Most Blacks"},
    {"Most Wins", "8: Most Wins", "8: Most Wins"},
    {"Sum Diff. Partial", "9: Sum Diff. Partial", "9: Sum Diff. Partial"},
};

// Codes 1 through kLastTieBreakBox index kTieBreakTexts. A code of 0 (an empty slot) or anything
// beyond fails, so no lookup reads outside the table.
bool ValidBox(int code) {
  return code >= TournamentDefinition::kFirstTieBreakBox &&
         code <= TournamentDefinition::kLastTieBreakBox;
}

// Strips every trailing '/' or backslash but keeps a lone one, so "/" stays a root instead of
// becoming empty, and "/t/Open//" becomes "/t/Open".
std::string WithoutClosingSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

// The error_code overload reports failures instead of throwing, and an already existing folder is
// no failure. The code is dropped, so callers never learn that a folder could not be made.
void CreateFolderQuietly(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directory(path, ec);
}

}  // namespace

// Built once on first call by splitting the blank-separated codes; the returned reference stays
// valid for the rest of the program.
const std::vector<std::string>& TournamentDefinition::Federations() {
  static const std::vector<std::string> feds = [] {
    const char* all =
        "AFG AHO ALB ALG AND ANG ANT ARG ARM ARU AUS AUT AZE BAH BAN BAR BEL BER BIH BLR BLZ BOL "
        "BOT BRA BRN BRU BUL CAN CHI CHN COL CRC CRO CUB CYP CZE DEN DOM ECU EGY ENG ESA ESP EST "
        "ETH FAI FIJ FIN FRA GAM GBR GCI GEO GER GHA GRE GUA GUY HAI HKG HON HUN INA IND IRI IRL "
        "IRQ ISL ISR ISV ITA JAM JCI JOR JPN KAZ KEN KGZ KUW LAT LBA LIB LIE LTU LUX MAC MAD MAR "
        "MAS MAU MDA MEX MGL MKD MLI MLT MNC MNE MOZ MRI MYA NAM NCA NED NEP NGR NOR NZL PAK PAN "
        "PAR PER PHI PLE PNG POL POR PUR QAT ROU RSA RUS RWA SAA SCO SEN SEY SIN SLO SMR SOM SRB "
        "SRI SUD SUI SUR SVK SWE SYR TAN THA TJK TKM TOG TRI TUN TUR UAE UGA UKR URU USA UZB VEN "
        "VIE WLS YEM ZAI ZAM ZIM";
    return SplitBlanks(all);
  }();
  return feds;
}

std::vector<std::string> TournamentDefinition::SystemEntries(bool pluginActive,
                                                             const std::string& pluginName) {
  using P = PairingSystem;
  std::vector<std::string> entries;
  for (P system : {P::SingleRoundRobin, P::DoubleRoundRobin, P::SwissDubov, P::SwissLim,
                   P::SwissNorv, P::SwissUSCF, P::AmalfiRating, P::AmalfiColor, P::SwissGroup})
    entries.emplace_back(NamesOf(system).entry);
  // The engine entry comes last: its name plus kEngineEntrySuffix, the exact text that SystemCode
  // checks first.
  if (pluginActive) entries.push_back(pluginName + kEngineEntrySuffix);
  return entries;
}

PairingSystem TournamentDefinition::SystemCode(const std::string& text,
                                               const std::string& pluginName) {
  using P = PairingSystem;
  // The engine's own entry names the engine, whatever its name holds: "Limbo"
  // must not be paired by the Lim engine.
  if (text == pluginName + kEngineEntrySuffix) return P::ExternalEngine;
  // Keys are tried in this order by substring search, and the first one found wins. "Limbo (USER)"
  // left from an engine now named otherwise contains "Lim" before "USER" is tried, so it reads as
  // SwissLim. A text containing no key gives ExternalEngine.
  static const std::pair<const char*, P> keys[] = {
      {"Dubov", P::SwissDubov},    {"Robin S", P::SingleRoundRobin}, {"Norv", P::SwissNorv},
      {"USCF", P::SwissUSCF},      {"Robin D", P::DoubleRoundRobin}, {"Lim", P::SwissLim},
      {"rating", P::AmalfiRating}, {"color", P::AmalfiColor},        {"Dutch", P::SwissDutch},
      {"USER", P::ExternalEngine}, {"GROUP", P::SwissGroup},
  };
  for (const auto& [key, code] : keys)
    if (text.find(key) != std::string::npos) return code;
  return P::ExternalEngine;
}

// The int is cast without a range check. The engine code takes the engine's own entry, which
// SystemCode maps back to ExternalEngine.
std::string TournamentDefinition::SystemTextFor(int system, const std::string& pluginName) {
  const PairingSystem code = static_cast<PairingSystem>(system);
  if (code == PairingSystem::ExternalEngine) return pluginName + kEngineEntrySuffix;
  const std::string entry = NamesOf(code).entry;
  // A damaged code shows the default system openly.
  return entry.empty() ? NamesOf(kDefaultPairingSystem).entry : entry;
}

namespace {
// The points each score text stands for, the entries in list order first.
struct ScoreSystem {
  const char* text;
  // Points for a win and for a draw: the third and the second number of the text.
  double win, draw;
  bool offered;  // an entry of the list; otherwise only shown for a tournament that has it
};
// Order matters: ScoreEntries keeps it for the list, and ScorePreset returns the first offered
// entry whose win matches.
const ScoreSystem kScoreSystems[] = {
    {"0 - 1 - 2", 2, 1, true},
    {"0 - \u00bd - 1", 1, 0.5, true},
    {"0 - 1 - 3", 3, 1, true},
    {"0 - 2 - 5", 5, 2, true},
    {TournamentDefinition::kScoreDraw045, 1, 0.45, false},
};
}  // namespace

std::string TournamentDefinition::ScorePreset(double win, double draw) {
  // Only a draw whose hundredths truncate to 45 picks the unoffered text. Otherwise the win,
  // truncated to an integer, picks an entry: win 1 with draw 0.5 gives "0 - ½ - 1", win 1.5
  // truncates to 1 and gives the same, and win 4 matches none and opens on "0 - 2 - 5".
  if (static_cast<int>(draw * 100) == 45) return kScoreDraw045;
  for (const ScoreSystem& s : kScoreSystems)
    if (s.offered && static_cast<int>(s.win) == static_cast<int>(win)) return s.text;
  return ScoreEntries().back();  // any other win opens on the last entry
}

// Cached on first call; kScoreDraw045 is left out because its offered flag is false.
const std::vector<std::string>& TournamentDefinition::ScoreEntries() {
  static const std::vector<std::string> entries = [] {
    std::vector<std::string> e;
    for (const ScoreSystem& s : kScoreSystems)
      if (s.offered) e.push_back(s.text);
    return e;
  }();
  return entries;
}

// An exact text match, so only the five table texts succeed. On failure win and draw keep what the
// caller stored in them, which the export's Settings uses as its fallback.
bool TournamentDefinition::ScorePoints(const std::string& text, double& win, double& draw) {
  for (const ScoreSystem& s : kScoreSystems) {
    if (text != s.text) continue;
    win = s.win;
    draw = s.draw;
    return true;
  }
  return false;
}

bool TournamentDefinition::PointsWithinScoreSystems(double win, double draw) {
  // A tournament before its first Done holds the header's own points.
  static const TournamentHeader fresh;
  // The bounds start at a default-constructed header's points, so those count as valid even when
  // no score text holds them. The table alone widens them to wins 1 to 5 and draws 0.45 to 2.
  double minWin = fresh.win, maxWin = minWin;
  double minDraw = fresh.draw, maxDraw = minDraw;
  for (const ScoreSystem& s : kScoreSystems) {
    minWin = std::min(minWin, s.win);
    maxWin = std::max(maxWin, s.win);
    minDraw = std::min(minDraw, s.draw);
    maxDraw = std::max(maxDraw, s.draw);
  }
  // Comparisons with NaN are false: a NaN is outside too.
  return win >= minWin && win <= maxWin && draw >= minDraw && draw <= maxDraw;
}

// All three lookups go through ValidBox and give an empty string for 0 or any out-of-range code.
std::string TournamentDefinition::TieBreakBoxText(int code) {
  return ValidBox(code) ? kTieBreakTexts[code].box : "";
}
std::string TournamentDefinition::TieBreakOpeningRow(int code) {
  return ValidBox(code) ? kTieBreakTexts[code].opening : "";
}
std::string TournamentDefinition::TieBreakTickRow(int code) {
  return ValidBox(code) ? kTieBreakTexts[code].tick : "";
}

std::vector<std::string> TournamentDefinition::OpeningRows(const Tournament& t) {
  std::vector<std::string> rows;
  // Slots are read in order. A slot holding 0 or an unknown code is skipped, so the codes after it
  // move up instead of leaving a gap.
  for (int slot = 1; slot <= kLastTieBreakBox; ++slot)
    if (ValidBox(t.tieBreaks[slot])) rows.push_back(TieBreakOpeningRow(t.tieBreaks[slot]));
  return rows;
}

void TournamentDefinition::ToggleTieBreak(std::vector<std::string>& rows, int code, bool ticked) {
  if (!ValidBox(code)) return;
  if (ticked) {
    rows.push_back(TieBreakTickRow(code));
    return;
  }
  // A row is matched by its code's digit anywhere in it. Since each row holds only its own digit,
  // unticking code 4 removes exactly the "4: ..." rows, including any duplicate left by ticking
  // twice.
  const char digit = static_cast<char>('0' + code);
  std::erase_if(rows, [digit](const std::string& r) { return r.find(digit) != std::string::npos; });
}

std::string TournamentDefinition::FolderField(const std::string& tournamentFolder) {
  std::string folder = tournamentFolder;
  // A closing separator is dropped before FolderExists decides; a folder that no longer exists
  // opens as an empty field.
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return (!folder.empty() && FolderExists(folder)) ? folder : std::string();
}

std::string TournamentDefinition::FolderFileName(const std::string& folder) {
  const std::string f = WithoutClosingSeparator(folder);
  // Only '/' splits components: "/data/Open/" gives "Open", while "/" gives "" because its slash
  // is the last character.
  const size_t slash = f.find_last_of('/');
  return slash == std::string::npos ? f : f.substr(slash + 1);
}

bool TournamentDefinition::IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

TournamentDefinitionInput TournamentDefinition::FromHeader(const Tournament& t,
                                                           TournamentDialogMode mode) {
  TournamentDefinitionInput in;
  in.mode = mode;
  in.name = t.tournamentName;
  in.place = t.city;
  in.federation = t.hostfed;
  // The lambda copies a formatter built from in.dateOrder as it stands here. A date ParseDate
  // cannot read (day 0) is shown exactly as stored.
  auto dateField = [dates = DateFormat(in.dateOrder)](const std::string& text) {
    int d = 0, m = 0, y = 0;
    Tournament::ParseDate(text, d, m, y);
    return d != 0 ? dates.Format(y, m, d) : text;
  };
  in.beginDate = dateField(t.begin);
  in.endDate = dateField(t.end);
  in.arbiter = t.arbiter;
  in.systemText = SystemTextFor(CodeOf(t.system), t.pluginName);
  in.scoreText = ScorePreset(t.win, t.draw);
  // Written as plain decimal text, which PlannedRounds parses strictly on Done.
  in.roundsText = std::to_string(t.rounds);
  in.accelerated = t.isaccelerated != 0;
  in.fide = t.isfide != 0;
  in.tieBreakRows = OpeningRows(t);
  in.folder = FolderField(t.tournamentFolder);
  return in;
}

std::optional<MissingField> TournamentDefinition::MissingRequiredField(
    const TournamentDefinitionInput& in) {
  // Member pointers let one loop check the six fields in dialog order. The first blank one,
  // including a field holding only spaces, gives its focus and its translated message.
  static const struct {
    std::string TournamentDefinitionInput::*field;
    const char* message;
    DefinitionField focus;
  } kRequired[] = {
      {&TournamentDefinitionInput::name, "Set a name for the tournament", DefinitionField::Name},
      {&TournamentDefinitionInput::place, "Set the place/city of the tournament",
       DefinitionField::Place},
      {&TournamentDefinitionInput::federation, "Set the Federation FIDE code",
       DefinitionField::Federation},
      {&TournamentDefinitionInput::beginDate, "Set the begin date", DefinitionField::BeginDate},
      {&TournamentDefinitionInput::endDate, "Set the end date", DefinitionField::EndDate},
      {&TournamentDefinitionInput::arbiter, "Set the name of the arbiter",
       DefinitionField::Arbiter},
  };
  for (const auto& r : kRequired)
    if (IsBlank(in.*r.field)) return MissingField{r.focus, Tr(r.message)};
  return std::nullopt;
}

bool TournamentDefinition::PlannedRounds(const std::string& text, PairingSystem system, int atLeast,
                                         int& rounds) {
  // The field counts only for a Swiss system (a round robin's length follows from
  // its players): it must fit the table columns and not fall below `atLeast`.
  int typed = 0;
  const bool read = ParseIntStrict(text, typed);
  // A round robin never refuses: a number overwrites rounds, and any other text leaves the
  // caller's value.
  if (IsRoundRobinSystem(system)) {
    if (read) rounds = typed;
    return true;
  }
  // For a Swiss system with atLeast 3, "2" is refused, as are "0", "26" (above kMaxSwissRound) and
  // any text that is not a whole number.
  if (!read || typed < 1 || typed > kMaxSwissRound || typed < atLeast) return false;
  rounds = typed;
  return true;
}

bool TournamentDefinition::UsableFolder(const std::string& field, std::string& folder,
                                        std::string& fileName) {
  // A root folder has no name to give the tournament file.
  folder = WithoutClosingSeparator(field);
  // The name comes from the stripped folder: "/t/Open//" gives folder "/t/Open" and name "Open",
  // while "/" stays "/" and gives an empty name.
  fileName = FolderFileName(folder);
  return !IsBlank(folder) && PlainFileNamePart(fileName).has_value();
}

std::string TournamentDefinition::FolderTournamentFile(const std::string& folder,
                                                       const std::string& fileName) {
  // The folder must lack its closing separator, as UsableFolder returns it: "/t/Open" with "Open"
  // gives "/t/Open", the separator, then "Open.nrv".
  return folder + kPathSeparator + fileName + ".nrv";
}

std::string TournamentDefinition::CreateWebFolders(const std::string& tournamentFolder,
                                                   const std::string& fileName) {
  const std::string web = WithTrailingSeparator(tournamentFolder) + "www" + fileName;
  CreateFolderQuietly(web);
  // The parent must be made first: create_directory makes no missing parents, so "flag" cannot
  // exist before "www" plus the name, for example "wwwOpen".
  CreateFolderQuietly(web + kPathSeparator + "flag");
  return web + kPathSeparator;
}

}  // namespace norv
