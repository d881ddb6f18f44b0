// Views 20 to 23, 30 and 40 on a hand-made season.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Text.h"
#include "tests/core/ViewFixture.h"
#include "views/ViewBuilder.h"

namespace talvernix {
namespace {

using test::addClub;
using test::addClubWithResults;
using test::ViewFixture;

const std::string kLong = "LongOpponentName_MoreThan16Bytes_XYZ";
const std::string kWinMark = "3\x81\x40";  // "3" and a full-width space
const std::string kLossMark = "0\x81\x40";

// EAST-A: results in order of play. EAST-B: a season with a put-back game, a called-off game
// and a matchday without any game.
void fillSeason(ViewFixture& f) {
  addClubWithResults(f.groups, 0, "Sevens", {3, 3, 3, 3, 3, 3, 3});
  addClubWithResults(f.groups, 0, "Mixed", {3, 3, 2, 3, 3, 3});
  addClubWithResults(f.groups, 0, "Losses", {0, 0, 1, 0, 0});
  addClub(f.groups, 0, "Idle", {});
  addClub(f.groups, 1, "Sched",
          {{1, "Beta", 'H', 3, 0, -1, -1, kWin, 0, "03/01"},
           {2, "Gamma", 'A', 1, 2, -1, -1, kLoss, 0, "04/10"},
           {3, kLong, 'H', 2, 2, 5, 3, kPkWin, 0, "03/15"},
           {4, "Delta", 'A', -1, -1, -1, -1, kNoResult, 0, "03/22"}});
  addClubWithResults(f.groups, 1, "Rest", {3, 0, 2});
  addClubWithResults(f.groups, 2, "Unbeaten",
                     {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
}

struct Case {
  int view;
  int grid;
  int col;
  int row;
  std::string text;
};

TEST(MatchdayViews, Cells) {
  const std::vector<Case> cases = {
      // View 20: running total in a field of two, this game's points.
      {20, 2, 2, 2, "5"},
      {20, 2, 3, 2, "  3 (3)"},
      {20, 2, 4, 2, "  3 (0)"},
      {20, 2, 5, 2, "  5 (2)"},
      {20, 2, 6, 2, ""},
      {20, 1, 9, 1, " 21 (3)"},
      {20, 1, 10, 1, ""},
      // Put-back matchday 2 after matchday 3; the called-off game is left out.
      {20, 2, 3, 1, "  3 (3)"},
      {20, 2, 4, 1, "  5 (2)"},
      {20, 2, 5, 1, "  5 (0)"},
      {20, 2, 6, 1, ""},
      {20, 2, 2, 1, "5"},
      {21, 2, 3, 1, "(3)Beta"},
      {21, 2, 4, 1, "(2)" + kLong},
      {21, 2, 5, 1, "(0)Gamma"},
      {22, 2, 3, 1, "(3-0)H.Beta"},
      {22, 2, 4, 1, "(2-2)H." + kLong},
      {22, 2, 5, 1, "(1-2)A.Gamma"},
      // View 23 follows the matchdays; a matchday without any game stays empty.
      {23, 2, 3, 1, "(3-0)H.Beta"},
      {23, 2, 4, 1, "(1-2)A.Gamma"},
      {23, 2, 5, 1, "(2-2)H." + kLong},
      {23, 2, 6, 1, "_A.Delta"},
      {23, 2, 7, 1, ""},
      {23, 2, 20, 1, ""},
      {23, 2, 2, 1, "5"},
      {23, 1, 3, 4, ""},
      {23, 1, 0, 4, "04 Idle"},
      {23, 1, 2, 4, "0"},
      // View 30: marks on every game of a run of two or more.
      {30, 1, 3, 2, kWinMark},
      {30, 1, 4, 2, kWinMark},
      {30, 1, 5, 2, "2"},
      {30, 1, 6, 2, kWinMark},
      {30, 1, 7, 2, kWinMark},
      {30, 1, 8, 2, kWinMark},
      {30, 1, 9, 2, ""},
      {30, 1, 2, 2, "17"},
      {30, 1, 3, 3, kLossMark},
      {30, 1, 4, 3, kLossMark},
      {30, 1, 5, 3, "1"},
      {30, 1, 6, 3, kLossMark},
      {30, 1, 7, 3, kLossMark},
      {30, 1, 9, 1, kWinMark},
      {30, 2, 3, 1, "3"},
      {30, 2, 4, 1, "2"},
      {30, 2, 5, 1, "0"},
      {30, 2, 3, 2, "3"},
      {30, 2, 4, 2, "0"},
      {30, 1, 3, 4, ""},
      {30, 1, 2, 4, "0"},
      // View 40: 3,3,2,3,3,3 is a run of 2 and a run of 3 (the last one still open).
      {40, 1, 3, 2, "1"},
      {40, 1, 4, 2, "1"},
      {40, 1, 5, 2, ""},
      {40, 1, 6, 2, ""},
      {40, 1, 2, 2, "17"},
      // Seven wins count once under 5 or more.
      {40, 1, 3, 1, ""},
      {40, 1, 4, 1, ""},
      {40, 1, 5, 1, ""},
      {40, 1, 6, 1, "1"},
      // 0,0,1,0,0: two losing runs of 2.
      {40, 1, 7, 3, "2"},
      {40, 1, 8, 3, ""},
      {40, 1, 3, 3, ""},
      // A run over the whole season is marked and counted to its last game.
      {30, 3, 20, 1, kWinMark},
      {30, 3, 3, 1, kWinMark},
      {40, 3, 6, 1, "1"},
      {20, 3, 20, 1, " 54 (3)"},
      {23, 3, 20, 1, "(3-0)A.Opp18"},
      // Lone results count nothing.
      {40, 2, 3, 1, ""},
      {40, 2, 7, 1, ""},
      {40, 2, 10, 1, ""},
      {40, 1, 3, 4, ""},
  };
  for (const Case& c : cases) {
    ViewFixture f;
    fillSeason(f);
    f.ctx.viewMode = c.view;
    showView(f.ctx, f.cache);
    EXPECT_EQ(f.grid(c.grid).cell(c.col, c.row), c.text)
        << "view " << c.view << " grid " << c.grid << " col " << c.col << " row " << c.row;
  }
}

TEST(MatchdayViews, Legends) {
  const std::pair<int, const char*> cases[] = {
      {20, " 20　◆表示形式　累計勝点_（当節勝点)　■01～18：試合実施順　　"},
      {21, " 20　◆表示形式　累計勝点_（当節勝点)　■01～18：試合実施順　　"},
      {22, " 20　◆表示形式　累計勝点_（当節勝点)　■01～18：試合実施順　　"},
      {23, " 23　（得-失）HA.相手クラブ　　青文字：未試合　"},
      {30, " 30 獲得勝点　◆緑：連勝　◆ピンク：連敗　　　■01～18：試合実施順　"},
      {40, " 40  連勝試合数：連敗試合数"},
  };
  for (auto [view, legend] : cases) {
    ViewFixture f;
    fillSeason(f);
    f.ctx.viewMode = view;
    showView(f.ctx, f.cache);
    EXPECT_TRUE(f.ctx.outcome.legendSet) << view;
    EXPECT_EQ(f.ctx.outcome.legend, legend) << view;
  }
}

TEST(MatchdayViews, RebuildClearsWhatAnEarlierViewLeft) {
  ViewFixture f;
  fillSeason(f);
  f.ctx.viewMode = 23;
  showView(f.ctx, f.cache);
  ASSERT_EQ(f.grid(1).cell(9, 1), "(3-0)H.Opp7");
  f.ctx.viewMode = 40;
  showView(f.ctx, f.cache);
  EXPECT_EQ(f.grid(1).cell(9, 1), "");
  EXPECT_EQ(f.grid(1).cell(0, 1), "01 Sevens");
}

TEST(MatchdayViews, J1FillsOnlyItsTwoGrids) {
  ViewFixture f;
  fillSeason(f);
  addClubWithResults(f.groups, 4, "J1a", {3, 3});
  addClubWithResults(f.groups, 5, "J1b", {0});
  f.grid(3).setCell(3, 1, "old");
  f.ctx.category = kCategoryJ1;
  f.ctx.viewMode = 30;
  showView(f.ctx, f.cache);
  EXPECT_EQ(f.grid(1).cell(3, 1), kWinMark);
  EXPECT_EQ(f.grid(1).cell(0, 2), "");
  EXPECT_EQ(f.grid(2).cell(3, 1), "0");
  EXPECT_EQ(f.grid(3).cell(3, 1), "old");
  EXPECT_EQ(f.grid(3).colCount(), 21);
}

}  // namespace
}  // namespace talvernix
