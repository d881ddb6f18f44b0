// Views 13 (the chance of every final place, with the expected final points) and 14 (the chances
// of every game still to play), and the chances the club page reads, from the chances of the category (standings/Chances.h). The
// builders only read them from the build cache: the season on show asks for them
// (chanceRequestFor) and keeps the answer while the games it was computed from are on show.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "standings/Chances.h"
#include "standings/GroupStateOf.h"
#include "standings/PlaceRange.h"
#include "views/Formats.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

// Column 2 holds the points, so the expected points follow in 3 and place p sits in column 3 + p.
// showChancesComputing writes its text in this column too.
constexpr int kExpectedCol = 3;
constexpr int kFirstPlaceCol = 4;
constexpr int kGameCols = 10;
// The four outcomes fill columns 5 to 8, which puts the score in 9 and makes ten columns in all;
// these constants must change together.
constexpr int kFirstOutcomeCol = 5;
constexpr int kScoreCol = 9;
constexpr int kMatchdayColDigits = 4;

struct ChanceTexts {
  std::string matchday = cp932("節");
  std::string computing = cp932("計算中…");
  std::string undated = cp932("日付未定");
};

// The texts are converted on the first call and live until the program ends, so the reference
// chancesComputingText hands out stays valid.
const ChanceTexts& chanceTexts() {
  static const ChanceTexts t;
  return t;
}

}  // namespace

// Rebuilds the input from the season on every call and compares keys, so a changed game makes the
// kept answer unusable without anyone clearing it. The pointer leads into the cache:
// takeChanceAnswer overwrites what it points to.
const ChanceTables* keptChances(const Season& season, const BuildCache& cache) {
  std::vector<ChanceGroup> groups;
  const std::uint64_t key = chanceInputOf(season, groups);
  return cache.chances.key == key && cache.chances.groups.size() == groups.size() ? &cache.chances
                                                                                  : nullptr;
}

const std::string& chancesComputingText() {
  return chanceTexts().computing;
}

BuildResult showChancesComputing(const Season& season, GroupGrids& grids, int col) {
  const int n = groupCount(season.category);
  for (int g = 1; g <= n; ++g) {
    GridModel& grid = *groupGridOf(grids, season.category, g);
    clearGridCells(grid);
    // Row 1 carries the message and is the last row kept, so it is emptied across the full current
    // width first.
    grid.clearCells(0, grid.colCount() - 1, 1, 1);
    grid.setCell(col, 1, std::string_view(chanceTexts().computing));
    grid.setRowCount(2);
  }
  return {.legendShown = n > 0, .chancesPending = true};
}

namespace {

// The games of a group in the order view 14 lists them: by date, then by home club; games
// without a date last, by matchday where known.
std::vector<size_t> gameOrder(const ChanceGroup& group) {
  // Sorts indexes, not games: chances.games runs parallel to group.left, and one index must reach
  // both.
  std::vector<size_t> order(group.left.size());
  std::iota(order.begin(), order.end(), size_t{0});
  const auto key = [&](size_t i) {
    const ChanceGame& g = group.left[i];
    // False sorts before true, so dated games lead. An undated game of matchday 12 gives (true,
    // "", false, 12) and comes before one with matchday 0, (true, "", true, 0); without the third
    // element the 0 would come first. Home and away are indexes into the group's list, so these
    // last ties follow the table, not club names.
    return std::make_tuple(g.date.empty(), g.date, g.date.empty() && g.matchday == 0, g.matchday,
                           g.home, g.away);
  };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  return order;
}

}  // namespace

// Blank and "100" come from the places still possible (view 12), so the two views never disagree.
std::string chancePercentText(double share, bool possible, bool certain) {
  // Must come before the test for certain: a club with best and worst place 3 passes certain as
  // true for every column, and only this line keeps the places other than 3 blank.
  if (!possible) return {};
  if (certain) return "100";
  const double percent = share * 100;
  // A share of 0.004 gives "<1", 0.006 rounds to "1", 0.994 to "99" and 0.996 gives ">99". A
  // possible place that has a share of 0 also shows "<1".
  if (percent < 0.5) return "<1";
  if (percent >= 99.5) return ">99";
  return std::to_string(static_cast<int>(std::floor(percent + 0.5)));
}

// Appends to groups without clearing it, and the key covers the whole vector, so callers pass an
// empty one. The groups stand in category order: group g is at index g - 1, which the builders
// rely on.
std::uint64_t chanceInputOf(const Season& season, std::vector<ChanceGroup>& groups) {
  for (int g = 1; g <= groupCount(season.category); ++g)
    groups.push_back(chanceGroupOf(*groupListOf(season.groups, season.category, g)));
  std::uint64_t key = chanceInputKey(groups);
  // The category and the number of seasons go into the key as well, so an answer for the same
  // games under another setting does not match.
  key = (key ^ static_cast<std::uint64_t>(season.category + 2)) * 1099511628211u;
  key = (key ^ static_cast<std::uint64_t>(season.chanceSeasons)) * 1099511628211u;
  // Zero is never returned, so a cache key of 0 matches no season.
  return key == 0 ? 1 : key;
}

BuildResult buildPlaceChancesView(ViewModeCode, const Season& season, GroupGrids& grids,
                                  BuildCache& cache) {
  const ChanceTables* tables = keptChances(season, cache);
  if (tables == nullptr) return showChancesComputing(season, grids, kExpectedCol);
  const int n = groupCount(season.category);
  for (int g = 1; g <= n; ++g) {
    GridModel& grid = *groupGridOf(grids, season.category, g);
    const GroupList& list = *groupListOf(season.groups, season.category, g);
    const GroupChances& chances = tables->chances.groups[static_cast<size_t>(g - 1)];
    // The ranges are worked out afresh from the current list; they decide which cells are blank or
    // "100", while the kept chances supply the numbers between.
    const std::vector<PlaceRange> ranges = computePlaceRanges(groupStateOf(list));
    const int clubs = static_cast<int>(list.size());
    // A group the chances leave out keeps the points column only.
    const int placeCols = chances.shown ? clubs : 0;
    clearGridCells(grid);
    for (int p = 1; p <= placeCols; ++p) writeNumber(grid, kFirstPlaceCol - 1 + p, 0, p);
    for (int t = 0; t < clubs; ++t) {
      const TeamRecord& team = *list[static_cast<size_t>(t)];
      const PlaceRange& range = ranges[static_cast<size_t>(t)];
      const int row = t + 1;
      writeClubLabel(grid, season.clubs, cache, t, team);
      writeNumber(grid, 2, row, team.points[0]);
      if (!chances.shown) continue;
      grid.setCell(kExpectedCol, row, tenthsText(chances.expectedPoints[static_cast<size_t>(t)]));
      // Without a known range every place from 1 to the number of clubs counts as possible, so no
      // cell of the row is left blank.
      const int best = range.bestPlace.value_or(1);
      const int worst = range.worstPlace.value_or(clubs);
      for (int p = 1; p <= placeCols; ++p)
        grid.setCell(kFirstPlaceCol - 1 + p, row,
                     chancePercentText(chances.placeShare(t, p), p >= best && p <= worst,
                                 best == worst));
    }
    grid.setRowCount(clubs + 1);
    // With 18 clubs this makes 22 columns, the last place in column 21; a group without chances
    // keeps columns 0 to 3.
    grid.setColCount(kFirstPlaceCol + placeCols);
  }
  return {.legendShown = n > 0};
}

BuildResult buildGameChancesView(ViewModeCode, const Season& season, GroupGrids& grids,
                                 BuildCache& cache) {
  const ChanceTables* tables = keptChances(season, cache);
  if (tables == nullptr) return showChancesComputing(season, grids, 3);
  const int n = groupCount(season.category);
  // Measured once on the first grid and used for the matchday column of every group.
  const int dw = digitWidth(season.measure, grids[0]);
  for (int g = 1; g <= n; ++g) {
    GridModel& grid = *groupGridOf(grids, season.category, g);
    const GroupList& list = *groupListOf(season.groups, season.category, g);
    const ChanceGroup& group = tables->groups[static_cast<size_t>(g - 1)];
    const GroupChances& chances = tables->chances.groups[static_cast<size_t>(g - 1)];
    clearGridCells(grid);
    grid.setCell(0, 0, std::string_view(chanceTexts().matchday));
    grid.setColWidth(0, kMatchdayColDigits * dw);
    // An empty order skips the loop, so chances.games is not read for a group left out, and its
    // grid shrinks to the heading row.
    const std::vector<size_t> order =
        chances.shown ? gameOrder(group) : std::vector<size_t>();
    int row = 0;
    bool undatedHeading = false;
    for (const size_t i : order) {
      const ChanceGame& game = group.left[i];
      const GameChances& c = chances.games[i];
      // gameOrder puts undated games last, so one heading covers them all. It takes a row of its
      // own: two dated and two undated games fill rows 1 and 2, the heading row 3, the games rows
      // 4 and 5.
      if (game.date.empty() && !undatedHeading) {
        ++row;
        grid.clearCells(0, kGameCols - 1, row, row);
        grid.setCell(3, row, std::string_view(chanceTexts().undated));
        undatedHeading = true;
      }
      ++row;
      grid.clearCells(0, kGameCols - 1, row, row);
      // An unknown matchday is 0 and leaves the cell blank, as cleared just above.
      if (game.matchday > 0) writeNumber(grid, 0, row, game.matchday);
      grid.setCell(2, row, std::string_view(game.date));
      grid.setCell(3, row, std::string_view(list[static_cast<size_t>(game.home)]->clubName));
      grid.setCell(4, row, std::string_view(list[static_cast<size_t>(game.away)]->clubName));
      // Every result of a game still to play can happen: never blank, never "100".
      const double outcomes[4] = {c.outcome.win, c.outcome.pkWin, c.outcome.pkLoss, c.outcome.loss};
      for (int k = 0; k < 4; ++k)
        grid.setCell(kFirstOutcomeCol + k, row, chancePercentText(outcomes[k], true, false));
      grid.setCell(kScoreCol, row,
                   tenthsText(c.expectedHomeGoals) + "-" + tenthsText(c.expectedAwayGoals));
    }
    grid.setRowCount(row + 1);
    grid.setColCount(kGameCols);
  }
  return {.legendShown = n > 0};
}

// Returns nothing when the view uses no chances, when the club page has no club yet, or when the
// kept answer already has this key. Views that need chances over the season are passed on to
// titleRaceRequest.
std::optional<ChanceRequest> chanceRequestFor(const Season& season, const BuildCache& cache) {
  const ViewRow* row = findView(viewShownFor(season.view, season.category));
  if (row == nullptr || row->chances == ViewChances::None) return std::nullopt;
  if (row->chances == ViewChances::OverSeason) return titleRaceRequest(season, cache);
  if (row->code == kViewClub && season.myClub.empty()) return std::nullopt;  // it asks for a club
  ChanceRequest request;
  std::vector<ChanceGroup> groups;
  request.key = chanceInputOf(season, groups);
  if (cache.chances.key == request.key) return std::nullopt;
  // Moved only after the key was computed from them. One input set is sent, which is why
  // takeChanceAnswer expects exactly one result.
  request.inputs.push_back(std::move(groups));
  request.options.seasons = season.chanceSeasons;
  return request;
}

// The key is computed again from the season as it is now, so an answer to games that have since
// changed is not stored here. The group counts must agree too, because the builders index both
// vectors with the same g - 1.
bool takeChanceAnswer(const Season& season, ChanceAnswer answer, BuildCache& cache) {
  std::vector<ChanceGroup> groups;
  if (answer.key == chanceInputOf(season, groups) && answer.chances.size() == 1 &&
      answer.chances[0].groups.size() == groups.size()) {
    // Key, groups and chances are replaced together; a new key beside old tables would pass
    // keptChances and show wrong numbers.
    cache.chances.key = answer.key;
    cache.chances.groups = std::move(groups);
    cache.chances.chances = std::move(answer.chances[0]);
    return true;
  }
  // Reached with the answer still whole, since its chances are moved out only in the branch above.
  return takeTitleRaceAnswer(season, std::move(answer), cache);
}

}  // namespace talvernix
