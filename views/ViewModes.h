// The table of views: their codes, the menu items that choose them, titles, legends and the
// pop-up items each view enables.
#pragma once

#include <string>

#include "views/ViewContext.h"

namespace talvernix {

enum ViewModeCode : int {
  kViewNoData = 0,
  kViewLatest = 10,
  kViewOverall = 11,
  kViewPoints = 20,
  kViewPointsOpponent = 21,
  kViewPointsScore = 22,
  kViewFixtures = 23,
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

// The menu items that choose a view.
enum class ViewMenuItem {
  N1,
  N2,
  N3,
  N4,
  HomeAway1,
  N5,
  N16,
  N20,
  N6,  // main menu "結果表示(&D)"
  AllRank,
  AiteTeam,
  GetLostTeam,
  N21,
  WLmark,
  N22,
  N13,  // pop-up menu of the grids
};

// The view a menu item leads to from the current one; the current view when the item does
// nothing from there (AiteTeam, GetLostTeam).
int viewAfterMenuItem(ViewMenuItem item, int currentView);

bool isKnownView(int viewMode);
bool isOverallView(int viewMode);  // 11 and 92 fill the cross-group grid

// Texts in CP932. The title goes to LblDispCont, or Label8 for the cross-group views; the
// legend is what the view's builder puts in Lmess (empty for view 11, which leaves Lmess alone).
const std::string& viewTitle(int viewMode);
const std::string& viewLegend(int viewMode);

// Sets the view's legend in ctx.outcome; view 11 has none and leaves it unset.
void setViewLegend(ViewContext& ctx, int viewMode);

// The pop-up items enabled once showView has built the view.
PopupEnabled popupEnabledFor(int viewMode);

}  // namespace talvernix
