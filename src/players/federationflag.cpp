#include "players/federationflag.h"

#include <filesystem>

#include "core/escape.h"
#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"

namespace norv {

namespace fs = std::filesystem;

std::optional<std::string> FlagCodeOf(const std::string& federation) {
  const std::string code = Trim(federation);
  if (code.size() < 2 || code.size() > 3) return std::nullopt;
  for (char c : code)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  return ToLower(code);
}

std::string FlagImageHtml(const std::string& federation) {
  // "---", the federation of a player without one, names a flag file too.
  const auto code =
      Trim(federation) == "---" ? std::optional<std::string>("---") : FlagCodeOf(federation);
  if (!code) return EscapeHtml(federation);
  return "<img src=\"./flag/" + *code + ".png\" alt=\"" + EscapeHtml(federation) + "\">";
}

void CopyFederationFlag(const std::string& federation) {
  const std::string& flagFolder = theTournament.webFlagFolder;
  const std::string& programFolder = theTournament.programFolder;
  // A site that does not exist yet gets no flags: never into a relative path.
  if (theTournament.webFolder.empty() || flagFolder.empty() || programFolder.empty()) return;
  if (!fs::path(flagFolder).is_absolute() || !FolderExists(flagFolder)) return;
  const auto code = FlagCodeOf(federation);
  if (!code) return;
  const std::string target = flagFolder + *code + ".png";
  if (FileExists(target)) return;
  const std::string programFlags = WithTrailingSeparator(programFolder) + "flag" + kPathSeparator;
  std::string source = programFlags + *code + ".png";
  if (!FileExists(source)) {
    const auto host = FlagCodeOf(theTournament.hostfed);
    if (!host) return;
    source = programFlags + *host + ".png";
    if (!FileExists(source)) return;
  }
  std::error_code ec;
  fs::copy_file(source, target, fs::copy_options::skip_existing, ec);
}

}  // namespace norv
