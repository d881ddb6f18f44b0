// Grid shapes of every view: counts, widths from the digit width, header texts, titles.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Text.h"
#include "tests/core/ViewFixture.h"
#include "views/ViewBuilder.h"

namespace talvernix {
namespace {

using test::ViewFixture;

// The tests in this namespace run setupGrids on a ViewFixture and read back the grids and
// ctx.outcome. Most shapes come from a table of these records: for each one a new fixture gets the
// category and view code, and grids 1 to 4 are compared with the record. Other tests call
// setupGrids several times on one fixture, because fixed columns and header height live in the
// grids and carry over from one view to the next. Grid 5, the cross-group grid, has its own cases
// for views 11 and 92.
struct ShapeCase {
  int view;
  int cols;
  int defaultWidth;                         // digitWidth 11
  std::vector<std::pair<int, int>> widths;  // (column, width) beyond columns 0 and 1
  bool twoLine;
  const char* title;
  std::vector<std::pair<int, const char*>> headers;  // (column, UTF-8 text)
};

// The table is a function-local static, so it is built on the first call and the returned
// reference stays valid while the test loops over it. Widths are whole pixels at digit width 11,
// with fractions cut off: 4.5 digits give 49.5, stored as 49, and 4.3 digits give 47.3, stored as
// 47.
const std::vector<ShapeCase>& shapeCases() {
  static const std::vector<ShapeCase> cases = {
      {10,
       11,
       49,
       {{3, 66}},
       false,
       "最新順位",
       {{0, "順.Team"},
        {1, "類"},
        {2, "勝点"},
        {3, "試合数"},
        {4, "勝数"},
        {5, "PK勝"},
        {6, "PK敗"},
        {7, "敗数"},
        {8, "得点"},
        {9, "失点"},
        {10, "差"}}},
      {12,
       17,
       33,
       {{2, 49}, {3, 38}, {6, 49}},
       false,
       "順位の可能性",
       {{2, "勝点"}, {3, "残"}, {6, "最低"}, {7, "1"}, {16, "10"}}},
      {13,
       14,
       38,
       {{2, 49}, {3, 77}},
       false,
       "順位予想",
       {{2, "勝点"}, {3, "予想勝点"}, {4, "1"}, {13, "10"}}},
      {14,
       10,
       49,
       {{2, 66}, {3, 110}, {4, 110}, {9, 77}},
       false,
       "試合予想",
       {{2, "日付"}, {3, "ホーム"}, {4, "アウェイ"}, {5, "〇"}, {8, "◆"}, {9, "予想得点"}}},
      {20,
       21,
       77,
       {{2, 44}},
       true,
       "勝点一覧",
       {{2, "勝点"}, {3, "  01\n累計.当節"}, {20, "  18\n累計.当節"}}},
      {21, 21, 110, {{2, 44}}, true, "勝点一覧", {{12, "  10\n累計.当節"}}},
      {22, 21, 132, {{2, 44}}, true, "勝点一覧", {{3, "  01\n累計.当節"}}},
      {23,
       21,
       132,
       {{2, 44}},
       true,
       "勝点一覧",
       {{3, "  01節\n得失点.相手"}, {20, "  18節\n得失点.相手"}}},
      {30, 21, 33, {{2, 44}}, false, "勝敗一覧", {{2, "勝点"}, {3, "01"}, {20, "18"}}},
      {40,
       11,
       55,
       {{2, 66}, {6, 66}, {10, 66}, {3, 55}},
       false,
       "連勝連敗回数",
       {{3, "2勝"}, {6, "5以上"}, {7, "2敗"}, {10, "5以上"}}},
      {50,
       9,
       55,
       {{2, 44}, {4, 220}, {7, 220}, {5, 110}, {8, 110}, {3, 55}},
       false,
       "Home.Away",
       {{3, "H勝点"}, {4, "Home勝敗"}, {5, "勝敗試合数"}, {8, "勝敗試合数"}, {9, ""}, {11, ""}}},
      {60,
       13,
       66,
       {{2, 66}},
       true,
       "対戦カテゴリ別試合数",
       {{3, "対J2\n 勝点"}, {6, "対J2\n PK負"}, {12, "対J3\n 負数"}}},
      {61,
       7,
       66,
       {{4, 231}, {6, 231}, {5, 66}},
       true,
       "対戦カテゴリ別試合数",
       {{3, "対J2\n 勝点"}, {4, "対J2\n 勝敗"}, {5, "対J3\n 勝点"}, {6, "対J3\n 勝敗"}}},
      {70,
       15,
       47,
       {{2, 55}},
       true,
       "得点失点 試合数",
       {{3, " 5\n得点"}, {8, " 0\n得点"}, {9, " 0\n失点"}, {14, " 5\n失点"}}},
      {71,
       17,
       33,
       {{2, 55}, {12, 55}, {13, 55}, {14, 66}, {16, 66}},
       false,
       "得失点差別 試合数",
       {{3, "+4"}, {7, "0"}, {11, "-4"}, {12, "PK勝"}, {16, "得失点差"}}},
      {80, 14, 33, {{2, 33}, {3, 55}}, false, "通算対戦成績", {{3, "通算"}}},
      {90, 13, 77, {}, false, "入場者数", {{2, "平均"}, {3, "01"}, {19, "17"}}},
      {91, 13, 99, {}, false, "入場者数", {{2, "平均"}, {12, "10"}}},
  };
  return cases;
}

TEST(SetupGrids, GroupViewShapesOnAllFourGrids) {
  for (const ShapeCase& c : shapeCases()) {
    // Both categories must give the same shape. That includes views 60 and 61, which keep their
    // own columns and title under J1 here, since the switch to view 10 is seen only through
    // showView.
    for (int category : {kCategoryJ1, kCategoryJ2J3}) {
      // A new fixture for each pair keeps fixed columns, row heights and header texts of the
      // previous view out of the comparison.
      ViewFixture f;
      f.ctx.category = category;
      f.ctx.viewMode = c.view;
      setupGrids(f.ctx);
      EXPECT_EQ(f.ctx.outcome.title, c.title) << c.view;
      EXPECT_TRUE(f.ctx.outcome.statusBlue);
      EXPECT_FALSE(f.ctx.outcome.overallHeaderSized);
      for (int tag = 1; tag <= 4; ++tag) {
        const GridModel& g = f.grid(tag);
        SCOPED_TRACE(testing::Message() << "view " << c.view << " grid " << tag);
        EXPECT_EQ(g.colCount(), c.cols);
        // One header row and ten club rows, although no club has been added: the shape does not
        // depend on the data.
        EXPECT_EQ(g.rowCount(), 11);
        EXPECT_EQ(g.defaultColWidth(), c.defaultWidth);
        EXPECT_EQ(g.colWidth(0), 110);
        // Width 0 hides column 1 on the group grids, while the cross-group grid shows it 22 pixels
        // wide.
        EXPECT_EQ(g.colWidth(1), 0);
        for (auto [col, w] : c.widths) EXPECT_EQ(g.colWidth(col), w) << "column " << col;
        EXPECT_EQ(g.rowHeight(0), (c.twoLine ? 2 : 1) * g.defaultRowHeight());
        EXPECT_EQ(g.cell(0, 0), cp932("順.Team"));
        // Headers may lie beyond the column count and must still be readable. View 90 has 13
        // columns, yet column 19 holds "17": matchday 1 is in column 3, so matchday 17 is in 3 +
        // 16 = 19.
        for (auto [col, text] : c.headers) EXPECT_EQ(g.cell(col, 0), cp932(text)) << col;
      }
    }
  }
}

// The text is placed in row 1 before the call and must survive it, so clearing or filling the club
// rows is left to the code that runs after setupGrids.
TEST(SetupGrids, WritesRowZeroOnly) {
  ViewFixture f;
  f.grid(1).setCell(5, 1, "data");
  f.ctx.viewMode = 30;
  setupGrids(f.ctx);
  EXPECT_EQ(f.grid(1).cell(5, 1), "data");
}

TEST(SetupGrids, WidthsFollowTheFontAndTruncate) {
  ViewFixture f;
  // The font has to be set before setupGrids, which works out the widths from the digit width at
  // the time of the call. Both products below have a fraction of at least one half, so rounding to
  // nearest would give 41 and 39 and fail.
  for (GridModel& g : f.ctx.groupGrids) g.setFontSize(19);  // digitWidth 9
  f.ctx.viewMode = 10;
  setupGrids(f.ctx);
  EXPECT_EQ(f.grid(1).defaultColWidth(), 40);  // 4.5 x 9 = 40.5
  f.ctx.viewMode = 70;
  setupGrids(f.ctx);
  EXPECT_EQ(f.grid(1).defaultColWidth(), 38);  // 4.3 x 9 = 38.7
}

TEST(SetupGrids, ThreeFixedColumnsFromTheFirstPointsViewOn) {
  ViewFixture f;
  // These views run first because the count of fixed columns is never lowered again in this test;
  // after view 23 the value 1 could no longer be observed.
  for (int view : {10, 30, 40}) {
    f.ctx.viewMode = view;
    setupGrids(f.ctx);
    EXPECT_EQ(f.grid(1).fixedCols(), 1) << view;
  }
  f.ctx.viewMode = 23;
  setupGrids(f.ctx);
  // Views 30 and 10 come back on purpose: they had one fixed column above and now keep three. View
  // 11 belongs to the cross-group grid, but the group grids must keep their three as well.
  for (int view : {30, 10, 90, 11}) {
    f.ctx.viewMode = view;
    setupGrids(f.ctx);
    for (int tag = 1; tag <= 4; ++tag) EXPECT_EQ(f.grid(tag).fixedCols(), 3) << view;
  }
}

// The same fixture is used for both calls, since the doubled height of row 0 stays in the grid
// until a one-line view sets it back.
TEST(SetupGrids, TwoLineHeaderGoesBackToOneLine) {
  ViewFixture f;
  f.ctx.viewMode = 20;
  setupGrids(f.ctx);
  f.ctx.viewMode = 10;
  setupGrids(f.ctx);
  EXPECT_EQ(f.grid(3).rowHeight(0), f.grid(3).defaultRowHeight());
}

TEST(SetupGrids, OverallViewsShapeTheCrossGroupGrid) {
  struct Case {
    int view;
    int cols;
    int defaultWidth;
    const char* title;
    std::vector<std::pair<int, const char*>> headers;
  };
  const Case cases[] = {
      {11, 11, 66, "総合順位", {{1, "類"}, {2, "勝点"}, {3, "試合数"}, {10, "差"}}},
      {92, 21, 77, "総合入場者数", {{2, "平均"}, {3, "01"}, {22, "20"}}},
  };
  for (const Case& c : cases) {
    ViewFixture f;
    // The height is set on grid 1 alone, and grid 5 is expected to end up with 30 too. The row
    // count of 3 is a wrong value that setupGrids must replace with 11, even for a view shown on
    // grid 5.
    f.grid(1).setDefaultRowHeight(30);
    f.grid(1).setRowCount(3);
    f.ctx.viewMode = c.view;
    setupGrids(f.ctx);
    const GridModel& g = f.grid(5);
    SCOPED_TRACE(c.view);
    EXPECT_TRUE(f.ctx.outcome.overallHeaderSized);
    EXPECT_EQ(f.ctx.outcome.overallTitle, c.title);
    EXPECT_EQ(f.ctx.outcome.title, "");  // LblDispCont keeps its text
    EXPECT_EQ(g.colCount(), c.cols);
    EXPECT_EQ(g.defaultColWidth(), c.defaultWidth);
    EXPECT_EQ(g.colWidth(0), 110);
    EXPECT_EQ(g.colWidth(1), 22);
    EXPECT_EQ(g.defaultRowHeight(), 30);
    EXPECT_EQ(g.fontSize(), 22);
    EXPECT_EQ(g.cell(0, 0), cp932("順.Team"));
    for (auto [col, text] : c.headers) EXPECT_EQ(g.cell(col, 0), cp932(text)) << col;
    EXPECT_EQ(f.grid(1).rowCount(), 11);  // the group grids still get their rows
  }
}

TEST(SetupGrids, DiagnosticsShowTheViewMode) {
  ViewFixture f;
  f.ctx.viewMode = 71;
  setupGrids(f.ctx);
  // Checked before debugLevel is raised, so the text seen afterwards can only come from the second
  // call.
  EXPECT_EQ(f.ctx.outcome.diagnosticView, "");
  f.ctx.debugLevel = 1;
  setupGrids(f.ctx);
  EXPECT_EQ(f.ctx.outcome.diagnosticView, "71");
}

}  // namespace
}  // namespace talvernix
