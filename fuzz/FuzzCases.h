// What each fuzz target does with one input, shared with the unit test that replays the
// inputs the fuzzers once crashed on. Each returns false when an invariant does not hold.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/SettingsFile.h"
#include "matchdata/ClubDirectory.h"
#include "matchdata/FanText.h"
#include "matchdata/GameParser.h"
#include "matchdata/Paste.h"
#include "platform/HalfWidth.h"
#include "platform/MessageSink.h"
#include "platform/TextMeasure.h"
#include "presentation/TableText.h"
#include "standings/Accumulation.h"
#include "views/ViewBuilder.h"
#include "views/ViewContext.h"
#include "views/ViewTable.h"

namespace talvernix::fuzz {

// A data file's bytes through what a start does (the one reader, then the parse), then the
// no-data code and every view of the view table in both categories, and the table text of every
// grid. The chance views play out a few hundred seasons
// (not 40,000), on this thread, so that a run stays quick.
constexpr int kFuzzChanceSeasons = 200;
constexpr double kFuzzPriorSd = 0.2;

inline bool runGameData(std::string_view bytes) {
  const FanText read = readFanText(bytes, TextSource::File);
  if (read.gameText.has_value() == static_cast<bool>(read.reason)) return false;
  const std::string text = read.gameText.value_or(std::string());
  QuietMessageSink sink;
  GroupLists groups;
  const GameList parsed = parseGameText(text, sink);
  if (parsed.hasGames != (parsed.games.size() >= 2)) return false;
  if (parsed.hasGames) accumulateGames(parsed.games, groups, sink);

  static const ClubDirectory clubs;
  const FixedTextMeasure measure;
  ViewContext ctx(groups, clubs, measure);
  ctx.games = &parsed.games;
  ctx.chanceSeasons = kFuzzChanceSeasons;
  BuildCache cache;
  std::vector<int> views{kViewNoData};
  for (const ViewRow& row : viewRows()) views.push_back(row.code);
  const GridRect wholeGrid{1, 1, 1, 1};  // one selected cell stands for the whole grid
  for (int category : {kCategoryJ1, kCategoryJ2J3}) {
    ctx.category = category;
    for (int view : views) {
      ctx.viewMode = view;
      if (std::optional<ChanceRequest> request = chanceRequestFor(ctx.season(), cache)) {
        request->options.threads = 1;
        // The race for first fits every matchday again, each fit weighing 24 prior widths: under
        // the fuzzer's instrumentation that took seconds an input and taught it nothing. Its
        // inputs take one width; views 13 and 14 still choose theirs.
        if (view == kViewTitleRace) request->options.priorSd = kFuzzPriorSd;
        if (!takeChanceAnswer(ctx.season(), answerChances(*request), cache)) return false;
      }
      showView(ctx, cache);
      if (ctx.outcome.chancesPending) return false;
      for (const GridModel& grid : ctx.groupGrids) {
        const std::string copy = copyGridText(grid, wholeGrid);
        if (grid.rowCount() > 0 && copy.empty()) return false;
      }
      copyGridText(ctx.overallGrid, wholeGrid);
    }
  }
  return true;
}

// The bytes of "Talvernix.ini" through the settings reader; the lines written back from the
// state read again as the same state.
inline bool runSettings(std::string_view bytes) {
  const SettingsState state = applySettingsLines(parseSettingsText(bytes), SettingsState{});
  if (state.category != 0 && state.category != 1) return false;
  // A longer address is read back in pieces, as the file always was.
  if (state.webAddress.size() >= 150 || state.webAddress.find('\r') != std::string::npos)
    return true;
  const SettingsState again = applySettingsLines(parseSettingsText(formatSettings(state)), {});
  return again.panelShown == state.panelShown && again.category == state.category &&
         again.webAddress == state.webAddress && again.verticalLayout == state.verticalLayout &&
         again.squareLayout == state.squareLayout && again.top == state.top &&
         again.left == state.left && again.width == state.width && again.height == state.height &&
         again.fontStep == state.fontStep && again.myClub == state.myClub &&
         !hasControlCharacter(state.webAddress) && !hasControlCharacter(state.myClub);
}

// Clipboard text through the paste normalisation and the parse, as a paste stores and reads it.
inline bool runPaste(std::string_view bytes) {
  const std::string text = normalizePastedText(bytes);
  // Joining PK results only replaces bytes; a text that does not end its last line gets CR LF.
  const std::string half = toHalfWidth(bytes.substr(0, bytes.find('\0')));
  const size_t lineEnd = half.empty() || half.back() == '\n' ? 0 : 2;
  if (text.size() != half.size() + lineEnd || !text.ends_with(lineEnd > 0 ? "\r\n" : ""))
    return false;
  QuietMessageSink sink;
  GroupLists groups;
  const GameList parsed = parseGameText(text, sink);
  if (parsed.hasGames) accumulateGames(parsed.games, groups, sink);
  return true;
}

}  // namespace talvernix::fuzz
