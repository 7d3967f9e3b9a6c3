#pragma once
// Rating Report > FIDE without its widgets: each command first refuses, with a
// message, a tournament whose registration is not closed.
#include <optional>
#include <string>
#include <vector>

#include "core/normfinderrow.h"

namespace norv {

// True once the registration is closed; otherwise the refusal is shown.
bool FideReportsAvailable();
// "Rating variation" and "History card": the file written, its path for the output
// tab to show; "" when refused or when it could not be written (told).
std::string RatingVariationFile();
std::string HistoryCardFile();
// "Find Norm": the norm finder's rows; nothing when refused or before round 3.
std::optional<std::vector<NormFinderRow>> FindNorms();

}  // namespace norv
