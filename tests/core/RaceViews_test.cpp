// Views 24 and 25 built again and again on one build cache, as the window builds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/MessageSink.h"
#include "platform/TextMeasure.h"
#include "standings/Accumulation.h"
#include "standings/GamesAsOf.h"
#include "tests/core/ViewFixture.h"
#include "views/ViewBuilder.h"
#include "views/ViewContext.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

struct Build {
  const GameList* season;
  int category;
  int view;
  int asOf;  // 0: every game
};

// Every cell of the category's group grids and every number of its charts.
std::vector<std::string> raceOf(const Build& b, BuildCache& cache) {
  GroupLists groups;
  QuietMessageSink quiet;
  accumulateGames(b.asOf > 0 ? GamesAsOf(b.season->games, b.asOf).games() : b.season->games, groups,
                  quiet);
  const ClubDirectory clubs;
  const FixedTextMeasure measure;
  ViewContext ctx(groups, clubs, measure);
  ctx.category = b.category;
  ctx.viewMode = b.view;
  ctx.games = &b.season->games;
  ctx.asOfMatchday = b.asOf;
  showView(ctx, cache);
  std::vector<std::string> out;
  for (int k = 1; k <= groupCount(ctx); ++k) {
    const GridModel& grid = *groupGridOf(ctx.groupGrids, ctx.category, k);
    for (int row = 0; row < grid.rowCount(); ++row)
      for (int col = 0; col < grid.colCount(); ++col) out.push_back(grid.cell(col, row));
    for (const RaceLine& line : cache.raceCharts[static_cast<size_t>(k - 1)].lines) {
      out.push_back(line.clubName);
      for (const int value : line.values) out.push_back(std::to_string(value));
    }
  }
  return out;
}

GameList parsed(const std::filesystem::path& file, std::string& text) {
  text = loadGameData(file).value();
  QuietMessageSink quiet;
  return parseGameText(text, quiet);
}

// The tables as of every matchday are kept between builds; whatever changes between two builds
// (the games, the matchday chosen, the category, the view), the charts are those of a fresh build.
TEST(RaceViews, ABuildCacheKeptBetweenBuildsGivesWhatAFreshOneGives) {
  std::string sampleText, shortText;
  const GameList sample =
      parsed(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23", sampleText);
  const GameList shorter =
      parsed(std::filesystem::path(TALVERNIX_TEST_DATA) / "app_season.J23", shortText);
  // The same lines but for every 2-1 turned round: only the results differ.
  std::string turnedText = sampleText;
  for (size_t at = turnedText.find("\t2-1\t"); at != std::string::npos;
       at = turnedText.find("\t2-1\t", at + 1))
    turnedText.replace(at, 5, "\t1-2\t");
  QuietMessageSink quiet;
  const GameList turned = parseGameText(turnedText, quiet);
  ASSERT_TRUE(sample.hasGames);
  ASSERT_TRUE(shorter.hasGames);
  const std::vector<Build> builds = {
      {&sample, kCategoryJ2J3, kViewRacePlaces, 0},  {&sample, kCategoryJ2J3, kViewRacePlaces, 0},
      {&sample, kCategoryJ2J3, kViewRacePoints, 0},  {&sample, kCategoryJ2J3, kViewRacePoints, 5},
      {&sample, kCategoryJ2J3, kViewRacePlaces, 4},  {&sample, kCategoryJ1, kViewRacePlaces, 4},
      {&sample, kCategoryJ1, kViewRacePlaces, 0},    {&shorter, kCategoryJ1, kViewRacePlaces, 0},
      {&shorter, kCategoryJ2J3, kViewRacePoints, 0}, {&sample, kCategoryJ2J3, kViewRacePoints, 0},
      {&turned, kCategoryJ2J3, kViewRacePoints, 0},  {&sample, kCategoryJ2J3, kViewRacePoints, 0},
  };
  BuildCache kept;
  for (size_t i = 0; i < builds.size(); ++i) {
    SCOPED_TRACE("build " + std::to_string(i));
    BuildCache fresh;
    const std::vector<std::string> expected = raceOf(builds[i], fresh);
    EXPECT_GT(expected.size(), 40u);  // the short season has few clubs a group
    EXPECT_EQ(raceOf(builds[i], kept), expected);
  }
}

// The chart draws every club of a group, so its table has a row for each, as view 10's has.
TEST(RaceViews, EveryClubHasItsRow) {
  for (const int view : {kViewRacePlaces, kViewRacePoints}) {
    test::ViewFixture f;
    for (int t = 0; t < 16; ++t)
      test::addClubWithResults(f.groups, 0, "S" + std::to_string(t), {kWin});
    for (int t = 0; t < 3; ++t)
      test::addClubWithResults(f.groups, 1, "T" + std::to_string(t), {kLoss});
    f.ctx.viewMode = view;
    showView(f.ctx, f.cache);
    EXPECT_EQ(f.grid(1).rowCount(), 17) << view;
    EXPECT_EQ(f.grid(1).cell(0, 16), "16 S15") << view;
    EXPECT_EQ(f.grid(2).rowCount(), 4) << view;
    EXPECT_EQ(f.cache.raceCharts[0].lines.size(), 16u) << view;
  }
}

}  // namespace
}  // namespace talvernix
