// Shared grid operations of the view builders: the groups of a category, row labels, match
// entries, clearing and column fitting.
#pragma once

#include <string>

#include "views/ViewContext.h"

namespace talvernix {

int groupCount(int category);  // 2 for J1, 4 for J2･J3, 0 with no category
int groupCount(const ViewContext& ctx);

// Group k (1-based) of the category: its list, and its grid among the group grids; nullptr when
// the category has no group k.
const GroupList* groupListOf(const GroupLists& groups, int category, int k);
GridModel* groupGridOf(GroupGrids& grids, int category, int k);
const GridModel* groupGridOf(const GroupGrids& grids, int category, int k);

// The name of group k (1-based) of the category as the window's group header shows it:
// "EAST-A".."WEST-B", "J1 EAST", "J1 WEST"; empty when the category has no group k.
std::string groupName(int category, int k);

// The club's division, looked up in the directory once per name.
int cachedDivisionOf(const ClubDirectory& clubs, BuildCache& cache, const std::string& name);

// Row label of the club at 0-based position t: "%02d %s" and its division.
void writeClubLabel(GridModel& grid, const ClubDirectory& clubs, BuildCache& cache, int t,
                    const TeamRecord& team);

// The club's played games in cache.matchEntries, in date order; append adds them to the entries
// already there and sorts by club first.
void buildMatchEntries(const ClubDirectory& clubs, BuildCache& cache, const TeamRecord& team,
                       bool append);
int compareMatchEntries(const MatchEntry& a, const MatchEntry& b);
// Overall ranking: points, goal difference, goals scored, average home attendance, all descending.
int compareOverall(const RankingRow& a, const RankingRow& b);

// An integer as plain decimal text (minus sign for negatives, no padding).
void writeNumber(GridModel& grid, int col, int row, int value);
// Appends value as "%d", or padded to width with fill like "%2d" (' ') and "%02d" ('0').
void appendNumber(std::string& out, int value, int width = 0, char fill = ' ');

// Rows 1..24 and columns 2..24, and any row or column beyond them that the grid shows.
void clearGridCells(GridModel& grid);
// Grows the grid to a row for every club of the group: the frame keeps ten club rows, and a
// larger group must not lose its clubs from the eleventh on.
void showEveryClub(GridModel& grid, const GroupList& list);
void fitColumnWidth(GridModel& grid, const TextMeasure& measure, int col);
int digitWidth(const TextMeasure& measure, const GridModel& firstGroupGrid);  // "0" in its font
int digitWidth(const ViewContext& ctx);

// The group-view frame: per group of the category give every club a row and clear the grid, then
// per club in standings order write its label and call fillRow(grid, row, team);
// afterGroup(grid, list) runs after each group.
template <typename FillRow, typename AfterGroup>
void forEachClubRow(const Season& season, GroupGrids& grids, BuildCache& cache, FillRow fillRow,
                    AfterGroup afterGroup) {
  const int n = groupCount(season.category);
  for (int g = 1; g <= n; ++g) {
    GridModel& grid = *groupGridOf(grids, season.category, g);
    const GroupList& list = *groupListOf(season.groups, season.category, g);
    showEveryClub(grid, list);
    clearGridCells(grid);
    for (size_t t = 0; t < list.size(); ++t) {
      const TeamRecord& team = *list[t];
      writeClubLabel(grid, season.clubs, cache, static_cast<int>(t), team);
      fillRow(grid, static_cast<int>(t) + 1, team);
    }
    afterGroup(grid, list);
  }
}

template <typename FillRow>
void forEachClubRow(const Season& season, GroupGrids& grids, BuildCache& cache, FillRow fillRow) {
  forEachClubRow(season, grids, cache, fillRow, [](GridModel&, const GroupList&) {});
}

// What the race views (24, 25 and the race for first) share: the category's games, the last
// matchday they run to (the one on show, or the latest played), and a key of the games the
// tables as of a matchday are entered from (FNV-1a over each game's line; never 0).
std::vector<GameRecord> categoryGames(const Season& season);
int raceLastMatchday(const Season& season);
std::uint64_t raceGamesKey(const std::vector<GameRecord>& games, int category, int last);

// A share of simulated seasons as a whole percent: "<1" below one half, ">99" short of certain.
// Blank and "100" follow what the points alone say: blank where the result cannot happen, "100"
// where it is sure.
std::string chancePercentText(double share, bool possible, bool certain);
// While a view's chances are computed, each of its grids says so in column col under its header.
BuildResult showChancesComputing(const Season& season, GroupGrids& grids, int col);
// "計算中…" in CP932.
const std::string& chancesComputingText();

// The rows of a race chart view: the charts of the cache cleared, then each club's line in its
// group's chart (name and division set) filled with fillLine(grid, row, team, line), and each chart
// given kind's scale and the columns of matchdays 1..kind.lastMatchday from column 3.
template <typename FillLine>
void forEachRaceLine(const Season& season, GroupGrids& grids, BuildCache& cache,
                     const RaceChart& kind, FillLine fillLine) {
  for (RaceChart& chart : cache.raceCharts) chart = RaceChart{};
  size_t g = 0;
  forEachClubRow(
      season, grids, cache,
      [&](GridModel& grid, int row, const TeamRecord& team) {
        RaceLine& line = cache.raceCharts[g].lines.emplace_back();
        line.clubName = team.clubName;
        line.division = cachedDivisionOf(season.clubs, cache, team.clubName);
        fillLine(grid, row, team, line);
      },
      [&](GridModel& grid, const GroupList& list) {
        RaceChart& chart = cache.raceCharts[g++];
        chart.places = kind.places;
        chart.percent = kind.percent;
        chart.lastMatchday = kind.lastMatchday;
        // Every club the chart draws has its row, however many the group holds.
        grid.setRowCount(static_cast<int>(list.size()) + 1);
        grid.setColCount(3 + kind.lastMatchday);
      });
}

}  // namespace talvernix
