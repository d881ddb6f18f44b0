// Views 10 (latest standings per group), 11 (ranking across the groups of the category) and 12
// (the places each club can still finish in).
#include <cstddef>
#include <memory>
#include <string>

#include "platform/Text.h"
#include "standings/GroupStateOf.h"
#include "standings/ListSort.h"
#include "standings/PlaceRange.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

// One club's results over the season; games is the sum of the other four counts, since
// countResults raises it once for each result it recognises.
struct ResultCounts {
  int games = 0;
  int wins = 0;
  int pkWins = 0;
  int pkLosses = 0;
  int losses = 0;
};

// Walks matchdays 1 to kMatchdayCount and skips slot 0 of result. A club with two wins, one PK
// loss and no other results gets games 3, wins 2, pkLosses 1. Both view 10 and the ranking rows
// use it, so their counts agree.
ResultCounts countResults(const TeamRecord& team) {
  ResultCounts c;
  for (size_t m = 1; m <= static_cast<size_t>(kMatchdayCount); ++m) {
    switch (team.result[m]) {
      case kWin:
        ++c.wins;
        break;
      case kPkWin:
        ++c.pkWins;
        break;
      case kPkLoss:
        ++c.pkLosses;
        break;
      case kLoss:
        ++c.losses;
        break;
      default:
        // This continues the matchday loop, not the switch, so a matchday without one of the four
        // results never reaches the games count below.
        continue;
    }
    ++c.games;
  }
  return c;
}

}  // namespace

// List order is the place order here: nothing is sorted, and the club at index r goes to grid row
// r + 1, below the header row.
BuildResult buildLatestStandings(ViewModeCode, const Season& season, GroupGrids& grids,
                                 BuildCache& cache) {
  const int n = groupCount(season.category);
  for (int g = 1; g <= n; ++g) {
    GridModel& grid = *groupGridOf(grids, season.category, g);
    const GroupList& list = *groupListOf(season.groups, season.category, g);
    for (size_t r = 0; r < list.size(); ++r) {
      const TeamRecord& team = *list[r];
      const ResultCounts c = countResults(team);
      // The grid row is one-based because row 0 holds the headers, while writeClubLabel takes the
      // zero-based list index.
      const int row = static_cast<int>(r) + 1;
      writeClubLabel(grid, season.clubs, cache, static_cast<int>(r), team);
      writeNumber(grid, 2, row, team.points[0]);
      writeNumber(grid, 3, row, c.games);
      writeNumber(grid, 4, row, c.wins);
      writeNumber(grid, 5, row, c.pkWins);
      writeNumber(grid, 6, row, c.pkLosses);
      writeNumber(grid, 7, row, c.losses);
      writeNumber(grid, 8, row, team.goalsForTotal[0]);
      writeNumber(grid, 9, row, team.goalsAgainstTotal[0]);
      writeNumber(grid, 10, row, team.goalsForTotal[0] - team.goalsAgainstTotal[0]);
    }
    // setupGrids gives every group grid 11 rows; this fits the count to the group, so an empty
    // group keeps just its header row.
    grid.setRowCount(static_cast<int>(list.size()) + 1);
    grid.setColCount(11);
  }
  return {.legendShown = n > 0};  // the legend is set per group
}

namespace {

// Column of place 1; place p is in column kFirstPlaceCol - 1 + p, so place 3 is in column 9.
constexpr int kFirstPlaceCol = 7;

struct PlaceMarks {
  std::string decided = cp932("◎");
  std::string open = cp932("●");
};

// Built on the first call and kept, so the marks are converted to CP932 once.
const PlaceMarks& placeMarks() {
  static const PlaceMarks marks;
  return marks;
}

}  // namespace

// Each club gets its points, games left and highest reachable points, then a mark under every
// place from its best to its worst. ranges runs parallel to list, so index t means the same club
// in both.
BuildResult buildPlacesView(ViewModeCode, const Season& season, GroupGrids& grids,
                            BuildCache& cache) {
  const int n = groupCount(season.category);
  const PlaceMarks& marks = placeMarks();
  for (int g = 1; g <= n; ++g) {
    GridModel& grid = *groupGridOf(grids, season.category, g);
    const GroupList& list = *groupListOf(season.groups, season.category, g);
    const std::vector<PlaceRange> ranges = computePlaceRanges(groupStateOf(list));
    const int clubs = static_cast<int>(list.size());
    // A group too large for places keeps the points columns only.
    const int placeCols = clubs <= kMaxPlaceClubs ? clubs : 0;
    // The loops below write marks only inside a club's range, so marks from an earlier build would
    // stay visible without this.
    clearGridCells(grid);
    for (int p = 1; p <= placeCols; ++p) writeNumber(grid, kFirstPlaceCol - 1 + p, 0, p);
    for (int t = 0; t < clubs; ++t) {
      const PlaceRange& range = ranges[static_cast<size_t>(t)];
      const int row = t + 1;
      writeClubLabel(grid, season.clubs, cache, t, *list[static_cast<size_t>(t)]);
      writeNumber(grid, 2, row, range.points);
      writeNumber(grid, 3, row, range.gamesLeft);
      writeNumber(grid, 4, row, range.maxPoints);
      // Without both bounds the club keeps its label and columns 2 to 4, and its place cells stay
      // blank.
      if (!range.bestPlace || !range.worstPlace) continue;
      const int best = *range.bestPlace;
      const int worst = *range.worstPlace;
      writeNumber(grid, 5, row, best);
      writeNumber(grid, 6, row, worst);
      // Best 2 and worst 4 put the open mark in columns 8, 9 and 10; best and worst both 1 put the
      // decided mark in column 7 alone. The placeCols bound keeps marks within the columns that
      // have a header.
      for (int p = best; p <= worst && p <= placeCols; ++p)
        grid.setCell(kFirstPlaceCol - 1 + p, row,
                     std::string_view(best == worst ? marks.decided : marks.open));
    }
    grid.setRowCount(clubs + 1);
    // Ten clubs give 17 columns, 0 to 16, with place 10 in the last; with no place columns the
    // grid ends at column 6.
    grid.setColCount(kFirstPlaceCol + placeCols);
  }
  return {.legendShown = n > 0};
}

// Refills cache.rankingRows from scratch, group after group in list order. The rows are unranked
// until buildOverallRanking sorts them.
void collectRankingRows(const Season& season, BuildCache& cache) {
  cache.rankingRows.clear();
  const int n = groupCount(season.category);
  for (int g = 1; g <= n; ++g) {
    for (const auto& teamPtr : *groupListOf(season.groups, season.category, g)) {
      const TeamRecord& team = *teamPtr;
      const ResultCounts c = countResults(team);
      auto row = std::make_unique<RankingRow>();
      row->clubName = team.clubName;
      row->gamesPlayed = c.games;
      row->averageAttendance = team.attendance[0];
      row->points = team.points[0];
      row->goalsScored = team.goalsForTotal[0];
      row->goalsConceded = team.goalsAgainstTotal[0];
      row->wins = c.wins;
      row->pkWins = c.pkWins;
      row->pkLosses = c.pkLosses;
      row->losses = c.losses;
      cache.rankingRows.push_back(std::move(row));
    }
  }
}

BuildResult buildOverallRanking(ViewModeCode, const Season& season, GridModel& grid,
                                BuildCache& cache) {
  collectRankingRows(season, cache);
  // Must come before the loop below, which takes each club's rank from its position in the sorted
  // rows; clubs that compare equal still get different numbers.
  listSort(cache.rankingRows, compareOverall);
  // A text buffer borrowed from the cache and reused for every row, hence the clear before each
  // label is put together.
  std::string& label = cache.cellText;
  for (size_t r = 0; r < cache.rankingRows.size(); ++r) {
    const RankingRow& row = *cache.rankingRows[r];
    const int y = static_cast<int>(r) + 1;
    grid.clearCells(0, grid.colCount() - 1, y, y);
    label.clear();
    appendNumber(label, y, 2, '0');  // "%02d %s"
    label.append(1, ' ').append(row.clubName);
    grid.setCell(0, y, std::string_view(label));
    // showView clears the row clubs before calling the builder, so each row has to be given its
    // club again.
    grid.setClubOfRow(y, row.clubName);
    writeNumber(grid, 1, y, season.clubs.divisionOf(row.clubName));
    writeNumber(grid, 2, y, row.points);
    writeNumber(grid, 3, y, row.gamesPlayed);
    writeNumber(grid, 4, y, row.wins);
    writeNumber(grid, 5, y, row.pkWins);
    writeNumber(grid, 6, y, row.pkLosses);
    writeNumber(grid, 7, y, row.losses);
    writeNumber(grid, 8, y, row.goalsScored);
    writeNumber(grid, 9, y, row.goalsConceded);
    writeNumber(grid, 10, y, row.goalsScored - row.goalsConceded);
  }
  // Fits the grid to this category's clubs plus the header, dropping rows left by a longer
  // ranking.
  grid.setRowCount(static_cast<int>(cache.rankingRows.size()) + 1);
  return {.legendShown = false, .overallShown = true};
}

}  // namespace talvernix
