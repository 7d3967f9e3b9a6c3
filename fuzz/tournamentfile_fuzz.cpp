// Fuzzes the tournament-file reader: any bytes must be read or refused without a
// crash or a sanitizer report, and whatever is accepted must write a file that
// reads back and writes again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/playerrecord.h"
#include "core/tournament.h"
#include "core/tournamentfile.h"

using namespace norv;

namespace {
struct State {
  std::unique_ptr<Tournament> tournament = std::make_unique<Tournament>();
  std::unique_ptr<PlayerTable> players = std::make_unique<PlayerTable>();
};

// Parse clears every table and record itself; the settings the file does not
// carry may keep values of an earlier input, as they keep the open tournament's.
bool ParseFresh(const std::string& text, State& s) {
  return TournamentFile::Parse(text, *s.tournament, *s.players).done;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static State first, second;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!ParseFresh(text, first)) return 0;
  const std::string written = TournamentFile::Write(*first.tournament, *first.players);
  if (!ParseFresh(written, second)) std::abort();  // our own output refused
  if (TournamentFile::Write(*second.tournament, *second.players) != written) std::abort();
  return 0;
}
