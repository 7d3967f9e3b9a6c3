/*
 * Prepares the exchange file for an external pairing engine, runs the engine, and checks its
 * answer. KxfFileText builds TRF-style records and a list of unavailable players, and WriteKxfFile
 * stores them. RunExternalEngine removes the old answer, starts the engine, and waits for it or
 * kills it. It then refuses any abnormal ending, parses the answer with ManFile::Parse and checks
 * availability with UnavailablePlayerIn.
 */
#include "pairing/files/tournamentexternal.h"

#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/atomicfile.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/paths.h"
#include "core/playerrecord.h"
#include "core/reportfiles.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "core/trfrecords.h"
#include "pairing/files/childprocess.h"
#include "pairing/files/manfile.h"

namespace norv {

namespace {

std::string KxfFilePath(const Tournament& t) { return t.tournamentFolder + t.fileName + ".kxf"; }

std::string KxfFileText(const Tournament& t, const PlayerTable& players) {
  // The player count is clamped to 0..kMaxPlayerId, so the records never index beyond the table.
  const int n = std::clamp(t.numplayers, 0, kMaxPlayerId);
  std::string text =
      TrfRecords::HeaderRecords(
          {t.tournamentName, t.city, t.hostfed, t.begin, t.end, std::to_string(t.numplayers),
           std::to_string(TrfRecords::RatedPlayers(players, n)), TrfRecords::kSwissSystemType,
           t.arbiter, "", TrfRecords::kTimeControlPlaceholder}) +
      StrFormat("300 %d\r\n", t.rounds) +
      TrfRecords::PlayerRecords(t, players, n, std::clamp(t.currentRound, 0, kMaxSwissRound));
  std::string absent;
  // Every player who is not Available is listed. Example: players 3 and 8 absent give "200 3,
  // 8\r\n". With nobody absent, "200 \r\n" is still written.
  for (int i = 1; i <= n; ++i) {
    if (players[i].status == Availability::Available) continue;
    if (!absent.empty()) absent += ", ";
    absent += std::to_string(i);
  }
  text += StrFormat("200 %s\r\n", absent.c_str());
  return text;
}

ExternalAnswer Answer(ExternalAnswer::Outcome outcome, std::string path, std::string detail = "") {
  ExternalAnswer answer;
  answer.outcome = outcome;
  answer.path = std::move(path);
  answer.detail = std::move(detail);
  return answer;
}

}  // namespace

Outcome WriteKxfFile(const Tournament& t, const PlayerTable& players) {
  ReportFiles files(t.readers);
  // ReportFiles collects the write's failure, and Report turns it into the Outcome.
  files.Write(KxfFilePath(t), KxfFileText(t, players), Durability::Output);
  return files.Report();
}

ExternalAnswer RunExternalEngine(const Tournament& t, const PlayerTable& players) {
  using Reply = ExternalAnswer::Outcome;
  const int round = t.currentRound;
  const std::string answer = t.tournamentFolder + "engine" + std::to_string(round) + ".man";
  // The engine gets the folder, the exchange file's bare name, ">" and the log
  // path as four arguments of its own: no shell ever reads them.
  const std::vector<std::string> arguments = {
      t.tournamentFolder, t.fileName + ".kxf", ">",
      t.tournamentFolder + "verbose" + std::to_string(round) + ".txt"};
  // Removing the previous answer keeps a stale file from an earlier run from being read as this
  // run's answer.
  unlink(answer.c_str());

  ChildProcess engine;
  const Outcome started =
      t.pluginPath.empty() ? Outcome::Failed() : engine.Start(t.pluginPath, arguments);
  if (!started.done) return Answer(Reply::NotStarted, t.pluginPath, started.text);
  if (!TheProcessWaiter().Wait(engine, t.pluginName)) {
    // Once the wait returns false, the engine is killed and its file is not read.
    engine.Kill();
    return Answer(Reply::Stopped, answer);
  }
  // An engine that failed may have left half an answer: it is not used.
  const ChildProcess::Ending end = engine.End();
  // Endings of kind ExitCode or Signal are refused; only any other kind goes on to read the
  // answer.
  if (end.kind == ChildProcess::Ending::ExitCode)
    return Answer(Reply::Refused, answer,
                  TrFormat("the engine ended with exit code %d", end.number));
  if (end.kind == ChildProcess::Ending::Signal)
    return Answer(Reply::Refused, answer,
                  TrFormat("the engine was stopped by signal %d", end.number));

  std::string text;
  if (!ReadWholeFile(answer, text, FileKind::PlayerList).done)
    return Answer(Reply::Refused, answer, Tr("the engine wrote no answer"));
  ExternalAnswer read = Answer(Reply::Pairs, answer);
  // The same cap on player ids as in the exchange file.
  const int n = std::min(t.numplayers, kMaxPlayerId);
  const ManFile::ReadResult result =
      ManFile::Parse(text, n, SwissLayout::kMaxBoard, read.pairs, read.detail);
  // NoPairs gets its own message, because Parse sets none for it.
  if (result == ManFile::ReadResult::NoPairs)
    return Answer(Reply::Refused, answer, Tr("the answer holds no pairs"));
  // Availability is checked only once the pairs have parsed. An empty detail then means every
  // player is available.
  if (result == ManFile::ReadResult::Pairs) read.detail = UnavailablePlayerIn(players, read.pairs);
  // An Invalid result is returned with Parse's own message as its detail.
  if (result != ManFile::ReadResult::Pairs || !read.detail.empty())
    return Answer(Reply::Refused, answer, read.detail);
  return read;
}

}  // namespace norv
