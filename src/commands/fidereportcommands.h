#pragma once
// Rating Report > FIDE without its widgets: each command first refuses, with a
// message, a tournament whose registration is not closed.
#include <optional>
#include <string>
#include <vector>

#include "core/normfinderrow.h"

namespace norv {

struct Session;

// True once the registration is closed; otherwise the refusal is shown.
bool FideReportsAvailable(Session& s);
// "Rating variation" and "History card": the file written, its path for the output
// tab to show; "" when refused or when it could not be written (told).
std::string RatingVariationFile(Session& s);
std::string HistoryCardFile(Session& s);
// "Find Norm": the norm finder's rows; nothing when refused or before round 3.
std::optional<std::vector<NormFinderRow>> FindNorms(Session& s);

}  // namespace norv
