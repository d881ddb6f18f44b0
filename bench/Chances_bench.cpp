// The chances of a category (the fit, then 40,000 simulated seasons of the games left) on the
// sample season as it stood after matchday 1 (the most games left) and as it stands; and the race
// for first of each category and of both, the chances after every matchday, on two threads (target:
// under 2 s on two cores).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "platform/TextMeasure.h"
#include "season/SeasonOnShow.h"
#include "standings/Accumulation.h"
#include "standings/Chances.h"
#include "standings/GamesAsOf.h"
#include "standings/TeamRecord.h"

namespace {

using namespace talvernix;

const std::filesystem::path kSample = std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23";

// The group lists of a category: 0 J1 (EAST, WEST), 1 J2･J3 (EAST-A .. WEST-B).
std::vector<int> listsOf(int category) {
  return category == 0 ? std::vector<int>{4, 5} : std::vector<int>{0, 1, 2, 3};
}

// The sample's groups of a category after a matchday (0: as the sample stands).
std::vector<ChanceGroup> sampleGroups(int category, int matchday) {
  static const std::optional<std::string> text = loadGameData(kSample);
  if (!text) return {};
  QuietMessageSink sink;
  const GameList parsed = parseGameText(*text, sink);
  GroupLists groups;
  if (matchday > 0) {
    accumulateGames(GamesAsOf(parsed.games, matchday).games(), groups, sink);
  } else {
    accumulateGames(parsed.games, groups, sink);
  }
  std::vector<ChanceGroup> out;
  for (const int list : listsOf(category)) out.push_back(chanceGroupOf(groups[list]));
  return out;
}

void BM_Chances(benchmark::State& state) {
  const std::vector<ChanceGroup> groups =
      sampleGroups(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (groups.empty()) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return;
  }
  for (auto _ : state) {
    CategoryChances chances = computeChances(groups);
    benchmark::DoNotOptimize(chances);
  }
}
BENCHMARK(BM_Chances)
    ->ArgNames({"category", "matchday"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The race for first as the window asks for it: the season model's request, its work split over
// two threads. Category 2 is both categories, one after the other. CPU time is the whole
// process's (both threads).
void BM_TitleRace(benchmark::State& state) {
  const FixedTextMeasure measure;
  SeasonOnShow season(measure);
  QuietMessageSink sink;
  if (!season.loadFile(kSample, sink).loaded()) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return;
  }
  const int category = static_cast<int>(state.range(0));
  std::vector<ChanceRequest> requests;
  for (const int c : category == 2 ? std::vector<int>{0, 1} : std::vector<int>{category}) {
    season.setCategory(c);
    season.setView(kViewTitleRace);
    std::optional<ChanceRequest> request = season.chanceRequest();
    if (!request) {
      state.SkipWithError("no request");
      return;
    }
    request->options.threads = 2;
    requests.push_back(std::move(*request));
  }
  for (auto _ : state) {
    for (const ChanceRequest& request : requests) {
      ChanceAnswer answer = answerChances(request);
      benchmark::DoNotOptimize(answer);
    }
  }
  size_t matchdays = 0;
  for (const ChanceRequest& request : requests) matchdays += request.inputs.size();
  state.counters["matchdays"] = static_cast<double>(matchdays);
}
BENCHMARK(BM_TitleRace)
    ->ArgNames({"category"})
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
