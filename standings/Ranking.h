// The standings order of a group list.
#pragma once

#include "standings/TeamRecord.h"

namespace talvernix {

// Points, then goal difference, then goals scored, all descending, from slot 0.
int compareStandings(const TeamRecord& a, const TeamRecord& b);

// Sorts the list once per matchday on the totals after that matchday, so that clubs level on
// every key stand in the order the earlier matchdays left them. Slot 0 ends with the finals.
void rankGroup(GroupList& list);

}  // namespace talvernix
