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

void clearGridCells(GridModel& grid);  // rows 1..24, columns 2..24
void fitColumnWidth(ViewContext& ctx, int col);
int digitWidth(const ViewContext& ctx);  // width of "0" in SG001's font

}  // namespace talvernix
