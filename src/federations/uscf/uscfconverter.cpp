/*
 * Finds the converter program named in the tournament settings and runs it from the program
 * folder. A relative name is resolved against that folder. Run first checks that the file exists,
 * then starts it as a child process and waits up to the limit, killing it if it overruns. It then
 * turns the exit status into a refusal message through EndMessage. Path and the working folder
 * both come from ProgramFolder, so the converter always runs beside the files it reads.
 */
#include "federations/uscf/uscfconverter.h"

#include <filesystem>

#include "core/escape.h"
#include "core/paths.h"
#include "core/tournament.h"
#include "core/translation.h"
#include "pairing/files/childprocess.h"

namespace norv {

namespace {

// An empty setting becomes the current directory made absolute. If absolute() fails, the setting
// comes back unchanged, so Path and the working folder still agree.
std::string ProgramFolder(const Tournament& t) {
  std::error_code ec;
  const std::filesystem::path folder =
      std::filesystem::absolute(t.programFolder.empty() ? "." : t.programFolder, ec);
  return ec ? t.programFolder : folder.lexically_normal().string();
}

}  // namespace

std::string UscfConverter::Path(const Tournament& t) {
  const std::filesystem::path named(t.uscfConverter);
  if (named.is_absolute()) return t.uscfConverter;
  return (std::filesystem::path(ProgramFolder(t)) / named).lexically_normal().string();
}

std::string UscfConverter::EndMessage(int status) {
  const ChildProcess::Ending end = ChildProcess::EndingOf(status);
  if (end.kind == ChildProcess::Ending::Normal) return {};
  if (end.kind == ChildProcess::Ending::Signal)
    return TrFormat("The USCF converter was stopped by the signal %d", end.number);
  return TrFormat("The USCF converter ended with the exit status %d", end.number);
}

Outcome UscfConverter::Run(const Tournament& t, std::chrono::milliseconds limit) {
  const std::string path = Path(t);
  if (!FileExists(path))
    return Outcome::Refused(Tr("The USCF converter was not found:") + "&" + EscapeQtf(path));
  ChildProcess converter;
  if (const Outcome started = converter.Start(path, {}, ProgramFolder(t)); !started.done)
    return Outcome::Refused(Tr("The USCF converter cannot be started:") + "&" + EscapeQtf(path) +
                            "&" + EscapeQtf(started.text));
  // The child is killed before returning, so it does not keep running past the refusal.
  // duration_cast truncates, so a limit of 1500 ms is reported as 1 second.
  if (!converter.WaitFor(limit)) {
    converter.Kill();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
    return Outcome::Refused(
        TrFormat("The USCF converter did not end within %d seconds and was stopped",
                 static_cast<int>(seconds)));
  }
  const std::string message = EndMessage(converter.Status());
  return message.empty() ? Outcome::Done() : Outcome::Refused(message);
}

}  // namespace norv
