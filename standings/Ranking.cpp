// The standings order of a group list, reached through the standings of every matchday.
#include "standings/Ranking.h"

#include "standings/ListSort.h"

namespace talvernix {
namespace {

int descending(int a, int b) {
  return a > b ? -1 : a < b ? 1 : 0;
}

}  // namespace

int compareStandings(const TeamRecord& a, const TeamRecord& b) {
  if (int c = descending(a.points[0], b.points[0])) return c;
  if (int c = descending(a.goalDifference[0], b.goalDifference[0])) return c;
  return descending(a.goalsForTotal[0], b.goalsForTotal[0]);
}

void rankGroup(GroupList& list) {
  for (int m = 1; m <= kMatchdayCount; ++m) {
    const auto slot = static_cast<size_t>(m);
    for (auto& team : list) {
      team->points[0] = team->points[slot];
      team->goalDifference[0] = team->goalDifference[slot];
      team->goalsForTotal[0] = team->goalsForTotal[slot];
      team->goalsAgainstTotal[0] = team->goalsAgainstTotal[slot];
    }
    listSort(list, compareStandings);
  }
}

}  // namespace talvernix
