// Score tallies: games by goals scored and conceded (view 70), by goal difference (view 71),
// and the head-to-head marks of each group (view 80).
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "views/Formats.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

const std::string& doubleWin() {
  static const std::string kText = cp932("〇〇");
  return kText;
}

const std::string& doubleLoss() {
  static const std::string kText = cp932("◆◆");
  return kText;
}

constexpr int kHeadToHeadFirstCol = 4;
constexpr int kHeadToHeadLastCol = 13;  // ten opponents; a larger group adds columns
// A league group has ten clubs; the head-to-head table grows with the square of the clubs, so a
// group far beyond any league gets a message instead of a table that would take gigabytes.
constexpr int kHeadToHeadMaxClubs = 64;

const std::string& tooManyClubs() {
  static const std::string kText =
      cp932("クラブ数が64を超えるグループは通算対戦成績を表示できません");
  return kText;
}

std::string countText(int count) {
  return count > 0 ? std::to_string(count) : std::string();
}

// A recorded score has both sides at 0 or more; anything else would index before the counters.
bool hasScore(const TeamRecord& team, size_t m) {
  return team.goalsFor[m] >= 0 && team.goalsAgainst[m] >= 0;
}

void writeGoalCountRow(GridModel& grid, int row, const TeamRecord& team) {
  std::array<int, 6> scored{};
  std::array<int, 6> conceded{};
  for (size_t m = 1; m <= static_cast<size_t>(kMatchdayCount); ++m) {
    if (!hasScore(team, m)) continue;
    ++scored[static_cast<size_t>(std::min(team.goalsFor[m], 5))];
    ++conceded[static_cast<size_t>(std::min(team.goalsAgainst[m], 5))];
  }
  for (int k = 0; k <= 5; ++k) {
    const auto s = static_cast<size_t>(k);
    if (scored[s] > 0) grid.setCell(8 - k, row, std::to_string(scored[s]));
    if (conceded[s] > 0) grid.setCell(9 + k, row, std::to_string(conceded[s]));
  }
  grid.setCell(2, row, std::to_string(team.points[0]));
}

void writeGoalDifferenceRow(GridModel& grid, int row, const TeamRecord& team) {
  std::array<int, 5> ahead{};   // differences 0, +1 .. +4 or more
  std::array<int, 5> behind{};  // differences -1 .. -4 or less (slot 0 unused)
  int pkWins = 0;
  int pkLosses = 0;
  for (size_t m = 1; m <= static_cast<size_t>(kMatchdayCount); ++m) {
    if (!hasScore(team, m)) continue;
    const int d = std::clamp(team.goalsFor[m] - team.goalsAgainst[m], -4, 4);
    if (d >= 0)
      ++ahead[static_cast<size_t>(d)];
    else
      ++behind[static_cast<size_t>(-d)];
    if (team.pkFor[m] > team.pkAgainst[m]) ++pkWins;
    if (team.pkFor[m] < team.pkAgainst[m]) ++pkLosses;
  }
  for (int k = 0; k <= 4; ++k) grid.setCell(7 - k, row, countText(ahead[static_cast<size_t>(k)]));
  for (int k = 1; k <= 4; ++k) grid.setCell(7 + k, row, countText(behind[static_cast<size_t>(k)]));
  grid.setCell(12, row, std::to_string(pkWins));
  grid.setCell(13, row, std::to_string(pkLosses));
  grid.setCell(14, row, std::to_string(team.goalsForTotal[0]));
  grid.setCell(15, row, std::to_string(team.goalsAgainstTotal[0]));
  grid.setCell(16, row, std::to_string(team.goalDifference[0]));
  grid.setCell(2, row, std::to_string(team.points[0]));
}

// Position of a club in its group list by exact name, -1 when it is not there.
int positionOf(const GroupList& list, const std::string& name) {
  for (size_t j = 0; j < list.size(); ++j)
    if (list[j]->clubName == name) return static_cast<int>(j);
  return -1;
}

void writeHeadToHeadGroup(const Season& season, GridModel& grid, const GroupList& list,
                          BuildCache& cache) {
  const int clubs = static_cast<int>(list.size());
  if (clubs > kHeadToHeadMaxClubs) {
    clearGridCells(grid);
    for (int col = kHeadToHeadFirstCol; col <= kHeadToHeadLastCol; ++col)
      grid.setCell(col, 0, std::string());
    grid.setCell(0, 1, tooManyClubs());
    return;
  }
  showEveryClub(grid, list);
  const int lastCol = std::max(kHeadToHeadLastCol, kHeadToHeadFirstCol + clubs - 1);
  if (lastCol >= grid.colCount()) grid.setColCount(lastCol + 1);
  clearGridCells(grid);
  for (int t = 0; t < clubs; ++t) {
    const TeamRecord& team = *list[static_cast<size_t>(t)];
    writeClubLabel(grid, season.clubs, cache, t, team);
    grid.setCell(kHeadToHeadFirstCol + t, 0, team.clubName);
    grid.setCell(2, t + 1, std::to_string(team.points[0]));
  }
  // Header cells past the group's clubs would otherwise keep another view's headers.
  for (int col = kHeadToHeadFirstCol + clubs; col <= kHeadToHeadLastCol; ++col)
    grid.setCell(col, 0, std::string());

  std::vector<std::string> marks(static_cast<size_t>(clubs));
  for (int t = 0; t < clubs; ++t) {
    const TeamRecord& rowTeam = *list[static_cast<size_t>(t)];
    for (auto& text : marks) text.clear();
    int doubleWins = 0;
    int doubleLosses = 0;
    for (size_t m = 1; m <= static_cast<size_t>(kMatchdayCount); ++m) {
      const std::string& mark = resultMark(rowTeam.result[m]);
      if (mark.empty()) continue;
      // Both sides of a game go into its group, so an opponent missing here is bad data.
      const int j = positionOf(list, rowTeam.opponent[m]);
      if (j < 0) continue;
      std::string& cell = marks[static_cast<size_t>(j)];
      cell += mark;
      if (cell == doubleWin()) ++doubleWins;
      if (cell == doubleLoss()) ++doubleLosses;
    }
    for (int j = 0; j < clubs; ++j)
      grid.setCell(kHeadToHeadFirstCol + j, t + 1, marks[static_cast<size_t>(j)]);
    char record[32];
    std::snprintf(record, sizeof record, "%d-%d", doubleWins, doubleLosses);
    grid.setCell(3, t + 1, std::string_view(record));
  }
  for (int col = kHeadToHeadFirstCol; col <= lastCol; ++col)
    fitColumnWidth(grid, season.measure, col);
}

}  // namespace

BuildResult buildGoalCountView(ViewModeCode, const Season& season, GroupGrids& grids,
                               BuildCache& cache) {
  forEachClubRow(season, grids, cache, writeGoalCountRow);
  return {};
}

BuildResult buildGoalDifferenceView(ViewModeCode, const Season& season, GroupGrids& grids,
                                    BuildCache& cache) {
  forEachClubRow(season, grids, cache, writeGoalDifferenceRow);
  return {};
}

BuildResult buildHeadToHeadView(ViewModeCode, const Season& season, GroupGrids& grids,
                                BuildCache& cache) {
  const int groups = groupCount(season.category);
  for (int k = 1; k <= groups; ++k) {
    GridModel& grid = *groupGridOf(grids, season.category, k);
    writeHeadToHeadGroup(season, grid, *groupListOf(season.groups, season.category, k), cache);
  }
  return {};
}

}  // namespace talvernix
