#pragma once
// The tournament being run: its settings (TournamentHeader) and the per-round
// tables of both layouts. One instance, theTournament, lives for the whole run.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/normfinderrow.h"
#include "core/roundtable.h"
#include "core/savetarget.h"
#include "core/tournamentheader.h"

namespace norv {

constexpr int kMaxSwissRound = SwissLayout::kMaxRound;              // 25
constexpr int kMaxRoundRobinRound = RoundRobinLayout::kMaxRound;    // 46
constexpr int kMaxRoundRobinPlayer = RoundRobinLayout::kMaxPlayer;  // 23

class Tournament : public TournamentHeader {
 public:
  Tournament();

  // ---- record (construction, layouts)
  void Reset();
  void SetPairingSystem(PairingSystem system);
  // The highest round the layout in use can hold (25 or 46).
  int MaxRound() const { return isSwissLayout ? kMaxSwissRound : kMaxRoundRobinRound; }
  // The highest board row of the layout in use (999 or 12).
  int MaxBoard() const {
    return isSwissLayout ? SwissLayout::kMaxBoard : RoundRobinLayout::kMaxBoard;
  }

  // Cells of the layout in use; reads outside it give 0, writes outside it are refused.
  int PairCode(int board, int round) const;
  bool SetPairCode(int board, int round, int code);
  int Boards(int round) const { return PairCode(0, round); }
  int Result(int player, int round) const;
  bool SetResult(int player, int round, int value);
  int Color(int player, int round) const;
  bool SetColor(int player, int round, int value);
  int Opponent(int player, int round) const;
  bool SetOpponent(int player, int round, int value);
  int Floater(int player, int round) const;
  bool SetFloater(int player, int round, int value);
  // Calls f with the tables of the layout in use (SwissLayout& or RoundRobinLayout&).
  template <class F>
  decltype(auto) WithLayout(F&& f) {
    return isSwissLayout ? f(swiss) : f(roundRobin);
  }
  template <class F>
  decltype(auto) WithLayout(F&& f) const {
    return isSwissLayout ? f(swiss) : f(roundRobin);
  }

  // ---- game codes and dates
  // white*10000 + black*10 + digit; an id above 999 shows "error in the data format" and gives 9.
  int EncodePair(int white, int black, int digit) const;
  static void DecodePair(int code, int& white, int& black, int& digit);
  static std::string FormatDate(const std::string& date, int style);
  static void ParseDate(const std::string& date, int& day, int& month, int& year);

  // ---- tournament file
  // Writes the tournament and thePlayers to the .nrv file, the .bak backup or a
  // round's backup. The old file stays intact when the write fails; then shows
  // "Error while writing .nrv file" and gives false.
  [[nodiscard]] bool SaveFile(SaveTarget target);

  // ---- pairing
  // Round robin: the whole schedule of N players (2..23) into the round-robin
  // PairCodeTable; system 2 writes rounds 1..R, system 5 also R+1..2R with the
  // colours exchanged, any other system nothing.
  void BuildRoundRobinSchedule(int n);
  // The rotation around the fixed player (a dummy completes an odd N) into
  // `tables`; gives the number of rounds R (0 when N is outside 2..23).
  int GenerateRoundRobinRounds(int n, RoundRobinLayout& tables);
  // Writes "pairsRR.txt" in the tournament folder; false when it cannot be written.
  [[nodiscard]] bool WriteRoundRobinCalendar();
  // The calendar's path in the tournament folder.
  std::string RoundRobinCalendarPath() const;

  // Pairs the next round of a Swiss-layout tournament: round 1 by a first-round
  // method, later rounds by the engine of the system, then the colours and the
  // board order. 1 when paired; 0 after the method's message, and then every
  // per-round table and the round counter are as they were before the call.
  int PairNextRound();
  // The pairing fields of players 1..numplayers from rounds 1..roundsPlayed.
  void PreparePairingData(int roundsPlayed);
  // accelerationBonus of players 1..numplayers from their rating group and score.
  void ApplyAccelerationBonus();
  // The most colours in a row or of difference the round about to be paired allows.
  int ColourLimit(int roundsPlayed) const;
  // Round 1 (currentRound is 1): each method asks the WHITE question and gives
  // the colours and the board order itself. 1 when paired, 0 after a message.
  int PairFirstRound();
  int PairFirstRoundByMatching();
  int PairFirstRoundAmalfi();
  int PairFirstRoundAccelerated();
  // Colours of every board of the round by the system's rule.
  void AllocateColors(int round);
  // Colour rules for first player a and second player b in the round being
  // paired: 0 or 1 a decides, -1 b decides, above 1 a finished PairCode.
  int ChooseColors(int a, int b, int round) const;
  int ChooseColorsLim(int a, int b, int round) const;
  int ChooseColorsAmalfi(int a, int b, int round) const;
  // Players with an empty status asked for the half-point bye of the round:
  // no opponent, the half point without a game, no colour.
  void RecordHalfPointByes(int round);
  // Every available player on exactly one board of the round (or its BYE),
  // nobody else, no id twice, the board count within the table. `problem`
  // says what is wrong.
  [[nodiscard]] bool IsCompleteRound(int round, std::string& problem) const;
  // The exchange file for the external engine: fileName + ".kxf" in the tournament
  // folder. False, after the message, when it could not be written.
  [[nodiscard]] bool WriteKxfFile();
  std::string KxfFileText() const;
  std::string KxfFilePath() const;
  // Runs the external engine on the round being paired (currentRound) and stores its answer.
  [[nodiscard]] int RunExternalEngine();

  // ---- results and standings
  // Short text of a BoardResult digit; `code` and `round` serve digit 8 only.
  std::string BoardResultText(int digit, int code, int round) const;
  // Text of a non-standard board (digit 8) from both players' PlayerResults of the round.
  std::string NonStandardResultText(int white, int black, int round) const;
  // Turns every board of the round into both players' result, colour and opponent.
  void ApplyRoundResults(int round);
  // Takes rounds from..to away, lowers the current round to from - 1, recomputes the standings.
  void CancelRounds(int from, int to);
  // Rounds whose results have been applied: the current round, less the one waiting for results.
  int AppliedRounds() const;
  // The standings update of the layout in use over the applied rounds.
  void UpdateStandings();
  void UpdateStandingsSwiss(int roundCount);
  void UpdateStandingsRoundRobin(int roundCount);
  // The shared body of both: values, ratings, then the outputs with the layout's cross table.
  void RecomputeStandings(int roundCount, const std::function<bool(int players)>& writeCrossTable);
  void ComputeSumDiffPartial(int roundCount, int players);
  static int EcfGameGrade(int ownGrade, int opponentGrade, int result);
  // Expected score of each played game of player `a` over rounds 1..rounds, from pairing
  // ratings (difference capped at 350) or from unratedEstimates (capped at 400).
  void ExpectedScores(int a, ExpectedScoreTable& entries, int roundCount) const;
  void ExpectedScoresFide(int a, ExpectedScoreTable& entries, int roundCount) const;
  void ComputeRatingChanges(int players);
  void EstimateUnratedRatings();
  // Performance over the played games against pairing ratings (0 without games).
  int PerformanceRating(int player) const;
  // The national-grades performance: the average grade of the played games.
  int GradingPerformance(int player) const;
  // Norm performance for a NormType; ratings[k] gets the rating counted in round k.
  int NormPerformance(int a, int normType, RoundInts& ratings) const;
  // "tblscore.txt", "tblscore.qtf" and the site's "index.html" for players 1..players
  // in standings order. False, after one message, when a file could not be written.
  [[nodiscard]] bool WriteStandings(int players);
  // The cross tables over the applied rounds: "crosstbl.txt" and the site's
  // "crosstbl.html", players in id order (Swiss) or as a matrix in standings order
  // (round robin); "sortcros.txt" in standings order with opponents by position.
  // False, after one message, when a file could not be written.
  [[nodiscard]] bool WriteCrossTableSwiss();
  [[nodiscard]] bool WriteCrossTableRoundRobin(int players);
  [[nodiscard]] bool WriteSortedCrossTable(int players);
  // "rankcat.txt": the standings by title category. "rankgroup.txt": by the user
  // groups of "groups.txt" (nothing is written while that file is missing).
  [[nodiscard]] bool WriteCategoryStandings(int players);
  [[nodiscard]] bool WriteGroupStandings();
  // "eloprev.txt": what each player of the round just paired would gain or lose by
  // a loss, a draw or a win.
  [[nodiscard]] bool WriteEloPreview(int players, int round);
  // Stores each player's PerformanceRating (the grading performance with national
  // grades), writes the cards "playercd.txt" and the list "elovar.txt", then the page.
  [[nodiscard]] bool WritePlayerCards(int players);
  // The site's "playercard.html", one card a player, each with its anchor.
  [[nodiscard]] bool WritePlayerCardsHtml(int players);
  // On the FIDE scale, with estimates for unrated players: the cards "fidecard.txt",
  // and the list "felovar.txt" with the site's "felovar.html".
  [[nodiscard]] bool WriteFideCards();
  [[nodiscard]] bool WriteRatingVariation();
  // From round 3: "fidenorm.txt" with every player's norm performances and the list
  // of the norms being made; gives the rows of the norm finder. Nothing before round 3.
  std::optional<std::vector<NormFinderRow>> WriteFideNorms();
  // The Missing Point Score over the applied rounds: refuses while the registration
  // is open or with more than 200 players; otherwise stores every player's pmss,
  // writes "mpscorelog.txt" and "mpscore.txt" and says it is done. False after a
  // message when refused or when a file could not be written.
  [[nodiscard]] bool WriteMissingPointScore();
  // "rankFed.txt": the players of each federation as a team, ranked by the team's
  // total points. False, after one message, when it could not be written.
  [[nodiscard]] bool WriteFederationRanking();

  // ---- outputs and web site
  // The head every page of the web site begins with; it ends inside an open centred
  // division that the page closes itself.
  std::string HtmlHead() const;
  static constexpr const char* kNavBarFile = "navbar.js";
  // The site's navigation script.
  std::string NavBarText() const;
  // Writes it as "navbar.js" into the web folder; nothing is written while there
  // is no web folder. False, after the message, when it could not be written.
  [[nodiscard]] bool WriteNavBar() const;
  // Every form of the round's pairing: "pairs<r>.txt", ".qtf", ".man" (Swiss layout),
  // the site's "pairs<r>.html" (with "navbar.js") and "games<r>.pgn", then
  // "SortedPairs<r>.txt". False, after one message, when a file could not be written.
  [[nodiscard]] bool WritePairingList(int round);
  // "SortedPairs<r>.txt": both players of every board, sorted by name.
  [[nodiscard]] bool WriteSortedPairs(int round);
  // "result<r>.txt" and the round's page with its results, for a paired round
  // 1..current round. False, after one message, when a file could not be written.
  [[nodiscard]] bool WriteRoundResults(int round);
  // "boardcrd.qtf": the cards laid on the boards of the round, five at most a
  // page. False, after one message, when it could not be written.
  [[nodiscard]] bool WriteBoardCards(int round);
  // "tourstat.txt" in the tournament folder, then the site's page. False, after
  // one message, when a file could not be written.
  [[nodiscard]] bool WriteStatistics() const;
  // "tourstat.txt" alone; false, after its message, when it could not be written.
  [[nodiscard]] bool WriteStatisticsText() const;
  // "tourstat.html" in the web folder; nothing while there is no site.
  [[nodiscard]] bool WriteStatisticsPage() const;

  // ---- federation reports
  // One round of a player in the FSI national rating file: 1 when a game was
  // played over the board, and the result digit (1 win, 2 loss, 3 draw).
  struct FsiResultPair {
    int played = 0;
    int digit = 2;
  };
  // The pair of a PlayerResult; no opponent means no game played.
  static FsiResultPair FsiResultCode(int result, int opponent);
  // "<file name>.elo" in the tournament folder over the rounds whose results are
  // applied, then the message naming the national master norms. False, after one
  // message, when it could not be written.
  [[nodiscard]] bool WriteEloFile();
  // The site's "nelovar.html": the national rating changes. Nothing while there
  // is no web folder. False, after one message, when it could not be written.
  [[nodiscard]] bool WriteNationalEloVariation();

  // ---- tables
  SwissLayout swiss;
  RoundRobinLayout roundRobin;
  // FIDE rating, or the estimate of the standings for an unrated player.
  std::array<int, 1000> unratedEstimates{};
};

extern Tournament theTournament;

}  // namespace norv
