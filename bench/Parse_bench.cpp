// The parse of texts of 1, 10 and 100 times the sample season: one header line, the game
// lines repeated. Measures the line scan, field split and sort with and without accumulation
// and ranking.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "platform/Text.h"
#include "standings/Accumulation.h"

namespace {

using namespace talvernix;

// The text cut in two so that it can be put together again at any length: `head` ends with the CR
// LF of the header line, so game lines can be appended straight to it.
struct SeasonParts {
  std::string head;   // page text and the first header line
  std::string games;  // every game line, CR LF ended
  int gameCount = 0;
};

// Cuts the sample once, on the first call. The outcome is kept, so after a failed load each later
// call returns nullptr without reading the file again.
const SeasonParts* seasonParts() {
  static SeasonParts parts;
  static const bool loaded = [] {
    const auto text = loadGameData(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23");
    if (!text) return false;
    // The CR LF in front ties the match to the start of a line. `headerStart` therefore points at
    // that break, and the search for the header's own end has to begin 2 bytes later.
    const std::string header = "\r\n" + cp932("ｼｰｽﾞﾝ");
    const std::string season = cp932("2026特別");
    const size_t headerStart = text->find(header);
    if (headerStart == std::string::npos) return false;
    size_t pos = text->find("\r\n", headerStart + 2);
    if (pos == std::string::npos) return false;
    parts.head = text->substr(0, pos + 2);
    // Steps over the header's CR LF to the line after it. A last line without CR LF ends the loop
    // and is left out.
    for (pos += 2; pos < text->size();) {
      size_t end = text->find("\r\n", pos);
      if (end == std::string::npos) break;
      std::string_view line(text->data() + pos, end - pos);
      if (line.starts_with(season)) {
        parts.games.append(line);
        parts.games += "\r\n";
        ++parts.gameCount;
      }
      pos = end + 2;
    }
    return parts.gameCount > 1;
  }();
  return loaded ? &parts : nullptr;
}

// The header stands once however often the games repeat: `times` 10 gives one head and 10 ×
// `gameCount` game lines.
std::string repeatedSeason(const SeasonParts& parts, int times) {
  std::string text = parts.head;
  text.reserve(parts.head.size() + parts.games.size() * static_cast<size_t>(times));
  for (int i = 0; i < times; ++i) text += parts.games;
  return text;
}

void BM_ParseGameText(benchmark::State& state) {
  const SeasonParts* parts = seasonParts();
  if (parts == nullptr) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return;
  }
  const std::string text = repeatedSeason(*parts, static_cast<int>(state.range(0)));
  QuietMessageSink sink;
  for (auto _ : state) {
    // Fresh lists for each pass, or the games would be added to those of the pass before.
    GroupLists groups;
    const GameList parsed = parseGameText(text, sink);
    if (parsed.hasGames) accumulateGames(parsed.games, groups, sink);
    benchmark::DoNotOptimize(groups);
  }
  state.SetItemsProcessed(state.iterations() * parts->gameCount * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseGameText)
    ->ArgName("seasons")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

// The same texts as in BM_ParseGameText but without accumulateGames, so the gap between the two at
// equal `seasons` is roughly the cost of accumulating and ranking.
void BM_ReadGameLines(benchmark::State& state) {
  const SeasonParts* parts = seasonParts();
  if (parts == nullptr) {
    state.SkipWithError("samples/GameData.J23 cannot be read");
    return;
  }
  const std::string text = repeatedSeason(*parts, static_cast<int>(state.range(0)));
  QuietMessageSink sink;
  for (auto _ : state) {
    GameList parsed = parseGameText(text, sink);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetItemsProcessed(state.iterations() * parts->gameCount * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadGameLines)
    ->ArgName("seasons")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
