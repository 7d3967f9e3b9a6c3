#pragma once
// The tournament being run: its settings (TournamentHeader) and the per-round
// tables of both layouts. The session owns the open one.
#include <array>
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"
#include "core/readerslimit.h"
#include "core/roundtable.h"
#include "core/savetarget.h"
#include "core/tournamentheader.h"

namespace norv {

class TournamentLock;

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
  // white*10000 + black*10 + digit. The ids are those of the player table (at most
  // kMaxPlayerId): a larger one fails the assertion, or gives 9 without it.
  int EncodePair(int white, int black, int digit) const;
  static void DecodePair(int code, int& white, int& black, int& digit);
  static std::string FormatDate(const std::string& date, int style);
  static void ParseDate(const std::string& date, int& day, int& month, int& year);

  // ---- tournament file
  // Writes the tournament and its `players` to the .nrv file, the .bak backup or
  // a round's backup, first making `lock` (the open tournament's) that of its
  // .nrv file. The old file stays intact when the write fails; then refused with
  // "Error while writing .nrv file" and the reason, or with the lock's refusal.
  Outcome SaveFile(SaveTarget target, const PlayerTable& players, TournamentLock& lock);

  // ---- web site
  // The head every page of the web site begins with; it ends inside an open centred
  // division that the page closes itself.
  std::string HtmlHead() const;
  static constexpr const char* kNavBarFile = "navbar.js";

  // Who may read the tournament's copies: what its tournament file allows group
  // and others, taken when it is opened or saved; none for a new tournament.
  ReadersLimit readers;

  // ---- tables
  SwissLayout swiss;
  RoundRobinLayout roundRobin;
  // FIDE rating, or the estimate of the standings for an unrated player.
  std::array<int, 1000> unratedEstimates{};
};

}  // namespace norv
