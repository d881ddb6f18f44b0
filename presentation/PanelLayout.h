// Geometry of the group panels, their header strips, the grid font steps and the sizing of the
// window to its tables: plain arithmetic over values, so it is tested without a window.
#pragma once

#include <array>
#include <optional>

#include "platform/SystemMetrics.h"

namespace talvernix {

enum class PanelArrangement { Vertical, Tiled };  // "4 x 1 （縦）", "2 x 2 （タイル）"

// With neither radio button checked the panels would never be placed; 4 x 1 is used instead.
PanelArrangement arrangementOf(bool radioButton1, bool radioButton2);

struct CellSize {
  int height = 0;
  int width = 0;
};

struct PanelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PanelRect&) const = default;
};

// The cell of n shown panels in an area of areaHeight x areaWidth; none for n = 0.
std::optional<CellSize> panelCellSize(int shownCount, PanelArrangement arrangement, int areaHeight,
                                      int areaWidth);

// Rectangles of the four group panels inside the tables area; none for a panel not shown.
std::array<std::optional<PanelRect>, 4> layoutGroupPanels(const std::array<bool, 4>& shown,
                                                          PanelArrangement arrangement,
                                                          int areaHeight, int areaWidth);

// Height of a group header strip from the height of its caption label.
int groupHeaderHeight(int labelHeight);

// The grid font steps: the size in points moves by pointStep and is taken back to whole pixels
// at the screen's dpi, so that 19 px at 96 dpi steps to 21, 24, 27; the row height moves by
// pointStep pixels. Each stops at a smallest usable size.
constexpr int kSmallestGridFont = 6;
constexpr int kSmallestRowHeight = 8;
struct GridFontStep {
  int fontSize = 0;  // pixels
  int rowHeight = 0;
};
GridFontStep stepGridFont(int fontSize, int rowHeight, int pointStep, int dpi);

// The font of the grids after `steps` presses of "文字：大" (negative: "文字：小") from the design
// font, two points a press. The settings keep the step, so a size means the same at any dpi.
GridFontStep gridFontAtStep(GridFontStep design, int steps, int dpi);
// The steps "文字：小" can reach: below the last, the font would stay at its smallest size.
int smallestGridFontStep(GridFontStep design, int dpi);

// Inputs of sizing the window to its tables.
struct TableSizingInput {
  int colWidthSum = 0;  // of the widest grid on show; the row sums of the tallest
  int colCount = 0;
  int rowHeightSum = 0;
  int rowCount = 0;
  int headerPanelHeight = 0;  // of a group panel's header
  std::array<bool, 4> checked{};
  PanelArrangement arrangement = PanelArrangement::Vertical;
  int toolStripHeight = 0;
  int statusHeight = 0;        // the status line's
  int refreshButtonRight = 0;  // right edge of "画面更新"
  // Right edge of the tool strip's rightmost control (the date, the matchday box); 0 unknown.
  int toolStripRight = 0;
  SystemMetrics metrics;
};

struct TableSizing {
  int panelWidth = 0;  // given to each checked group panel
  int panelHeight = 0;
  int windowWidth = 0;  // outer size of the window
  int windowHeight = 0;
  bool fitsScreen = true;  // false when the screen cut the size the tables want
};

TableSizing sizeWindowToTables(const TableSizingInput& in);

}  // namespace talvernix
