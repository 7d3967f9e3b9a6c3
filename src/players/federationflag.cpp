#include "players/federationflag.h"

#include <filesystem>

#include "core/atomicfile.h"
#include "core/escape.h"
#include "core/paths.h"
#include "core/textutil.h"
#include "core/tournament.h"

namespace norv {

namespace fs = std::filesystem;

namespace {

// The folder of the running executable (Linux names it in /proc), "" when unknown.
std::string ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : WithTrailingSeparator(exe.parent_path().string());
}

}  // namespace

std::optional<std::string> FlagCodeOf(const std::string& federation) {
  const std::string code = Trim(federation);
  // "---", the federation of a player without one, names a flag file too.
  if (code == "---") return code;
  if (code.size() < 2 || code.size() > 3) return std::nullopt;
  for (char c : code)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  return ToLower(code);
}

std::string ProgramFlagFile(const Tournament& t, const std::string& fileName) {
  for (const std::string& folder : {WithTrailingSeparator(t.programFolder), ExecutableFolder()}) {
    if (folder.empty()) continue;
    const std::string path = folder + "flag" + kPathSeparator + fileName;
    if (FileExists(path)) return path;
  }
  return "";
}

std::string FlagImageHtml(const std::string& federation) {
  const auto code = FlagCodeOf(federation);
  if (!code) return EscapeHtml(federation);
  return "<img src=\"./flag/" + *code + ".png\" alt=\"" + EscapeHtml(federation) + "\">";
}

void CopyFederationFlag(const Tournament& t, const std::string& federation) {
  const std::string& flagFolder = t.webFlagFolder;
  // A site that does not exist yet gets no flags: never into a relative path.
  if (flagFolder.empty() || !fs::path(flagFolder).is_absolute() || !FolderExists(flagFolder))
    return;
  const auto code = FlagCodeOf(federation);
  if (!code) return;
  const std::string target = WithTrailingSeparator(flagFolder) + *code + ".png";
  // Whatever stands there stays, a link planted in the site included: a copy
  // never writes through it.
  if (PathExists(target)) return;
  std::string source = ProgramFlagFile(t, *code + ".png");
  if (source.empty()) {
    const auto host = FlagCodeOf(t.hostfed);
    if (!host) return;
    source = ProgramFlagFile(t, *host + ".png");
    if (source.empty()) return;
  }
  std::string png;
  // A flag that cannot be read or written is skipped, as a missing one is.
  if (ReadWholeFile(source, png, FileKind::Picture).done)
    (void)WriteFileAtomic(target, png, Durability::Output, t.readers);
}

}  // namespace norv
