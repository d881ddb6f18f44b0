// The grid model: texts kept outside the counts, widths and heights, range clearing.
#include "platform/GridModel.h"

#include <gtest/gtest.h>

namespace talvernix {
namespace {

TEST(GridModel, TextsOutsideTheCountsAreKept) {
  GridModel g;
  g.setColCount(3);
  g.setRowCount(2);
  // Column 30, row 40 lies far beyond the 3 by 2 counts, yet the text must read back, also after
  // the counts shrink to 1 and grow to 50.
  g.setCell(30, 40, "far");
  EXPECT_EQ(g.cell(30, 40), "far");
  g.setColCount(1);
  g.setRowCount(1);
  g.setColCount(50);
  g.setRowCount(50);
  EXPECT_EQ(g.cell(30, 40), "far");
  EXPECT_EQ(g.cell(29, 40), "");
  EXPECT_EQ(g.cell(-1, 0), "");
}

TEST(GridModel, EmptyTextOnAnUnwrittenCellStoresNothing) {
  GridModel g;
  g.setCell(1000, 1000, std::string());
  EXPECT_EQ(g.cell(1000, 1000), "");
  g.setCell(2, 1, "x");
  // A default string_view has a null data pointer and length 0; writing it must empty a cell that
  // already holds text.
  g.setCell(2, 1, std::string_view());
  EXPECT_EQ(g.cell(2, 1), "");
}

TEST(GridModel, DefaultWidthAndHeightResetOwnValues) {
  GridModel g;
  g.setDefaultColWidth(40);
  g.setColWidth(3, 99);
  EXPECT_EQ(g.colWidth(3), 99);
  EXPECT_EQ(g.colWidth(2), 40);
  // Setting the default again drops column 3's own 99, so it reads 50 like its neighbours.
  g.setDefaultColWidth(50);
  EXPECT_EQ(g.colWidth(3), 50);

  g.setDefaultRowHeight(20);
  g.setRowHeight(0, 40);
  EXPECT_EQ(g.rowHeight(0), 40);
  EXPECT_EQ(g.rowHeight(1), 20);
  g.setDefaultRowHeight(24);
  EXPECT_EQ(g.rowHeight(0), 24);
}

TEST(GridModel, ClearCellsEmptiesOnlyTheRange) {
  GridModel g;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) g.setCell(c, r, "v");
  // Both ends belong to the range: 4 of the 16 cells are emptied, 12 keep their "v".
  g.clearCells(1, 2, 1, 2);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(g.cell(c, r), (r >= 1 && r <= 2 && c >= 1 && c <= 2) ? "" : "v") << c << "," << r;
}

TEST(GridModel, EveryChangeBumpsTheRevision) {
  GridModel g;
  const unsigned before = g.revision();
  g.setCell(0, 0, "a");
  EXPECT_GT(g.revision(), before);
}

}  // namespace
}  // namespace talvernix
