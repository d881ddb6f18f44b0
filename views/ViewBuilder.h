// The view dispatcher and the grid shapes of every view.
#pragma once

#include "views/ViewContext.h"

namespace talvernix {

void setupGrids(ViewContext& ctx);
// Clears ctx.outcome, then: setupGrids, pop-up enabling, the view's builder. The builder of
// views 60/61 may call it once more for its J1 fallback to view 10; that nested call keeps the
// outcome and the outer call then applies the enabling of 60/61.
void showView(ViewContext& ctx);

// Builders, one per view family.
void buildLatestStandings(ViewContext& ctx);         // 10
void buildOverallRanking(ViewContext& ctx);          // 11
void collectRankingRows(ViewContext& ctx);           // rankingRows of view 11, unsorted
void buildPointsView(ViewContext& ctx);              // 20, 21, 22, 23
void buildResultsView(ViewContext& ctx);             // 30
void buildStreakView(ViewContext& ctx);              // 40
void buildHomeAwayView(ViewContext& ctx);            // 50
void buildCategoryView(ViewContext& ctx);            // 60, 61
void buildGoalCountView(ViewContext& ctx);           // 70
void buildGoalDifferenceView(ViewContext& ctx);      // 71
void buildHeadToHeadView(ViewContext& ctx);          // 80
void buildAttendanceView(ViewContext& ctx);          // 90, 91
void buildAllClubsAttendanceView(ViewContext& ctx);  // 92

}  // namespace talvernix
