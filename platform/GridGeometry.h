// Where the cells of a string grid lie on screen: fixed leading columns and header rows that
// do not scroll, scrolled columns and rows after them, one-pixel grid lines at each cell's
// right and bottom edge, hit tests and the visible range. Painting and mouse handling only
// carry these numbers out.
#pragma once

#include <vector>

#include "platform/Canvas.h"

namespace talvernix {

class GridModel;

// One direction of the grid (columns or rows). A size of 0 hides the item and its line.
class GridAxis {
 public:
  static constexpr int kLineWidth = 1;

  void setSizes(std::vector<int> sizes);
  void setFixedCount(int n);
  void setViewportExtent(int px);
  // First scrolled item on screen; clamped to [fixedCount, maxFirst()].
  void setFirst(int index);

  // Scroll bar position: the shown scrolled items before first(), and its largest value.
  int scrollValue() const;
  int scrollMax() const;
  void setScrollValue(int value);
  // Scrolls as little as needed to show the scrolled item wholly (or from its start when it
  // is larger than the room there is).
  void makeVisible(int index);

  int count() const { return static_cast<int>(sizes_.size()); }
  int fixedCount() const { return fixed_; }
  int first() const { return first_; }
  int viewportExtent() const { return viewport_; }
  int size(int index) const;

  // Pixels taken by the fixed items, their lines included.
  int fixedExtent() const { return offsets_[static_cast<size_t>(fixed_)]; }
  // Largest first() that still leaves no room unused after the last item.
  int maxFirst() const;

  // Start of the item on screen, or -1 when it is scrolled out of view or hidden.
  int start(int index) const;
  // Item under a pixel (its line belongs to it), or -1.
  int hit(int pos) const;
  // Item whose line (pos = start + size) lies within tolerance of pos; the nearest wins; -1 none.
  int borderNear(int pos, int tolerance) const;
  // Scrolled item a drag reaches at pos (see GridGeometry::dragTarget); -1 when none can scroll.
  int dragTarget(int pos) const;
  // Last item that is at least partly on screen (>= first(), or the last fixed one), or -1.
  int lastVisible() const;
  // Scrolled items wholly on screen from first(); at least 1 when any item can scroll.
  int fullyVisibleCount() const;
  // End of the drawn items on screen: the pixel after the last visible item's line.
  int drawnEnd() const;

 private:
  std::vector<int> sizes_;
  std::vector<int> offsets_{0};  // offsets_[i] = extent of items before i, lines included
  int fixed_ = 0;
  int first_ = 0;
  int viewport_ = -1;  // until a viewport is set, everything counts as on screen

  int extent(int index) const;
  int limitPos() const { return viewport_ >= 0 ? viewport_ : 1 << 29; }
  int screenPos(int index) const;
  int shownBetween(int from, int to) const;  // start regardless of visibility
};

struct GridCell {
  int col = -1;
  int row = -1;
  bool valid() const { return col >= 0 && row >= 0; }
  bool operator==(const GridCell&) const = default;
};

struct VisibleRange {  // scrolled items at least partly on screen; last < first when none
  int firstCol = 0;
  int lastCol = -1;
  int firstRow = 0;
  int lastRow = -1;
};

class GridGeometry {
 public:
  GridGeometry() = default;
  GridGeometry(std::vector<int> colWidths, std::vector<int> rowHeights, int fixedCols,
               int fixedRows);
  // Counts, sizes and fixed counts of the model; scroll position at the first scrolled cell.
  static GridGeometry fromModel(const GridModel& model);

  GridAxis& cols() { return cols_; }
  GridAxis& rows() { return rows_; }
  const GridAxis& cols() const { return cols_; }
  const GridAxis& rows() const { return rows_; }

  void setViewportSize(int width, int height);
  void setLeftCol(int col) { cols_.setFirst(col); }
  void setTopRow(int row) { rows_.setFirst(row); }
  int leftCol() const { return cols_.first(); }
  int topRow() const { return rows_.first(); }

  // The cell's rectangle on screen without its grid lines; false when not on screen.
  bool cellRect(int col, int row, CellRect& out) const;
  GridCell hitTest(int x, int y) const;
  // Column whose right border is under (x, y) in the header rows, for sizing; -1 none.
  int colBorderAt(int x, int y, int tolerance = 2) const;
  VisibleRange visibleRange() const;
  // Cell a range selection reaches when dragged to (x, y): the scrolled cell there, or the
  // nearest scrolled cell on screen when (x, y) lies over the fixed cells or past the last one.
  GridCell dragTarget(int x, int y) const;

 private:
  GridAxis cols_;
  GridAxis rows_;
};

}  // namespace talvernix
