// The core's own work in WebAssembly, for bench/web_bench.mjs to time against the native
// Season_bench and Views_bench: the same two measures, each call doing them `calls` times.
// (Google Benchmark is not built for emscripten; the script times the calls with the process's
// CPU time, as Google Benchmark does.)
#include <emscripten/emscripten.h>

#include <filesystem>
#include <memory>
#include <string>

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

struct Sample {
  std::filesystem::path path;
  std::string text;
  GameList parsed;
  GroupLists groups;
  ClubDirectory clubs;
  FixedTextMeasure measure;
  std::unique_ptr<ViewContext> ctx;
  BuildCache cache;
};

Sample& sample() {
  static Sample s;
  return s;
}

}  // namespace

extern "C" {

// Reads and parses the sample once for the views; the number of games, 0 when it cannot be read.
EMSCRIPTEN_KEEPALIVE int wasm_bench_open(const char* path) {
  Sample& s = sample();
  s.path = path;
  auto text = loadGameData(s.path);
  if (!text) return 0;
  s.text = std::move(*text);
  QuietMessageSink sink;
  s.parsed = parseGameText(s.text, sink);
  accumulateGames(s.parsed.games, s.groups, sink);
  s.ctx = std::make_unique<ViewContext>(s.groups, s.clubs, s.measure);
  s.ctx->games = &s.parsed.games;
  return static_cast<int>(s.parsed.games.size());
}

// As BM_LoadParseRankSample without the file read (BM_LoadSample): parse the text in memory,
// accumulate into fresh groups and rank.
EMSCRIPTEN_KEEPALIVE int wasm_bench_parse_rank(int calls) {
  QuietMessageSink sink;
  int games = 0;
  for (int i = 0; i < calls; ++i) {
    GroupLists groups;
    const GameList parsed = parseGameText(sample().text, sink);
    if (parsed.hasGames) accumulateGames(parsed.games, groups, sink);
    games = static_cast<int>(parsed.games.size());
  }
  return games;
}

// As BM_ShowEveryView: every view of the table in both categories in turn on one context.
EMSCRIPTEN_KEEPALIVE int wasm_bench_every_view(int calls) {
  ViewContext& ctx = *sample().ctx;
  int builds = 0;
  for (int i = 0; i < calls; ++i) {
    for (int category : {kCategoryJ1, kCategoryJ2J3}) {
      ctx.category = category;
      for (const ViewRow& row : viewRows()) {
        ctx.viewMode = row.code;
        showView(ctx, sample().cache);
        ++builds;
      }
    }
  }
  return builds;
}

}  // extern "C"
