// Tournament methods of the external pairing engine: the exchange file it reads
// and the run of the engine with its answer.
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/standingsorder.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/userdialogs.h"
#include "pairing/childprocess.h"
#include "pairing/manfile.h"

namespace norv {

namespace {

constexpr int kOpen = static_cast<int>(BoardResult::NotPlayed);
constexpr int kByeDigit = static_cast<int>(BoardResult::WhiteWinsForfeit);

char SexLetter(const PlayerRecord& p) { return (p.gender == "m" || p.gender == "M") ? 'm' : 'w'; }

char TitleLetter(int titleCode) {
  switch (titleCode) {
    case 20:
    case 18:
      return 'g';
    case 16:
    case 14:
      return 'm';
    case 12:
    case 10:
      return 'f';
    default:
      return ' ';
  }
}

// One round of one player: opponent, colour and result.
std::string RoundEntry(int opponent, int colour, int result) {
  const char* c = colour == 1 ? "w" : (colour == -1 ? "b" : "-");
  if (opponent != 0) {
    const char* r = nullptr;
    switch (result) {
      case 0:
        r = "0";
        break;
      case 1:
        r = "1";
        break;
      case 2:
      case 6:
      case 8:
        r = "=";
        break;
      case 3:
        r = "+";
        break;
      case 4:
        r = "-";
        break;
      default:
        return std::string(10, ' ');
    }
    return StrFormat("  %4d %s %s", opponent, c, r);
  }
  switch (result) {
    case 3:
      return "  0000 - +";
    case 4:
      return "  0000 - -";
    case 6:
    case 8:
      return "  0000 - =";
    default:
      return std::string(10, ' ');
  }
}

// The refusal of an engine's answer always says which file and why.
int RefuseEngineAnswer(const std::string& answer, const std::string& why) {
  Dialogs().Exclamation(Tr("The pairing is impossible.&Try a manual pairing") + "&" +
                        EscapeQtf(answer) + "&" + EscapeQtf(why));
  return 0;
}

// The engine's pairs as the round's boards (its colours stand), then the
// half-point byes of the players who asked for one.
void StoreEnginePairs(Tournament& t, int round, const std::vector<ManPair>& pairs) {
  t.SetPairCode(0, round, static_cast<int>(pairs.size()));
  int board = 0;
  for (const ManPair& p : pairs) {
    ++board;
    if (p.white == 0)
      t.SetPairCode(board, round, t.EncodePair(p.black, 0, kByeDigit));
    else
      t.SetPairCode(board, round, t.EncodePair(p.white, p.black, p.black == 0 ? kByeDigit : kOpen));
  }
  const int n = std::min(t.numplayers, kMaxPlayerId);
  for (int i = 1; i <= n; ++i) {
    if (thePlayers[i].status != Availability::HalfPointBye) continue;
    t.SetOpponent(i, round, 0);
    t.SetResult(i, round, static_cast<int>(PlayerResult::HalfNoGame));
    t.SetColor(i, round, 0);
  }
}

}  // namespace

std::string Tournament::KxfFilePath() const { return tournamentFolder + fileName + ".kxf"; }

std::string Tournament::KxfFileText() const {
  const int n = std::clamp(numplayers, 0, kMaxPlayerId);
  const int played = std::clamp(currentRound, 0, kMaxSwissRound);
  std::string text;
  const std::string heads[] = {tournamentName, city, hostfed, begin, end};
  for (int k = 1; k <= 5; ++k) text += StrFormat("%02d2 %s\r\n", k, heads[k - 1].c_str());
  text += StrFormat("%02d2 %d\r\n", 6, numplayers);
  int rated = 0;
  for (int i = 1; i <= n; ++i)
    if (thePlayers[i].rtgfide > 0) ++rated;
  text += StrFormat("%02d2 %d\r\n", 7, rated);
  text += "082 0\r\n";
  text += StrFormat("%02d2 Individual: Swiss-System\r\n", 9);
  text += StrFormat("%02d2 %s\r\n", 10, arbiter.c_str());
  text += StrFormat("%02d2 %s\r\n", 11, "");
  text += StrFormat("%02d2 %s\r\n", 12, "moves/time, increment");
  text += StrFormat("300 %d\r\n", rounds);

  // Who sat opposite whom on the boards of each round.
  std::vector<std::vector<int>> opposite(played + 1, std::vector<int>(n + 1, 0));
  for (int r = 1; r <= played; ++r) {
    const int boards = std::min(Boards(r), MaxBoard());
    for (int b = 1; b <= boards; ++b) {
      int white = 0, black = 0, digit = 0;
      DecodePair(PairCode(b, r), white, black, digit);
      if (white >= 1 && white <= n) opposite[r][white] = black;
      if (black >= 1 && black <= n) opposite[r][black] = white;
    }
  }
  std::vector<int> rank(n + 1, 0);
  const std::vector<int> order = SortByStandings(n);
  for (size_t k = 0; k < order.size(); ++k) rank[order[k]] = static_cast<int>(k) + 1;

  for (int i = 1; i <= n; ++i) {
    const PlayerRecord& p = thePlayers[i];
    text += StrFormat("001 %4d %c  %c", i, SexLetter(p), TitleLetter(p.titleCode));
    text += StrFormat(" %-33.33s %4d %3.3s %11d %-10.10s %4.1f %4d", p.name.c_str(), p.rtgfide,
                      p.country.c_str(), p.idfide, p.birthday.c_str(), p.score, rank[i]);
    for (int r = 1; r <= played; ++r) text += RoundEntry(opposite[r][i], Color(i, r), Result(i, r));
    text += "\r\n";
  }
  std::string absent;
  for (int i = 1; i <= n; ++i) {
    if (thePlayers[i].status == Availability::Available) continue;
    if (!absent.empty()) absent += ", ";
    absent += std::to_string(i);
  }
  text += StrFormat("200 %s\r\n", absent.c_str());
  return text;
}

void Tournament::WriteKxfFile() { WriteFileAtomic(KxfFilePath(), KxfFileText()); }

int Tournament::RunExternalEngine() {
  const int round = currentRound;
  const std::string answer = tournamentFolder + "engine" + std::to_string(round) + ".man";
  // The engine gets the folder, the exchange file's bare name, ">" and the log
  // path as four arguments of its own: no shell ever reads them.
  const std::vector<std::string> arguments = {
      tournamentFolder, fileName + ".kxf", ">",
      tournamentFolder + "verbose" + std::to_string(round) + ".txt"};
  unlink(answer.c_str());

  ChildProcess engine;
  std::string error;
  if (pluginPath.empty() || !engine.Start(pluginPath, arguments, error)) {
    Dialogs().Exclamation(Tr("The pairing engine cannot be started:") + "&" +
                          EscapeQtf(pluginPath) + "&" + EscapeQtf(error));
    return 0;
  }
  if (!TheProcessWaiter().Wait(engine, pluginName)) {
    engine.Kill();
    Dialogs().Exclamation(Tr("The pairing engine was stopped"));
    return 0;
  }
  // An engine that failed may have left half an answer: it is not used.
  const std::string ending = engine.AbnormalEnd();
  if (!ending.empty()) return RefuseEngineAnswer(answer, "the engine ended with " + ending);

  std::string text;
  if (!ReadWholeFile(answer, text)) return RefuseEngineAnswer(answer, "the engine wrote no answer");
  std::vector<ManPair> pairs;
  std::string problem;
  const int n = std::min(numplayers, kMaxPlayerId);
  const ManFile::ReadResult read = ManFile::Parse(text, n, SwissLayout::kMaxBoard, pairs, problem);
  if (read == ManFile::ReadResult::NoPairs)
    return RefuseEngineAnswer(answer, "the answer holds no pairs");
  if (read != ManFile::ReadResult::Pairs) return RefuseEngineAnswer(answer, problem);
  StoreEnginePairs(*this, round, pairs);
  // Every available player exactly once, nobody else: the caller puts the
  // tables back when the answer is refused.
  if (!IsCompleteRound(round, problem)) return RefuseEngineAnswer(answer, problem);
  return 1;
}

}  // namespace norv
