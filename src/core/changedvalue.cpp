/*
 * Clamps a player's numbers and records each change, then turns those changes into QTF lines for a
 * message. KeepNumbersInBounds fills the list that ChangedValuesText later formats, one line per
 * entry.
 */
#include "core/changedvalue.h"

#include "core/escape.h"
#include "core/format.h"
#include "core/playerrecord.h"
#include "core/translation.h"

namespace norv {

namespace {
// A hostile list may give a value of megabytes: the box shows its beginning.
std::string Shown(const std::string& value) {
  constexpr size_t kShownCharacters = 40;
  // The cut counts characters through Utf8Left, so a multi-byte letter is never split; "..." is
  // added only when bytes were dropped.
  const std::string head = Utf8Left(value, kShownCharacters);
  return head.size() < value.size() ? head + "..." : head;
}

template <class Number>
void Keep(Number& value, Number kept, const char* field, const std::string& player,
          std::vector<ChangedValue>* changed) {
  // A change is recorded only when the value really differs and a list was passed; the field is
  // set either way.
  if (changed && kept != value)
    changed->push_back({player, field, std::to_string(value), std::to_string(kept)});
  value = kept;
}
}  // namespace

void KeepNumbersInBounds(PlayerRecord& p, std::vector<ChangedValue>* changed) {
  Keep(p.idfide, p.idfide > kMaxFideId ? 0 : p.idfide, "ID FIDE", p.name, changed);
  Keep(p.rtgfide, RatingInRange(p.rtgfide), "Rtg FIDE", p.name, changed);
  Keep(p.rtgnat, RatingInRange(p.rtgnat), "Rtg Nat", p.name, changed);
  Keep(p.kcoeff, KCoefficientInRange(p.kcoeff), "K", p.name, changed);
}

std::string ChangedValuesText(const std::string& heading, const std::vector<ChangedValue>& values) {
  std::string text = heading;
  for (const ChangedValue& v : values)
    text += "&" +
            EscapeQtf(TrFormat("%s, %s: \"%s\" is kept as \"%s\"", Shown(v.player).c_str(),
                               Tr(v.field).c_str(), Shown(v.given).c_str(), Shown(v.kept).c_str()));
  return text;
}

}  // namespace norv
