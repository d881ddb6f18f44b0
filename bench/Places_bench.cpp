// The places still open in every group of a category, on the sample season as it stands and as
// it stood before matchday 1, on a 16-club group half-way through and on 16-club groups where
// fifteen clubs stand level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "standings/Accumulation.h"
#include "standings/GroupStateOf.h"
#include "standings/PlaceRange.h"
#include "standings/TeamRecord.h"

namespace {

using namespace talvernix;

const std::filesystem::path kSample = std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23";

// The group lists of a category: 0 J1 (EAST, WEST), 1 J2･J3 (EAST-A .. WEST-B).
std::vector<int> listsOf(int category) {
  return category == 0 ? std::vector<int>{4, 5} : std::vector<int>{0, 1, 2, 3};
}

// The sample's groups of a category, as played so far or with every game still to play.
std::vector<GroupState> sampleGroups(int category, bool fromMatchdayOne) {
  const auto text = loadGameData(kSample);
  if (!text) return {};
  QuietMessageSink sink;
  GroupLists groups;
  accumulateGames(parseGameText(*text, sink).games, groups, sink);
  std::vector<GroupState> states;
  for (const int list : listsOf(category)) {
    states.push_back(fromMatchdayOne ? GroupState(static_cast<int>(groups[list].size()))
                                     : groupStateOf(groups[list]));
  }
  return states;
}

void runGroups(benchmark::State& state, const std::vector<GroupState>& groups) {
  if (groups.empty()) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return;
  }
  for (auto _ : state) {
    for (const GroupState& group : groups) {
      auto ranges = computePlaceRanges(group);
      benchmark::DoNotOptimize(ranges);
    }
  }
}

void BM_PlacesSample(benchmark::State& state) {
  runGroups(state, sampleGroups(static_cast<int>(state.range(0)), false));
}
BENCHMARK(BM_PlacesSample)->ArgName("category")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlacesFromMatchdayOne(benchmark::State& state) {
  runGroups(state, sampleGroups(static_cast<int>(state.range(0)), true));
}
BENCHMARK(BM_PlacesFromMatchdayOne)
    ->ArgName("category")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The reading of the records alone, for the sample's J2･J3 groups.
void BM_GroupStateOfSample(benchmark::State& state) {
  const auto text = loadGameData(kSample);
  if (!text) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return;
  }
  QuietMessageSink sink;
  GroupLists groups;
  accumulateGames(parseGameText(*text, sink).games, groups, sink);
  for (auto _ : state) {
    for (const int list : listsOf(1)) {
      auto group = groupStateOf(groups[list]);
      benchmark::DoNotOptimize(group);
    }
  }
}
BENCHMARK(BM_GroupStateOfSample)->Unit(benchmark::kMicrosecond);

// The largest group with places: 16 clubs, half of its 240 games played with random results.
void BM_PlacesSixteenClubs(benchmark::State& state) {
  constexpr int kClubs = kMaxPlaceClubs;
  std::mt19937 random(static_cast<unsigned>(state.range(0)));
  GroupState group(kClubs);
  std::vector<std::pair<int, int>> pairs;
  for (int h = 0; h < kClubs; ++h) {
    for (int a = 0; a < kClubs; ++a) {
      if (h != a) pairs.emplace_back(h, a);
    }
  }
  std::shuffle(pairs.begin(), pairs.end(), random);
  for (size_t i = 0; i < pairs.size() / 2; ++i) {
    const auto [h, a] = pairs[i];
    const int homePoints = std::uniform_int_distribution<int>(0, 3)(random);
    group.setPlayed(h, a);
    group.points[static_cast<size_t>(h)] += homePoints;
    group.points[static_cast<size_t>(a)] += 3 - homePoints;
  }
  for (auto _ : state) {
    auto ranges = computePlaceRanges(group);
    benchmark::DoNotOptimize(ranges);
  }
}
BENCHMARK(BM_PlacesSixteenClubs)
    ->ArgName("seed")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);

// Fifteen clubs level on `points` with both games against each other still to play and one
// against the sixteenth, which has no points and every game left: the level clubs are equals,
// so any choice among them is as good as another.
void BM_PlacesSymmetricSixteenClubs(benchmark::State& state) {
  constexpr int kLast = kMaxPlaceClubs - 1;
  GroupState group(kMaxPlaceClubs);
  for (int club = 0; club < kLast; ++club) {
    group.points[static_cast<size_t>(club)] = static_cast<int>(state.range(0));
    group.setPlayed(kLast, club);
  }
  for (auto _ : state) {
    auto ranges = computePlaceRanges(group);
    benchmark::DoNotOptimize(ranges);
  }
}
BENCHMARK(BM_PlacesSymmetricSixteenClubs)
    ->ArgName("points")
    ->Arg(21)
    ->Arg(24)
    ->Arg(42)
    ->Unit(benchmark::kMillisecond);

}  // namespace
