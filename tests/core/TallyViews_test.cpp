// Home/away tallies (view 50) and tallies by the opponent's division (views 60 and 61).
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "tests/core/TallyFixture.h"
#include "views/ViewBuilder.h"
#include "views/ViewTable.h"

namespace talvernix::test {
namespace {

// The view's build as every view command ends: its grid shape, then its builder.
void build(ViewFixture& f, int view) {
  f.ctx.viewMode = view;
  showView(f.ctx, f.cache);
}

const CellCase kCells[] = {
    // View 50: points, home points, marks, record, away points, marks, record.
    {50, 1, 0, 1, "01 いわき"},
    {50, 1, 1, 1, "2"},
    {50, 1, 2, 1, "9"},
    {50, 1, 3, 1, "6"},
    {50, 1, 4, 1, "〇◆〇"},
    {50, 1, 5, 1, "2-0-0-1"},
    {50, 1, 6, 1, "3"},
    {50, 1, 7, 1, "▲△"},
    {50, 1, 8, 1, "0-1-1-0"},
    {50, 1, 1, 2, "3"},
    {50, 1, 2, 2, "10"},
    {50, 1, 3, 2, "7"},
    {50, 1, 4, 2, "〇▲◆〇"},
    {50, 1, 5, 2, "2-0-1-1"},
    {50, 1, 6, 2, "3"},
    {50, 1, 7, 2, "◆〇◆"},
    {50, 1, 8, 2, "1-0-0-2"},
    {50, 1, 3, 3, "2"},
    {50, 1, 4, 3, "△"},
    {50, 1, 5, 3, "0-1-0-0"},
    {50, 1, 6, 3, "3"},
    {50, 1, 7, 3, "〇◆"},
    {50, 1, 8, 3, "1-0-0-1"},
    // A club with no game.
    {50, 1, 0, 4, "04 浦和"},
    {50, 1, 1, 4, "1"},
    {50, 1, 2, 4, "0"},
    {50, 1, 3, 4, "0"},
    {50, 1, 4, 4, ""},
    {50, 1, 5, 4, "0-0-0-0"},
    {50, 1, 6, 4, "0"},
    {50, 1, 7, 4, ""},
    {50, 1, 8, 4, "0-0-0-0"},
    {50, 2, 0, 1, "01 湘南"},
    {50, 2, 4, 1, "〇〇"},
    {50, 2, 7, 1, "◆"},
    {50, 2, 8, 1, "0-0-0-1"},
    // View 60: J2 points, wins, PK wins, PK losses, losses, then the same against J3.
    // いわき's win over 浦和 (not in the directory) counts in its points only.
    {60, 1, 2, 1, "9"},
    {60, 1, 3, 1, "1"},
    {60, 1, 4, 1, "0"},
    {60, 1, 5, 1, "0"},
    {60, 1, 6, 1, "1"},
    {60, 1, 7, 1, "1"},
    {60, 1, 8, 1, "5"},
    {60, 1, 9, 1, "1"},
    {60, 1, 10, 1, "1"},
    {60, 1, 11, 1, "0"},
    {60, 1, 12, 1, "0"},
    {60, 1, 3, 2, "7"},
    {60, 1, 4, 2, "2"},
    {60, 1, 5, 2, "0"},
    {60, 1, 6, 2, "1"},
    {60, 1, 7, 2, "1"},
    {60, 1, 8, 2, "0"},
    {60, 1, 12, 2, "0"},
    {60, 1, 3, 3, "5"},
    {60, 1, 4, 3, "1"},
    {60, 1, 5, 3, "1"},
    {60, 1, 7, 3, "0"},
    {60, 1, 0, 4, "04 浦和"},
    {60, 1, 2, 4, "0"},
    {60, 1, 3, 4, "0"},
    {60, 1, 12, 4, "0"},
    {60, 2, 3, 1, "6"},
    {60, 2, 4, 1, "2"},
    {60, 2, 7, 1, "1"},
    {60, 2, 8, 1, "0"},
    // View 61: J2 points and marks, J3 points and marks.
    {61, 1, 2, 1, "9"},
    {61, 1, 3, 1, "1"},
    {61, 1, 4, 1, "▲◆"},
    {61, 1, 5, 1, "5"},
    {61, 1, 6, 1, "〇△"},
    {61, 1, 7, 1, ""},
    {61, 1, 3, 2, "7"},
    {61, 1, 4, 2, "◆〇〇▲"},
    {61, 1, 5, 2, "0"},
    {61, 1, 6, 2, ""},
    {61, 1, 4, 3, "△〇"},
    {61, 1, 6, 3, ""},
    {61, 1, 2, 4, "0"},
    {61, 1, 3, 4, "0"},
    {61, 1, 4, 4, ""},
    {61, 1, 5, 4, "0"},
};

TEST(TallyViews, CellsOfTheSmallSeason) {
  expectCells({50, 60, 61}, kCells, build);
}

TEST(TallyViews, LegendsAndFittedMarkColumns) {
  struct Case {
    int view;
    const char* legend;
    int col;
    int width;  // widest text in bytes x 11 px + 10
  };
  const Case cases[] = {
      {50, " 50 勝敗試合数=（勝-PK勝-PK敗-敗）　　　", 4, 8 * 11 + 10},
      {50, " 50 勝敗試合数=（勝-PK勝-PK敗-敗）　　　", 7, 6 * 11 + 10},
      {60, " 60 対戦カテゴリー別の（勝-PK勝-PK敗-敗）試合数　　　", -1, 0},
      {61, " 60 対戦カテゴリー別の（勝-PK勝-PK敗-敗）試合数　　　", 4, 8 * 11 + 10},
      {61, " 60 対戦カテゴリー別の（勝-PK勝-PK敗-敗）試合数　　　", 6, 4 * 11 + 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " col " << c.col);
    TallyFixture f;
    build(f, c.view);
    EXPECT_TRUE(f.ctx.outcome.legendSet);
    EXPECT_EQ(f.ctx.outcome.legend, c.legend);
    if (c.col >= 0) {
      // The builder alone, on grids without the header row of the view's shape.
      TallyFixture bare;
      const ViewRow& row = *findView(c.view);
      const BuildResult result =
          row.buildGroups(row.code, bare.season(), bare.ctx.groupGrids, bare.cache);
      EXPECT_TRUE(result.legendShown);
      EXPECT_EQ(bare.grid(1).colWidth(c.col), c.width);
    }
  }
}

TEST(TallyViews, AllEighteenMarksOfOneClassAreKept) {
  ViewFixture f;
  TeamRecord& team = addClubWithResults(f.groups, 0, "Home",
                                        {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2});
  team.homeAway.fill('H');
  build(f, 50);
  std::string marks;
  for (int k = 0; k < 17; ++k) marks += "〇";
  EXPECT_EQ(utf8(f.grid(1).cell(4, 1)), marks + "△");
  EXPECT_EQ(f.grid(1).cell(5, 1), "17-1-0-0");
  EXPECT_EQ(f.grid(1).cell(3, 1), "53");
}

TEST(TallyViews, CategoryViewFallsBackToLatestStandingsUnderJ1) {
  for (int view : {60, 61}) {
    SCOPED_TRACE(view);
    TallyFixture f;
    addClub(f.groups, 4, cp932("鹿島"), {{1, cp932("浦和"), 'H', 2, 1, 0, 0, kWin, 30000}});
    f.ctx.category = kCategoryJ1;
    build(f, view);
    EXPECT_EQ(f.ctx.viewMode, 10);
    EXPECT_EQ(f.ctx.outcome.legend, " 10  勝数～敗数：試合数");
    // No category tally was written over the standings.
    EXPECT_EQ(f.grid(1).cell(12, 1), "");
    EXPECT_EQ(f.grid(3).cell(0, 1), "");
  }
}

TEST(TallyViews, NoCategoryChosenBuildsNoGroup) {
  for (int view : {50, 60}) {
    TallyFixture f;
    f.ctx.category = kCategoryNone;
    build(f, view);
    EXPECT_EQ(f.grid(1).cell(0, 1), "") << view;
  }
}

}  // namespace
}  // namespace talvernix::test
