#pragma once
// Rating Report > USCF > Process current section without its dialog: the check
// that opens it, the text of "uscfsctn.txt", its write, and its reading by the
// event's report.
#include <optional>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "core/playertable.h"

namespace norv {

class PlayerRecord;
class Tournament;
struct UscfSectionFields;

class UscfSectionFile {
 public:
  static constexpr const char* kFileName = "uscfsctn.txt";
  // Stands in line 2 for the number of the section's first detail record, which
  // only the event's report knows.
  static constexpr const char* kFirstDetailPlaceholder = "???????";
  // From this many rounds on, the player lines carry the record sequence 2.
  static constexpr int kSecondRecordFromRound = 11;

  // What the event's report reads of a section file.
  struct Contents {
    int players = 0;
    int rounds = 0;
    std::string values;                    // line 2, without its line end
    std::vector<std::string> playerLines;  // `players` lines, missing ones empty
  };

  // The section report needs a closed registration; refused before it.
  static Outcome CanReport(const Tournament& t);
  // The rounds the file covers: those whose results are applied.
  static int ReportedRounds(const Tournament& t);
  // The whole file: the counts, the section values, a line per registered player.
  static std::string Text(const UscfSectionFields& fields, const Tournament& t,
                          const PlayerTable& players);
  static std::string Path(const Tournament& t);
  // The section file of a section's folder ("" for an empty folder).
  static std::string PathIn(const std::string& folder);
  // Replaces "uscfsctn.txt" in the tournament folder. Refused, with one message,
  // when it could not be written; an earlier file then stays as it was.
  static Outcome Write(const UscfSectionFields& fields, const Tournament& t,
                       const PlayerTable& players);

  // Nothing when the file cannot be read or is not as the section report writes
  // it: line 1 the players (at least one) and the rounds, line 2 the eleven values
  // with the same counts and the placeholder, then exactly a line per player with
  // his pair number and a field per round. A damaged section would otherwise
  // reach the federation as empty or shifted rows. `damage` gets why ("" for a
  // file that cannot be read).
  [[nodiscard]] static std::optional<Contents> Read(const std::string& path,
                                                    std::string* damage = nullptr);
  [[nodiscard]] static std::optional<Contents> Parse(const std::string& text,
                                                     std::string* damage = nullptr);
  // A letter some result is written as, with an opponent or without.
  static bool IsRoundLetter(char letter);

 private:
  static std::string PlayerLine(const Tournament& t, const PlayerRecord& p, int id, int rounds);
  static char RoundLetter(bool hadOpponent, int result);
  static std::string RoundField(int opponent, int result);
};

}  // namespace norv
