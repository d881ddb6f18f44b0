// Shared grid operations of the view builders: group selection, row labels, match entries,
// clearing and column fitting.
#pragma once

#include "views/ViewContext.h"

namespace talvernix {

int groupCount(const ViewContext& ctx);  // 2 for J1, 4 for J2･J3, 0 with no category

// Makes group k's list and grid current; returns the number of groups of the category.
int selectGroup(ViewContext& ctx, int k);

// Row label of the club at 0-based position t: "%02d %s" and its division.
void writeClubLabel(ViewContext& ctx, int t, const TeamRecord& team);

void buildMatchEntries(ViewContext& ctx, const TeamRecord& team, bool append);
int compareMatchEntries(const MatchEntry& a, const MatchEntry& b);
// Overall ranking: points, goal difference, goals scored, average home attendance, all descending.
int compareOverall(const RankingRow& a, const RankingRow& b);

// An integer as plain decimal text (minus sign for negatives, no padding).
void writeNumber(GridModel& grid, int col, int row, int value);
// Appends value as "%d", or padded to width with fill like "%2d" (' ') and "%02d" ('0').
void appendNumber(std::string& out, int value, int width = 0, char fill = ' ');

void clearGridCells(GridModel& grid);  // rows 1..24, columns 2..24
void fitColumnWidth(ViewContext& ctx, int col);
int digitWidth(const ViewContext& ctx);  // width of "0" in SG001's font

// The group-view frame: per group select and clear the grid, then per club in standings order
// write its label and call fillRow(grid, row, team); afterGroup(list) runs after each group.
template <typename FillRow, typename AfterGroup>
void forEachClubRow(ViewContext& ctx, FillRow fillRow, AfterGroup afterGroup) {
  const int n = groupCount(ctx);
  for (int g = 1; g <= n; ++g) {
    selectGroup(ctx, g);
    clearGridCells(*ctx.currentGrid);
    const GroupList& list = *ctx.currentGroupList;
    for (size_t t = 0; t < list.size(); ++t) {
      const TeamRecord& team = *list[t];
      writeClubLabel(ctx, static_cast<int>(t), team);
      fillRow(*ctx.currentGrid, static_cast<int>(t) + 1, team);
    }
    afterGroup(list);
  }
}

template <typename FillRow>
void forEachClubRow(ViewContext& ctx, FillRow fillRow) {
  forEachClubRow(ctx, fillRow, [](const GroupList&) {});
}

}  // namespace talvernix
