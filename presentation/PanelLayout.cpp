// Group panel geometry, header heights, font steps and window sizing.
#include "presentation/PanelLayout.h"

#include <algorithm>

namespace talvernix {

// Splits an area among up to four group panels, steps the grid font between pixels and points, and
// works out a window size from table measurements. The panel path counts the shown flags, gets one
// common cell size and places each shown panel by its position among the shown ones. The font
// functions all go through one single-step function, so its rounding and lower limits apply
// everywhere. Nothing is kept between calls.
PanelArrangement arrangementOf(bool radioButton1, bool radioButton2) {
  if (radioButton1) return PanelArrangement::Vertical;
  if (radioButton2) return PanelArrangement::Tiled;
  return PanelArrangement::Vertical;
}

// Integer division drops leftover pixels. Tiled, two panels sit side by side at full height, while
// three or four each take a quarter, so three leave one quarter empty.
std::optional<CellSize> panelCellSize(int n, PanelArrangement arrangement, int h, int w) {
  if (n <= 0) return std::nullopt;
  if (n == 1) return CellSize{h, w};
  if (arrangement == PanelArrangement::Vertical) return CellSize{h / n, w};
  if (n == 2) return CellSize{h, w / 2};
  return CellSize{h / 2, w / 2};
}

std::array<std::optional<PanelRect>, 4> layoutGroupPanels(const std::array<bool, 4>& shown,
                                                          PanelArrangement arrangement,
                                                          int areaHeight, int areaWidth) {
  std::array<std::optional<PanelRect>, 4> rects;
  const int n = static_cast<int>(std::count(shown.begin(), shown.end(), true));
  const std::optional<CellSize> cell = panelCellSize(n, arrangement, areaHeight, areaWidth);
  if (!cell) return rects;
  int i = 0;  // position among the shown panels
  for (size_t k = 0; k < shown.size(); ++k) {
    if (!shown[k]) continue;
    if (arrangement == PanelArrangement::Vertical) {
      rects[k] = PanelRect{0, i * cell->height, cell->width, cell->height - 1};
    } else {
      // The position i, not the index k, picks the cell, so hidden panels leave no hole: with only
      // the second panel hidden, the fourth has i = 2 and goes to column 0, row 1.
      rects[k] = PanelRect{(i % 2) * cell->width, (i / 2) * cell->height, cell->width - 1,
                           cell->height - 1};
    }
    ++i;
  }
  return rects;
}

int groupHeaderHeight(int labelHeight) {
  return labelHeight * 12 / 10;
}

namespace {
// a * b / c rounded to the nearest, halves away from zero.
int mulDivRounded(int a, int b, int c) {
  // Widened before multiplying so the product cannot overflow an int.
  const long long p = static_cast<long long>(a) * b;
  const long long r = p >= 0 ? (p + c / 2) / c : (p - c / 2) / c;
  return static_cast<int>(r);
}
}  // namespace

GridFontStep stepGridFont(int fontSize, int rowHeight, int pointStep, int dpi) {
  if (dpi <= 0) dpi = 96;
  // At 96 dpi, 19 px gives 14 points; a step of +2 makes 16, which is 21 px.
  const int points = mulDivRounded(fontSize, 72, dpi) + pointStep;
  return {std::max(mulDivRounded(points, dpi, 72), kSmallestGridFont),
          std::max(rowHeight + pointStep, kSmallestRowHeight)};
}

GridFontStep gridFontAtStep(GridFontStep design, int steps, int dpi) {
  GridFontStep font = design;
  for (int i = 0; i < steps; ++i) font = stepGridFont(font.fontSize, font.rowHeight, +2, dpi);
  for (int i = 0; i > steps; --i) font = stepGridFont(font.fontSize, font.rowHeight, -2, dpi);
  return font;
}

int smallestGridFontStep(GridFontStep design, int dpi) {
  int step = 0;
  for (GridFontStep font = design;; --step) {
    const GridFontStep smaller = stepGridFont(font.fontSize, font.rowHeight, -2, dpi);
    // The lower limit on the font size ends this loop; row height plays no part in it.
    if (smaller.fontSize >= font.fontSize) return step;
    font = smaller;
  }
}

TableSizing sizeWindowToTables(const TableSizingInput& in) {
  const SystemMetrics& m = in.metrics;
  int wt = in.colWidthSum + in.colCount + m.cxFrame + m.cxHScroll + 5;
  int ht = in.rowHeightSum + in.rowCount + m.cyFrame + in.headerPanelHeight + m.cyHScroll + 20;
  TableSizing out;
  // Stored before the multiplication below, since these are the sizes of one panel.
  out.panelWidth = wt;
  out.panelHeight = ht;

  const int n = static_cast<int>(std::count(in.checked.begin(), in.checked.end(), true));
  if (in.arrangement == PanelArrangement::Vertical) {
    ht *= n;
  } else {
    if (n > 1) wt *= 2;
    if (n > 2) ht *= 2;
  }
  int hf = m.cyMenu + in.toolStripHeight + m.cyCaption + in.statusHeight + ht;
  // Narrow tables must not cut the date or push the matchday box out of the window.
  wt = std::max(wt, in.toolStripRight + 2 * m.cxFrame);
  // Must precede the screen caps, after which an oversized table would seem to fit.
  out.fitsScreen = wt <= m.cxFullScreen && hf <= m.cyFullScreen;
  if (m.cxFullScreen < wt) wt = m.cxFullScreen;
  if (in.refreshButtonRight > wt) wt = in.refreshButtonRight + 30;
  if (m.cyFullScreen < hf) hf = m.cyFullScreen;
  out.windowWidth = wt;
  out.windowHeight = hf;
  return out;
}

}  // namespace talvernix
