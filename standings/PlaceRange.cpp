// The places a club can still finish in.
//
// Best place: the club wins all its games left; every other game's 3 points must then be handed
// out so that as few clubs as possible end above it. Worst place: the club loses all its games
// left; as many clubs as possible must reach its total. Whether a set of clubs can be kept at or
// below (or brought up to) the club's total is a transportation problem, and by Hall's theorem
// it can exactly when no subset of the set asks for more points than its games can give or take.
// With at most 15 other clubs every subset's surplus fits in a table, so the largest workable set
// is found in a bounded number of steps, whatever the group looks like.
#include "standings/PlaceRange.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace talvernix {

namespace {

using Mask = std::uint32_t;

constexpr int kGamePoints = 3;
constexpr int kLowBits = 8;  // a club's points against a set are looked up in two halves
constexpr Mask kLowMask = (Mask{1} << kLowBits) - 1;
static_assert(kMaxPlaceClubs - 1 <= 2 * kLowBits, "every rival's bit falls in one of the halves");

// Points of the games left between candidates, a count x count table.
class PairPoints {
 public:
  explicit PairPoints(int count) : count_(count), points_(static_cast<size_t>(count * count), 0) {}

  int count() const { return count_; }
  int operator()(int a, int b) const { return points_[index(a, b)]; }
  void set(int a, int b, int value) { points_[index(a, b)] = points_[index(b, a)] = value; }

 private:
  size_t index(int a, int b) const { return static_cast<size_t>(a * count_ + b); }
  int count_;
  std::vector<int> points_;
};

// For every set of candidates, indexed by the set: the points of the games left among its clubs
// plus the sum of its clubs' own amounts.
std::vector<int> sumOverEverySet(const PairPoints& pairs, const std::vector<int>& own) {
  const int count = pairs.count();
  // Each club's points against every set of the low clubs, and of the high clubs.
  std::vector<std::array<int, kLowMask + 1>> low(static_cast<size_t>(count));
  std::vector<std::array<int, kLowMask + 1>> high(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto& l = low[static_cast<size_t>(i)];
    auto& h = high[static_cast<size_t>(i)];
    l[0] = h[0] = 0;
    for (Mask m = 1; m <= kLowMask; ++m) {
      const int lowClub = std::countr_zero(m);
      const int highClub = lowClub + kLowBits;
      l[m] = l[m & (m - 1)] + (lowClub < count ? pairs(i, lowClub) : 0);
      h[m] = h[m & (m - 1)] + (highClub < count ? pairs(i, highClub) : 0);
    }
  }
  const Mask size = Mask{1} << count;
  std::vector<int> sums(size, 0);
  for (Mask set = 1; set < size; ++set) {
    const auto i = static_cast<size_t>(std::countr_zero(set));
    const Mask rest = set & (set - 1);
    sums[set] = sums[rest] + own[i] + low[i][rest & kLowMask] + high[i][rest >> kLowBits];
  }
  return sums;
}

// The size of the largest set of candidates none of whose subsets has a positive surplus.
int largestSetWithoutSurplus(int count, const std::vector<int>& surplus) {
  const Mask size = Mask{1} << count;
  std::vector<unsigned char> blocked(size);
  for (Mask set = 0; set < size; ++set) blocked[set] = surplus[set] > 0 ? 1 : 0;
  // A set is blocked when any subset is: each club in turn, every set with it takes the block of
  // the same set without it (contiguous runs, so the loop vectorises).
  for (Mask bit = 1; bit < size; bit <<= 1) {
    for (Mask base = 0; base < size; base += 2 * bit) {
      for (Mask k = 0; k < bit; ++k) blocked[base + bit + k] |= blocked[base + k];
    }
  }
  int largest = 0;
  for (Mask set = 0; set < size; ++set) {
    if (blocked[set] == 0) largest = std::max(largest, std::popcount(set));
  }
  return largest;
}

PairPoints pairPointsAmong(const GroupState& group, const std::vector<int>& clubs) {
  PairPoints pairs(static_cast<int>(clubs.size()));
  for (size_t i = 0; i < clubs.size(); ++i) {
    for (size_t j = i + 1; j < clubs.size(); ++j) {
      pairs.set(static_cast<int>(i), static_cast<int>(j),
                kGamePoints * group.gamesBetween(clubs[i], clubs[j]));
    }
  }
  return pairs;
}

int bestPlace(const GroupState& group, int club) {
  const int total = group.points[club] + kGamePoints * group.gamesLeft(club);
  int above = 0;
  std::vector<int> candidates;  // may end above, or not
  for (int other = 0; other < group.clubCount(); ++other) {
    if (other == club) continue;
    const int now = group.points[other];
    const int most = now + kGamePoints * (group.gamesLeft(other) - group.gamesBetween(other, club));
    if (now > total) {
      ++above;
    } else if (most > total) {
      candidates.push_back(other);
    }
  }
  // A game against a club above, or against one that stays at or below the total whatever it
  // gets, can give that club all its points; only games between two capped candidates count.
  // A set of candidates can all stay at or below the total unless some subset of it shares more
  // points among itself than its clubs have room for.
  const int count = static_cast<int>(candidates.size());
  std::vector<int> lessRoom;  // minus the points a candidate may still take without going above
  for (const int candidate : candidates) lessRoom.push_back(group.points[candidate] - total);
  const std::vector<int> surplus = sumOverEverySet(pairPointsAmong(group, candidates), lessRoom);
  return 1 + above + count - largestSetWithoutSurplus(count, surplus);
}

int worstPlace(const GroupState& group, int club) {
  const int total = group.points[club];
  int level = 0;                // at least as many points whatever happens
  std::vector<int> candidates;  // may reach the total, or not
  std::vector<int> shortfall;
  for (int other = 0; other < group.clubCount(); ++other) {
    if (other == club) continue;
    const int games = group.gamesLeft(other);
    const int versusClub = group.gamesBetween(other, club);
    const int sure = group.points[other] + kGamePoints * versusClub;
    if (sure >= total) {
      ++level;
    } else if (sure + kGamePoints * (games - versusClub) >= total) {
      candidates.push_back(other);
      shortfall.push_back(total - sure);
    }
  }
  // Points beyond a club's shortfall can always go somewhere, so a set of candidates can all
  // reach the total unless some subset of it needs more than all the games its clubs play can
  // give: those against the other clubs, and those among candidates with a club in the subset.
  const int count = static_cast<int>(candidates.size());
  const PairPoints pairs = pairPointsAmong(group, candidates);
  std::vector<int> need;  // shortfall beyond what the games against the other clubs give
  int amongAll = 0;
  for (int i = 0; i < count; ++i) {
    int outside = 0;
    for (int other = 0; other < group.clubCount(); ++other) {
      const bool candidate =
          std::find(candidates.begin(), candidates.end(), other) != candidates.end();
      if (other != club && !candidate)
        outside += kGamePoints * group.gamesBetween(candidates[static_cast<size_t>(i)], other);
    }
    need.push_back(shortfall[static_cast<size_t>(i)] - outside);
    for (int j = i + 1; j < count; ++j) amongAll += pairs(i, j);
  }
  const std::vector<int> within = sumOverEverySet(pairs, std::vector<int>(need.size(), 0));
  std::vector<int> surplus = sumOverEverySet(PairPoints(count), need);
  // Games among candidates touch a set unless both clubs are outside it.
  const Mask all = (Mask{1} << count) - 1;
  for (Mask set = 0; set <= all; ++set) surplus[set] -= amongAll - within[all & ~set];
  return 1 + level + largestSetWithoutSurplus(count, surplus);
}

}  // namespace

std::vector<PlaceRange> computePlaceRanges(const GroupState& group) {
  std::vector<PlaceRange> ranges(group.points.size());
  for (int club = 0; club < group.clubCount(); ++club) {
    PlaceRange& range = ranges[static_cast<size_t>(club)];
    range.points = group.points[static_cast<size_t>(club)];
    range.gamesLeft = group.gamesLeft(club);
    range.maxPoints = range.points + kGamePoints * range.gamesLeft;
    if (group.clubCount() <= kMaxPlaceClubs) {
      range.bestPlace = bestPlace(group, club);
      range.worstPlace = worstPlace(group, club);
    }
  }
  return ranges;
}

}  // namespace talvernix
