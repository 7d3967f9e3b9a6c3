#pragma once
// A value a reader could not keep as it was given: whose, which field, what was
// given and what is kept, for the message that tells the arbiter.
#include <string>
#include <vector>

namespace norv {

class PlayerRecord;

struct ChangedValue {
  std::string player;  // the player's name
  const char* field;   // the field's label, translated when told
  std::string given;
  std::string kept;
};

// Keeps the numbers of a player read from a file or a list to what Norv takes:
// ratings to 0..9999, K to what the form takes, a FIDE id of more than ten
// digits (none, and one that would break every report's columns) to 0. Each
// number changed is added to `changed`, when given.
void KeepNumbersInBounds(PlayerRecord& p, std::vector<ChangedValue>* changed);

// `heading` (translated QTF), then one line per value: the player, the field,
// what was given and what is kept, long values shown cut.
std::string ChangedValuesText(const std::string& heading, const std::vector<ChangedValue>& values);

}  // namespace norv
