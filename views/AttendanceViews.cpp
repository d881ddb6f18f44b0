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
#include "views/ViewModes.h"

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
void gatherAttendanceRows(ViewContext& ctx) {
  std::unique_ptr<AttendanceRow> row;
  long long sum = 0;
  auto close = [&] {
    const auto count = static_cast<long long>(row->homeAttendance.size());
    row->averageAttendance = static_cast<int>(sum / count);
    ctx.attendanceRows.push_back(std::move(row));
  };
  for (const auto& entry : ctx.matchEntries) {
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

void buildAttendanceView(ViewContext& ctx) {
  const bool opponents = ctx.viewMode == kViewAttendanceOpponent;
  forEachClubRow(ctx, [&](GridModel& grid, int row, const TeamRecord& team) {
    buildMatchEntries(ctx, team, false);
    int col = kFirstGameCol;
    long long sum = 0;
    int count = 0;
    for (const auto& entry : ctx.matchEntries) {
      if (entry->homeAway != 'H') continue;
      grid.setCell(col, row, opponents ? entry->opponent : formatThousands(entry->attendance));
      sum += entry->attendance;
      ++count;
      ++col;
    }
    if (count > 0) grid.setCell(2, row, formatThousands(sum / count));
  });
  setViewLegend(ctx, kViewAttendance);
}

void buildAllClubsAttendanceView(ViewContext& ctx) {
  // Gather every club's games, then sort the whole list once: the order of sorting after
  // each appended club, without sorting forty times.
  std::vector<std::unique_ptr<MatchEntry>> games;
  const int groups = groupCount(ctx);
  for (int k = 1; k <= groups; ++k) {
    selectGroup(ctx, k);
    for (const auto& team : *ctx.currentGroupList) {
      buildMatchEntries(ctx, *team, false);
      for (auto& entry : ctx.matchEntries) games.push_back(std::move(entry));
      ctx.matchEntries.clear();  // no moved-from entries left for the next build to reuse
    }
  }
  ctx.matchEntries = std::move(games);
  listSort(ctx.matchEntries, compareMatchEntries);
  ctx.rankingRows.clear();
  ctx.attendanceRows.clear();
  if (ctx.matchEntries.empty()) return;

  gatherAttendanceRows(ctx);
  listSort(ctx.attendanceRows, compareAverageAttendance);
  const int rows = static_cast<int>(ctx.attendanceRows.size());

  GridModel& grid = ctx.overallGrid;
  grid.clearCells(2, kFirstGameCol + kAllClubsListed - 1, 1, rows + 1);
  for (int p = 0; p < rows; ++p) {
    const AttendanceRow& summary = *ctx.attendanceRows[static_cast<size_t>(p)];
    const int row = p + 1;
    grid.setCell(0, row, rankLabel(p + 1, summary.clubName));
    grid.setCell(1, row, std::to_string(ctx.clubs.divisionOf(summary.clubName)));
    grid.setCell(2, row, formatThousands(summary.averageAttendance));
    // The listing stops at the first game without a given attendance.
    const size_t listed = std::min(summary.homeAttendance.size(), size_t{kAllClubsListed});
    for (size_t k = 0; k < listed && summary.homeAttendance[k] >= 1; ++k)
      grid.setCell(kFirstGameCol + static_cast<int>(k), row,
                   formatThousands(summary.homeAttendance[k]));
  }
  ctx.outcome.overallShown = true;
  grid.setRowCount(rows + 1);
  grid.setColCount(kAllClubsCols);
  setViewLegend(ctx, kViewAllClubsAttendance);
}

}  // namespace talvernix
