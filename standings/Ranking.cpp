// The standings order of a group list, reached through the standings of every matchday.
#include "standings/Ranking.h"

#include "standings/ListSort.h"

namespace talvernix {
namespace {

int descending(int a, int b) {
  return a > b ? -1 : a < b ? 1 : 0;
}

int compareAt(const TeamRecord& a, const TeamRecord& b, size_t slot) {
  if (int c = descending(a.points[slot], b.points[slot])) return c;
  if (int c = descending(a.goalDifference[slot], b.goalDifference[slot])) return c;
  return descending(a.goalsForTotal[slot], b.goalsForTotal[slot]);
}

}  // namespace

int compareStandings(const TeamRecord& a, const TeamRecord& b) {
  return compareAt(a, b, 0);
}

void rankGroup(GroupList& list) {
  // Each sort reads its matchday's slot in place: the same comparisons as copying the totals
  // into slot 0 before every sort, without the copies or a call per comparison.
  for (size_t m = 1; m <= kMatchdayCount; ++m) {
    listSort(list, [m](const TeamRecord& a, const TeamRecord& b) { return compareAt(a, b, m); });
  }
  for (auto& team : list) {
    team->points[0] = team->points[kMatchdayCount];
    team->goalDifference[0] = team->goalDifference[kMatchdayCount];
    team->goalsForTotal[0] = team->goalsForTotal[kMatchdayCount];
    team->goalsAgainstTotal[0] = team->goalsAgainstTotal[kMatchdayCount];
  }
}

}  // namespace talvernix
