#pragma once
// The site's page "nelovar.html": each player with a K above 0, his national
// rating and its change so far, and his performance. The standings update
// rewrites it while the web option for it is on.
#include <string>

#include "core/outcome.h"
#include "core/playertable.h"

namespace norv {

class Tournament;

class FsiEloVariationPage {
 public:
  static constexpr const char* kFileName = "nelovar.html";

  static std::string Text(const Tournament& t, const PlayerTable& players);
  // Replaces the page; nothing while the site's folder is missing. Refused, with
  // one message, when it could not be written.
  static Outcome Write(const Tournament& t, const PlayerTable& players);
};

// The site's "nelovar.html": the national rating changes. Nothing while there
// is no web folder. Refused, with one message, when it could not be written.
Outcome WriteNationalEloVariation(const Tournament& t, const PlayerTable& players);

}  // namespace norv
