#include "pairing/files/tournamentexternal.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/trfrecords.h"
#include "core/userdialogs.h"
#include "pairing/engines/pairingnotices.h"
#include "pairing/engines/pairingsystems.h"
#include "pairing/engines/tournamentdispatch.h"
#include "pairing/engines/tournamentfirstround.h"
#include "pairing/files/childprocess.h"
#include "pairing/files/manfile.h"

namespace norv {

namespace {

std::string ImpossibleText() { return PairingNoticeText(PairingNotice::Impossible); }

// The refusal of an engine's answer always says which file and why.
int RefuseEngineAnswer(const std::string& answer, const std::string& why) {
  Dialogs().Exclamation(ImpossibleText() + "&" + EscapeQtf(answer) + "&" + EscapeQtf(why));
  return 0;
}

std::string KxfFilePath(const Tournament& t) { return t.tournamentFolder + t.fileName + ".kxf"; }

std::string KxfFileText(const Tournament& t) {
  const int n = std::clamp(t.numplayers, 0, kMaxPlayerId);
  std::string text =
      TrfRecords::HeaderRecords(
          {t.tournamentName, t.city, t.hostfed, t.begin, t.end, std::to_string(t.numplayers),
           std::to_string(TrfRecords::RatedPlayers(n)), TrfRecords::kSwissSystemType, t.arbiter, "",
           TrfRecords::kTimeControlPlaceholder}) +
      StrFormat("300 %d\r\n", t.rounds) +
      TrfRecords::PlayerRecords(t, n, std::clamp(t.currentRound, 0, kMaxSwissRound));
  std::string absent;
  for (int i = 1; i <= n; ++i) {
    if (thePlayers[i].status == Availability::Available) continue;
    if (!absent.empty()) absent += ", ";
    absent += std::to_string(i);
  }
  text += StrFormat("200 %s\r\n", absent.c_str());
  return text;
}

}  // namespace

bool WriteKxfFile(const Tournament& t) {
  if (!RulesOf(t.system).external) {
    // Only the external engine reads the file: any other system pairs without it.
    (void)WriteFileAtomic(KxfFilePath(t), KxfFileText(t));
    return true;
  }
  ReportFiles files;
  files.Write(KxfFilePath(t), KxfFileText(t));
  return files.Report();
}

int RunExternalEngine(Tournament& t) {
  const int round = t.currentRound;
  const std::string answer = t.tournamentFolder + "engine" + std::to_string(round) + ".man";
  // The engine gets the folder, the exchange file's bare name, ">" and the log
  // path as four arguments of its own: no shell ever reads them.
  const std::vector<std::string> arguments = {
      t.tournamentFolder, t.fileName + ".kxf", ">",
      t.tournamentFolder + "verbose" + std::to_string(round) + ".txt"};
  unlink(answer.c_str());

  ChildProcess engine;
  std::string error;
  if (t.pluginPath.empty() || !engine.Start(t.pluginPath, arguments, error)) {
    Dialogs().Exclamation(Tr("The pairing engine cannot be started:") + "&" +
                          EscapeQtf(t.pluginPath) + "&" + EscapeQtf(error));
    return 0;
  }
  if (!TheProcessWaiter().Wait(engine, t.pluginName)) {
    engine.Kill();
    Dialogs().Exclamation(Tr("The pairing engine was stopped"));
    return 0;
  }
  // An engine that failed may have left half an answer: it is not used.
  const std::string ending = engine.AbnormalEnd();
  if (!ending.empty()) return RefuseEngineAnswer(answer, Tr("the engine ended with ") + ending);

  std::string text;
  if (!ReadWholeFile(answer, text, FileKind::PlayerList))
    return RefuseEngineAnswer(answer, Tr("the engine wrote no answer"));
  std::vector<ManPair> pairs;
  std::string problem;
  const int n = std::min(t.numplayers, kMaxPlayerId);
  const ManFile::ReadResult read = ManFile::Parse(text, n, SwissLayout::kMaxBoard, pairs, problem);
  if (read == ManFile::ReadResult::NoPairs)
    return RefuseEngineAnswer(answer, Tr("the answer holds no pairs"));
  if (read == ManFile::ReadResult::Pairs) problem = UnavailablePlayerIn(pairs);
  if (read != ManFile::ReadResult::Pairs || !problem.empty())
    return RefuseEngineAnswer(answer, problem);
  StorePairsOfRound(round, pairs);
  RecordHalfPointByes(t, round);
  // Every available player exactly once, nobody else: the caller puts the
  // tables back when the answer is refused.
  if (!IsCompleteRound(t, round, problem)) return RefuseEngineAnswer(answer, problem);
  return 1;
}

}  // namespace norv
