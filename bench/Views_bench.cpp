// Building every view of both categories with showView on one context, as the window rebuilds
// a view after each command.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "matchdata/ClubDirectory.h"
#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "platform/TextMeasure.h"
#include "standings/Accumulation.h"
#include "views/ViewBuilder.h"
#include "views/ViewContext.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace {

using namespace talvernix;

// Every code of the view table.
std::vector<int64_t> viewCodes() {
  std::vector<int64_t> codes;
  for (const ViewRow& row : viewRows()) codes.push_back(row.code);
  return codes;
}

// The sample season, parsed once for all benchmarks: its games (the chart views read them) and
// its groups.
struct Sample {
  std::string text;
  GameList parsed;
  GroupLists groups;
};

// nullptr when the sample cannot be read.
const Sample* sample() {
  static Sample season;
  static const bool loaded = [] {
    auto text = loadGameData(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23");
    QuietMessageSink sink;
    if (!text) return false;
    season.text = std::move(*text);
    season.parsed = parseGameText(season.text, sink);
    if (season.parsed.hasGames) accumulateGames(season.parsed.games, season.groups, sink);
    return season.parsed.hasGames;
  }();
  return loaded ? &season : nullptr;
}

// A view context over the sample season, as the window keeps one.
struct SampleViews {
  const ClubDirectory clubs;
  const FixedTextMeasure measure;
  ViewContext ctx;
  explicit SampleViews(const Sample& season) : ctx(season.groups, clubs, measure) {
    ctx.games = &season.parsed.games;
  }
};

// nullptr, and the benchmark skipped, when the sample cannot be read.
std::unique_ptr<SampleViews> sampleViews(benchmark::State& state) {
  const Sample* season = sample();
  if (season == nullptr) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return nullptr;
  }
  return std::make_unique<SampleViews>(*season);
}

void BM_ShowView(benchmark::State& state) {
  const std::unique_ptr<SampleViews> views = sampleViews(state);
  if (views == nullptr) return;
  ViewContext& ctx = views->ctx;
  BuildCache cache;
  ctx.category = static_cast<int>(state.range(0));
  const int view = static_cast<int>(state.range(1));
  for (auto _ : state) {
    ctx.viewMode = view;  // the J1 fallback of views 60 and 61 changes it
    showView(ctx, cache);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::string(ctx.category == kCategoryJ1 ? "J1" : "J2J3") + " view " +
                 std::to_string(view));
}
BENCHMARK(BM_ShowView)
    ->ArgNames({"category", "view"})
    ->ArgsProduct({{kCategoryJ1, kCategoryJ2J3}, viewCodes()})
    ->Unit(benchmark::kMicrosecond);

// Every view of the table in both categories in turn on one context.
void BM_ShowEveryView(benchmark::State& state) {
  const std::unique_ptr<SampleViews> views = sampleViews(state);
  if (views == nullptr) return;
  ViewContext& ctx = views->ctx;
  BuildCache cache;
  const std::vector<int64_t> codes = viewCodes();
  for (auto _ : state) {
    for (int category : {kCategoryJ1, kCategoryJ2J3}) {
      ctx.category = category;
      for (int64_t view : codes) {
        ctx.viewMode = static_cast<int>(view);
        showView(ctx, cache);
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(codes.size()));
}
BENCHMARK(BM_ShowEveryView)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The club page of the first club of each group of the category, its chances already in the
// cache (as after the first build): what a double click on a club or a view switch costs.
void BM_ClubPage(benchmark::State& state) {
  const std::unique_ptr<SampleViews> views = sampleViews(state);
  if (views == nullptr) return;
  ViewContext& ctx = views->ctx;
  ctx.category = static_cast<int>(state.range(0));
  ctx.viewMode = kViewClub;
  BuildCache cache;
  std::vector<std::string> firstClubs;
  for (int g = 1; g <= groupCount(ctx.category); ++g)
    firstClubs.push_back(groupListOf(ctx.groups, ctx.category, g)->front()->clubName);
  ctx.myClub = firstClubs.front();
  showView(ctx, cache);  // the chances and the race history, once
  size_t k = 0;
  for (auto _ : state) {
    ctx.myClub = firstClubs[k++ % firstClubs.size()];
    showView(ctx, cache);
    benchmark::ClobberMemory();
  }
  state.SetLabel(ctx.category == kCategoryJ1 ? "J1" : "J2J3");
}
BENCHMARK(BM_ClubPage)
    ->ArgName("category")
    ->Arg(kCategoryJ1)
    ->Arg(kCategoryJ2J3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
