#pragma once
// The files one report writer produces in a run. Each file is written whole or not
// at all; the writer then says once which of its files could not be written.
#include <string>
#include <vector>

#include "core/atomicfile.h"
#include "core/outcome.h"

namespace norv {

// A document a writer made: its path once written ("" when it was not), and
// what its caller shows.
struct [[nodiscard]] WrittenFile {
  std::string path;
  Outcome outcome;
};

// A report written as a text and as the site's page: the text (its path for the
// output tab to show, "" when it was not written) and the page, each failure told
// on its own, the text's first. The text stands without the page.
struct [[nodiscard]] TextAndPageWritten {
  WrittenFile text;
  Outcome page;
};

// A file that could not be written, and why.
struct UnwrittenFile {
  std::string path;
  std::string reason;
};

class ReportFiles {
 public:
  // What Write does with an output already on disk as it would be written: a
  // report the arbiter asks for is written all the same, so that a disk that
  // cannot take it is told; the outputs that every open and every result give
  // again, mostly unchanged, may keep their files.
  enum class Unchanged { Written, Kept };
  // The files are written with `readers`: the limit of the tournament they belong
  // to, or none for the program's own files.
  explicit ReportFiles(ReadersLimit readers, Unchanged unchanged = Unchanged::Written)
      : readers_(readers), unchanged_(unchanged) {}

  // True when the folder is given and exists. A report whose folder is not there
  // (no tournament folder yet, a site never made) is left out without a message.
  static bool FolderReady(const std::string& folder);

  // Writes the file as data or as an output; a failed write is remembered for
  // Report().
  void Write(const std::string& path, const std::string& text, Durability durability);
  // Done when every file was written; else refused with one message naming
  // every file that could not be, and why.
  Outcome Report() const;
  // Report() beside `path`, which is kept only when every file was written.
  WrittenFile Written(const std::string& path) const;
  // The refusal naming files that could not be written and why, one a line.
  static Outcome NotWritten(const std::vector<UnwrittenFile>& files);

 private:
  ReadersLimit readers_;
  Unchanged unchanged_;
  std::vector<UnwrittenFile> failed_;
};

}  // namespace norv
