/*
 * Builds the exchange XML document as one string. Helpers render elements with escaped attribute
 * values, and Text strings together the header fields, tie-breaks, play system and one player
 * element per player in order. Nothing here touches the file system.
 */
#include "core/exchangexml.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/constants.h"
#include "core/escape.h"
#include "core/format.h"
#include "core/gamecodes.h"
#include "core/playerrecord.h"
#include "core/textutil.h"

namespace norv {

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// An element without content: <name a="v" .../>
std::string EmptyElement(const char* indent, const char* name, const Attributes& attributes) {
  std::string out = std::string(indent) + "<" + name;
  // Every attribute value, numbers included, passes through EscapeXml, and attributes keep the
  // order of the vector.
  for (const auto& [key, value] : attributes) out += " " + key + "=\"" + EscapeXml(value) + "\"";
  return out + "/>\n";
}

std::string TextElement(const char* name, const std::string& text) {
  return std::string("  <") + name + ">" + EscapeXml(text) + "</" + name + ">\n";
}

std::string Number(int value) { return std::to_string(value); }
std::string Number(long long value) { return std::to_string(value); }
// The shortest text that gives the value back: 0.5, 1, 0.45.
std::string Number(double value) { return StrFormat("%.15g", value); }

std::string PlaySystem(const TournamentHeader& t) {
  // The system is written as its numeric code from CodeOf rather than its name; the flags and
  // limits are plain integers.
  return EmptyElement("  ", "playsystem",
                      {{"rounds", Number(t.rounds)},
                       {"system", Number(CodeOf(t.system))},
                       {"isfide", Number(t.isfide)},
                       {"isaccelerated", Number(t.isaccelerated)},
                       {"issetaccelerated", Number(t.issetaccelerated)},
                       {"accrounds", Number(t.accrounds)},
                       {"acclimithigh", Number(t.acclimithigh)},
                       {"acclimitlow", Number(t.acclimitlow)},
                       {"accpointshigh", Number(t.accpointshigh)},
                       {"accpointsmidlle", Number(t.accpointsmidlle)},
                       {"accpointslow", Number(t.accpointslow)}});
}

std::string Player(const PlayerRecord& p) {
  // The birthday goes under the attribute "data" and the status as its availability code. Text
  // fields are passed raw and escaped by EmptyElement.
  return EmptyElement("    ", "player",
                      {{"name", p.name},
                       {"country", p.country},
                       {"data", p.birthday},
                       {"gender", p.gender},
                       {"title", p.title},
                       {"idfide", Number(p.idfide)},
                       {"rtgfide", Number(p.rtgfide)},
                       {"idnat", p.idnat},
                       {"rtgnat", Number(p.rtgnat)},
                       {"kcoeff", Number(p.kcoeff)},
                       {"status", AvailabilityCode(p.status)}});
}

}  // namespace

std::string ExchangeXml::Text(const TournamentHeader& t, const PlayerTable& players) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Tournament>\n";
  out += TextElement("norvversion", kVersionText);
  out += TextElement("name", t.tournamentName);
  // Only the city is trimmed, and only on the right, before it is written.
  out += EmptyElement("  ", "where", {{"hostfed", t.hostfed}, {"city", TrimRight(t.city)}});
  out += EmptyElement("  ", "when", {{"begin", t.begin}, {"end", t.end}});
  out += TextElement("arbiter", t.arbiter);
  out += EmptyElement("  ", "gamepoints", {{"draw", Number(t.draw)}, {"win", Number(t.win)}});
  Attributes tieBreaks;
  // Tie-break slots run from 1 to kTieBreakLast, so index 0 of tieBreaks is never written; the
  // attributes are named tb1, tb2 and so on.
  for (int slot = 1; slot <= kTieBreakLast; ++slot)
    tieBreaks.emplace_back("tb" + std::to_string(slot), Number(t.tieBreaks[slot]));
  out += EmptyElement("  ", "tiebreak", tieBreaks);
  out += PlaySystem(t);
  // The player count is clamped to 0..kMaxPlayerId, so a negative numplayers writes no players and
  // a larger one stops at kMaxPlayerId. The written count always matches the player elements that
  // follow.
  const int n = std::clamp(t.numplayers, 0, kMaxPlayerId);
  out += TextElement("numplayers", Number(n));
  out += "  <players>\n";
  for (int i = 1; i <= n; ++i) out += Player(players[i]);
  return out + "  </players>\n</Tournament>\n";
}

}  // namespace norv
