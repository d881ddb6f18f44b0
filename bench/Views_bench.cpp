// Building every view of both categories with showView on one context, as the window rebuilds
// a view after each command.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "matchdata/ClubDirectory.h"
#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "platform/TextMeasure.h"
#include "standings/Accumulation.h"
#include "views/ViewBuilder.h"
#include "views/ViewContext.h"

namespace {

using namespace talvernix;

constexpr int kViews[] = {10, 11, 20, 21, 22, 23, 30, 40, 50, 60, 61, 70, 71, 80, 90, 91, 92};

// The sample season, parsed once for all benchmarks; nullptr when it cannot be read.
const GroupLists* sampleGroups() {
  static GroupLists groups;
  static const bool loaded = [] {
    const auto text = loadGameData(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23");
    QuietMessageSink sink;
    if (!text) return false;
    const GameList parsed = parseGameText(*text, sink);
    if (parsed.hasGames) accumulateGames(parsed.games, groups, sink);
    return parsed.hasGames;
  }();
  return loaded ? &groups : nullptr;
}

void BM_ShowView(benchmark::State& state) {
  const GroupLists* groups = sampleGroups();
  if (groups == nullptr) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return;
  }
  const ClubDirectory clubs;
  const FixedTextMeasure measure;
  ViewContext ctx(*groups, clubs, measure);
  ctx.category = static_cast<int>(state.range(0));
  const int view = static_cast<int>(state.range(1));
  for (auto _ : state) {
    ctx.viewMode = view;  // the J1 fallback of views 60 and 61 changes it
    showView(ctx);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::string(ctx.category == kCategoryJ1 ? "J1" : "J2J3") + " view " +
                 std::to_string(view));
}
BENCHMARK(BM_ShowView)
    ->ArgNames({"category", "view"})
    ->ArgsProduct({{kCategoryJ1, kCategoryJ2J3}, {std::begin(kViews), std::end(kViews)}})
    ->Unit(benchmark::kMicrosecond);

// All seventeen views of both categories in turn on one context.
void BM_ShowEveryView(benchmark::State& state) {
  const GroupLists* groups = sampleGroups();
  if (groups == nullptr) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return;
  }
  const ClubDirectory clubs;
  const FixedTextMeasure measure;
  ViewContext ctx(*groups, clubs, measure);
  for (auto _ : state) {
    for (int category : {kCategoryJ1, kCategoryJ2J3}) {
      ctx.category = category;
      for (int view : kViews) {
        ctx.viewMode = view;
        showView(ctx);
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(std::size(kViews)));
}
BENCHMARK(BM_ShowEveryView)->Unit(benchmark::kMicrosecond);

}  // namespace
