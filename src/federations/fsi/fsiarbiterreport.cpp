/*
 * Writes the Italian federation's arbiter report and the list of the players who joined the
 * federation at the tournament. ReportText chains these parts: the event details, the table of
 * contents, three player attachments each chosen by its own predicate, and the fee. Every player
 * loop runs over ids 1 to FsiListedPlayers(t). WriteReport and WriteNewMembers both write through
 * ReportFiles. WriteNewMembers repeats CheckNewMembers first, so it writes nothing for a
 * tournament without players to list.
 */
#include "federations/fsi/fsiarbiterreport.h"

#include <algorithm>

#include "core/constants.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/tournament.h"
#include "federations/fsi/fsilistedplayers.h"

namespace norv {

namespace {

// The pairing system as the federation names it; none for the external engine.
const char* SystemName(PairingSystem system) {
  // Values outside the pairing system codes get no name before the switch is reached.
  if (!IsPairingSystemCode(CodeOf(system))) return "";
  switch (system) {
    case PairingSystem::SwissDubov:
      return "svizzero FIDE (Dubov)";
    case PairingSystem::SingleRoundRobin:
      return "Girone Italiano Semplice";
    case PairingSystem::SwissNorv:
      return "svizzero norv";
    case PairingSystem::SwissUSCF:
      return "svizzero USCF";
    case PairingSystem::DoubleRoundRobin:
      return "Girone Italiano Doppio";
    case PairingSystem::AmalfiRating:
      return "sistema Amalfi (rating)";
    case PairingSystem::SwissLim:
      return "svizzero FIDE (Lim)";
    case PairingSystem::AmalfiColor:
      return "sistema Amalfi (color)";
    case PairingSystem::SwissDutch:
    // The group Swiss shares the Dutch system's name in the report.
    case PairingSystem::SwissGroup:
      return "svizzero FIDE (Dutch)";
    case PairingSystem::ExternalEngine:
      return "";
  }
  return "";
}

std::string PlayerFields(const PlayerRecord& p) {
  // The columns have fixed widths, because "%-25.25s" both pads and cuts: name 25, rating 4,
  // federation 2, birthday 10. The national id comes last with no width.
  return StrFormat(" %-25.25s %4d   %2s      %-10.10s %s\n", p.name.c_str(), p.rtgnat,
                   p.country.c_str(), p.birthday.c_str(), p.idnat.c_str());
}

// One attachment: its title, the column header, then a line for each player it
// lists, numbered by id or not.
template <class Lists>
std::string Attachment(const Tournament& t, const PlayerTable& players, const char* title,
                       bool numbered, Lists lists) {
  std::string text = std::string("\n\n- ") + title +
                     "\n  N  Nome                      Elo   Prov      Data       ID\n" +
                     std::string(63, '-') + "\n";
  for (int id = 1; id <= FsiListedPlayers(t); ++id)
    if (lists(players[id]))
      text += (numbered ? StrFormat("%3d:", id) : "    ") + PlayerFields(players[id]);
  return text;
}

std::string Details(const Tournament& t) {
  // The begin and end dates appear as stored. The fields shown as "..." or left blank after their
  // label are for the arbiter to fill in by hand.
  return "VERBALE DI GARA\n\nNome del torneo: " + t.tournamentName + "\nLocalità: " + t.city +
         "\nPeriodo di svolgimento: dal " + t.begin + " al " + t.end +
         "\nNumero totale di turni: " + std::to_string(t.rounds) +
         "\nTurni per giorno: \nTempo di riflessione: \nSistema di abbinamento: " +
         SystemName(t.system) + "\nProgramma usato: " + kVersionText +
         "\nValido per Elo Italia: ...\nValido per titoli FIDE: ...\nOrganizzatore: ..." +
         "\nArbitro principale: " + t.arbiter +
         " , tessera n.ro :                  , email:\n\nArbitri collaboratori: ..." +
         "\nPartecipanti totali: " + std::to_string(FsiListedPlayers(t)) +
         "\nNumero di tornei: 1\nOsservazioni (ev. giocatori inseriti, assenze, ecc.): ...";
}

std::string Contents(const Tournament& t) {
  return "\n\nAllegati:"
         "\n- Elenco partecipanti con relativo id o data di nascita dei giocatori non presenti "
         "in lista Elo"
         "\n- Elenco nuovi tesserati e/o integrazioni TO/TA: ...\n- Elenco ritirati ed assenti"
         "\n- Dichiarazioni e/o Certificazioni\n- Rendiconto economico"
         "\n- Valutazioni sui collaboratori\n\nData: " +
         t.end + "\nfirma: .......\n\n ------------------ a l l e g a t i " + std::string(29, '-');
}

std::string Fee(const Tournament& t) {
  const std::string players = std::to_string(FsiListedPlayers(t));
  // With 25 players and a fee of 8 this prints "25 x  € 8 = € 200". The deposit is fixed at 0, so
  // the total always equals the fee.
  const std::string total = std::to_string(FsiArbiterReport::kFeePerPlayer * FsiListedPlayers(t));
  return "\nPartecipanti x Quota omologazione = " + players + " x  € " +
         std::to_string(FsiArbiterReport::kFeePerPlayer) + " = € " + total +
         "\nCauzione versata = 0 €\nTOTALE = € " + total;
}

// Only a national id of exactly "0" counts; an empty id or "00" does not.
bool IsNewMember(const PlayerRecord& p) { return p.idnat == "0"; }

}  // namespace

std::string FsiArbiterReport::ReportText(const Tournament& t, const PlayerTable& players) {
  // The first attachment lists every player, numbered by id. The second lists the new members and
  // the third the absent players, both unnumbered.
  return Details(t) + Contents(t) +
         Attachment(t, players,
                    "Elenco partecipanti con id o data di nascita dei giocatori non presenti in "
                    "lista Elo",
                    true, [](const PlayerRecord&) { return true; }) +
         Attachment(t, players, "Elenco nuovi tesserati e/o integrazioni TO/TA: ...", false,
                    IsNewMember) +
         Attachment(t, players, "Elenco ritirati ed assenti", false,
                    [](const PlayerRecord& p) { return p.status == Availability::Absent; }) +
         "\n\n- Dichiarazioni e/o Certificazioni\n\n- Rendiconto economico" + Fee(t) +
         "\n\n- Valutazioni sui collaboratori";
}

std::string FsiArbiterReport::ReportPath(const Tournament& t) {
  return t.tournamentFolder + "Verbale_" + t.fileName + ".txt";
}

std::string FsiArbiterReport::NewMembersText(const Tournament& t, const PlayerTable& players) {
  std::string text = "Elenco giocatori tesserati in sede al torneo: " + t.tournamentName + ", " +
                     t.begin + "\n\n  N  Nome                      Elo   Prov Data di nascita\n" +
                     std::string(63, '-') + "\n";
  // Unlike the attachments, this list numbers by a running count: new members with ids 3 and 8
  // print as 1 and 2.
  int counter = 0;
  for (int id = 1; id <= FsiListedPlayers(t); ++id) {
    const PlayerRecord& p = players[id];
    if (IsNewMember(p))
      text += StrFormat("%3d: %-25.25s %4d   %2s      %-10.10s\n", ++counter, p.name.c_str(),
                        p.rtgnat, p.country.c_str(), p.birthday.c_str());
  }
  return text;
}

Outcome FsiArbiterReport::WriteReport(const Tournament& t, const PlayerTable& players) {
  ReportFiles files(t.readers);
  files.Write(ReportPath(t), ReportText(t, players), Durability::Data);
  // A failed write returns ReportFiles' outcome as it is, so "Fatto!" follows only a successful
  // write.
  if (Outcome written = files.Report(); !written.done) return written;
  return Outcome::Notice("Fatto!");
}

Outcome FsiArbiterReport::CheckNewMembers(const Tournament& t) { return FsiHasPlayersToList(t); }

WrittenFile FsiArbiterReport::WriteNewMembers(const Tournament& t, const PlayerTable& players) {
  // The check is repeated here, so a caller that skipped CheckNewMembers still gets no file and an
  // empty path.
  if (!CheckNewMembers(t).done) return {"", Outcome::Failed()};
  // Unlike the report, this file name does not include the tournament's file name, so each write
  // replaces the previous list in that folder.
  const std::string path = t.tournamentFolder + kNewMembersFileName;
  ReportFiles files(t.readers);
  files.Write(path, NewMembersText(t, players), Durability::Data);
  return files.Written(path);
}

}  // namespace norv
