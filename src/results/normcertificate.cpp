/*
 * Builds a FIDE norm certificate as a QTF document and writes it. ComputeFigures gathers the
 * applicant's played games, the rating each counts at, the score, the rating average and the score
 * the norm requires, along with counts of the opponents' and the field's federations, ratings and
 * titles. The document parts turn these figures into the certificate's text, adding the field
 * block only in a Swiss layout. CheckNormCertificate stops on a folder that is not ready, an id
 * outside the layout or an unknown norm type, and warns when the score falls short.
 * WriteNormCertificate writes the file only when that check reports done.
 */
#include "results/normcertificate.h"

#include <array>
#include <set>
#include <vector>

#include "core/escape.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/roundaccess.h"
#include "core/textutil.h"
#include "core/translation.h"
#include "results/ratingtables.h"
#include "results/tournamentratings.h"
#include "results/tournamentresults.h"

namespace norv {

namespace {

// Title codes counted on the certificate.
constexpr int kGm = CodeOf(PlayerTitle::Gm), kWgm = CodeOf(PlayerTitle::Wgm),
              kIm = CodeOf(PlayerTitle::Im), kWim = CodeOf(PlayerTitle::Wim),
              kFm = CodeOf(PlayerTitle::Fm), kWfm = CodeOf(PlayerTitle::Wfm);
constexpr int kLowestTitled = kWim;       // titled opponents: WIM and above
constexpr int kHighestWithoutTitle = 10;  // shown as "-" in the table of games

// One played game of the applicant.
struct CertificateGame {
  int round = 0;
  int opponent = 0;
  // The rating this round's opponent counts at, as NormPerformance gives it. The games table
  // compares it with the actual rating.
  int countedRating = 0;
  double points = 0;
};

// The figures of the applicant's games and, for the Swiss block, of the field.
struct CertificateFigures {
  std::vector<CertificateGame> games;
  double points = 0;
  int average = 0;
  double required = 0;
  // These are counted per game: an opponent met twice adds 2 to foreign, rated, fromHost and
  // titled. federations counts distinct countries.
  int federations = 0, foreign = 0, rated = 0, fromHost = 0, titled = 0;
  // Indexed by title code; only codes 0 to kGm are counted.
  std::array<int, 21> byTitleCode{};
  // Counted over every player of the layout, the applicant included.
  int fieldFederations = 0, fieldRatedForeign = 0, fieldTitledForeign = 0;
};

void CountOpponents(const Tournament& t, const PlayerTable& players, const PlayerRecord& p,
                    CertificateFigures& f) {
  std::set<std::string> federations;
  for (const CertificateGame& g : f.games) {
    const PlayerRecord& o = players[g.opponent];
    federations.insert(o.country);
    if (o.country != p.country) ++f.foreign;
    if (o.rtgfide > 0) ++f.rated;
    // Host players are counted here whatever the applicant's own federation is.
    if (o.country == t.hostfed) ++f.fromHost;
    if (o.titleCode >= kLowestTitled) ++f.titled;
    if (o.titleCode >= 0 && o.titleCode <= kGm) ++f.byTitleCode[o.titleCode];
  }
  f.federations = static_cast<int>(federations.size());
}

void CountField(const Tournament& t, const PlayerTable& players, CertificateFigures& f) {
  std::set<std::string> federations;
  for (int i = 1; i <= LayoutPlayers(t); ++i) {
    const PlayerRecord& q = players[i];
    federations.insert(q.country);
    // Host-federation players still add their federation above, but count in neither of the two
    // figures below.
    if (q.country == t.hostfed) continue;
    if (q.rtgfide > 0) ++f.fieldRatedForeign;
    if (q.titleCode >= kLowestTitled) ++f.fieldTitledForeign;
  }
  f.fieldFederations = static_cast<int>(federations.size());
}

CertificateFigures ComputeFigures(const Tournament& t, const PlayerTable& players,
                                  const NormCertificateRequest& r) {
  CertificateFigures f;
  RoundInts ratings{};
  // ratings, as filled by NormPerformance, supplies each round's countedRating below.
  NormPerformance(t, players, r.player, r.normType, ratings);
  const int rounds = std::min(AppliedRounds(t), kRoundColumns - 1);
  double sum = 0;
  for (int k = 1; k <= rounds; ++k) {
    // Rounds that were not played count neither as games nor in the rating average.
    if (!IsPlayedGame(t, r.player, k)) continue;
    const CertificateGame g{k, OpponentAt(t, r.player, k), ratings[k],
                            RatingPoints(t.Result(r.player, k))};
    f.games.push_back(g);
    f.points += g.points;
    sum += g.countedRating;
  }
  const int games = static_cast<int>(f.games.size());
  // The average is rounded and is 0 without games. For example, 2400, 2450 and 2380 sum to 7230,
  // which gives 2410.
  f.average = games > 0 ? RoundToInt(sum / games) : 0;
  // NormScoreRequired is given the norm's limit minus the average, together with the number of
  // games.
  f.required = NormScoreRequired(NormLimits[r.normType] - f.average, games);
  CountOpponents(t, players, players[r.player], f);
  CountField(t, players, f);
  return f;
}

// Paragraph heads reused by the document: kLine for the data lines, kNote for the closing notes.
const std::string kLine = "[s0;l255;b12;a42;*R2 ";
const std::string kNote = "[s0;i255;b12;a12;t295;";

// Every text taken from the player and tournament records goes through this one wrapper.
std::string Escaped(const std::string& text) { return EscapeQtf(text); }

// Each dash is written with a backtick before it, as the document also does for its apostrophes.
std::string Dashes(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "`-";
  return out;
}

// Three lines of 33, 41 and 38 dashes; end closes the paragraph.
std::string Rule(const char* end) {
  return "[s0;l255;b12;a42;R2 " + Dashes(33) + "\n" + Dashes(41) + "\n" + Dashes(38) + end;
}

std::string ApplicantPart(const Tournament& t, const PlayerRecord& p,
                          const NormCertificateRequest& r, const char* norm) {
  std::string q = "[ $$0,0#00000000000000000000000000000000:Default]\n[{_}%EN-US\n";
  q += "[s0;l255;b12;a42;*R4 CERTIFICATE OF TITLE RESULT: [_  " + std::string(norm) +
       " ]            (IT1)&]\n";
  q += "[s0;l255;b12;a42;R2 name (last name, first name): [* " + Escaped(TrimRight(p.name)) +
       " ], \n                  FIDE code: [* " + std::to_string(p.idfide) + "] &]\n";
  q += kLine + "[* date of birth: ]" + Escaped(p.birthday) + "[* ,           gender: ] " +
       Escaped(p.gender) + "[* ,           place of birth: \n]" + Escaped(r.placeOfBirth) +
       "[* ,           Federation: ]" + Escaped(p.country) + "&]\n";
  q += kLine + "[* event: ]" + Escaped(t.tournamentName) + "[* ,        start: ]" +
       Escaped(t.begin) + "[* ,        close: ]" + Escaped(t.end) + "&]\n";
  q += kLine + "[* city: ]" + Escaped(TrimRight(t.city)) + "[* ,        country: ]" +
       Escaped(t.hostfed) + "&]\n";
  // The event's number of games is the current round number, while the applicant's own games are
  // counted in the table.
  q += kLine + "[* chief or supervising arbiter: ]" + Escaped(t.arbiter) +
       "[* ,        number \nof games: ]" + std::to_string(t.currentRound) + "&\n]";
  // This paragraph is left open: OpponentsPart continues it with the number of federations and
  // then closes it with "&]".
  return q + kLine + "[* rate of play: ]" + Escaped(r.rateOfPlay);
}

std::string OpponentsPart(const CertificateFigures& f) {
  auto n = [](int value) { return std::to_string(value); };
  const auto& by = f.byTitleCode;
  std::string q = "[* ,        number of federations: ]" + n(f.federations) + "&]\n";
  q += kLine + "[* number players NOT from title applicant`'s \nfederation: ]" + n(f.foreign) +
       "[* ,           number rated opponents: ]" + n(f.rated) + "&]\n";
  q += kLine + "[* number players from host federation: ]" + n(f.fromHost) +
       "[* ,          \ntotal number titled opponents: ]" + n(f.titled) + "&]\n";
  return q + kLine + "[* number of:      GM: ]" + n(by[kGm]) + "[* ,     IM: ]" + n(by[kIm]) +
         "[* ,     WGM: ]" + n(by[kWgm]) + "[* ,     WIM: ]" + n(by[kWim]) + "[* ,\n     FM: ]" +
         n(by[kFm]) + "[* ,     WFM: ]" + n(by[kWfm]) + "&]\n";
}

// The field's figures where a Swiss tournament applies them (not in a round robin).
std::string FieldPart(const CertificateFigures& f) {
  std::string q = Rule("&]\n");
  q += kLine + "[*    ][*_ Where applying 1.43e:][*  number of federations:  ]" +
       std::to_string(f.fieldFederations) + " &]\n";
  q += "[s0;l255;b12;a42;R2    number of rated players NOT from host federation: [* " +
       std::to_string(f.fieldRatedForeign) + "] &]\n";
  q += kLine +
       "[*    number of players NOT from host federation holding GM, IM, WGM, WIM titles: ]" +
       std::to_string(f.fieldTitledForeign) + " &]\n";
  return q + Rule(" &]\n");
}

// Each cell first closes the previous cell's text with "]", so the caller must close the last cell
// of a row itself.
std::string Cell(const std::string& text) { return "]\n:: [s0;=b42;a42;R2 " + text; }

std::string GamesTable(const PlayerTable& players, const CertificateFigures& f) {
  std::string q = "[s0;l255;b12;a42;R2 Special remarks " + std::string(50, '.') + "\n" +
                  std::string(28, '.') + "&]\n";
  // Eight column widths: the round column and the seven heads below.
  q += "[ {{721:3439:1519:634:970:1173:731:813<256;l/12r/12t/0b/0 [s0;=b42;a42;*R Rd.]\n";
  for (const char* head : {"Name of Opponents", "FIDE ID", "Fed", "actual rating",
                           "rating by 1.46c", "Title", "result"})
    q += ":: [s0;=b42;a42;*R2 " + std::string(head) + "]\n";
  for (const CertificateGame& g : f.games) {
    const PlayerRecord& o = players[g.opponent];
    q += ":: [s0;=b42;a42;R2 " + std::to_string(g.round) + "]\n:: [s0;b42;a42;R2  " +
         Escaped(o.name) + " ]\n:: [s0;=b42;a42;R2 " + std::to_string(o.idfide);
    q += Cell(Escaped(Utf8Left(o.country, 3))) + Cell(std::to_string(o.rtgfide));
    // The 1.46c rating shows as a dash when it equals the actual rating.
    q += Cell(g.countedRating == o.rtgfide ? "`-" : StrFormat("%4d", g.countedRating));
    // Title codes up to kHighestWithoutTitle show "-" instead of the title text.
    q += Cell(o.titleCode <= kHighestWithoutTitle ? "-" : Escaped(o.title));
    q += Cell(PlainNumber(g.points)) + "]\n";
  }
  q += "::-1 [s0;=b42;a42;*R2 [* Number of games: ]" + std::to_string(f.games.size()) + " ]\n";
  q += "::l/25r/25t/15b/15 [s0; ]\n::l/12r/12t/12b/12-3 [s0;b42;a42;R2 ]\n"
       "::l/25r/25t/15b/15-2 [s0; ]\n::-1 [s0; ]\n:: [s0; ]\n"
       "::l/12r/12t/12b/12 [s0;b42;a42;R2 Total: ]\n :: [s0;=b42;a42;R2 ";
  return q + PlainNumber(f.points) + " ]}} &]\n";
}

std::string SignaturesPart(const Tournament& t, const CertificateFigures& f, const char* norm) {
  std::string q = kNote + "*R2 [* Norm sought: ]" + norm + "[* ,      Rating Average (1.46c): ]" +
                  std::to_string(f.average) + "[* ,\n     Score required: ]" +
                  PlainNumber(f.required) + "[* ,      Score Achieved ]" + PlainNumber(f.points) +
                  "&]\n";
  // When reached through WriteNormCertificate, the score is at least the required one, so the
  // excess is 0 or more.
  q += kNote + "R2 Exceding norm by [* " + PlainNumber(f.points - f.required) +
       "] (points),      Arbiter`'s \nSignature " + std::string(69, '.') + "&]\n";
  q += kNote + "R2 Federation confirming the result: [* " + Escaped(t.hostfed) +
       "],      Name of \nfederation official " + std::string(52, '.') + "&]\n";
  q += kNote + "*R2 [* Signature of federation officer " + std::string(40, '.') + "\n" +
       std::string(39, '.') + " ,      date ]" + Escaped(t.end) + " & &]\n";
  q += kNote + "*R2 [* Notes: unrated count as 1200 but see 1.46c. &]\n";
  q += kNote +
       "*R2 [* The organizer must provide this certificate to: each player who has achieved a "
       "title result;&]\n";
  return q + kNote +
         "*R2 [* the organizing federation, the player\u2019s federation and the FIDE Office.]\n";
}

std::string Document(const Tournament& t, const PlayerTable& players,
                     const NormCertificateRequest& r, const CertificateFigures& f) {
  const char* norm = NormNames[r.normType];
  // Both pieces use the figures computed once by the caller.
  std::string q = ApplicantPart(t, players[r.player], r, norm) + OpponentsPart(f);
  // Only a Swiss layout gets the block of field figures.
  if (t.isSwissLayout) q += FieldPart(f);
  return q + GamesTable(players, f) + SignaturesPart(t, f, norm);
}

// This check guards every lookup in NormNames.
bool IsNormType(int type) { return type >= 0 && type < kNormTypes; }

}  // namespace

int NormTypeFromText(const std::string& text) {
  if (text == "GM") return static_cast<int>(NormType::GM);
  if (text == "IM") return static_cast<int>(NormType::IM);
  if (text == "WIM") return static_cast<int>(NormType::WIM);
  // Any other text, the empty one included, gives WGM.
  return static_cast<int>(NormType::WGM);
}

Outcome CheckCertificatePlayer(const Tournament& t, int id) {
  if (id >= 1 && id <= LayoutPlayers(t)) return Outcome::Done();
  return Outcome::Refused("Enter a valid ID for the Player");
}

std::string NormCertificateFileName(int id, int normType) {
  // For example, id 7 gives "fidenormID=7as", then the norm's name and ".qtf". An unknown type
  // leaves the name out.
  return "fidenormID=" + std::to_string(id) + "as" +
         (IsNormType(normType) ? NormNames[normType] : "") + ".qtf";
}

std::string NormCertificateQtf(const Tournament& t, const PlayerTable& players,
                               const NormCertificateRequest& request) {
  // An invalid request gives an empty document instead of indexing NormNames or players out of
  // range.
  if (!IsNormType(request.normType) || request.player < 1 || request.player > LayoutPlayers(t))
    return "";
  return Document(t, players, request, ComputeFigures(t, players, request));
}

Outcome CheckNormCertificate(const Tournament& t, const PlayerTable& players,
                             const NormCertificateRequest& request) {
  if (!ReportFiles::FolderReady(t.tournamentFolder))
    return Outcome::Refused(Tr("Option available with a running tournament"));
  // Checks run in order: folder, player, norm type. Figures are computed only after all of them
  // pass.
  if (Outcome known = CheckCertificatePlayer(t, request.player); !known.done) return known;
  if (!IsNormType(request.normType)) return Outcome::Failed();
  const CertificateFigures f = ComputeFigures(t, players, request);
  // Reaching the required score exactly is enough.
  if (f.points >= f.required) return Outcome::Done();
  return Outcome::Warning(StrFormat("The selected player: ID=%d, ", request.player) +
                          EscapeQtf(players[request.player].name) + " &has NOT achieved the " +
                          NormNames[request.normType] +
                          " norm!&Please try another norm or use 'Find Norm' option");
}

WrittenFile WriteNormCertificate(const Tournament& t, const PlayerTable& players,
                                 const NormCertificateRequest& request) {
  // Unless the check reports done, nothing is written, and an empty path is returned with a Failed
  // outcome instead of the check's own message.
  if (!CheckNormCertificate(t, players, request).done) return {"", Outcome::Failed()};
  const std::string path =
      t.tournamentFolder + NormCertificateFileName(request.player, request.normType);
  ReportFiles files(t.readers);
  // The document's figures are computed again here, separately from the check's.
  files.Write(path, NormCertificateQtf(t, players, request), Durability::Data);
  return files.Written(path);
}

}  // namespace norv
