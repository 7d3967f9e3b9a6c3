// Placeholder until the tournament file writer lands.
#include "core/tournament.h"

bool Tournament::SaveFile(int) { return true; }
