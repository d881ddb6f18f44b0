// Views 13 (the chance of every final place, with the expected final points) and 14 (the chances
// of every game still to play), from the chances of the category (standings/Chances.h), which the
// build cache keeps while the games as of the matchday on show stay the same.
#include <string>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "standings/Chances.h"
#include "views/Formats.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

constexpr int kExpectedCol = 3;
constexpr int kFirstPlaceCol = 4;
constexpr int kGameCols = 10;
constexpr int kFirstOutcomeCol = 5;
constexpr int kScoreCol = 9;
constexpr int kMatchdayColDigits = 4;

struct ChanceTexts {
  std::string matchday = cp932("節");
};

const ChanceTexts& chanceTexts() {
  static const ChanceTexts t;
  return t;
}

// The model's input for the category on show, and the key of what the chances are computed from.
std::uint64_t chanceInputOf(const Season& season, std::vector<ChanceGroup>& groups) {
  for (int g = 1; g <= groupCount(season.category); ++g)
    groups.push_back(chanceGroupOf(*groupListOf(season.groups, season.category, g)));
  std::uint64_t key = chanceInputKey(groups);
  key = (key ^ static_cast<std::uint64_t>(season.category + 2)) * 1099511628211u;
  return key == 0 ? 1 : key;
}

}  // namespace

// The chances of the category on show, computed again only when what they are computed from
// changes.
const ChanceTables& chanceTables(const Season& season, BuildCache& cache) {
  std::vector<ChanceGroup> groups;
  const std::uint64_t key = chanceInputOf(season, groups);
  ChanceTables& tables = cache.chances;
  if (tables.key != key) {
    tables.chances = computeChances(groups);
    tables.groups = std::move(groups);
    tables.key = key;
  }
  return tables;
}

bool chancesKept(const Season& season, const BuildCache& cache) {
  std::vector<ChanceGroup> groups;
  return cache.chances.key == chanceInputOf(season, groups);
}

BuildResult buildPlaceChancesView(ViewModeCode, const Season& season, GroupGrids& grids,
                                  BuildCache& cache) {
  const ChanceTables& tables = chanceTables(season, cache);
  const int n = groupCount(season.category);
  for (int g = 1; g <= n; ++g) {
    GridModel& grid = *groupGridOf(grids, season.category, g);
    const GroupList& list = *groupListOf(season.groups, season.category, g);
    const GroupChances& chances = tables.chances.groups[static_cast<size_t>(g - 1)];
    const int clubs = static_cast<int>(list.size());
    // A group the chances leave out keeps the points column only.
    const int placeCols = chances.shown ? clubs : 0;
    clearGridCells(grid);
    for (int p = 1; p <= placeCols; ++p) writeNumber(grid, kFirstPlaceCol - 1 + p, 0, p);
    for (int t = 0; t < clubs; ++t) {
      const TeamRecord& team = *list[static_cast<size_t>(t)];
      const int row = t + 1;
      writeClubLabel(grid, season.clubs, cache, t, team);
      writeNumber(grid, 2, row, team.points[0]);
      if (!chances.shown) continue;
      grid.setCell(kExpectedCol, row, tenthsText(chances.expectedPoints[static_cast<size_t>(t)]));
      for (int p = 1; p <= placeCols; ++p)
        grid.setCell(kFirstPlaceCol - 1 + p, row, chancePercentText(chances.placeShare(t, p)));
    }
    grid.setRowCount(clubs + 1);
    grid.setColCount(kFirstPlaceCol + placeCols);
  }
  return {.legendShown = n > 0};
}

BuildResult buildGameChancesView(ViewModeCode, const Season& season, GroupGrids& grids,
                                 BuildCache& cache) {
  const ChanceTables& tables = chanceTables(season, cache);
  const int n = groupCount(season.category);
  const int dw = digitWidth(season.measure, grids[0]);
  for (int g = 1; g <= n; ++g) {
    GridModel& grid = *groupGridOf(grids, season.category, g);
    const GroupList& list = *groupListOf(season.groups, season.category, g);
    const ChanceGroup& group = tables.groups[static_cast<size_t>(g - 1)];
    const GroupChances& chances = tables.chances.groups[static_cast<size_t>(g - 1)];
    clearGridCells(grid);
    grid.setCell(0, 0, std::string_view(chanceTexts().matchday));
    grid.setColWidth(0, kMatchdayColDigits * dw);
    const size_t games = chances.shown ? group.left.size() : 0;
    for (size_t i = 0; i < games; ++i) {
      const ChanceGame& game = group.left[i];
      const GameChances& c = chances.games[i];
      const int row = static_cast<int>(i) + 1;
      grid.clearCells(0, kGameCols - 1, row, row);
      if (game.matchday > 0) writeNumber(grid, 0, row, game.matchday);
      grid.setCell(2, row, std::string_view(game.date));
      grid.setCell(3, row, std::string_view(list[static_cast<size_t>(game.home)]->clubName));
      grid.setCell(4, row, std::string_view(list[static_cast<size_t>(game.away)]->clubName));
      const double outcomes[4] = {c.outcome.win, c.outcome.pkWin, c.outcome.pkLoss, c.outcome.loss};
      for (int k = 0; k < 4; ++k)
        grid.setCell(kFirstOutcomeCol + k, row, chancePercentText(outcomes[k]));
      grid.setCell(kScoreCol, row,
                   std::to_string(c.likelyHomeGoals) + "-" + std::to_string(c.likelyAwayGoals));
    }
    grid.setRowCount(static_cast<int>(games) + 1);
    grid.setColCount(kGameCols);
  }
  return {.legendShown = n > 0};
}

}  // namespace talvernix
