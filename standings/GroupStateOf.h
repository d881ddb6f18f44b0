// Reads the places' input from a group list's season records.
#pragma once

#include "standings/GroupState.h"
#include "standings/TeamRecord.h"

namespace talvernix {

// Clubs in the list's order. A game counts as played once it has a result, so a called-off
// game, one still to come, or a draw without a shoot-out result stays to be played.
GroupState groupStateOf(const GroupList& list);

}  // namespace talvernix
