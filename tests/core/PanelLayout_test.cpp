// Group panel geometry, header heights, font steps and sizing the window to its tables.
#include "presentation/PanelLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvernix {
namespace {

using Rects = std::array<std::optional<PanelRect>, 4>;
constexpr auto V = PanelArrangement::Vertical;
constexpr auto T = PanelArrangement::Tiled;

// Division drops the remainder: 961 / 4 = 240 and 961 / 3 = 320. Tiled panels halve the width from
// two panels on, but the height only from three on: 961 / 2 = 480, 1430 / 2 = 715.
TEST(PanelLayout, CellSizeForEveryCount) {
  struct Case {
    int n;
    PanelArrangement a;
    std::optional<std::pair<int, int>> cell;  // height, width
  };
  const int h = 961, w = 1430;
  for (const Case& c :
       {Case{0, V, std::nullopt}, Case{0, T, std::nullopt}, Case{1, V, {{961, 1430}}},
        Case{1, T, {{961, 1430}}}, Case{2, V, {{480, 1430}}}, Case{2, T, {{961, 715}}},
        Case{3, V, {{320, 1430}}}, Case{3, T, {{480, 715}}}, Case{4, V, {{240, 1430}}},
        Case{4, T, {{480, 715}}}}) {
    SCOPED_TRACE(::testing::Message() << c.n << (c.a == V ? " 4x1" : " 2x2"));
    const auto cell = panelCellSize(c.n, c.a, h, w);
    // Stops here on a mismatch, since the checks below dereference both optionals.
    ASSERT_EQ(cell.has_value(), c.cell.has_value());
    if (cell) {
      EXPECT_EQ(cell->height, c.cell->first);
      EXPECT_EQ(cell->width, c.cell->second);
    }
  }
}

TEST(PanelLayout, FourPanelsStackedIn961Pixels) {
  const Rects r = layoutGroupPanels({true, true, true, true}, V, 961, 1430);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(r[i]);
    // The panels start 240 apart but are 239 high, which leaves one pixel between neighbours.
    // Stacked panels keep the full width of 1430.
    EXPECT_EQ(*r[i], (PanelRect{0, 240 * i, 1430, 239}));
  }
}

TEST(PanelLayout, ThreePanelsTiledLeaveTheLastQuarterEmpty) {
  // An unchecked group holds no place: the second group moves into the top left quarter, and
  // results are still indexed by group, not by place.
  const Rects r = layoutGroupPanels({false, true, true, true}, T, 961, 1430);
  EXPECT_FALSE(r[0]);
  EXPECT_EQ(*r[1], (PanelRect{0, 0, 714, 479}));
  EXPECT_EQ(*r[2], (PanelRect{715, 0, 714, 479}));
  EXPECT_EQ(*r[3], (PanelRect{0, 480, 714, 479}));
}

TEST(PanelLayout, OnePanelFillsTheAreaLessOnePixel) {
  EXPECT_EQ(*layoutGroupPanels({false, false, true, false}, V, 961, 1430)[2],
            (PanelRect{0, 0, 1430, 960}));
  // Tiled panels give up a pixel of width as well, even when there is only one; stacked ones give
  // up height only.
  EXPECT_EQ(*layoutGroupPanels({false, false, true, false}, T, 961, 1430)[2],
            (PanelRect{0, 0, 1429, 960}));
  const Rects none = layoutGroupPanels({false, false, false, false}, V, 961, 1430);
  for (const auto& r : none) EXPECT_FALSE(r);
}

TEST(PanelLayout, TwoPanelsSideBySideWhenTiled) {
  // Two checked groups make a single row, so each has the full height less one pixel, and the
  // fourth group takes the right half.
  const Rects r = layoutGroupPanels({true, false, false, true}, T, 961, 1430);
  EXPECT_EQ(*r[0], (PanelRect{0, 0, 714, 960}));
  EXPECT_EQ(*r[3], (PanelRect{715, 0, 714, 960}));
}

TEST(PanelLayout, NeitherRadioButtonFallsBackTo4x1) {
  EXPECT_EQ(arrangementOf(true, false), V);
  EXPECT_EQ(arrangementOf(false, true), T);
  EXPECT_EQ(arrangementOf(false, false), V);
}

TEST(PanelLayout, HeaderHeightDropsTheFraction) {
  // Both sizes fit a factor of 1.2: 18 gives 21.6, cut to 21, and 20 gives exactly 24.
  EXPECT_EQ(groupHeaderHeight(18), 21);
  EXPECT_EQ(groupHeaderHeight(20), 24);
  EXPECT_EQ(groupHeaderHeight(0), 0);
}

// The sizes follow from whole points. At 96 dpi 19 px is 14.25 pt, taken as 14; +2 makes 16 pt,
// which is 21.33 px, so 21. The same two points are 4 px at 144 dpi, hence 24, 28, 32. Going down,
// 8 px is 6 pt and 4 pt would be about 5 px, but the floor holds it at 6.
TEST(PanelLayout, FontStepsMovePointsAndStopAtAFloor) {
  struct Case {
    int dpi;
    int step;
    std::vector<int> sizes;  // pixels after each step, from 19
  };
  const Case cases[] = {
      {96, +2, {21, 24, 27, 29, 32}},
      {96, -2, {16, 13, 11, 8, 6, 6}},
      {120, +2, {22, 25, 28}},
      {144, +2, {24, 28, 32}},
  };
  for (const Case& c : cases) {
    GridFontStep s{19, 22};
    for (size_t i = 0; i < c.sizes.size(); ++i) {
      s = stepGridFont(s.fontSize, s.rowHeight, c.step, c.dpi);
      EXPECT_EQ(s.fontSize, c.sizes[i]) << c.dpi << " dpi, step " << i + 1;
    }
  }
  // Up and down again comes back to where it started.
  GridFontStep s{19, 22};
  // The row height moves 2 px a press, 22 to 28, while the font goes 21, 24, 27. Rounding at each
  // press must not add up, or the way down would miss 19.
  for (int i = 0; i < 3; ++i) s = stepGridFont(s.fontSize, s.rowHeight, +2, 96);
  EXPECT_EQ(s.rowHeight, 28);
  for (int i = 0; i < 3; ++i) s = stepGridFont(s.fontSize, s.rowHeight, -2, 96);
  EXPECT_EQ(s.fontSize, 19);
  EXPECT_EQ(s.rowHeight, 22);
  // Five presses already reach the smallest font from 19 px; the rest show that font and row
  // height stay at their floors.
  for (int i = 0; i < 10; ++i) s = stepGridFont(s.fontSize, s.rowHeight, -2, 96);
  EXPECT_EQ(s.fontSize, kSmallestGridFont);
  EXPECT_EQ(s.rowHeight, kSmallestRowHeight);

  // The settings keep a step from the design font; it gives the sizes the presses give.
  const GridFontStep design{19, 22};
  EXPECT_EQ(gridFontAtStep(design, 3, 96).fontSize, 27);
  EXPECT_EQ(gridFontAtStep(design, 3, 96).rowHeight, 28);
  EXPECT_EQ(gridFontAtStep(design, -2, 96).fontSize, 13);
  EXPECT_EQ(gridFontAtStep(design, -2, 96).rowHeight, 18);
  // Step 0 has to return the design size untouched: at 144 dpi 19 px is 9.5 pt, and a trip through
  // whole points would give 18 or 20 px.
  EXPECT_EQ(gridFontAtStep(design, 0, 144).fontSize, 19);
  // 8 px at step -4, 6 px from step -5 on: the steps below -5 change nothing.
  EXPECT_EQ(smallestGridFontStep(design, 96), -5);
}

// Shared starting point of the sizing tests, which then change single fields. toolStripRight keeps
// its default here, so the refresh button alone sets the minimum width.
TableSizingInput sizingInput(PanelArrangement a, std::array<bool, 4> checked) {
  TableSizingInput in;
  in.colWidthSum = 500;
  in.colCount = 11;
  in.rowHeightSum = 242;
  in.rowCount = 11;
  in.headerPanelHeight = 21;
  in.checked = checked;
  in.arrangement = a;
  in.toolStripHeight = 69;
  in.statusHeight = 16;
  in.refreshButtonRight = 873;
  // Filled by position, so the order of the fields matters: the sums below use 4 for a frame, 17
  // for a scroll bar, 19 for the menu and 23 for the caption. The last two are the full-screen
  // width and height.
  in.metrics = {4, 4, 17, 17, 19, 23, 1920, 1050};
  return in;
}

TEST(PanelLayout, SizingTheWindowToTheTables) {
  // Wt = 500 + 11 + 4 + 17 + 5 = 537; Ht = 242 + 11 + 4 + 21 + 17 + 20 = 315;
  // the window adds menu 19, tool strip 69, caption 23 and status line 16 (127) to the height.
  struct Case {
    PanelArrangement a;
    std::array<bool, 4> checked;
    int width;
    int height;
    bool fits = true;
  };
  // Two tiled panels side by side need 2 x 537 = 1074, and four need two rows, 2 x 315 = 630. A
  // single column of 537 is widened to 873 + 30 = 903. Four stacked need 127 + 1260 = 1387 and are
  // cut to 1050.
  for (const Case& c : {
           Case{V, {true, true, true, true}, 903, 1050, false},  // 127 + 4 x 315: over the screen
           Case{V, {true, false, false, false}, 903, 127 + 315},
           Case{T, {true, true, true, true}, 1074, 127 + 630},
           Case{T, {true, true, false, false}, 1074, 127 + 315},
           Case{T, {true, false, false, false}, 903, 127 + 315},
       }) {
    const TableSizing s = sizeWindowToTables(sizingInput(c.a, c.checked));
    EXPECT_EQ(s.panelWidth, 537);
    EXPECT_EQ(s.panelHeight, 315);
    // Never narrower than the right edge of "画面更新" plus 30.
    EXPECT_EQ(s.windowWidth, c.width);
    EXPECT_EQ(s.windowHeight, c.height);
    EXPECT_EQ(s.fitsScreen, c.fits);
  }
}

TEST(PanelLayout, SizingIsCappedByTheScreen) {
  TableSizingInput in = sizingInput(T, {true, true, true, true});
  in.colWidthSum = 3000;
  in.metrics.cxFullScreen = 1600;
  in.metrics.cyFullScreen = 600;
  // Each panel now wants 3037, two of them 6074, and the height would be 127 + 630 = 757; both are
  // cut to the screen.
  const TableSizing s = sizeWindowToTables(in);
  EXPECT_EQ(s.windowWidth, 1600);
  EXPECT_EQ(s.windowHeight, 600);
  EXPECT_FALSE(s.fitsScreen);
  // The minimum width wins over a narrow screen.
  in.metrics.cxFullScreen = 700;
  EXPECT_EQ(sizeWindowToTables(in).windowWidth, 903);
}

TEST(PanelLayout, SizingKeepsTheWholeToolStripWithinTheScreen) {
  TableSizingInput in = sizingInput(V, {true, true, true, true});
  in.toolStripRight = 1011;  // the matchday box's right edge
  // The strip's right edge plus a frame of 4 on both sides gives 1019, more than the 903 the
  // refresh button asks for.
  EXPECT_EQ(sizeWindowToTables(in).windowWidth, 1011 + 2 * 4);
  in.metrics.cxFullScreen = 960;  // the screen still bounds it
  EXPECT_EQ(sizeWindowToTables(in).windowWidth, 960);
  in.toolStripRight = 300;  // tables wider than the strip keep their width
  in.metrics.cxFullScreen = 1920;
  // 300 + 8 no longer counts, and the 903 is again the refresh button's 873 + 30, above the 537 of
  // the tables.
  EXPECT_EQ(sizeWindowToTables(in).windowWidth, 903);
}

}  // namespace
}  // namespace talvernix
