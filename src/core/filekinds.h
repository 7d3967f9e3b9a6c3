#pragma once
// The kinds of file the program reads, each with the most bytes a true file of
// its kind holds. A larger file is refused before a byte of it is read: a file
// of gigabytes in the place of a small one costs no time and no memory.
#include <cstddef>

namespace norv {

enum class FileKind {
  Settings,        // norv.cfg, wwwdata.txt, plugindata.ini, the filters, the settings
                   // of a report: a few KEY=value lines or numbers
  PlayerList,      // a line or two per player: groups.txt, the pair lists "*.man"
  Memo,            // memo.txt, as typed
  TournamentFile,  // .nrv, .bak, the USCF section file
  Document,        // a text or QTF document the program shows or prints
  Picture,         // a flag or the site's logo
  RatingList,      // a rating list of any federation
};

constexpr size_t MaxFileBytes(FileKind kind) {
  constexpr size_t kKB = size_t{1} << 10, kMB = size_t{1} << 20;
  switch (kind) {
    case FileKind::Settings:
      // Six keys whose values are paths of at most 4 KB each.
      return 64 * kKB;
    case FileKind::PlayerList:
      return 1 * kMB;  // 999 players of a few hundred bytes
    case FileKind::Memo:
      return 1 * kMB;
    case FileKind::TournamentFile:
      // 999 players over 25 rounds write under 1 MB; room for a file edited by
      // hand with wide columns or long lines.
      return 16 * kMB;
    case FileKind::Document:
      // The badges of 999 players, each with its flag, are the largest output.
      return 128 * kMB;
    case FileKind::Picture:
      return 16 * kMB;
    case FileKind::RatingList:
      // The largest real list, FIDE's combined list as text, holds about 1.6
      // million players of 160 bytes, some 250 MB: three times that leaves room
      // for its growth and for the wider lines of other federations.
      return 768 * kMB;
  }
  return 0;
}

}  // namespace norv
