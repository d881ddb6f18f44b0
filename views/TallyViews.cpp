// Split tallies: home against away games (view 50), and games against J2 against games
// against J3 clubs, as counts (view 60) or as points and result marks (view 61).
#include <array>
#include <cstdio>
#include <string>

#include "views/Formats.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

// The games of one class of a club: counts by result code, points and marks in order of play.
struct Tally {
  std::array<int, 4> count{};
  int points = 0;
  std::string marks;  // every game's mark, however many

  void add(int result) {
    if (result < kLoss || result > kWin) return;
    ++count[static_cast<size_t>(result)];
    points += result;
    marks += resultMark(result);
  }

  // Wins, PK wins, PK losses, losses.
  std::string recordText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%d-%d-%d-%d", count[kWin], count[kPkWin], count[kPkLoss],
                  count[kLoss]);
    return text;
  }
};

}  // namespace

BuildResult buildHomeAwayView(ViewModeCode, const Season& season, GroupGrids& grids,
                              BuildCache& cache) {
  auto fillRow = [&](GridModel& grid, int row, const TeamRecord& team) {
    Tally home;
    Tally away;
    grid.setCell(2, row, std::to_string(team.points[0]));
    buildMatchEntries(season.clubs, cache, team, false);
    for (const auto& entry : cache.matchEntries) {
      if (entry->homeAway == 'H')
        home.add(entry->result);
      else if (entry->homeAway == 'A')
        away.add(entry->result);
    }
    grid.setCell(3, row, std::to_string(home.points));
    grid.setCell(4, row, home.marks);
    grid.setCell(5, row, home.recordText());
    grid.setCell(6, row, std::to_string(away.points));
    grid.setCell(7, row, away.marks);
    grid.setCell(8, row, away.recordText());
  };
  // Only the widths after the last club count, so fit once per group.
  forEachClubRow(season, grids, cache, fillRow, [&](GridModel& grid, const GroupList& list) {
    if (list.empty()) return;
    fitColumnWidth(grid, season.measure, 4);
    fitColumnWidth(grid, season.measure, 7);
  });
  return {};
}

// The split by division exists for J2･J3 only: under J1 the view table shows view 10 instead.
BuildResult buildCategoryView(ViewModeCode view, const Season& season, GroupGrids& grids,
                              BuildCache& cache) {
  const bool marks = view == kViewCategoryMarks;
  auto fillRow = [&](GridModel& grid, int row, const TeamRecord& team) {
    Tally j2;
    Tally j3;
    grid.setCell(2, row, std::to_string(team.points[0]));
    buildMatchEntries(season.clubs, cache, team, false);
    for (const auto& entry : cache.matchEntries) {
      // An opponent the directory does not know (division 1) is tallied nowhere.
      if (entry->opponentDivision == 2)
        j2.add(entry->result);
      else if (entry->opponentDivision == 3)
        j3.add(entry->result);
    }
    if (marks) {
      grid.setCell(3, row, std::to_string(j2.points));
      grid.setCell(4, row, j2.marks);
      grid.setCell(5, row, std::to_string(j3.points));
      grid.setCell(6, row, j3.marks);
      return;
    }
    int col = 3;
    for (const Tally* tally : {&j2, &j3}) {
      grid.setCell(col++, row, std::to_string(tally->points));
      for (int code : {kWin, kPkWin, kPkLoss, kLoss})
        grid.setCell(col++, row, std::to_string(tally->count[static_cast<size_t>(code)]));
    }
  };
  forEachClubRow(season, grids, cache, fillRow, [&](GridModel& grid, const GroupList&) {
    if (!marks) return;
    fitColumnWidth(grid, season.measure, 4);
    fitColumnWidth(grid, season.measure, 6);
  });
  return {};
}

}  // namespace talvernix
