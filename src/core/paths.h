#pragma once
// Paths. The program keeps folders as texts ending with the separator, so file
// names are appended directly. Outside text (a federation code, a province, a
// file name from a list) becomes part of a path only through PlainFileNamePart.
#include <cstddef>
#include <optional>
#include <string>

#include "core/filekinds.h"
#include "core/outcome.h"

namespace norv {

constexpr char kPathSeparator = '/';

// The text as one file-name part, or nothing when it is empty, ".", "..", or
// holds a separator, a backslash or a control character.
[[nodiscard]] std::optional<std::string> PlainFileNamePart(const std::string& text);

// The folder with exactly one separator at its end ("" stays "").
std::string WithTrailingSeparator(const std::string& folder);
// The name of a path without folder and extension.
std::string FileStem(const std::string& path);
// The path with ".extension" added when its file name has no extension, as a
// file selector does with its default extension ("" stays "").
std::string WithDefaultExtension(const std::string& path, const std::string& extension);
// The folder of a path, ending with the separator.
std::string FolderOf(const std::string& path);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// A file of the web site's folder exists; never looked for without a web folder.
bool WebFileExists(const std::string& webFolder, const char* name);
// Something of any kind (file, folder, FIFO...) stands at the path.
bool PathExists(const std::string& path);
// Opens a regular file for reading and gives its descriptor, or -1 when the path
// is missing, unreadable (errno says why) or not a regular file (a folder, a
// FIFO, a device: errno 0).
// `size`, when given, gets the file's size as it was opened.
[[nodiscard]] int OpenRegularFile(const std::string& path, size_t* size = nullptr);
// Reads a whole regular file of the kind; refused when it cannot be read, is no
// regular file, or holds more than a file of its kind can (then unread). The
// refusal's text is the bare reason, translated, plain text, for the caller to
// put beside the path in its own message.
Outcome ReadWholeFile(const std::string& path, std::string& contents, FileKind kind);
// The system's reason for an error number, in the arbiter's language where the
// program knows it.
std::string SystemReason(int error);
// The folder a "show this folder" command hands to the file browser: the text
// before the last '/', '\' or ':' ("/" and a drive root like "C:\" stay whole),
// or "" when that is not an existing folder, so nothing else is ever opened.
std::string FolderForBrowser(const std::string& folderText);

}  // namespace norv
