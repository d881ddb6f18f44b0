// The start-up path on the sample season: load the data file, parse, accumulate and rank.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "standings/Accumulation.h"
#include "standings/TeamRecord.h"

namespace {

using namespace talvernix;

const std::filesystem::path kSample = std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23";

// The file is read inside the loop, so each pass pays for the whole path from disk to ranked
// groups.
void BM_LoadParseRankSample(benchmark::State& state) {
  QuietMessageSink sink;
  // Declared outside the loop because the counter and the item rate below need the count after the
  // last pass.
  int games = 0;
  for (auto _ : state) {
    const auto text = loadGameData(kSample);
    if (!text) {
      state.SkipWithError("samples/GameData.J23 cannot be read");
      return;
    }
    GroupLists groups;
    const GameList parsed = parseGameText(*text, sink);
    if (parsed.hasGames) accumulateGames(parsed.games, groups, sink);
    games = static_cast<int>(parsed.games.size());
    benchmark::DoNotOptimize(groups);
  }
  state.counters["games"] = games;
  state.SetItemsProcessed(state.iterations() * games);
}
BENCHMARK(BM_LoadParseRankSample)->Unit(benchmark::kMicrosecond);

// The load alone. Taken from the time of BM_LoadParseRankSample, it leaves roughly the share of
// parsing, accumulating and ranking.
void BM_LoadSample(benchmark::State& state) {
  for (auto _ : state) {
    auto text = loadGameData(kSample);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_LoadSample)->Unit(benchmark::kMicrosecond);

}  // namespace
