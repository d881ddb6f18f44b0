/*
 * Checks how clubs of a group are ordered: first compareStandings on two records, then rankGroup
 * on whole lists. The records hold running totals by matchday, with slot 0 kept for the totals the
 * final order is built on. Since rankGroup sorts once for each matchday, a tie at the end is
 * settled by the orders before it, and several tests pin down that history as well as the last
 * totals. The random test repeats the same work the plain way, through slot 0 and listSort, and
 * expects an identical result.
 */
#include "standings/Ranking.h"

#include <gtest/gtest.h>

#include <random>

#include "standings/ListSort.h"

using namespace talvernix;

namespace {

// A club whose running totals are the same after every matchday.
std::unique_ptr<TeamRecord> club(const char* name, int points, int goalDifference, int goalsFor) {
  // fill() writes slot 0 too, so compareStandings can be called on these records without
  // rankGroup. Goals against follow from the other two: 3 scored at a difference of -5 gives 8
  // conceded.
  auto team = std::make_unique<TeamRecord>(name);
  team->points.fill(points);
  team->goalDifference.fill(goalDifference);
  team->goalsForTotal.fill(goalsFor);
  team->goalsAgainstTotal.fill(goalsFor - goalDifference);
  return team;
}

std::vector<std::string> names(const GroupList& list) {
  std::vector<std::string> out;
  for (const auto& team : list) out.push_back(team->clubName);
  return out;
}

TEST(Ranking, ComparesPointsThenGoalDifferenceThenGoalsScored) {
  struct Case {
    const char* name;
    int pointsA, gdA, gfA, pointsB, gdB, gfB;
    int sign;  // of compareStandings(A, B)
  };
  const std::vector<Case> cases = {
      {"more points first", 31, -5, 0, 30, 9, 20, -1},
      {"better goal difference first, fewer goals", 30, 5, 10, 30, 3, 20, -1},
      {"equal points and difference: more goals", 30, 3, 11, 30, 3, 12, 1},
      {"-2 before -5", 10, -2, 4, 10, -5, 4, -1},
      {"no result above a negative difference", 0, 0, 0, 0, -1, 1, -1},
      {"equal in every key", 7, 1, 5, 7, 1, 5, 0},
  };
  for (const Case& c : cases) {
    auto a = club("A", c.pointsA, c.gdA, c.gfA);
    auto b = club("B", c.pointsB, c.gdB, c.gfB);
    // A negative result puts A ahead. Only the sign is compared, so the size of the result is free
    // to change; the reversed call must give the opposite sign, and 0 again for a tie.
    const int result = compareStandings(*a, *b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.name;
    const int reverse = compareStandings(*b, *a);
    EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << c.name;
  }
}

TEST(Ranking, FinalOrderAndSlotZeroHoldTheFinalTotals) {
  GroupList list;
  list.push_back(club("C", 10, -5, 3));
  list.push_back(club("A", 30, 5, 10));
  list.push_back(club("D", 0, 0, 0));
  list.push_back(club("B", 30, 3, 20));
  // Only the last matchday of A is raised to 33, while its slot 0 still holds 30. Finding 33 in
  // slot 0 afterwards proves that rankGroup copied the last matchday there.
  list[1]->points[kMatchdayCount] = 33;
  rankGroup(list);
  EXPECT_EQ(names(list), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(list[0]->points[0], 33);
  EXPECT_EQ(list[3]->goalsAgainstTotal[0], 0);
}

// Clubs level in every key keep the order that the sort of each matchday leaves them in.
TEST(Ranking, TiedClubsFollowTheSequenceOfSorts) {
  GroupList levelAllSeason;
  for (const char* name : {"A", "B", "C"}) levelAllSeason.push_back(club(name, 9, 1, 4));
  rankGroup(levelAllSeason);
  EXPECT_EQ(names(levelAllSeason), (std::vector<std::string>{"A", "B", "C"}));

  // A led after matchday 1 only; the seventeen sorts of the level matchdays swap the pair.
  GroupList leaderEarly;
  // B has 0 points after matchday 1, so that sort puts A first. An odd number of swaps then leaves
  // B ahead; a stable sort would have kept A there.
  leaderEarly.push_back(club("A", 3, 1, 1));
  leaderEarly.push_back(club("B", 3, 1, 1));
  leaderEarly[1]->points[1] = 0;
  rankGroup(leaderEarly);
  EXPECT_EQ(names(leaderEarly), (std::vector<std::string>{"B", "A"}));

  // Level from matchday 1 on, the pair goes through one more swap than the pair above, an even
  // number, and ends as it began.
  GroupList levelPair;
  levelPair.push_back(club("A", 3, 1, 1));
  levelPair.push_back(club("B", 3, 1, 1));
  rankGroup(levelPair);
  EXPECT_EQ(names(levelPair), (std::vector<std::string>{"A", "B"}));
}

// The ranking as the totals of each matchday copied into slot 0 and sorted with compareStandings,
// on groups full of ties, where the order of work shows.
TEST(Ranking, MatchesSortingEachMatchdayFromSlotZero) {
  // The fixed seed gives the same groups on every run, so the round printed by a failure can be
  // repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    GroupList ranked;
    GroupList expected;
    // Sizes run from 2 clubs (round 0) to 16 (round 14) and then start again.
    const int clubs = 2 + round % 15;
    for (int c = 0; c < clubs; ++c) {
      auto team = std::make_unique<TeamRecord>(std::to_string(c));
      for (size_t m = 1; m <= kMatchdayCount; ++m) {
        // The narrow ranges make ties common: 3 values of points, 3 of difference and 2 of goals
        // scored give just 18 different keys.
        team->points[m] = static_cast<int>(random() % 3);
        team->goalDifference[m] = static_cast<int>(random() % 3) - 1;
        team->goalsForTotal[m] = static_cast<int>(random() % 2);
        team->goalsAgainstTotal[m] = static_cast<int>(random() % 4);
      }
      // The copy must be made before the move below empties the pointer. Each list needs its own
      // records, as both ways of ranking write to slot 0.
      expected.push_back(std::make_unique<TeamRecord>(*team));
      ranked.push_back(std::move(team));
    }
    rankGroup(ranked);
    for (size_t m = 1; m <= kMatchdayCount; ++m) {
      for (auto& team : expected) {
        team->points[0] = team->points[m];
        team->goalDifference[0] = team->goalDifference[m];
        team->goalsForTotal[0] = team->goalsForTotal[m];
        team->goalsAgainstTotal[0] = team->goalsAgainstTotal[m];
      }
      // The list is not put back in its first order between matchdays, because each sort has to
      // start from the order the last one left.
      listSort(expected, compareStandings);
    }
    // Names are the clubs' numbers and so unique. The assertion stops here on a wrong order, since
    // the loop below would then compare different clubs.
    ASSERT_EQ(names(ranked), names(expected)) << round;
    for (size_t i = 0; i < ranked.size(); ++i) {
      EXPECT_EQ(ranked[i]->points[0], expected[i]->points[0]);
      EXPECT_EQ(ranked[i]->goalDifference[0], expected[i]->goalDifference[0]);
      EXPECT_EQ(ranked[i]->goalsForTotal[0], expected[i]->goalsForTotal[0]);
      EXPECT_EQ(ranked[i]->goalsAgainstTotal[0], expected[i]->goalsAgainstTotal[0]);
    }
  }
}

TEST(Ranking, ShortListsAreLeftAlone) {
  GroupList empty;
  rankGroup(empty);
  EXPECT_TRUE(empty.empty());
  GroupList one;
  one.push_back(club("A", 4, 2, 3));
  rankGroup(one);
  EXPECT_EQ(one[0]->points[0], 4);
}

}  // namespace
