// Attendance views: each club's home attendances by group (view 90, or the opponents in view
// 91) and all clubs of the category ranked by average home attendance (view 92).
#include "views/AttendanceViews.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "standings/ListSort.h"
#include "views/Formats.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

constexpr int kFirstGameCol = 3;
constexpr int kAllClubsListed = 20;  // home games listed per club in view 92, "01" to "20"
constexpr int kAllClubsCols = 13;

std::string rankLabel(int position, const std::string& clubName) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d ", position);
  return number + clubName;
}

// One row per club with a home game, in the order of the club-sorted entries.
void gatherAttendanceRows(BuildCache& cache) {
  std::unique_ptr<AttendanceRow> row;
  long long sum = 0;
  auto close = [&] {
    const auto count = static_cast<long long>(row->homeAttendance.size());
    row->averageAttendance = static_cast<int>(sum / count);
    cache.attendanceRows.push_back(std::move(row));
  };
  for (const auto& entry : cache.matchEntries) {
    if (entry->homeAway != 'H') continue;
    if (row && entry->clubName != row->clubName) close();
    if (!row) {
      row = std::make_unique<AttendanceRow>();
      row->clubName = entry->clubName;
      sum = 0;
    }
    row->homeAttendance.push_back(entry->attendance);
    sum += entry->attendance;
  }
  // Without any home entry there is no row to close (and no count to divide by).
  if (row) close();
}

}  // namespace

int compareAverageAttendance(const AttendanceRow& a, const AttendanceRow& b) {
  return (a.averageAttendance < b.averageAttendance) - (a.averageAttendance > b.averageAttendance);
}

BuildResult buildAttendanceView(ViewModeCode view, const Season& season, GroupGrids& grids,
                                BuildCache& cache) {
  const bool opponents = view == kViewAttendanceOpponent;
  forEachClubRow(season, grids, cache, [&](GridModel& grid, int row, const TeamRecord& team) {
    buildMatchEntries(season.clubs, cache, team, false);
    int col = kFirstGameCol;
    long long sum = 0;
    int count = 0;
    for (const auto& entry : cache.matchEntries) {
      if (entry->homeAway != 'H') continue;
      grid.setCell(col, row, opponents ? entry->opponent : formatThousands(entry->attendance));
      sum += entry->attendance;
      ++count;
      ++col;
    }
    if (count > 0) grid.setCell(2, row, formatThousands(sum / count));
  });
  return {};
}

BuildResult buildAllClubsAttendanceView(ViewModeCode, const Season& season, GridModel& grid,
                                        BuildCache& cache) {
  // Gather every club's games, then sort the whole list once: the order of sorting after
  // each appended club, without sorting forty times.
  std::vector<std::unique_ptr<MatchEntry>> games;
  const int groups = groupCount(season.category);
  for (int k = 1; k <= groups; ++k) {
    for (const auto& team : *groupListOf(season.groups, season.category, k)) {
      buildMatchEntries(season.clubs, cache, *team, false);
      for (auto& entry : cache.matchEntries) games.push_back(std::move(entry));
      cache.matchEntries.clear();  // no moved-from entries left for the next build to reuse
    }
  }
  cache.matchEntries = std::move(games);
  listSort(cache.matchEntries, compareMatchEntries);
  cache.rankingRows.clear();
  cache.attendanceRows.clear();
  // Without any game the panels stay as the layout put them, and the status line as it was.
  if (cache.matchEntries.empty()) return {.legendShown = false, .overallShown = false};

  gatherAttendanceRows(cache);
  listSort(cache.attendanceRows, compareAverageAttendance);
  const int rows = static_cast<int>(cache.attendanceRows.size());

  grid.clearCells(2, kFirstGameCol + kAllClubsListed - 1, 1, rows + 1);
  for (int p = 0; p < rows; ++p) {
    const AttendanceRow& summary = *cache.attendanceRows[static_cast<size_t>(p)];
    const int row = p + 1;
    grid.setCell(0, row, rankLabel(p + 1, summary.clubName));
    grid.setClubOfRow(row, summary.clubName);
    grid.setCell(1, row, std::to_string(season.clubs.divisionOf(summary.clubName)));
    grid.setCell(2, row, formatThousands(summary.averageAttendance));
    // The listing stops at the first game without a given attendance.
    const size_t listed = std::min(summary.homeAttendance.size(), size_t{kAllClubsListed});
    for (size_t k = 0; k < listed && summary.homeAttendance[k] >= 1; ++k)
      grid.setCell(kFirstGameCol + static_cast<int>(k), row,
                   formatThousands(summary.homeAttendance[k]));
  }
  grid.setRowCount(rows + 1);
  grid.setColCount(kAllClubsCols);
  return {.legendShown = true, .overallShown = !cache.attendanceRows.empty()};
}

}  // namespace talvernix
