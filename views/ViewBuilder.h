// The view dispatcher, the grid shaping, and the builder of every view.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "views/ViewContext.h"

namespace talvernix {

// Shapes the grids for ctx.viewMode as its row of the view table says, and notes in ctx.outcome
// what the window applies (title, status colour, the cross-group header).
void setupGrids(ViewContext& ctx);

// Shows ctx.viewMode: decides first which view is shown (60/61 show 10 under J1, and ctx.viewMode
// becomes 10), then clears ctx.outcome, shapes the grids, runs that view's builder once and sets
// the pop-up enabling. The cache keeps work storage from one build to the next.
void showView(ViewContext& ctx, BuildCache& cache);

// The simulated chances the view on show reads and the cache lacks (views 13, 14, the club page
// with a club chosen, and the race for first); nullopt when it needs none or they are kept. A face answers it (answerChances, on any
// thread) and hands the answer to takeChanceAnswer.
std::optional<ChanceRequest> chanceRequestFor(const Season& season, const BuildCache& cache);
// Keeps an answer whose key is still that of the season on show; false (nothing kept) otherwise.
bool takeChanceAnswer(const Season& season, ChanceAnswer answer, BuildCache& cache);
// The input of the chances as of the matchday on show, and its key (the category and the seasons
// asked for included).
std::uint64_t chanceInputOf(const Season& season, std::vector<ChanceGroup>& groups);
// The same for the race for first: one input per matchday up to the one on show.
std::optional<ChanceRequest> titleRaceRequest(const Season& season, const BuildCache& cache);
bool takeTitleRaceAnswer(const Season& season, ChanceAnswer answer, BuildCache& cache);

// Builders: they read the season, write their grids and the cache, and report the rest. The code
// picks the variant of a builder that serves several views.
BuildResult buildLatestStandings(ViewModeCode code, const Season& season, GroupGrids& grids,
                                 BuildCache& cache);  // 10
BuildResult buildOverallRanking(ViewModeCode code, const Season& season, GridModel& overall,
                                BuildCache& cache);  // 11
BuildResult buildPlacesView(ViewModeCode code, const Season& season, GroupGrids& grids,
                            BuildCache& cache);                    // 12
void collectRankingRows(const Season& season, BuildCache& cache);  // rows of view 11, unsorted
BuildResult buildPlaceChancesView(ViewModeCode code, const Season& season, GroupGrids& grids,
                                  BuildCache& cache);  // 13
BuildResult buildGameChancesView(ViewModeCode code, const Season& season, GroupGrids& grids,
                                 BuildCache& cache);  // 14
// The chances of the category on show as the cache keeps them; nullptr while they are still to
// come (views 13, 14 and 15).
const ChanceTables* keptChances(const Season& season, const BuildCache& cache);
BuildResult buildPointsView(ViewModeCode code, const Season& season, GroupGrids& grids,
                            BuildCache& cache);  // 20, 21, 22, 23
BuildResult buildRaceView(ViewModeCode code, const Season& season, GroupGrids& grids,
                          BuildCache& cache);  // 24, 25
// Club name (CP932) -> its standing after each matchday 1..last (index m - 1), the last being the
// tables on show; last is the latest matchday played up to the matchday on show (0: none).
std::unordered_map<std::string, std::vector<RaceStanding>> raceStandings(const Season& season,
                                                                         BuildCache& cache,
                                                                         int& last);
// The line of a club at row (1..) of its group in a race chart of places or points.
RaceLine raceLineOf(const Season& season, BuildCache& cache,
                    const std::unordered_map<std::string, std::vector<RaceStanding>>& table,
                    const TeamRecord& team, int row, int last, bool places);
BuildResult buildClubView(ViewModeCode code, const Season& season, GridModel& overall,
                          BuildCache& cache);  // 15
BuildResult buildTitleRaceView(ViewModeCode code, const Season& season, GroupGrids& grids,
                               BuildCache& cache);  // 26
BuildResult buildResultsView(ViewModeCode code, const Season& season, GroupGrids& grids,
                             BuildCache& cache);  // 30
BuildResult buildStreakView(ViewModeCode code, const Season& season, GroupGrids& grids,
                            BuildCache& cache);  // 40
BuildResult buildHomeAwayView(ViewModeCode code, const Season& season, GroupGrids& grids,
                              BuildCache& cache);  // 50
BuildResult buildCategoryView(ViewModeCode code, const Season& season, GroupGrids& grids,
                              BuildCache& cache);  // 60, 61 (J2･J3 only)
BuildResult buildGoalCountView(ViewModeCode code, const Season& season, GroupGrids& grids,
                               BuildCache& cache);  // 70
BuildResult buildGoalDifferenceView(ViewModeCode code, const Season& season, GroupGrids& grids,
                                    BuildCache& cache);  // 71
BuildResult buildHeadToHeadView(ViewModeCode code, const Season& season, GroupGrids& grids,
                                BuildCache& cache);  // 80
BuildResult buildAttendanceView(ViewModeCode code, const Season& season, GroupGrids& grids,
                                BuildCache& cache);  // 90, 91
BuildResult buildAllClubsAttendanceView(ViewModeCode code, const Season& season, GridModel& overall,
                                        BuildCache& cache);  // 92

}  // namespace talvernix
