/*
 * Builds the FSI master-norm certificate as a QTF document and writes it to the tournament folder.
 * Figures counts the games played over the board, the points, the opponents' average rating and
 * the points required. Qtf joins three parts built from those figures: the player and tournament
 * block, the round-by-round games table, and the norm and signature notes. Check must pass before
 * Write stores the document; both Check and Qtf compute the figures themselves, so one write
 * computes them twice.
 */
#include "federations/fsi/fsinormcertificate.h"

#include <algorithm>

#include "core/escape.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/roundaccess.h"
#include "core/textutil.h"
#include "core/tournament.h"
#include "federations/fsi/fsimasternorm.h"
#include "results/normcertificate.h"
#include "results/ratingtables.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

// These are QTF paragraph prefixes. kLine is used for the data lines, kNote for the closing notes
// and signatures, and kCell starts a centred cell of the games table. The callers close each one
// with "]".
const std::string kLine = "[s0;l255;b12;a42;*R2 ";
const std::string kNote = "[s0;i255;b12;a12;t295;*R2 ";
const std::string kCell = ":: [s0;=b42;a42;R2 ";

std::string Q(const std::string& text) { return EscapeQtf(text); }

// What the round counts on the certificate: a half point also when it goes
// without tie-break.
double RoundPoints(int result) {
  switch (static_cast<PlayerResult>(result)) {
    case PlayerResult::Win:
    case PlayerResult::WinForfeit:
      return 1;
    case PlayerResult::Draw:
    case PlayerResult::HalfNoGame:
    case PlayerResult::HalfNoTieBreak:
      return 0.5;
    default:
      return 0;
  }
}

// Place of birth, rate of play and organiser come from the request; the other data come from the
// tournament and the player's record. Dotted lines are left for handwritten notes.
std::string PlayerPart(const Tournament& t, const PlayerRecord& p, const FsiCertificateRequest& r,
                       int rounds) {
  std::string q = "[ $$0,0#00000000000000000000000000000000:Default]\n[{_}%EN-US\n";
  q += "[s0;=l255;b12;a42;*R4 Norma per il Titolo di MAESTRO FSI&]\n"
       "[s0;=l255;b12;a42;*R4 &]\n";
  q += "[s0;l255;b12;a42;R2 Nome:  [* " + Q(TrimRight(p.name)) +
       " ], \n                  ID FSI/FIDE: [* " + Q(p.idnat) + "] &]\n";
  q += kLine + "[* data di nascita: ]" + Q(p.birthday) + "[* ,       luogo di nascita: \n]" +
       Q(r.placeOfBirth) + "&]\n";
  q += kLine + "[* Manifestazione: ]" + Q(t.tournamentName) + "[* ,   inizio: ]" + Q(t.begin) +
       "[* ,    fine: ]" + Q(t.end) + "&]\n";
  q += kLine + "[* Organizzatore: ]" + Q(TrimRight(r.organiser)) + "&]\n";
  q += kLine + "[* Arbitro principale: ]" + Q(t.arbiter) + "[* , numero turni ]" +
       std::to_string(rounds) + "&\n]";
  q += kLine + "[* Tempo di gioco: ]" + Q(r.rateOfPlay) + "&]\n";
  return q + "[s0;l255;b12;a42;R2 Note " + std::string(50, '.') + "\n" + std::string(28, '.') +
         "& &]\n";
}

std::string GameRow(const Tournament& t, const PlayerTable& players, int player, int round) {
  // The opponent is looked up for every round up to f.rounds, played or not, so each round gets a
  // row.
  const PlayerRecord& o = players[OpponentAt(t, player, round)];
  // The FIDE id is used when it is positive; otherwise the national id is used.
  const std::string id = o.idfide > 0 ? std::to_string(o.idfide) : Q(o.idnat);
  return kCell + std::to_string(round) + "]\n:: [s0;b42;a42;R2  " + Q(o.name) + " ]\n" + kCell +
         id + "]\n" + kCell + Q(Utf8Left(o.country, 3)) + "]\n" + kCell +
         std::to_string(o.pairingRating) + "]\n" + kCell + (o.titleCode > 0 ? Q(o.title) : "-") +
         "]\n" + kCell + PlainNumber(RoundPoints(t.Result(player, round))) + "]\n";
}

std::string GamesTable(const Tournament& t, const PlayerTable& players, int player,
                       const FsiCertificateFigures& f) {
  // The table opens with its seven column widths; the first head, "Turno", is part of this
  // opening.
  std::string q = "[ {{806:3729:1561:1013:775:921:1195<75;l/12r/12t/0b/0 [s0;=b42;a42;*R Turno]\n";
  for (const char* head : {"Avversario", "ID FSI/FIDE", "Fed.", "Elo", "Cat.", "Risultato"})
    q += ":: [s0;=b42;a42;*R2 " + std::string(head) + "]\n";
  for (int round = 1; round <= f.rounds; ++round) q += GameRow(t, players, player, round);
  // The closing row shows the count of valid games and the player's record score. That score is
  // not f.points, which counts only games played over the board.
  return q + kCell + " ]\n:: [s0;b42;a42;R2* numero delle partite valide " +
         std::to_string(f.games) + " ]\n" + kCell + " ]\n" + kCell + " ]\n" + kCell + " ]\n" +
         ":: [s0;=b42;a42;R2* tot ]\n:: [s0;=b42;a42;R2* " + PlainNumber(players[player].score) +
         "]\n";
}

// Without a game over the board there is no average to require points from.
std::string NormPart(const FsiCertificateFigures& f) {
  // The average and the required points are printed only when f.games is positive. The points made
  // are always printed.
  const bool games = f.games > 0;
  std::string q = "}} &]\n" + kNote + "[* Media Avversari ]" +
                  (games ? std::to_string(f.average) : "nessuna partita valida") + "[* ,\n" +
                  "     Punti richiesti ]" + (games ? PlainNumber(f.required) : "-") +
                  "[* ,   Punti realizzati ]" + PlainNumber(f.points) + "& &]\n";
  // The signature lines for the chief arbiter and the FSI rating officer are left as dotted lines
  // to be signed on paper.
  q += kNote + "[* Firma arbitro principale " + std::string(40, '.') + "\n" + std::string(39, '.') +
       " & &]\n";
  return q + kNote + "[* Firma del responsabile Elo FSI " + std::string(30, '.') + "\n" +
         std::string(39, '.') + " &]\n";
}

}  // namespace

std::string FsiNormCertificate::FileName(int id) {
  return "FSINormaMaestroID=" + std::to_string(id) + ".qtf";
}

FsiCertificateFigures FsiNormCertificate::Figures(const Tournament& t, const PlayerTable& players,
                                                  int player) {
  FsiCertificateFigures f;
  // The rounds are capped at kRoundColumns - 1, and this cap also limits the rows GamesTable
  // writes.
  f.rounds = std::min(AppliedRounds(t), kRoundColumns - 1);
  for (int round = 1; round <= f.rounds; ++round) {
    // Only rounds played over the board count toward games, points and the rating sum; other
    // rounds still get a table row.
    if (!IsPlayedGame(t, player, round)) continue;
    ++f.games;
    f.points += RatingPoints(t.Result(player, round));
    f.ratingSum += players[OpponentAt(t, player, round)].pairingRating;
  }
  // With no game, average and required stay 0, and NormPart prints "nessuna partita valida" and
  // "-" for them.
  if (f.games == 0) return f;
  // For example, three games against opponents rated 1800, 1900 and 2000 give a sum of 5700 and an
  // average of 1900.
  f.average = RoundToInt(static_cast<double>(f.ratingSum) / f.games);
  // The required score depends on the gap between the norm's performance threshold and the
  // average, and on the number of games.
  f.required = NormScoreRequired(FsiMasterNorm::kPerformanceAbove - f.average, f.games);
  return f;
}

std::string FsiNormCertificate::Qtf(const Tournament& t, const PlayerTable& players,
                                    const FsiCertificateRequest& request) {
  // A player outside 1..LayoutPlayers gets an empty document.
  if (request.player < 1 || request.player > LayoutPlayers(t)) return "";
  const FsiCertificateFigures f = Figures(t, players, request.player);
  return PlayerPart(t, players[request.player], request, f.rounds) +
         GamesTable(t, players, request.player, f) + NormPart(f);
}

Outcome FsiNormCertificate::Check(const Tournament& t, const PlayerTable& players,
                                  const FsiCertificateRequest& request) {
  // A refusal from CheckCertificatePlayer is returned as it is, before any figures are computed.
  if (Outcome known = CheckCertificatePlayer(t, request.player); !known.done) return known;
  const FsiCertificateFigures f = Figures(t, players, request.player);
  const PlayerRecord& p = players[request.player];
  // Made is given the record, the rounds and the games; the points and required score computed
  // here are not passed to it.
  if (FsiMasterNorm::Made(p, f.rounds, f.games)) return Outcome::Done();
  // The player's name is escaped because the warning text is QTF.
  return Outcome::Warning(StrFormat("Il giocatore selezionato: ID=%d, ", request.player) +
                          EscapeQtf(p.name) + " &non sembra aver ottenuto la norma di Maestro");
}

WrittenFile FsiNormCertificate::Write(const Tournament& t, const PlayerTable& players,
                                      const FsiCertificateRequest& request) {
  // Only an outcome that is not done stops the write; a warning about the norm lets the
  // certificate be written all the same.
  if (!Check(t, players, request).done) return {"", Outcome::Failed()};
  const std::string path = t.tournamentFolder + FileName(request.player);
  ReportFiles files(t.readers);
  // The document is built here, in the same call that writes it.
  files.Write(path, Qtf(t, players, request), Durability::Data);
  return files.Written(path);
}

}  // namespace norv
