/*
 * Builds the tournament web site's navigation script and writes it into the web folder. NavBarText
 * emits JavaScript document.write calls in two paragraphs. The first holds links to the site's
 * pages, the optional ones only when a tournament option or an existing page calls for them. The
 * second holds one link per round played so far to its pairing page, plus one to its PGN file when
 * PGN output is on. WriteNavBar writes that text through ReportFiles and returns the report.
 */
#include "outputs/tournamentoutputs.h"

#include <string>

#include "core/escape.h"
#include "core/paths.h"
#include "core/reportfiles.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "pairing/engines/pairingsystems.h"

namespace norv {

std::string NavBarText(const Tournament& t) {
  // Labels are translated and then escaped for a JavaScript string literal, since a translation
  // may hold quotes.
  auto label = [](const char* key) { return EscapeJsString(Tr(key)); };
  // The four forms of a link line: the label, a separator before or after it, and
  // the target the label links to. Outside text (links) goes in as a JavaScript string.
  auto link = [](const std::string& before, const std::string& text, const std::string& after,
                 const std::string& target) {
    return "document.write(\"" + before + text + after + "\".link(\"" + EscapeJsString(target) +
           "\")  ); \n";
  };
  std::string js = "document.write(\"<P align=center>\"); \n";
  if (!t.homeLink.empty()) js += link(" ", label("Home"), " :: ", "http://" + t.homeLink);
  if (WebFileExists(t.webFolder, "tourstat.html"))
    js += link(" ", label("Tournament Summary"), " :: ", "tourstat.html");
  js += link(" ", label("Cross Table"), " :: ", "crosstbl.html");
  js += link(" ", label("Standing"), " :: ", "index.html");
  js += link(" ", label("Player Card"), "", "playercard.html");
  if (t.optelo) js += link("  :: ", label("FIDE Rating Report"), "", "felovar.html");
  if (RulesOf(t.system).scoreGroupPage)
    js += link("  :: ", label("Score Groups"), "", "scrgrp.html");
  if (WebFileExists(t.webFolder, "players.html"))
    js += link("  :: ", label("Participants"), "", "players.html");
  if (t.optelonat) js += link("  :: ", label("FSI Rating Report"), "", "nelovar.html");
  if (!t.gameLink.empty()) js += link(" :: ", label("View Games"), "", "http://" + t.gameLink);
  js += "document.write(\" <P align=center>\"); \n";
  js += "document.write(\" " + label("Pairings/Results: ") + "\");\n";
  // Round links run from 1 to currentRound: with 3 rounds they read [1] [2] [3] and point to
  // pairs1.html through pairs3.html. With no rounds, only the label is written.
  for (int r = 1; r <= t.currentRound; ++r) {
    const std::string n = std::to_string(r);
    js += "document.write(\" [" + n + "]\".link(\"pairs" + n + ".html\") ); \n";
  }
  if (t.optpgn) {
    js += "document.write(\" - " + label("Games (PGN): ") + "\");\n";
    for (int r = 1; r <= t.currentRound; ++r) {
      const std::string n = std::to_string(r);
      js += "document.write(\" [" + n + "]\".link(\"games" + n + ".pgn\") ); \n";
    }
  }
  return js;
}

Outcome WriteNavBar(const Tournament& t) {
  // Without a web folder there is no site to write into (never a relative path).
  if (!ReportFiles::FolderReady(t.webFolder)) return Outcome::Done();
  // The write goes through ReportFiles, whose Report gives the Outcome returned.
  ReportFiles files(t.readers);
  files.Write(t.webFolder + Tournament::kNavBarFile, NavBarText(t), Durability::Output);
  return files.Report();
}

}  // namespace norv
