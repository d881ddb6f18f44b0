// Column and row arithmetic of the string grid: offsets with fixed items and scrolling,
// hidden items, hit tests on cells, lines and borders, the visible range and drag targets.
#include "platform/GridGeometry.h"

#include <gtest/gtest.h>

#include "platform/GridModel.h"

namespace talvernix {
namespace {

// Column 0 fixed and 100 wide, column 1 hidden (as the division column of the group grids);
// row 0 the header, row 3 hidden.
GridGeometry sampleGrid(int viewportWidth = 250, int viewportHeight = 80) {
  GridGeometry g({100, 0, 40, 50, 60, 70}, {24, 22, 22, 0, 22, 22}, 1, 1);
  g.setViewportSize(viewportWidth, viewportHeight);
  return g;
}

TEST(GridGeometry, ColumnOffsetsSkipHiddenColumnsAndStopAtTheViewport) {
  const GridGeometry g = sampleGrid();
  const GridAxis& cols = g.cols();
  EXPECT_EQ(cols.fixedExtent(), 101);
  EXPECT_EQ(cols.start(0), 0);
  EXPECT_EQ(cols.start(1), -1);  // hidden: no cell and no line
  EXPECT_EQ(cols.start(2), 101);
  EXPECT_EQ(cols.start(3), 142);
  EXPECT_EQ(cols.start(4), 193);
  EXPECT_EQ(cols.start(5), -1);  // starts at 254, past the viewport
  EXPECT_EQ(cols.lastVisible(), 4);
  EXPECT_EQ(cols.drawnEnd(), 250);
  EXPECT_EQ(cols.start(6), -1);
  EXPECT_EQ(cols.start(-1), -1);
}

TEST(GridGeometry, ScrollingMovesOnlyTheScrolledColumnsAndStopsAtTheLastFullView) {
  GridGeometry g = sampleGrid();
  // From column 4 on, 61 + 71 pixels fit in the 149 left of the fixed column; from 3 they do not.
  EXPECT_EQ(g.cols().maxFirst(), 4);
  g.setLeftCol(3);
  EXPECT_EQ(g.cols().start(0), 0);
  EXPECT_EQ(g.cols().start(2), -1);
  EXPECT_EQ(g.cols().start(3), 101);
  EXPECT_EQ(g.cols().start(5), 213);
  g.setLeftCol(9);
  EXPECT_EQ(g.leftCol(), 4);
  g.setLeftCol(0);
  EXPECT_EQ(g.leftCol(), 2);  // never into the fixed columns, nor onto a hidden one
  g.setViewportSize(1000, 80);
  EXPECT_EQ(g.cols().maxFirst(), 1);  // everything fits: no scrolling
  EXPECT_EQ(g.cols().fullyVisibleCount(), 4);
}

TEST(GridGeometry, LastColumnWiderThanTheRoomIsShownFromItsStart) {
  GridGeometry g({50, 500}, {24, 22}, 1, 1);
  g.setViewportSize(200, 100);
  EXPECT_EQ(g.cols().maxFirst(), 1);
  EXPECT_EQ(g.cols().fullyVisibleCount(), 1);  // the scroll bar's page never drops to 0
}

TEST(GridGeometry, CellRectsExcludeTheGridLines) {
  GridGeometry g = sampleGrid();
  CellRect r;
  ASSERT_TRUE(g.cellRect(2, 1, r));
  EXPECT_EQ(r, (CellRect{101, 25, 141, 47}));
  ASSERT_TRUE(g.cellRect(0, 0, r));
  EXPECT_EQ(r, (CellRect{0, 0, 100, 24}));
  ASSERT_TRUE(g.cellRect(2, 4, r));            // row 3 is hidden
  EXPECT_EQ(r, (CellRect{101, 71, 141, 93}));  // partly below the viewport, still drawn
  EXPECT_FALSE(g.cellRect(1, 1, r));
  EXPECT_FALSE(g.cellRect(2, 3, r));
  EXPECT_FALSE(g.cellRect(2, 5, r));  // starts at 94, past the viewport
  g.setTopRow(2);
  ASSERT_TRUE(g.cellRect(2, 4, r));
  EXPECT_EQ(r, (CellRect{101, 48, 141, 70}));
  EXPECT_FALSE(g.cellRect(2, 1, r));
  ASSERT_TRUE(g.cellRect(0, 0, r));  // the header row does not scroll
}

TEST(GridGeometry, HitTestGivesALineToTheCellOnItsLeftOrAbove) {
  const GridGeometry g = sampleGrid();
  struct Case {
    int x, y;
    GridCell expected;
  };
  const Case cases[] = {
      {0, 0, {0, 0}},    {99, 23, {0, 0}},  {100, 24, {0, 0}},  // lines at x=100, y=24
      {101, 25, {2, 1}}, {141, 47, {2, 1}}, {142, 48, {3, 2}},
      {192, 70, {3, 2}}, {193, 71, {4, 4}},  // hidden column 1 and row 3 are never hit
      {249, 79, {4, 4}}, {250, 10, {}},     {-1, 10, {}},
      {10, -1, {}},      {10, 80, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(g.hitTest(c.x, c.y), c.expected) << "at " << c.x << "," << c.y;

  GridGeometry narrow({30, 30}, {20, 20}, 1, 1);  // smaller than its viewport
  narrow.setViewportSize(300, 300);
  EXPECT_EQ(narrow.hitTest(62, 10), GridCell{});
  EXPECT_EQ(narrow.hitTest(10, 42), GridCell{});
  EXPECT_EQ(narrow.hitTest(61, 41), (GridCell{1, 1}));  // both last lines
}

TEST(GridGeometry, ColumnBorderIsFoundOnlyInTheHeaderRowNearALine) {
  GridGeometry g = sampleGrid();
  EXPECT_EQ(g.colBorderAt(100, 5), 0);
  EXPECT_EQ(g.colBorderAt(98, 5), 0);
  EXPECT_EQ(g.colBorderAt(102, 5), 0);
  EXPECT_EQ(g.colBorderAt(97, 5), -1);
  EXPECT_EQ(g.colBorderAt(141, 24), 2);   // the header's own bottom line counts
  EXPECT_EQ(g.colBorderAt(141, 25), -1);  // body rows do not size
  EXPECT_EQ(g.colBorderAt(120, 5), -1);
  EXPECT_EQ(g.colBorderAt(141, 5, 0), 2);
  EXPECT_EQ(g.colBorderAt(142, 5, 0), -1);
  g.setLeftCol(3);
  EXPECT_EQ(g.colBorderAt(151, 5), 3);  // borders follow the scroll position

  GridGeometry close({10, 3, 20}, {20}, 1, 1);  // borders at 10 and 14: the nearer wins
  EXPECT_EQ(close.colBorderAt(11, 5), 0);
  EXPECT_EQ(close.colBorderAt(13, 5), 1);
}

TEST(GridGeometry, VisibleRangeCoversPartlyShownItems) {
  GridGeometry g = sampleGrid();
  VisibleRange v = g.visibleRange();
  EXPECT_EQ(v.firstCol, 2);  // hidden column 1 is passed over
  EXPECT_EQ(v.lastCol, 4);   // column 5 would start at 254
  EXPECT_EQ(v.firstRow, 1);
  EXPECT_EQ(v.lastRow, 4);                     // row 4 starts at 71 of 80
  EXPECT_EQ(g.rows().fullyVisibleCount(), 2);  // rows 1 and 2; the hidden row 3 does not count

  GridGeometry headerOnly({50, 50}, {24}, 1, 1);
  v = headerOnly.visibleRange();
  EXPECT_LT(v.lastRow, v.firstRow);
  EXPECT_EQ(headerOnly.rows().maxFirst(), 1);
}

TEST(GridGeometry, FixedCountsAreClampedToTheCounts) {
  GridGeometry g({50}, {20}, 3, 1);
  EXPECT_EQ(g.cols().fixedCount(), 1);
  EXPECT_EQ(g.leftCol(), 1);  // nothing to scroll
  CellRect r;
  EXPECT_TRUE(g.cellRect(0, 0, r));

  GridGeometry empty;
  EXPECT_EQ(empty.hitTest(0, 0), GridCell{});
  EXPECT_LT(empty.visibleRange().lastCol, empty.visibleRange().firstCol);
  EXPECT_EQ(empty.colBorderAt(0, 0), -1);
}

TEST(GridGeometry, DragTargetStaysOnScrolledCellsOnScreen) {
  GridGeometry g = sampleGrid();
  EXPECT_EQ(g.dragTarget(150, 30), (GridCell{3, 1}));
  EXPECT_EQ(g.dragTarget(20, 5), (GridCell{2, 1}));     // over the fixed cells: the first ones
  EXPECT_EQ(g.dragTarget(400, 400), (GridCell{4, 4}));  // past the end: the last ones on screen
  EXPECT_EQ(g.dragTarget(-5, -5), (GridCell{2, 1}));
  GridGeometry fixedOnly({50}, {20, 20}, 1, 1);
  EXPECT_FALSE(fixedOnly.dragTarget(10, 30).valid());
}

TEST(GridGeometry, ScrollValuesCountShownItemsOnly) {
  GridGeometry g = sampleGrid();
  EXPECT_EQ(g.cols().scrollValue(), 0);
  EXPECT_EQ(g.cols().scrollMax(), 2);  // columns 2, 3 before the last start, 4
  g.cols().setScrollValue(1);
  EXPECT_EQ(g.leftCol(), 3);
  g.cols().setScrollValue(7);
  EXPECT_EQ(g.leftCol(), 4);
  EXPECT_EQ(g.cols().scrollValue(), 2);
  g.rows().setScrollValue(2);  // rows 1, 2 passed; hidden row 3 is stepped over
  EXPECT_EQ(g.topRow(), 4);
  EXPECT_EQ(g.rows().scrollValue(), 2);
  g.rows().setScrollValue(1);
  EXPECT_EQ(g.topRow(), 2);
}

TEST(GridGeometry, MakeVisibleScrollsAsLittleAsNeeded) {
  GridGeometry g = sampleGrid();
  g.cols().makeVisible(5);
  EXPECT_EQ(g.leftCol(), 4);
  g.cols().makeVisible(4);
  EXPECT_EQ(g.leftCol(), 4);
  g.cols().makeVisible(2);
  EXPECT_EQ(g.leftCol(), 2);
  g.cols().makeVisible(0);  // fixed: nothing to do
  EXPECT_EQ(g.leftCol(), 2);
  g.rows().makeVisible(5);
  EXPECT_EQ(g.topRow(), 4);  // rows 4 and 5 need 46 of the 55 below the header
}

TEST(GridGeometry, FromModelTakesCountsSizesAndFixedColumns) {
  GridModel m;
  m.setColCount(4);
  m.setRowCount(3);
  m.setDefaultColWidth(30);
  m.setColWidth(1, 0);
  m.setColWidth(3, 45);
  m.setDefaultRowHeight(20);
  m.setRowHeight(2, 33);
  m.setFixedCols(2);
  const GridGeometry g = GridGeometry::fromModel(m);
  EXPECT_EQ(g.cols().count(), 4);
  EXPECT_EQ(g.rows().count(), 3);
  EXPECT_EQ(g.cols().fixedCount(), 2);
  EXPECT_EQ(g.rows().fixedCount(), 1);
  EXPECT_EQ(g.cols().fixedExtent(), 31);
  CellRect r;
  ASSERT_TRUE(g.cellRect(3, 2, r));
  EXPECT_EQ(r, (CellRect{62, 42, 107, 75}));
}

}  // namespace
}  // namespace talvernix
