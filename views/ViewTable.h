// The view table: one row per view with everything the program knows about it. The window
// (titles, legends, pop-up enabling, menu items), the menus, the cell renderer, the exporter
// (--view and its --help list), the fuzz targets and the tests all read it.
//
// Adding a view: a code in ViewModeCode (ViewContext.h), one row in kViewRows (ViewTable.cpp),
// one builder (a GroupBuilder or an OverallBuilder, declared in ViewBuilder.h), one CellStyle
// with its entry in presentation/CellRenderer.cpp, and its tests.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "views/ViewContext.h"

namespace talvernix {

// Where a view's menu item sits: in the main menu "結果表示(&D)", in the pop-up menu of the
// grids, or nowhere (the view is reached by switching variants).
enum class ViewMenuPlace { None, Main, Popup };

struct ViewMenuItem {
  ViewMenuPlace place = ViewMenuPlace::None;
  const char* objectName = "";  // the QAction's object name
  const char* caption = "";     // UTF-8
  const char* shortcut = "";    // portable key text, or empty
  // A variant switch: choosing the item shows the current view's variant for it (ViewRow::
  // variants), and does nothing from a view without one. Otherwise it shows this row's view.
  bool switchesVariant = false;
  // A main-menu item that is also in the pop-up menu, as a second action of this name.
  const char* popupObjectName = nullptr;
};

// How the renderer draws the cells of a view (presentation/CellRenderer.cpp has one entry per
// style).
enum class CellStyle {
  None,
  Standings,           // 10
  OverallRanking,      // 11
  Places,              // 12
  PlaceChances,        // 13
  GameChances,         // 14
  Points,              // 20, 21, 22
  Fixtures,            // 23
  Race,                // 24, 25
  Results,             // 30
  Streaks,             // 40
  HomeAway,            // 50
  Category,            // 60
  CategoryMarks,       // 61
  GoalCount,           // 70
  GoalDifference,      // 71
  HeadToHead,          // 80
  Attendance,          // 90
  AttendanceOpponent,  // 91
  AllClubsAttendance,  // 92
  Club,                // 15
};

// The matchday headers of a grid shape: "%02d", "  %02d\n累計.当節", "  %02d節\n得失点.相手".
enum class MatchdayHeaders { None, Plain, Points, Fixtures };

struct ColWidth {
  int col = 0;     // 0 ends the list
  int tenths = 0;  // in tenths of the digit width
};

// The grid shape a view gets before its builder runs. Group views: column 0 is 10 digits wide
// and column 1 (the division) 0 unless widths say otherwise. The cross-group grid takes row
// height and font from the first group grid.
struct GridShape {
  int cols = 0;
  int defaultTenths = 0;  // default column width, tenths of the digit width
  bool twoLineHeader = false;
  int fixedCols = 0;  // 0: the grid keeps its count
  std::array<ColWidth, 6> widths{};
  const char* thirdHeader = "勝点";  // column 2; columns 0 and 1 are "順.Team" and "類"
  const char* headers = "";          // from column 3, separated by '|' (UTF-8)
  MatchdayHeaders matchdays = MatchdayHeaders::None;
  int matchdayLastCol = 0;  // matchday headers go to columns 3..matchdayLastCol
};

// Builders: read the season, write the grids (and the cache), report the rest.
using GroupBuilder = BuildResult (*)(ViewModeCode code, const Season& season, GroupGrids& grids,
                                     BuildCache& cache);
using OverallBuilder = BuildResult (*)(ViewModeCode code, const Season& season, GridModel& overall,
                                       BuildCache& cache);

// A variant switch: choosing the pop-up item of row `item` from this view shows `view`.
struct VariantSwitch {
  ViewModeCode item = kViewNoData;
  ViewModeCode view = kViewNoData;
};

// The simulated chances a view reads from the build cache: none, those as of the matchday on show
// (13, 14), or those after every matchday up to it (the race for first).
enum class ViewChances { None, AsOf, OverSeason };

// Rows are written with designated initializers, so a row reads by its field names; a field left
// out takes the default here.
struct ViewRow {
  ViewModeCode code = kViewNoData;
  ViewMenuItem menu;
  const char* helpName = "";     // UTF-8, the exporter's --help list
  const char* title = "";        // UTF-8: above the group panels, or the cross-group table's
  const char* legend = nullptr;  // UTF-8: the status line; nullptr leaves it alone
  GridShape shape;
  GroupBuilder buildGroups = nullptr;     // set for a group view
  OverallBuilder buildOverall = nullptr;  // set for a view of the cross-group grid
  CellStyle cellStyle = CellStyle::None;
  // Pop-up items (by their rows' codes) this view enables; kViewNoData ends the list.
  std::array<ViewModeCode, 6> enablesPopup{};
  bool popupAlwaysEnabled = false;  // this row's pop-up item is enabled in every view
  std::array<VariantSwitch, 2> variants{};
  ViewModeCode j1Fallback = kViewNoData;  // under J1 this view is shown instead
  ViewChances chances = ViewChances::None;

  bool usesOverallGrid() const { return buildOverall != nullptr; }
};

std::span<const ViewRow> viewRows();
// The object name of a row's pop-up item; nullptr when the pop-up menu has none for the row.
const char* popupItemName(const ViewRow& row);
// The row of a code; nullptr for a code without a row (kViewNoData, anything else).
const ViewRow* findView(int viewMode);

bool isKnownView(int viewMode);
bool isOverallView(int viewMode);  // the view fills the cross-group grid
// The window draws the view's group grids as charts (BuildCache::raceCharts) in their place.
bool isChartView(int viewMode);
// The club page: its table, and below it the race of the club's group (BuildCache::raceCharts[0])
// with the club's line over the others.
inline bool hasClubChart(int viewMode) {
  return viewMode == kViewClub;
}

// The view that is shown when viewMode is asked for under the category (its J1 fallback).
int viewShownFor(int viewMode, int category);

// The view a menu item (the row with that code) leads to from the current one; the current
// view when a variant switch has nothing to switch to from there.
int viewAfterMenuItem(ViewModeCode item, int currentView);

// Texts in UTF-8; empty for a code without a row (and the legend of a row without one).
const std::string& viewTitle(int viewMode);
const std::string& viewLegend(int viewMode);
// A title as the tables after a chosen matchday show it (CP932): "最新順位（第10節終了時）", in the
// words of the race charts' captions; the title alone for the latest tables (matchday 0).
std::string titleAsOf(std::string_view title, int asOfMatchday);
std::string viewTitleAsOf(int viewMode, int asOfMatchday);
bool hasLegend(int viewMode);

// The pop-up items enabled once showView has shown viewMode (the items of viewMode's row and
// of every row whose item is always enabled).
PopupEnabled popupEnabledFor(int viewMode);
bool popupItemEnabled(const PopupEnabled& popup, ViewModeCode item);

// Header texts of a shape in CP932, converted once per row.
struct ShapeTexts {
  std::string thirdHeader;
  std::vector<std::string> headers;
};
const ShapeTexts& shapeTexts(const ViewRow& row);

}  // namespace talvernix
