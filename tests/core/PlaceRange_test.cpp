// Places still open in a group: exact against every outcome, and the record adapter.
#include "standings/PlaceRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "standings/GroupStateOf.h"

namespace talvernix {
namespace {

struct Places {
  int best;
  int worst;
  bool operator==(const Places&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Places& p) {
  return out << "(" << p.best << ", " << p.worst << ")";
}

std::vector<Places> placesOf(const std::vector<PlaceRange>& ranges) {
  std::vector<Places> places;
  for (const PlaceRange& r : ranges) places.push_back({r.bestPlace.value(), r.worstPlace.value()});
  return places;
}

// Every outcome of every game left, each game 3-0, 2-1, 1-2 or 0-3.
std::vector<Places> bruteForce(const GroupState& group) {
  const int n = group.clubCount();
  std::vector<std::pair<int, int>> left;
  for (int h = 0; h < n; ++h) {
    for (int a = 0; a < n; ++a) {
      if (h != a && !group.isPlayed(h, a)) left.emplace_back(h, a);
    }
  }
  std::vector<Places> places(static_cast<size_t>(n), Places{n + 1, 0});
  std::vector<int> outcome(left.size(), 0);
  while (true) {
    std::vector<int> points = group.points;
    for (size_t g = 0; g < left.size(); ++g) {
      points[static_cast<size_t>(left[g].first)] += outcome[g];
      points[static_cast<size_t>(left[g].second)] += 3 - outcome[g];
    }
    for (int c = 0; c < n; ++c) {
      int more = 0;
      int atLeast = 0;
      for (int o = 0; o < n; ++o) {
        if (o == c) continue;
        more += points[static_cast<size_t>(o)] > points[static_cast<size_t>(c)];
        atLeast += points[static_cast<size_t>(o)] >= points[static_cast<size_t>(c)];
      }
      Places& p = places[static_cast<size_t>(c)];
      p.best = std::min(p.best, 1 + more);
      p.worst = std::max(p.worst, 1 + atLeast);
    }
    size_t g = 0;
    while (g < outcome.size() && outcome[g] == 3) outcome[g++] = 0;
    if (g == outcome.size()) break;
    ++outcome[g];
  }
  return places;
}

// A group of n clubs with exactly `left` games to play and random results in the others.
GroupState randomGroup(std::mt19937& random, int n, int left) {
  GroupState group(n);
  std::vector<std::pair<int, int>> pairs;
  for (int h = 0; h < n; ++h) {
    for (int a = 0; a < n; ++a) {
      if (h != a) pairs.emplace_back(h, a);
    }
  }
  std::shuffle(pairs.begin(), pairs.end(), random);
  // Skewed results as well as even ones, so that some clubs run away and some are stranded.
  const int homeEdge = std::uniform_int_distribution<int>(0, 2)(random);
  for (size_t i = static_cast<size_t>(left); i < pairs.size(); ++i) {
    const auto [h, a] = pairs[i];
    int homePoints = std::uniform_int_distribution<int>(0, 3)(random);
    if (homeEdge == 1 && h < n / 2) homePoints = 3;
    if (homeEdge == 2 && a < 2) homePoints = std::min(homePoints, 1);
    group.setPlayed(h, a);
    group.points[static_cast<size_t>(h)] += homePoints;
    group.points[static_cast<size_t>(a)] += 3 - homePoints;
  }
  return group;
}

TEST(PlaceRange, MatchesEveryOutcomeOnRandomGroups) {
  std::mt19937 random(20260);
  for (int round = 0; round < 240; ++round) {
    const int n = 4 + round % 7;  // 4..10 clubs
    const int left = std::min(n * (n - 1), 1 + round % 8);
    const GroupState group = randomGroup(random, n, left);
    const std::vector<PlaceRange> ranges = computePlaceRanges(group);
    ASSERT_EQ(placesOf(ranges), bruteForce(group)) << "round " << round << ", " << n << " clubs";
    for (int c = 0; c < n; ++c) {
      const PlaceRange& r = ranges[static_cast<size_t>(c)];
      EXPECT_EQ(r.gamesLeft, group.gamesLeft(c));
      EXPECT_EQ(r.maxPoints, r.points + 3 * r.gamesLeft);
    }
  }
}

// The largest groups, with few games left so that every outcome can still be tried: up to 15
// candidates on either side of a club.
TEST(PlaceRange, MatchesEveryOutcomeOnSixteenClubGroups) {
  std::mt19937 random(16);
  for (int round = 0; round < 12; ++round) {
    const int left = 3 + round % 5;
    const GroupState group = randomGroup(random, kMaxPlaceClubs, left);
    ASSERT_EQ(placesOf(computePlaceRanges(group)), bruteForce(group)) << "round " << round;
  }
}

// Points as given, every game played except the listed (home, away) pairs.
GroupState handGroup(std::vector<int> points, const std::vector<std::pair<int, int>>& left = {}) {
  GroupState group(static_cast<int>(points.size()));
  group.points = std::move(points);
  for (int h = 0; h < group.clubCount(); ++h) {
    for (int a = 0; a < group.clubCount(); ++a) {
      const bool isLeft = std::find(left.begin(), left.end(), std::pair{h, a}) != left.end();
      if (h != a && !isLeft) group.setPlayed(h, a);
    }
  }
  return group;
}

TEST(PlaceRange, HandMadeGroups) {
  struct Case {
    const char* name;
    GroupState group;
    std::vector<Places> expected;
  };
  const std::vector<Case> cases = {
      // Club 0 leads by 7 and club 1, the nearest, can gain 6 at most: the group is won.
      {"already won",
       handGroup({30, 23, 20, 10}, {{1, 2}, {2, 1}, {0, 3}}),
       {{1, 1}, {2, 3}, {2, 3}, {4, 4}}},
      // Club 3 can reach 12 only; everyone else already has 13: last place is certain.
      {"stranded last",
       handGroup({13, 13, 13, 9}, {{3, 0}, {1, 2}}),
       {{1, 3}, {1, 3}, {1, 3}, {4, 4}}},
      // All played, three clubs level: the block keeps its range, unique points their place.
      {"all played, three-way tie",
       handGroup({12, 9, 9, 9, 3}),
       {{1, 1}, {2, 4}, {2, 4}, {2, 4}, {5, 5}}},
      // One game left between the leaders can end in a three-way tie at 15, or split them.
      {"three-way tie possible",
       handGroup({14, 13, 15, 2}, {{0, 1}}),
       {{1, 3}, {1, 3}, {1, 3}, {4, 4}}},
      // Club 0 has played out on 11; its two rivals on 9 meet twice and share 6 points, so
      // either can pass it but not both stay at 11 or below.
      {"rivals still to meet twice",
       handGroup({11, 9, 9}, {{1, 2}, {2, 1}}),
       {{2, 3}, {1, 3}, {1, 3}}},
      {"one club", handGroup({0}), {{1, 1}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placesOf(computePlaceRanges(c.group)), c.expected) << c.name;
    EXPECT_EQ(bruteForce(c.group), c.expected) << c.name;
  }
  EXPECT_TRUE(computePlaceRanges(GroupState(0)).empty());
}

TEST(PlaceRange, LargerGroupsGetPointsButNoPlaces) {
  GroupState group(kMaxPlaceClubs + 1);
  group.points[0] = 6;
  group.setPlayed(0, 1);
  const std::vector<PlaceRange> ranges = computePlaceRanges(group);
  ASSERT_EQ(ranges.size(), static_cast<size_t>(kMaxPlaceClubs + 1));
  EXPECT_EQ(ranges[0].points, 6);
  EXPECT_EQ(ranges[0].gamesLeft, 2 * kMaxPlaceClubs - 1);
  EXPECT_EQ(ranges[0].maxPoints, 6 + 3 * (2 * kMaxPlaceClubs - 1));
  EXPECT_EQ(ranges[1].gamesLeft, 2 * kMaxPlaceClubs - 1);
  EXPECT_FALSE(ranges[0].bestPlace.has_value());
  EXPECT_FALSE(ranges[0].worstPlace.has_value());

  GroupState largest(kMaxPlaceClubs);
  const std::vector<PlaceRange> open = computePlaceRanges(largest);
  EXPECT_EQ(open[0].bestPlace, 1);
  EXPECT_EQ(open[0].worstPlace, kMaxPlaceClubs);
}

// A full 16-club group half-way through, too large for every outcome: the places stay within
// what each club's own points and games allow.
TEST(PlaceRange, LargestGroupMidSeasonIsConsistent) {
  std::mt19937 random(7);
  const GroupState group =
      randomGroup(random, kMaxPlaceClubs, kMaxPlaceClubs * (kMaxPlaceClubs - 1) / 2);
  const std::vector<PlaceRange> ranges = computePlaceRanges(group);
  for (const PlaceRange& r : ranges) {
    int surelyAbove = 0;
    int mayReach = 0;
    for (const PlaceRange& o : ranges) {
      if (&o == &r) continue;
      surelyAbove += o.points > r.maxPoints;
      mayReach += o.maxPoints >= r.points;
    }
    EXPECT_GE(*r.bestPlace, 1 + surelyAbove);
    EXPECT_LE(*r.worstPlace, 1 + mayReach);
    EXPECT_LE(*r.bestPlace, *r.worstPlace);
  }
}

// Fifteen clubs level on `points`, both their games against each other still to play and one
// against the sixteenth, which has no points and every game left: which of the level clubs end
// above it is any choice among equals, the case that once took seconds.
GroupState symmetricGroup(int points) {
  constexpr int kLast = kMaxPlaceClubs - 1;
  GroupState group(kMaxPlaceClubs);
  for (int club = 0; club < kLast; ++club) {
    group.points[static_cast<size_t>(club)] = points;
    group.setPlayed(kLast, club);
  }
  return group;
}

TEST(PlaceRange, SymmetricSixteenClubGroups) {
  struct Case {
    int points;
    int lastBest;  // the sixteenth club's best place; the level clubs keep 1 to 16
  };
  // The last club can reach 45; n level clubs kept at or below it share 3n(n-1) points among
  // themselves and have room for n(45 - points).
  for (const Case c : {Case{21, 7}, Case{24, 8}, Case{42, 14}, Case{45, 15}}) {
    const std::vector<Places> places = placesOf(computePlaceRanges(symmetricGroup(c.points)));
    std::vector<Places> expected(kMaxPlaceClubs, Places{1, kMaxPlaceClubs});
    expected.back() = {c.lastBest, kMaxPlaceClubs};
    EXPECT_EQ(places, expected) << c.points << " points";
  }
}

// Records as the accumulation leaves them: per matchday the opponent, the side and the result.
class Records {
 public:
  explicit Records(const std::vector<std::string>& names) {
    for (const std::string& name : names) list_.push_back(std::make_unique<TeamRecord>(name));
  }
  // result: the home club's points, or kNoResult for a game not played.
  void game(int matchday, int home, int away, int result) {
    enter(*list_[static_cast<size_t>(home)], matchday, *list_[static_cast<size_t>(away)], 'H',
          result);
    enter(*list_[static_cast<size_t>(away)], matchday, *list_[static_cast<size_t>(home)], 'A',
          result < 0 ? result : 3 - result);
  }
  GroupList& list() { return list_; }

 private:
  static void enter(TeamRecord& r, int matchday, const TeamRecord& opponent, char side,
                    int result) {
    const auto m = static_cast<size_t>(matchday);
    r.opponent[m] = opponent.clubName;
    r.homeAway[m] = side;
    r.result[m] = result;
  }
  GroupList list_;
};

TEST(GroupStateOf, PlayedPairsAndPointsFromRecords) {
  Records records({"A", "B", "C"});
  records.game(1, 0, 1, kWin);
  records.game(2, 1, 2, kPkLoss);
  records.game(3, 2, 0, kNoResult);  // called off: to be played again
  records.game(4, 1, 0, kPkWin);
  // A draw without a shoot-out result gave no points: it stays to be played.
  records.game(5, 0, 2, kNoResult);
  const GroupState state = groupStateOf(records.list());
  EXPECT_EQ(state.points, (std::vector<int>{3 + 1, 0 + 1 + 2, 2}));
  EXPECT_TRUE(state.isPlayed(0, 1));
  EXPECT_TRUE(state.isPlayed(1, 0));
  EXPECT_TRUE(state.isPlayed(1, 2));
  EXPECT_FALSE(state.isPlayed(2, 0));
  EXPECT_FALSE(state.isPlayed(0, 2));
  EXPECT_FALSE(state.isPlayed(2, 1));  // never in the data
  EXPECT_EQ(state.gamesLeft(0), 2);
  EXPECT_EQ(state.gamesLeft(2), 3);
}

TEST(GroupStateOf, IgnoresOpponentsOutsideTheGroup) {
  Records records({"A", "B"});
  records.game(1, 0, 1, kLoss);
  TeamRecord& a = *records.list()[0];
  a.opponent[2] = "Z";  // a club of another group
  a.homeAway[2] = 'H';
  a.result[2] = kWin;
  const GroupState state = groupStateOf(records.list());
  EXPECT_EQ(state.points, (std::vector<int>{3, 3}));
  EXPECT_EQ(state.gamesLeft(0), 1);
  EXPECT_EQ(state.gamesLeft(1), 1);
}

// A called-off game between the two leaders decides whether the second can still top the group.
TEST(PlaceRange, CalledOffGameStaysToBePlayed) {
  Records records({"A", "B", "C"});
  records.game(1, 0, 1, kWin);
  records.game(2, 1, 0, kNoResult);  // 中止
  records.game(3, 0, 2, kWin);
  records.game(4, 2, 0, kLoss);
  records.game(5, 1, 2, kWin);
  records.game(6, 2, 1, kWin);
  const std::vector<PlaceRange> ranges = computePlaceRanges(groupStateOf(records.list()));
  ASSERT_EQ(ranges.size(), 3u);
  EXPECT_EQ(ranges[0].points, 9);
  EXPECT_EQ(ranges[1].points, 3);
  EXPECT_EQ(ranges[1].gamesLeft, 1);
  EXPECT_EQ(ranges[1].maxPoints, 6);
  EXPECT_EQ(placesOf(ranges), (std::vector<Places>{{1, 1}, {2, 3}, {2, 3}}));
}

}  // namespace
}  // namespace talvernix
