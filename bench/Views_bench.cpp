// Building every view of both categories with showView on one context, as the window rebuilds
// a view after each command.
#include <benchmark/benchmark.h>

#include <filesystem>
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

void BM_ShowView(benchmark::State& state) {
  const Sample* season = sample();
  if (season == nullptr) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return;
  }
  const ClubDirectory clubs;
  const FixedTextMeasure measure;
  ViewContext ctx(season->groups, clubs, measure);
  ctx.games = &season->parsed.games;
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
  const Sample* season = sample();
  if (season == nullptr) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return;
  }
  const ClubDirectory clubs;
  const FixedTextMeasure measure;
  ViewContext ctx(season->groups, clubs, measure);
  ctx.games = &season->parsed.games;
  BuildCache cache;
  const std::vector<int64_t> views = viewCodes();
  for (auto _ : state) {
    for (int category : {kCategoryJ1, kCategoryJ2J3}) {
      ctx.category = category;
      for (int64_t view : views) {
        ctx.viewMode = static_cast<int>(view);
        showView(ctx, cache);
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(views.size()));
}
BENCHMARK(BM_ShowEveryView)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
