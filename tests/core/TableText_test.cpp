// The clipboard text of a table: the rectangle taken, the separators, and multi-line cells.
#include "presentation/TableText.h"

#include <gtest/gtest.h>

#include "platform/Text.h"

using namespace talvernix;

namespace {

// setCell takes the column first, then the row; the counts set here, three columns by two rows,
// bound what a whole-grid copy reads.
GridModel standingsGrid() {
  GridModel grid(1);
  grid.setColCount(3);
  grid.setRowCount(2);
  grid.setCell(0, 0, cp932("順.Team"));
  grid.setCell(1, 0, cp932("類"));
  grid.setCell(2, 0, cp932("勝点"));
  grid.setCell(0, 1, cp932("01 甲府"));
  grid.setCell(1, 1, "2");
  grid.setCell(2, 1, "9");
  return grid;
}

}  // namespace

// A rectangle of one cell stands for the whole grid, wherever that cell lies. The two cells set
// outside the counts are stored in the grid but must stay out of the copied text.
TEST(TableText, OneSelectedCellCopiesTheWholeGrid) {
  GridModel grid = standingsGrid();
  grid.setCell(3, 0, "kept beyond the column count");
  grid.setCell(0, 2, "kept beyond the row count");
  // A tab follows every cell, the last one of a row too, and each row ends in CR LF.
  const std::string expected = cp932("順.Team\t類\t勝点\t\r\n01 甲府\t2\t9\t\r\n");
  EXPECT_EQ(copyGridText(grid, GridRect{2, 1, 2, 1}), expected);
  EXPECT_EQ(copyGridText(grid, GridRect{0, 0, 0, 0}), expected);
}

TEST(TableText, RangeSelectionCopiesOnlyThatRange) {
  GridModel grid(2);
  grid.setColCount(4);
  grid.setRowCount(4);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      grid.setCell(col, row, std::to_string(col) + std::to_string(row));
  // An empty cell still gives its tab, so later columns keep their place: row 2 comes out as "12",
  // tab, tab.
  grid.setCell(2, 2, "");
  // The rectangle reads left, top, right, bottom, with both ends included: columns 1 to 2, rows 1
  // to 3.
  EXPECT_EQ(copyGridText(grid, GridRect{1, 1, 2, 3}), "11\t21\t\r\n12\t\t\r\n13\t23\t\r\n");
  // One column over two rows is already a range and does not widen to the whole grid.
  EXPECT_EQ(copyGridText(grid, GridRect{3, 0, 3, 1}), "30\t\r\n31\t\r\n");
}

TEST(TableText, FirstLineBreakOfACellBecomesABlank) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"two-line header", cp932("対J2\n 勝点"), cp932("対J2  勝点")},
      {"later breaks stay", "a\nb\nc", "a b\nc"},
      {"leading break", "\nx", " x"},
      {"no break", cp932("〇〇"), cp932("〇〇")},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    // flattenCellText changes its argument in place, so it works on a copy of the input.
    std::string text = c.in;
    flattenCellText(text);
    EXPECT_EQ(text, c.out) << c.name;
  }

  GridModel grid(3);
  grid.setColCount(2);
  grid.setRowCount(1);
  grid.setCell(0, 0, cp932("順.Team"));
  grid.setCell(1, 0, cp932("対J2\n 勝点"));
  EXPECT_EQ(copyGridText(grid, GridRect{1, 1, 1, 1}), cp932("順.Team\t対J2  勝点\t\r\n"));
  EXPECT_EQ(grid.cell(1, 0), cp932("対J2\n 勝点"));  // the grid keeps its own text
}

TEST(TableText, LongCellsAreKeptWhole) {
  GridModel grid(4);
  grid.setColCount(1);
  grid.setRowCount(1);
  std::string longText;
  for (int i = 0; i < 200; ++i) longText += cp932("あ");  // 400 bytes
  grid.setCell(0, 0, longText);
  EXPECT_EQ(copyGridText(grid, GridRect{}), longText + "\t\r\n");
}

TEST(TableText, GridWithoutRowsGivesNoText) {
  GridModel grid(5);
  grid.setColCount(3);
  grid.setRowCount(0);
  // With no rows there is not even a line end, although three columns are set.
  EXPECT_EQ(copyGridText(grid, GridRect{1, 1, 1, 1}), "");
}
