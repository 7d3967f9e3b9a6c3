// Tournament methods of the external pairing engine: the exchange file it reads
// and the run of the engine with its answer.
#include <unistd.h>

#include <algorithm>
#include <vector>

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

}  // namespace

std::string Tournament::KxfFilePath() const { return tournamentFolder + fileName + ".kxf"; }

std::string Tournament::KxfFileText() const {
  const int n = std::clamp(numplayers, 0, kMaxPlayerId);
  std::string text =
      TrfRecords::HeaderRecords(
          {tournamentName, city, hostfed, begin, end, std::to_string(numplayers),
           std::to_string(TrfRecords::RatedPlayers(n)), TrfRecords::kSwissSystemType, arbiter, "",
           TrfRecords::kTimeControlPlaceholder}) +
      StrFormat("300 %d\r\n", rounds) +
      TrfRecords::PlayerRecords(*this, n, std::clamp(currentRound, 0, kMaxSwissRound));
  std::string absent;
  for (int i = 1; i <= n; ++i) {
    if (thePlayers[i].status == Availability::Available) continue;
    if (!absent.empty()) absent += ", ";
    absent += std::to_string(i);
  }
  text += StrFormat("200 %s\r\n", absent.c_str());
  return text;
}

bool Tournament::WriteKxfFile() {
  ReportFiles files;
  files.Write(KxfFilePath(), KxfFileText());
  return files.Report();
}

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
  if (!ending.empty()) return RefuseEngineAnswer(answer, Tr("the engine ended with ") + ending);

  std::string text;
  if (!ReadWholeFile(answer, text))
    return RefuseEngineAnswer(answer, Tr("the engine wrote no answer"));
  std::vector<ManPair> pairs;
  std::string problem;
  const int n = std::min(numplayers, kMaxPlayerId);
  const ManFile::ReadResult read = ManFile::Parse(text, n, SwissLayout::kMaxBoard, pairs, problem);
  if (read == ManFile::ReadResult::NoPairs)
    return RefuseEngineAnswer(answer, Tr("the answer holds no pairs"));
  if (read == ManFile::ReadResult::Pairs) problem = UnavailablePlayerIn(pairs);
  if (read != ManFile::ReadResult::Pairs || !problem.empty())
    return RefuseEngineAnswer(answer, problem);
  StorePairsOfRound(round, pairs);
  RecordHalfPointByes(round);
  // Every available player exactly once, nobody else: the caller puts the
  // tables back when the answer is refused.
  if (!IsCompleteRound(round, problem)) return RefuseEngineAnswer(answer, problem);
  return 1;
}

}  // namespace norv
