#include "core/paths.h"

#include <cctype>
#include <filesystem>
#include <fstream>

namespace norv {

namespace fs = std::filesystem;

std::optional<std::string> PlainFileNamePart(const std::string& text) {
  if (text.empty() || text == "." || text == "..") return std::nullopt;
  for (unsigned char c : text)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return std::nullopt;
  return text;
}

std::string WithTrailingSeparator(const std::string& folder) {
  if (folder.empty()) return folder;
  std::string f = folder;
  while (f.size() > 1 && f.back() == kPathSeparator) f.pop_back();
  if (f.back() != kPathSeparator) f += kPathSeparator;
  return f;
}

std::string FileStem(const std::string& path) { return fs::path(path).stem().string(); }

std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
  const size_t slash = path.find_last_of(kPathSeparator);
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return path.find('.', nameStart) == std::string::npos ? path + "." + ext : path;
}

std::string FolderOf(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(path), ec);
  if (ec) p = fs::path(path);
  return WithTrailingSeparator(p.parent_path().string());
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool ReadWholeFile(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Straight into a string of the file's size: rating lists run to tens of
  // megabytes, and growing the string as it fills costs more than the read.
  std::string text;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) text.reserve(static_cast<size_t>(size));
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0)
    text.append(block, static_cast<size_t>(in.gcount()));
  if (in.bad()) return false;
  contents = std::move(text);
  return true;
}

std::string FolderForBrowser(const std::string& folderText) {
  std::string folder;
  const bool driveRoot = folderText.size() == 3 &&
                         std::isalpha(static_cast<unsigned char>(folderText[0])) &&
                         folderText[1] == ':' && (folderText[2] == '\\' || folderText[2] == '/');
  if (driveRoot || folderText == "/") {
    folder = folderText;
  } else {
    const size_t cut = folderText.find_last_of("/\\:");
    if (cut == std::string::npos) return {};
    folder = cut == 0 ? std::string("/") : folderText.substr(0, cut);
  }
  return FolderExists(folder) ? folder : std::string();
}

}  // namespace norv
