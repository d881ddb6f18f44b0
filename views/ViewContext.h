// What the view builders read (the season), what they write (the grids), their reusable work
// storage (the build cache), and what a build leaves for the window to apply (the outcome).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "matchdata/ClubDirectory.h"
#include "matchdata/GameRecord.h"
#include "platform/GridModel.h"
#include "platform/TextMeasure.h"
#include "standings/Chances.h"
#include "standings/GamesAsOf.h"
#include "standings/TeamRecord.h"
#include "views/RaceChart.h"

namespace talvernix {

// The code of every view: the number the program has always shown for it (diagnostics, the
// exporter's --view). The view table (ViewTable.h) has one row per code.
enum ViewModeCode : int {
  kViewNoData = 0,  // no row: nothing is built
  kViewLatest = 10,
  kViewOverall = 11,
  kViewPlaces = 12,
  kViewPlaceChances = 13,
  kViewGameChances = 14,
  kViewClub = 15,
  kViewPoints = 20,
  kViewPointsOpponent = 21,
  kViewPointsScore = 22,
  kViewFixtures = 23,
  kViewRacePlaces = 24,
  kViewRacePoints = 25,
  kViewTitleRace = 26,
  kViewResults = 30,
  kViewStreaks = 40,
  kViewHomeAway = 50,
  kViewCategory = 60,
  kViewCategoryMarks = 61,
  kViewGoalCount = 70,
  kViewGoalDifference = 71,
  kViewHeadToHead = 80,
  kViewAttendance = 90,
  kViewAttendanceOpponent = 91,
  kViewAllClubsAttendance = 92,
};

// Category: the item index of the category box.
enum Category : int { kCategoryNone = -1, kCategoryJ1 = 0, kCategoryJ2J3 = 1 };

inline LeagueCategory leagueCategoryOf(int category) {
  return category == kCategoryJ1 ? LeagueCategory::J1 : LeagueCategory::J2J3;
}

// One played game of one club, flattened from its TeamRecord.
struct MatchEntry {
  std::string clubName;
  std::string gameDate;
  int matchday = 0;
  std::string opponent;
  int opponentDivision = 1;
  char homeAway = '0';
  int result = kNoResult;
  int goalsFor = 0;
  int goalsAgainst = 0;
  int attendance = 0;
};

struct RankingRow {  // view 11
  std::string clubName;
  int gamesPlayed = 0;
  int averageAttendance = 0;
  int points = 0;
  int goalsScored = 0;
  int goalsConceded = 0;
  int wins = 0;
  int pkWins = 0;
  int pkLosses = 0;
  int losses = 0;
};

struct AttendanceRow {  // view 92
  std::string clubName;
  std::vector<int> homeAttendance;  // in date order; grows as needed
  int averageAttendance = 0;
};

// The four group grids, by group panel.
using GroupGrids = std::array<GridModel, 4>;

// What every builder reads: the ranked group lists, the club directory, the text measure of the
// grids' font and the category shown. The chart views also read the parsed games the groups were
// built from, and the matchday the tables are shown after (0: the latest tables).
struct Season {
  const GroupLists& groups;
  const ClubDirectory& clubs;
  const TextMeasure& measure;
  int category = kCategoryJ2J3;
  const std::vector<GameRecord>* games = nullptr;
  int asOfMatchday = 0;
  std::string_view myClub;             // CP932; the club page shows it; empty: none
  int view = kViewNoData;              // the view asked for
  int chanceSeasons = kChanceSeasons;  // the seasons the chances are simulated with
};

struct RaceStanding {
  int place = 0;
  int points = 0;
  std::uint32_t counted = 0;  // bit d: the club's game of matchday d counts in these tables
};

// Club name (CP932) -> its place and points after matchday m (index m - 1), for the matchdays
// before the last. Kept between builds: every view command rebuilds its view, and these tables
// cost more than the rest of a chart view.
struct RaceHistory {
  std::uint64_t gamesKey = 0;  // the games, category and last matchday it was built from; 0: none
  std::unordered_map<std::string, std::vector<RaceStanding>> standings;
};

// The chances of the category on show: the model's input per group and what it gave. Kept between
// builds: the simulation costs far more than any other view, and views 13 and 14 share it.
struct ChanceTables {
  std::uint64_t key = 0;  // the input (games as of the matchday) and the category; 0: none
  std::vector<ChanceGroup> groups;
  CategoryChances chances;
};

// The race for first: the chances after every matchday up to the one on show, per club (CP932
// name) the share of seasons it finished first in, index m - 1. Kept like ChanceTables.
struct TitleRaceChances {
  struct First {
    std::string text;  // as view 13's first-place cell shows it
    double share = 0;
  };
  std::uint64_t key = 0;  // 0: none
  int lastMatchday = 0;
  std::unordered_map<std::string, std::vector<First>> firsts;
};

// Work storage of the builders, owned by whoever builds views again and again (the window, the
// exporter, a benchmark) and passed explicitly: match entries kept for reuse, divisions already
// looked up (the directory never changes), a scratch cell text, and the rows of views 11 and 92.
struct BuildCache {
  std::vector<std::unique_ptr<MatchEntry>> matchEntries;
  std::vector<std::unique_ptr<MatchEntry>> spareEntries;
  std::unordered_map<std::string, int> divisionCache;
  std::string cellText;  // scratch for composing a cell text; any frame operation may reuse it
  std::vector<std::unique_ptr<RankingRow>> rankingRows;
  std::vector<std::unique_ptr<AttendanceRow>> attendanceRows;
  std::array<RaceChart, 4> raceCharts;  // views 24 and 25, by group (1..4) - 1
  RaceHistory raceHistory;              // views 24 and 25
  ChanceTables chances;                 // views 13 and 14
  TitleRaceChances titleRace;           // the race for first
};

// The enabled items of the pop-up menu: one bit per row of the view table (see ViewTable.h,
// popupItemEnabled).
struct PopupEnabled {
  std::uint32_t rowBits = 0;
};

// What a builder reports besides the cells it wrote.
struct BuildResult {
  bool legendShown = true;     // the view's legend goes to the status line
  bool overallShown = false;   // the cross-group grid replaces the group panels
  bool chancesPending = false;  // the view waits for its chances (chanceRequestFor)
};

// What a build leaves for the face: applied to its labels, menus and panels afterwards. Texts
// are UTF-8.
struct ViewOutcome {
  std::string title;         // the view's title above the group panels; empty = unchanged
  std::string overallTitle;  // the title of the cross-group table; empty = unchanged
  bool legendSet = false;
  std::string legend;       // the status line's text when legendSet
  bool statusBlue = false;  // setupGrids turned the status line blue
  PopupEnabled popup;
  bool categoryViewEnabled = true;  // false under J1: the opponent-category view is J2･J3 only
  bool overallShown = false;        // the cross-group grid replaces the group panels
  bool overallHeaderSized = false;  // the cross-group header is sized afresh (its mark cleared)
  std::string diagnosticView;       // view code shown in diagnostics; empty = unchanged
  int lastGroup = 0;                // the group (1..4) the build went through last; 0 none
  bool chancesPending = false;      // the view shows "計算中…" until its chances are taken
};

// The view state of one window (or exporter run): inputs, the five grids, the view and the
// outcome of the last build. No cursors and no caches: builders get those as arguments.
struct ViewContext {
  ViewContext(const GroupLists& groups, const ClubDirectory& clubs, const TextMeasure& measure);

  const GroupLists& groups;
  const ClubDirectory& clubs;
  const TextMeasure& measure;

  GroupGrids groupGrids{GridModel(1), GridModel(2), GridModel(3), GridModel(4)};
  GridModel overallGrid{5};

  int viewMode = kViewLatest;
  int category = kCategoryJ2J3;
  int debugLevel = 0;
  // The parsed games behind groups (the chart views read them), kept alive by the owner; and the
  // matchday the groups were built after, 0 for the latest tables, and their date label
  // ("26/05/16(土)現在", UTF-8) that pictures name.
  const std::vector<GameRecord>* games = nullptr;
  int asOfMatchday = 0;
  std::string dateText;
  std::string myClub;  // CP932; empty: none
  int chanceSeasons = kChanceSeasons;

  ViewOutcome outcome;

  Season season() const {
    return Season{groups,       clubs,  measure,  category,     games,
                  asOfMatchday, myClub, viewMode, chanceSeasons};
  }
};

}  // namespace talvernix
