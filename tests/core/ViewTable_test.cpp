// The view table: one row per code, the menu items, the variant switches and the J1 fallback.
#include "views/ViewTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Text.h"

namespace talvernix {
namespace {

// Walks the whole table, so a newly added row is checked without touching this test. The three
// sets span all rows, since insert().second turns false on a repeated value.
TEST(ViewTable, EveryRowIsComplete) {
  std::set<int> codes;
  std::set<std::string> objectNames;
  std::set<std::string> shortcuts;
  for (const ViewRow& row : viewRows()) {
    SCOPED_TRACE(row.code);
    EXPECT_TRUE(codes.insert(row.code).second);
    // kViewNoData marks an unused slot in the popup and variant lists and a missing J1 fallback,
    // so no row may have it as its code.
    EXPECT_NE(row.code, kViewNoData);
    EXPECT_NE(std::string(row.title), "");
    EXPECT_NE(std::string(row.helpName), "");
    // Exactly one builder, for the grid the view fills.
    EXPECT_NE(row.buildGroups == nullptr, row.buildOverall == nullptr);
    EXPECT_NE(row.cellStyle, CellStyle::None);
    EXPECT_GT(row.shape.cols, 2);
    if (row.menu.place != ViewMenuPlace::None) {
      EXPECT_TRUE(objectNames.insert(row.menu.objectName).second) << row.menu.objectName;
      // An empty shortcut means the item has none, and several items may go without; only real
      // shortcuts have to be unique.
      if (*row.menu.shortcut != '\0') {
        EXPECT_TRUE(shortcuts.insert(row.menu.shortcut).second);
      }
    }
    // Only an item of the main menu may have a popup twin. Its name goes into the same set as the
    // menu names, so the two kinds cannot clash either.
    if (row.menu.popupObjectName != nullptr) {
      EXPECT_EQ(row.menu.place, ViewMenuPlace::Main);
      EXPECT_TRUE(objectNames.insert(row.menu.popupObjectName).second);
    }
    // What a row names exists.
    for (ViewModeCode item : row.enablesPopup) {
      if (item != kViewNoData) {
        EXPECT_NE(popupItemName(*findView(item)), nullptr) << item;
      }
    }
    // A variant pairs a menu item with the view it switches this row to. The item's own row must
    // be marked as switching variants, and the target must be a row of the table.
    for (const VariantSwitch& v : row.variants) {
      if (v.item == kViewNoData) continue;
      EXPECT_TRUE(findView(v.item)->menu.switchesVariant);
      EXPECT_TRUE(isKnownView(v.view));
    }
    if (row.j1Fallback != kViewNoData) {
      EXPECT_TRUE(isKnownView(row.j1Fallback));
    }
  }
}

// Unknown codes such as 16 and 99 give null, false or empty text, so callers need no check before
// asking for a title.
TEST(ViewTable, LookUpByCode) {
  EXPECT_FALSE(isKnownView(kViewNoData));
  EXPECT_FALSE(isKnownView(16));
  EXPECT_EQ(findView(16), nullptr);
  EXPECT_EQ(viewTitle(99), "");
  EXPECT_EQ(viewLegend(kViewOverall), "");  // view 11 leaves the status line alone
  EXPECT_FALSE(hasLegend(kViewOverall));
  EXPECT_EQ(viewTitle(kViewAllClubsAttendance), "総合入場者数");
  EXPECT_EQ(viewTitleAsOf(kViewLatest, 10), "最新順位（第10節終了時）");
  // Matchday 0 stands for no particular matchday and leaves the bare title; 10 adds the suffix in
  // brackets.
  EXPECT_EQ(viewTitleAsOf(kViewLatest, 0), "最新順位");
  EXPECT_EQ(viewTitleAsOf(99, 3), "");
  EXPECT_EQ(viewLegend(kViewPointsScore), viewLegend(kViewPoints));
  // Runs over all rows, so a further view counted as overall fails here until it is listed.
  for (const ViewRow& row : viewRows())
    EXPECT_EQ(isOverallView(row.code), row.code == kViewOverall ||
                                           row.code == kViewAllClubsAttendance ||
                                           row.code == kViewClub)
        << row.code;
}

// An ordinary item leads to its own view from anywhere. A switching item depends on the view
// shown: the opponent item turns attendance into its opponent variant and back again, but leaves
// kViewPointsOpponent as it is. Where the shown view has no variant for the item, the view stays.
TEST(ViewTable, MenuItemsLeadToTheirViewsAndVariantsSwitch) {
  struct Case {
    ViewModeCode item;
    int from;
    int expected;
  };
  const Case cases[] = {
      {kViewLatest, kViewAttendance, kViewLatest},
      {kViewOverall, kViewLatest, kViewOverall},
      {kViewFixtures, kViewPoints, kViewFixtures},
      {kViewCategoryMarks, kViewCategory, kViewCategoryMarks},
      // AiteTeam (row 21) and GetLostTeam (row 22) switch among the variants of a view.
      {kViewPointsOpponent, kViewPoints, kViewPointsOpponent},
      {kViewPointsOpponent, kViewPointsScore, kViewPointsOpponent},
      {kViewPointsOpponent, kViewFixtures, kViewPointsOpponent},
      {kViewPointsOpponent, kViewPointsOpponent, kViewPointsOpponent},
      {kViewPointsOpponent, kViewAttendance, kViewAttendanceOpponent},
      {kViewPointsOpponent, kViewAttendanceOpponent, kViewAttendance},
      {kViewPointsOpponent, kViewLatest, kViewLatest},  // nothing to switch to
      {kViewPointsScore, kViewPoints, kViewPointsScore},
      {kViewPointsScore, kViewPointsOpponent, kViewPointsScore},
      {kViewPointsScore, kViewFixtures, kViewPointsScore},
      {kViewPointsScore, kViewAttendance, kViewAttendance},
      {kViewPointsScore, kViewNoData, kViewNoData},
  };
  for (const Case& c : cases)
    EXPECT_EQ(viewAfterMenuItem(c.item, c.from), c.expected) << c.item << " from " << c.from;
}

// The fallback needs J1 itself: with no category chosen the view is kept, just as under J2J3.
TEST(ViewTable, TheCategoryViewsFallBackToTheStandingsUnderJ1Only) {
  for (int view : {kViewCategory, kViewCategoryMarks}) {
    EXPECT_EQ(viewShownFor(view, kCategoryJ1), kViewLatest);
    EXPECT_EQ(viewShownFor(view, kCategoryJ2J3), view);
    EXPECT_EQ(viewShownFor(view, kCategoryNone), view);
  }
  // No other row may change under J1, so giving one a fallback means changing this test too.
  for (const ViewRow& row : viewRows()) {
    if (row.code != kViewCategory && row.code != kViewCategoryMarks) {
      EXPECT_EQ(viewShownFor(row.code, kCategoryJ1), row.code);
    }
  }
}

// The header list starts at column 3, after the third header in column 2: nine entries reach
// columns 3 to 11, with headers[8] as the blank for column 11.
TEST(ViewTable, ShapeTextsInCp932) {
  const ShapeTexts& homeAway = shapeTexts(*findView(kViewHomeAway));
  EXPECT_EQ(homeAway.thirdHeader, cp932("勝点"));
  ASSERT_EQ(homeAway.headers.size(), 9u);  // three blanks clear columns 9 to 11
  EXPECT_EQ(homeAway.headers[0], cp932("H勝点"));
  EXPECT_EQ(homeAway.headers[8], "");
  // An empty list is allowed: this view names its third header only.
  EXPECT_TRUE(shapeTexts(*findView(kViewAttendance)).headers.empty());
  EXPECT_EQ(shapeTexts(*findView(kViewAttendance)).thirdHeader, cp932("平均"));
}

}  // namespace
}  // namespace talvernix
