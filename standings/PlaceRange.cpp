// The places a club can still finish in.
//
// Best place: the club wins all its games left; every other game's 3 points must then be handed
// out so that as few clubs as possible end above it. Worst place: the club loses all its games
// left; as many clubs as possible must reach its total. Whether a given set of clubs can be kept
// at or below (or brought up to) the club's total is a transportation problem, solved as a
// max-flow. The smallest set that has to give way is found as a smallest hitting set of the
// club sets that each failed flow names by its minimum cut, so only a few flows run per club.
#include "standings/PlaceRange.h"

#include <algorithm>
#include <bit>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/push_relabel_max_flow.hpp>
#include <cstdint>

namespace talvernix {

namespace {

using Mask = std::uint32_t;
using Amount = long;

constexpr int kGamePoints = 3;
constexpr Amount kUnbounded = 1L << 30;

// Games left between two clubs other than the one being placed, as indices into its candidates;
// a == b for a candidate's games against clubs that are not candidates.
struct Pairing {
  int a = 0;
  int b = 0;
  Amount points = 0;  // 3 per game
};

using Traits = boost::adjacency_list_traits<boost::vecS, boost::vecS, boost::directedS>;
using Graph = boost::adjacency_list<
    boost::vecS, boost::vecS, boost::directedS, boost::no_property,
    boost::property<
        boost::edge_capacity_t, Amount,
        boost::property<boost::edge_residual_capacity_t, Amount,
                        boost::property<boost::edge_reverse_t, Traits::edge_descriptor>>>>;

// Pairings on one side, candidates on the other. Each pairing hands its points to its two clubs
// in any integral split, which covers exactly the 3-0, 2-1, 1-2 and 0-3 of each of its games.
class PointFlow {
 public:
  explicit PointFlow(int clubCount) : graph_(static_cast<size_t>(clubCount) + 2) {}

  void addPairing(const Pairing& pairing, bool toA, bool toB) {
    const auto node = boost::add_vertex(graph_);
    addEdge(kSource, node, pairing.points);
    if (toA) addEdge(node, clubNode(pairing.a), kUnbounded);
    if (toB) addEdge(node, clubNode(pairing.b), kUnbounded);
  }
  void setClubCapacity(int club, Amount capacity) { addEdge(clubNode(club), kSink, capacity); }

  Amount run() { return boost::push_relabel_max_flow(graph_, kSource, kSink); }

  // After run(): the clubs on the source side of a minimum cut.
  Mask sourceSide(int clubCount) const {
    const auto residual = boost::get(boost::edge_residual_capacity, graph_);
    std::vector<char> seen(boost::num_vertices(graph_), 0);
    std::vector<size_t> stack{kSource};
    seen[kSource] = 1;
    while (!stack.empty()) {
      const size_t v = stack.back();
      stack.pop_back();
      for (const auto& e : boost::make_iterator_range(boost::out_edges(v, graph_))) {
        const size_t w = boost::target(e, graph_);
        if (!seen[w] && residual[e] > 0) {
          seen[w] = 1;
          stack.push_back(w);
        }
      }
    }
    Mask side = 0;
    for (int i = 0; i < clubCount; ++i) {
      if (seen[clubNode(i)]) side |= Mask{1} << i;
    }
    return side;
  }

 private:
  static constexpr size_t kSource = 0;
  static constexpr size_t kSink = 1;
  static size_t clubNode(int club) { return static_cast<size_t>(club) + 2; }

  void addEdge(size_t from, size_t to, Amount capacity) {
    const auto forward = boost::add_edge(from, to, graph_).first;
    const auto backward = boost::add_edge(to, from, graph_).first;
    boost::put(boost::edge_capacity, graph_, forward, capacity);
    boost::put(boost::edge_capacity, graph_, backward, 0);
    boost::put(boost::edge_reverse, graph_, forward, backward);
    boost::put(boost::edge_reverse, graph_, backward, forward);
  }

  Graph graph_;
};

// The smallest set of at least `from` of `count` elements that meets every set in `sets`.
Mask smallestHittingSet(int count, const std::vector<Mask>& sets, int from) {
  const Mask all = (Mask{1} << count) - 1;
  for (int size = from; size <= count; ++size) {
    Mask mask = size == 0 ? 0 : (Mask{1} << size) - 1;
    while (mask <= all) {
      bool hits = true;
      for (const Mask set : sets) {
        if ((mask & set) == 0) {
          hits = false;
          break;
        }
      }
      if (hits) return mask;
      if (mask == 0) break;
      // The next larger mask with as many bits.
      const Mask low = mask & (~mask + 1);
      const Mask ripple = mask + low;
      mask = ripple | (((mask ^ ripple) >> 2) / low);
    }
  }
  return all;
}

// Grows the chosen set until `violation` accepts it; `violation` names a set that the choice
// must meet (and does not), or 0 when the choice works. Every set named is one that any
// working choice meets, so the first working smallest hitting set is a smallest working choice.
template <typename Violation>
int smallestWorkingChoice(int count, Violation violation) {
  std::vector<Mask> sets;
  Mask chosen = 0;
  while (const Mask missed = violation(chosen)) {
    sets.push_back(missed);
    chosen = smallestHittingSet(count, sets, std::popcount(chosen));
  }
  return std::popcount(chosen);
}

// Drops clubs from a set whose surplus is positive while it stays positive. A smaller set is a
// stronger demand on the choice, so far fewer flows run.
template <typename Surplus>
Mask shrink(Mask set, Surplus surplus) {
  bool dropped = true;
  while (dropped) {
    dropped = false;
    for (Mask rest = set; rest != 0; rest &= rest - 1) {
      const Mask smaller = set & ~(rest & (~rest + 1));
      if (smaller != 0 && surplus(smaller) > 0) {
        set = smaller;
        dropped = true;
      }
    }
  }
  return set;
}

// Games left between the clubs of `clubs`, pooled by pairing, as indices into `clubs`.
std::vector<Pairing> pairingsAmong(const GroupState& group, const std::vector<int>& clubs) {
  std::vector<Pairing> pairings;
  for (size_t i = 0; i < clubs.size(); ++i) {
    for (size_t j = i + 1; j < clubs.size(); ++j) {
      const int games = group.gamesBetween(clubs[i], clubs[j]);
      if (games > 0) {
        pairings.push_back({static_cast<int>(i), static_cast<int>(j), Amount{kGamePoints} * games});
      }
    }
  }
  return pairings;
}

bool contains(Mask mask, int i) {
  return (mask >> i & 1) != 0;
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
  // Those nearest the total first: the search tries them first as the ones that end above.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](int a, int b) { return group.points[a] > group.points[b]; });
  const int count = static_cast<int>(candidates.size());
  std::vector<Amount> room;  // points a candidate may still take without going above
  for (const int candidate : candidates) room.push_back(total - group.points[candidate]);
  // A game against a club above, or against one that stays at or below the total whatever it
  // gets, can give that club all its points; only games between two capped candidates need a
  // flow.
  const std::vector<Pairing> pairings = pairingsAmong(group, candidates);
  // Points the games among a set must hand out beyond what its clubs have room for.
  const auto surplus = [&](Mask set) {
    Amount over = 0;
    for (const Pairing& p : pairings) {
      if (contains(set, p.a) && contains(set, p.b)) over += p.points;
    }
    for (int i = 0; i < count; ++i) {
      if (contains(set, i)) over -= room[static_cast<size_t>(i)];
    }
    return over;
  };
  const auto violation = [&](Mask uncapped) -> Mask {
    PointFlow flow(count);
    Amount needed = 0;
    for (const Pairing& p : pairings) {
      if (contains(uncapped, p.a) || contains(uncapped, p.b)) continue;
      flow.addPairing(p, true, true);
      needed += p.points;
    }
    if (needed == 0) return 0;
    for (int i = 0; i < count; ++i) {
      if (!contains(uncapped, i)) flow.setClubCapacity(i, room[static_cast<size_t>(i)]);
    }
    if (flow.run() == needed) return 0;
    // The capped clubs on the source side share more points among themselves than they have
    // room for: one of them has to end above.
    return shrink(flow.sourceSide(count) & ~uncapped, surplus);
  };
  return 1 + above + smallestWorkingChoice(count, violation);
}

int worstPlace(const GroupState& group, int club) {
  const int total = group.points[club];
  int level = 0;                // at least as many points whatever happens
  std::vector<int> candidates;  // may reach the total, or not
  std::vector<Amount> shortfall;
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
  // The furthest behind first: the search tries them first as the ones left out.
  std::vector<size_t> order(candidates.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return shortfall[a] > shortfall[b]; });
  std::vector<int> sortedCandidates;
  std::vector<Amount> sortedShortfall;
  for (const size_t i : order) {
    sortedCandidates.push_back(candidates[i]);
    sortedShortfall.push_back(shortfall[i]);
  }
  candidates.swap(sortedCandidates);
  shortfall.swap(sortedShortfall);
  // Points beyond a club's shortfall can always go somewhere, so a set of candidates can all
  // reach the total exactly when a flow meets every shortfall. The choice is who is left out.
  std::vector<Pairing> pairings = pairingsAmong(group, candidates);
  const int count = static_cast<int>(candidates.size());
  // Games against the other clubs can give a candidate all their points.
  for (int i = 0; i < count; ++i) {
    int games = 0;
    for (int other = 0; other < group.clubCount(); ++other) {
      const bool candidate =
          std::find(candidates.begin(), candidates.end(), other) != candidates.end();
      if (other != club && !candidate) games += group.gamesBetween(candidates[i], other);
    }
    if (games > 0) pairings.push_back({i, i, Amount{kGamePoints} * games});
  }
  // Points a set of clubs needs beyond all that the games they play can give them.
  const auto surplus = [&](Mask set) {
    Amount over = 0;
    for (int i = 0; i < count; ++i) {
      if (contains(set, i)) over += shortfall[static_cast<size_t>(i)];
    }
    for (const Pairing& p : pairings) {
      if (contains(set, p.a) || contains(set, p.b)) over -= p.points;
    }
    return over;
  };
  const Mask all = (Mask{1} << count) - 1;
  const auto violation = [&](Mask leftOut) -> Mask {
    const Mask reaching = all & ~leftOut;
    PointFlow flow(count);
    Amount needed = 0;
    for (int i = 0; i < count; ++i) {
      if (!contains(reaching, i)) continue;
      flow.setClubCapacity(i, shortfall[static_cast<size_t>(i)]);
      needed += shortfall[static_cast<size_t>(i)];
    }
    for (const Pairing& p : pairings) {
      const bool toA = contains(reaching, p.a);
      const bool toB = p.b != p.a && contains(reaching, p.b);
      if (toA || toB) flow.addPairing(p, toA, toB);
    }
    if (flow.run() == needed) return 0;
    // The reaching clubs on the sink side need more than all the games they play can give:
    // one of them has to be left out.
    return shrink(reaching & ~flow.sourceSide(count), surplus);
  };
  return 1 + level + (count - smallestWorkingChoice(count, violation));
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
