// Games by goals scored and conceded (view 70), by goal difference (view 71), and the
// head-to-head table (view 80).
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "tests/core/TallyFixture.h"
#include "views/ViewBuilder.h"

namespace talvernix::test {
namespace {

// The view's build as every view command ends: its grid shape, then its builder.
void build(ViewFixture& f, int view) {
  f.ctx.viewMode = view;
  showView(f.ctx, f.cache);
}

const CellCase kCells[] = {
    // View 70: columns 3..8 scored 5+ down to 0, columns 9..14 conceded 0 up to 5+.
    // いわき's 7-0 counts under " 5 得点" and " 0 失点"; its 1-1 without a result counts too.
    {70, 1, 0, 1, "01 いわき"},
    {70, 1, 2, 1, "9"},
    {70, 1, 3, 1, "1"},
    {70, 1, 4, 1, ""},
    {70, 1, 5, 1, ""},
    {70, 1, 6, 1, "2"},
    {70, 1, 7, 1, "2"},
    {70, 1, 8, 1, "1"},
    {70, 1, 9, 1, "2"},
    {70, 1, 10, 1, "3"},
    {70, 1, 11, 1, "1"},
    {70, 1, 12, 1, ""},
    {70, 1, 14, 1, ""},
    {70, 1, 2, 2, "10"},
    {70, 1, 3, 2, ""},
    {70, 1, 4, 2, "1"},
    {70, 1, 5, 2, "1"},
    {70, 1, 6, 2, "1"},
    {70, 1, 7, 2, "3"},
    {70, 1, 8, 2, "2"},
    {70, 1, 9, 2, "2"},
    {70, 1, 10, 2, "3"},
    {70, 1, 11, 2, "3"},
    {70, 1, 12, 2, ""},
    {70, 1, 7, 3, "2"},
    {70, 1, 8, 3, "1"},
    {70, 1, 9, 3, "1"},
    {70, 1, 10, 3, "1"},
    {70, 1, 14, 3, "1"},
    // A club with no game shows its points only.
    {70, 1, 0, 4, "04 浦和"},
    {70, 1, 2, 4, "0"},
    {70, 1, 8, 4, ""},
    {70, 1, 9, 4, ""},
    {70, 2, 2, 1, "6"},
    {70, 2, 6, 1, "1"},
    {70, 2, 7, 1, "1"},
    {70, 2, 8, 1, "1"},
    {70, 2, 9, 1, "2"},
    {70, 2, 10, 1, "1"},
    // View 71: columns 3..7 differences +4.. 0, 8..11 -1..-4, then PK wins, PK losses, totals.
    // Level games count under "0" (twice by shoot-out, once with equal PK counts).
    {71, 1, 2, 1, "9"},
    {71, 1, 3, 1, "1"},
    {71, 1, 4, 1, ""},
    {71, 1, 5, 1, "1"},
    {71, 1, 6, 1, ""},
    {71, 1, 7, 1, "3"},
    {71, 1, 8, 1, "1"},
    {71, 1, 9, 1, ""},
    {71, 1, 11, 1, ""},
    {71, 1, 12, 1, "1"},
    {71, 1, 13, 1, "1"},
    {71, 1, 14, 1, "12"},
    {71, 1, 15, 1, "4"},
    {71, 1, 16, 1, "8"},
    {71, 1, 3, 2, ""},
    {71, 1, 4, 2, "2"},
    {71, 1, 5, 2, ""},
    {71, 1, 6, 2, "1"},
    {71, 1, 7, 2, "2"},
    {71, 1, 8, 2, "2"},
    {71, 1, 9, 2, "1"},
    {71, 1, 10, 2, ""},
    {71, 1, 12, 2, "0"},
    {71, 1, 13, 2, "1"},
    {71, 1, 14, 2, "11"},
    {71, 1, 15, 2, "8"},
    {71, 1, 16, 2, "3"},
    // 栃木C's 0-5 counts under "-4"; its goal difference is negative.
    {71, 1, 6, 3, "1"},
    {71, 1, 7, 3, "1"},
    {71, 1, 11, 3, "1"},
    {71, 1, 12, 3, "1"},
    {71, 1, 13, 3, "0"},
    {71, 1, 16, 3, "-4"},
    {71, 1, 2, 4, "0"},
    {71, 1, 3, 4, ""},
    {71, 1, 7, 4, ""},
    {71, 1, 11, 4, ""},
    {71, 1, 12, 4, "0"},
    {71, 1, 13, 4, "0"},
    {71, 1, 14, 4, "0"},
    {71, 1, 15, 4, "0"},
    {71, 1, 16, 4, "0"},
    // View 80: club names head columns 4 on; marks in matchday order; double wins-losses.
    {80, 1, 4, 0, "いわき"},
    {80, 1, 5, 0, "FC大阪"},
    {80, 1, 6, 0, "栃木C"},
    {80, 1, 7, 0, "浦和"},
    {80, 1, 8, 0, ""},
    {80, 1, 0, 1, "01 いわき"},
    {80, 1, 2, 1, "9"},
    {80, 1, 3, 1, "0-0"},
    {80, 1, 4, 1, ""},
    {80, 1, 5, 1, "〇△"},
    {80, 1, 6, 1, "▲◆"},
    {80, 1, 7, 1, "〇"},
    // FC大阪: two wins over 栃木C, two losses to 浦和; its game against Nowhere has no column.
    {80, 1, 2, 2, "10"},
    {80, 1, 3, 2, "1-1"},
    {80, 1, 4, 2, "◆▲"},
    {80, 1, 5, 2, ""},
    {80, 1, 6, 2, "〇〇"},
    {80, 1, 7, 2, "◆◆"},
    {80, 1, 8, 2, ""},
    {80, 1, 3, 3, "0-0"},
    {80, 1, 4, 3, "△〇"},
    {80, 1, 7, 3, "◆"},
    {80, 1, 2, 4, "0"},
    {80, 1, 3, 4, "0-0"},
    {80, 1, 4, 4, ""},
    {80, 1, 6, 4, ""},
    // 湘南's opponent 新潟 is not in its group: no mark anywhere.
    {80, 2, 4, 0, "湘南"},
    {80, 2, 3, 1, "0-0"},
    {80, 2, 4, 1, ""},
    {80, 2, 5, 1, ""},
};

TEST(ScoreViews, CellsOfTheSmallSeason) {
  expectCells({70, 71, 80}, kCells, build);
}

TEST(ScoreViews, Legends) {
  const std::pair<int, const char*> cases[] = {
      {70, " 70 得点・失点　試合数　　"},
      {71, " 71 得失点差別　試合数　　　"},
      {80, " 80 クラブ別通算対戦成績【後半戦】　通算（通算2勝 - 通算2敗) "},
  };
  for (const auto& [view, legend] : cases) {
    TallyFixture f;
    build(f, view);
    EXPECT_TRUE(f.ctx.outcome.legendSet) << view;
    EXPECT_EQ(f.ctx.outcome.legend, legend) << view;
  }
}

TEST(ScoreViews, RebuildReplacesEveryBodyCell) {
  // A second build over the same grids must not add marks to those of the first.
  for (int view : {70, 71, 80}) {
    TallyFixture f;
    build(f, view);
    build(f, view);
    for (const CellCase& c : kCells) {
      if (c.view != view) continue;
      EXPECT_EQ(utf8(f.grid(c.grid).cell(c.col, c.row)), c.text)
          << "view " << view << " col " << c.col << " row " << c.row;
    }
  }
}

TEST(ScoreViews, HeadToHeadClearsHeadersPastItsClubs) {
  TallyFixture f;
  f.grid(1).setCell(10, 0, std::string_view(" 2\n失点"));  // left by an earlier view
  f.grid(2).setCell(5, 0, std::string_view(" 5\n得点"));
  build(f, 80);
  EXPECT_EQ(f.grid(1).cell(10, 0), "");
  EXPECT_EQ(f.grid(2).cell(5, 0), "");
  EXPECT_EQ(f.grid(2).cell(13, 0), "");
}

TEST(ScoreViews, HeadToHeadFitsTheClubColumns) {
  TallyFixture f;
  f.grid(1).setRowCount(11);
  build(f, 80);
  // FixedTextMeasure: 11 px per byte; "FC大阪" is 6 bytes, "〇△" 4.
  EXPECT_EQ(f.grid(1).colWidth(5), 6 * 11 + 10);
  EXPECT_EQ(f.grid(1).colWidth(6), 5 * 11 + 10);  // "栃木C" 5 bytes, "〇〇" 4, "▲◆" 4
  EXPECT_EQ(f.grid(1).colWidth(13), 8 + 10);      // empty column: the smallest width
}

TEST(ScoreViews, HeadToHeadOfAGroupBeyondAnyLeagueIsAMessage) {
  for (const int clubs : {64, 65}) {
    ViewFixture f;
    for (int i = 0; i < clubs; ++i)
      addClub(f.groups, 0, "C" + std::to_string(i),
              {{1, "C" + std::to_string(i ^ 1), 'H', 1, 0, -1, -1, i % 2 == 0 ? kWin : kLoss}});
    f.ctx.viewMode = kViewHeadToHead;
    showView(f.ctx, f.cache);
    if (clubs <= 64) {
      EXPECT_EQ(utf8(f.grid(1).cell(0, 1)), "01 C0") << clubs;
      EXPECT_EQ(utf8(f.grid(1).cell(4, 0)), "C0") << clubs;
    } else {
      EXPECT_EQ(utf8(f.grid(1).cell(0, 1)),
                "クラブ数が64を超えるグループは通算対戦成績を表示できません");
      EXPECT_EQ(f.grid(1).cell(4, 0), "");
      EXPECT_EQ(f.grid(1).cell(0, 2), "");
    }
  }
}

TEST(ScoreViews, ScoreWithANegativeSideIsNotCounted) {
  ViewFixture f;
  TeamRecord& team = addClub(f.groups, 0, "Odd", {{1, "X", 'H', 1, 0, 0, 0, kWin}});
  team.goalsFor[2] = 2;
  team.goalsAgainst[2] = -3;  // never written by accumulation; must not index a counter
  team.goalsFor[3] = -2;
  team.goalsAgainst[3] = 1;
  build(f, 70);
  EXPECT_EQ(f.grid(1).cell(7, 1), "1");
  EXPECT_EQ(f.grid(1).cell(6, 1), "");
  EXPECT_EQ(f.grid(1).cell(9, 1), "1");
  EXPECT_EQ(f.grid(1).cell(10, 1), "");
  build(f, 71);
  EXPECT_EQ(f.grid(1).cell(6, 1), "1");
  EXPECT_EQ(f.grid(1).cell(3, 1), "");
  EXPECT_EQ(f.grid(1).cell(11, 1), "");
}

TEST(ScoreViews, OnlyTheJ1GridsAreFilledUnderJ1) {
  for (int view : {70, 71, 80}) {
    SCOPED_TRACE(view);
    TallyFixture f;
    addClub(f.groups, 4, cp932("鹿島"), {{1, cp932("浦和"), 'H', 2, 1, 0, 0, kWin, 30000}});
    addClub(f.groups, 5, cp932("神戸"), {{1, cp932("G大阪"), 'H', 1, 0, 0, 0, kWin, 20000}});
    f.ctx.category = kCategoryJ1;
    build(f, view);
    EXPECT_EQ(utf8(f.grid(1).cell(0, 1)), "01 鹿島");
    EXPECT_EQ(utf8(f.grid(2).cell(0, 1)), "01 神戸");
    EXPECT_EQ(f.grid(1).cell(0, 2), "");
    EXPECT_EQ(f.grid(3).cell(0, 1), "");
    EXPECT_EQ(f.grid(4).cell(0, 1), "");
  }
}

}  // namespace
}  // namespace talvernix::test
