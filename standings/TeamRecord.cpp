/*
 * Gives a new club record its empty state, maps group ids to list positions and empties the lists,
 * which destroys the records they own.
 */
#include "standings/TeamRecord.h"

namespace talvernix {

TeamRecord::TeamRecord(std::string name) : clubName(std::move(name)) {
  homeAway.fill('0');
  // -1 marks a slot without a game, because 0 is a real goal count and the code of a loss.
  for (auto* slots : {&result, &goalsFor, &goalsAgainst, &pkFor, &pkAgainst}) slots->fill(-1);
  for (auto* slots : {&attendance, &points, &goalsForTotal, &goalsAgainstTotal, &goalDifference})
    slots->fill(0);
}

int GroupLists::indexOf(GroupId id) {
  switch (id) {
    case kEastA:
      return 0;
    case kEastB:
      return 1;
    case kWestA:
      return 2;
    case kWestB:
      return 3;
    case kJ1East:
      return 4;
    case kJ1West:
      return 5;
    default:
      return -1;
  }
}

void GroupLists::clear() {
  for (auto& list : lists) list.clear();
}

}  // namespace talvernix
