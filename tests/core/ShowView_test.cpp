// The view dispatcher: pop-up enabling per view, diagnostics, the cross-group panel, the J1
// fallback of views 60/61, and the category with no item selected.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "tests/core/ViewFixture.h"
#include "views/ViewBuilder.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

using test::addClubWithResults;
using test::ViewFixture;

// A small season in every group of both categories.
void fillSeason(ViewFixture& f) {
  // Groups 0 to 3 belong to J2/J3 and 4 and 5 to J1, so either category finds clubs. With 3 points
  // for a win and 2 for a win on penalties, each A club has 3 + 3 + 0 = 6 points and each B club 0
  // + 2 = 2, which puts A first in its group.
  for (int g = 0; g < 6; ++g) {
    addClubWithResults(f.groups, g, "A" + std::to_string(g), {kWin, kWin, kLoss});
    addClubWithResults(f.groups, g, "B" + std::to_string(g), {kLoss, kPkWin});
  }
  f.groups[0][0]->attendance[1] = 4000;
  f.groups[0][0]->attendance[0] = 4000;
}

// One row of expectations: the view shown, then whether each pop-up item is enabled. The flag
// allRank stands for two items, those of kViewOverall and kViewPlaces.
struct PopupCase {
  int view;
  bool allRank, aiteTeam, getLostTeam, n21, wlMark, n22, n13;
};

// The pop-up items by the views they belong to: AllRank 11, AiteTeam 21, GetLostTeam 22, N21 23,
// WLmark 61, N22 71, N13 92.
void expectPopup(const PopupEnabled& p, const PopupCase& c) {
  // Only the flags of the case are read, not its view, so a caller may pass a combination that no
  // single view has. The loop at the end goes through the whole view table and requires that a
  // view without an item name is reported as disabled.
  EXPECT_EQ(popupItemEnabled(p, kViewOverall), c.allRank);
  EXPECT_EQ(popupItemEnabled(p, kViewPointsOpponent), c.aiteTeam);
  EXPECT_EQ(popupItemEnabled(p, kViewPointsScore), c.getLostTeam);
  EXPECT_EQ(popupItemEnabled(p, kViewFixtures), c.n21);
  EXPECT_EQ(popupItemEnabled(p, kViewCategoryMarks), c.wlMark);
  EXPECT_EQ(popupItemEnabled(p, kViewGoalDifference), c.n22);
  EXPECT_EQ(popupItemEnabled(p, kViewAllClubsAttendance), c.n13);
  EXPECT_EQ(popupItemEnabled(p, kViewPlaces), c.allRank);  // PlacesPopup goes with AllRank
  // Only the items of the pop-up menu are ever enabled.
  for (const ViewRow& row : viewRows()) {
    if (popupItemName(row) == nullptr) {
      EXPECT_FALSE(popupItemEnabled(p, row.code));
    }
  }
}

TEST(ShowView, PopupEnablingPerView) {
  const PopupCase cases[] = {
      {10, true, false, false, true, false, false, false},
      {11, false, false, false, true, false, false, false},
      {20, false, true, true, true, false, false, false},
      {21, false, true, true, true, false, false, false},
      {22, false, true, true, true, false, false, false},
      {23, false, true, true, true, false, false, false},
      {30, false, false, false, true, false, false, false},
      {40, false, false, false, true, false, false, false},
      {50, false, false, false, true, false, false, false},
      {60, false, false, false, true, true, false, false},
      {61, false, false, false, true, true, false, false},
      {70, false, false, false, true, false, true, false},
      {71, false, false, false, true, false, false, false},
      {80, false, false, false, true, false, false, false},
      {90, false, true, false, true, false, false, true},
      {91, false, true, false, true, false, false, true},
      {92, false, false, false, true, false, false, false},
      {12, false, false, false, true, false, false, false},
      {0, false, false, false, true, false, false, false},  // no data: no builder
  };
  for (const PopupCase& c : cases) {
    // The fixture keeps its own category, under which views 60 and 61 are shown as asked; the
    // check on viewMode below would fail if they fell back to view 10.
    ViewFixture f;
    fillSeason(f);
    f.ctx.viewMode = c.view;
    showView(f.ctx, f.cache);
    SCOPED_TRACE(c.view);
    expectPopup(f.ctx.outcome.popup, c);
    // Without a fallback, the flags showView leaves in the outcome must equal those
    // popupEnabledFor gives for the view code alone.
    expectPopup(popupEnabledFor(c.view), c);
    EXPECT_EQ(f.ctx.outcome.overallShown, c.view == 11 || c.view == 92);
    EXPECT_EQ(f.ctx.viewMode, c.view);
  }
}

TEST(ShowView, J1FallbackOfTheCategoryViewShowsTheStandings) {
  for (int view : {60, 61}) {
    ViewFixture f;
    fillSeason(f);
    f.ctx.category = kCategoryJ1;
    f.ctx.viewMode = view;
    showView(f.ctx, f.cache);
    SCOPED_TRACE(view);
    // showView overwrites the requested code in the context, so a caller that reads viewMode
    // afterwards gets 10, not 60 or 61.
    EXPECT_EQ(f.ctx.viewMode, 10);
    EXPECT_EQ(f.ctx.outcome.title, "最新順位");
    EXPECT_EQ(f.grid(1).colCount(), 11);
    // J1's first group is number 4 and goes to grid 1, hence club A4 with its 6 points.
    EXPECT_EQ(f.grid(1).cell(0, 1), "01 A4");
    EXPECT_EQ(f.grid(1).cell(2, 1), "6");
    EXPECT_EQ(f.ctx.outcome.legend, " 10  勝数～敗数：試合数");
    EXPECT_FALSE(f.ctx.outcome.categoryViewEnabled);
    EXPECT_EQ(f.ctx.outcome.lastGroup, 2);
    // The items of view 10 (AllRank) and of the view asked for (WLmark) are enabled.
    expectPopup(f.ctx.outcome.popup, {view, true, false, false, true, true, false, false});
  }
}

// Level 2 switches the text on just as level 1 does in the setupGrids test; at the fixture's
// initial level it stays empty.
TEST(ShowView, DiagnosticsShowTheViewModeOnlyWhenOn) {
  ViewFixture f;
  fillSeason(f);
  f.ctx.viewMode = 40;
  showView(f.ctx, f.cache);
  EXPECT_EQ(f.ctx.outcome.diagnosticView, "");
  f.ctx.debugLevel = 2;
  showView(f.ctx, f.cache);
  EXPECT_EQ(f.ctx.outcome.diagnosticView, "40");
}

TEST(ShowView, StartsFromAFreshOutcome) {
  ViewFixture f;
  fillSeason(f);
  f.ctx.viewMode = 10;
  showView(f.ctx, f.cache);
  // Stops the test if view 10 set no legend, because the check after view 11 would then pass
  // without proving anything.
  ASSERT_TRUE(f.ctx.outcome.legendSet);
  f.ctx.viewMode = 11;
  showView(f.ctx, f.cache);
  EXPECT_FALSE(f.ctx.outcome.legendSet);  // view 11 leaves the status line alone
  // View 11 writes only overallTitle, so an empty title shows that the text from view 10 was
  // dropped with the old outcome.
  EXPECT_EQ(f.ctx.outcome.title, "");
  EXPECT_EQ(f.ctx.outcome.overallTitle, "総合順位");
}

TEST(ShowView, NoCategorySelectedBuildsNoGroup) {
  // The season is filled so that a group built by mistake would show up in row 1 of some grid.
  // View 60 is in the list because its fallback must not happen here: viewMode stays as requested.
  for (int view : {10, 11, 20, 23, 30, 40, 50, 60, 70, 71, 80, 90, 92}) {
    ViewFixture f;
    fillSeason(f);
    f.ctx.category = kCategoryNone;
    f.ctx.viewMode = view;
    showView(f.ctx, f.cache);
    SCOPED_TRACE(view);
    for (int tag = 1; tag <= 5; ++tag)
      for (int col = 0; col <= 3; ++col) EXPECT_EQ(f.grid(tag).cell(col, 1), "") << tag;
    EXPECT_EQ(f.ctx.viewMode, view);
  }
}

}  // namespace
}  // namespace talvernix
