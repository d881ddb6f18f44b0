// Column and row arithmetic of the string grid.
#include "platform/GridGeometry.h"

#include <algorithm>
#include <cstdlib>

#include "platform/GridModel.h"

namespace talvernix {
// Turns column widths and row heights into screen positions and back. Running offsets are built
// once from the sizes, and positions are read from them: fixed items stay put, scrolled ones are
// shifted by the offset of first_. A change of sizes, fixed count or viewport ends in setFirst,
// which clamps the scroll position again, so offsets_ must be complete before that. GridGeometry
// pairs a column axis with a row axis and combines their answers into cells.
void GridAxis::setSizes(std::vector<int> sizes) {
  sizes_ = std::move(sizes);
  offsets_.assign(sizes_.size() + 1, 0);
  for (size_t i = 0; i < sizes_.size(); ++i) {
    if (sizes_[i] < 0) sizes_[i] = 0;
    // Sizes 10, 0 and 20 give offsets 0, 11, 11 and 32: a hidden item repeats the offset before
    // it.
    offsets_[i + 1] = offsets_[i] + extent(static_cast<int>(i));
  }
  setFixedCount(fixed_);
}

void GridAxis::setFixedCount(int n) {
  fixed_ = std::clamp(n, 0, count());
  setFirst(first_);
}

void GridAxis::setViewportExtent(int px) {
  // A negative extent becomes 0, because -1 in viewport_ means that none is set.
  viewport_ = std::max(0, px);
  setFirst(first_);
}

void GridAxis::setFirst(int index) {
  first_ = std::clamp(index, fixed_, std::max(fixed_, maxFirst()));
  // A hidden item takes no room: starting at it shows the same as starting after it.
  int shown = first_;
  while (shown < count() && size(shown) == 0) ++shown;
  if (shown < count()) first_ = shown;
}

int GridAxis::shownBetween(int from, int to) const {
  int n = 0;
  for (int i = std::max(from, 0); i < to && i < count(); ++i)
    if (size(i) > 0) ++n;
  return n;
}

int GridAxis::scrollValue() const {
  return shownBetween(fixed_, first_);
}

int GridAxis::scrollMax() const {
  GridAxis last = *this;
  // Going through setFirst on a copy skips hidden items in the same way, so the maximum matches
  // the value reached when scrolled to the end.
  last.setFirst(maxFirst());
  return last.scrollValue();
}

void GridAxis::setScrollValue(int value) {
  int index = fixed_;
  for (int passed = 0; index < count(); ++index) {
    // With one fixed item and sizes 20, 10, 0, 10, 10, value 1 passes item 1, skips hidden item 2
    // and stops at item 3.
    if (size(index) == 0) continue;
    if (passed == value) break;
    ++passed;
  }
  setFirst(index);
}

void GridAxis::makeVisible(int index) {
  if (index < fixed_ || index >= count()) return;
  if (index < first_) {
    setFirst(index);
    return;
  }
  const int limit = limitPos();
  // Stopping at index keeps an item larger than the room shown from its start.
  while (first_ < index && screenPos(index) + extent(index) > limit) {
    const int before = first_;
    setFirst(first_ + 1);
    // setFirst may clamp back to the same item, and the loop would then never end.
    if (first_ == before) break;
  }
}

int GridAxis::size(int index) const {
  if (index < 0 || index >= count()) return 0;
  return sizes_[static_cast<size_t>(index)];
}

int GridAxis::extent(int index) const {
  const int s = size(index);
  return s > 0 ? s + kLineWidth : 0;
}

int GridAxis::screenPos(int index) const {
  if (index < fixed_) return offsets_[static_cast<size_t>(index)];
  return fixedExtent() + offsets_[static_cast<size_t>(index)] -
         offsets_[static_cast<size_t>(first_)];
}

// Walks back from the end while the items still fit. With one fixed item, five sizes of 10 and a
// viewport of 35, the room is 24: items 3 and 4 take 22, a third would make 33, so the result is
// 3.
int GridAxis::maxFirst() const {
  if (count() <= fixed_) return fixed_;
  const int room = limitPos() - fixedExtent();
  const int total = offsets_[static_cast<size_t>(count())];
  int first = count();
  while (first > fixed_ && total - offsets_[static_cast<size_t>(first - 1)] <= room) --first;
  // Not even the last item fits: it is shown from its start, partly.
  return std::min(first, count() - 1);
}

int GridAxis::start(int index) const {
  if (index < 0 || index >= count() || size(index) == 0) return -1;
  if (index >= fixed_ && index < first_) return -1;
  const int pos = screenPos(index);
  const int limit = limitPos();
  return pos < limit ? pos : -1;
}

// upper_bound finds the first offset beyond the pixel, and the item before it is the hit. With no
// fixed items and offsets 0, 11, 11, 32, pixel 11 hits item 2 and not hidden item 1.
int GridAxis::hit(int pos) const {
  const int limit = limitPos();
  if (pos < 0 || pos >= limit) return -1;
  const auto begin = offsets_.begin();
  if (pos < fixedExtent()) {
    const auto it = std::upper_bound(begin, begin + fixed_ + 1, pos);
    return static_cast<int>(it - begin) - 1;
  }
  const int p = pos - fixedExtent() + offsets_[static_cast<size_t>(first_)];
  if (p >= offsets_.back()) return -1;
  const auto it = std::upper_bound(begin + first_, offsets_.end(), p);
  return static_cast<int>(it - begin) - 1;
}

int GridAxis::dragTarget(int pos) const {
  if (count() <= fixed_) return -1;
  if (pos < fixedExtent()) {
    for (int i = first_; i < count(); ++i)
      if (size(i) > 0) return i;
    return first_;
  }
  const int index = hit(pos);
  if (index >= fixed_) return index;
  // lastVisible() gives a fixed item or -1 when no scrolled item is on screen, so first_ is the
  // lower bound.
  return std::max(lastVisible(), first_);
}

int GridAxis::lastVisible() const {
  const int limit = limitPos();
  int last = -1;
  for (int i = 0; i < fixed_; ++i)
    if (size(i) > 0 && screenPos(i) < limit) last = i;
  for (int i = first_; i < count() && screenPos(i) < limit; ++i)
    if (size(i) > 0) last = i;
  return last;
}

int GridAxis::borderNear(int pos, int tolerance) const {
  const int last = lastVisible();
  int best = -1;
  // Starting one above tolerance accepts distances up to tolerance itself, and a tie keeps the
  // lower index. A line at 21 with tolerance 2 matches pixels 19 to 23.
  int bestDistance = tolerance + 1;
  for (int i = 0; i <= last; ++i) {
    const int s = start(i);
    if (s < 0) continue;
    const int distance = std::abs(pos - (s + size(i)));
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

int GridAxis::fullyVisibleCount() const {
  const int limit = limitPos();
  int n = 0;
  for (int i = first_; i < count() && screenPos(i) + extent(i) <= limit; ++i)
    if (size(i) > 0) ++n;
  return count() > fixed_ ? std::max(1, n) : 0;
}

int GridAxis::drawnEnd() const {
  const int last = lastVisible();
  if (last < 0) return 0;
  const int end = screenPos(last) + extent(last);
  return std::min(end, limitPos());
}

GridGeometry::GridGeometry(std::vector<int> colWidths, std::vector<int> rowHeights, int fixedCols,
                           int fixedRows) {
  // Sizes go first: setFixedCount clamps to count(), which is 0 until they are set.
  cols_.setSizes(std::move(colWidths));
  cols_.setFixedCount(fixedCols);
  rows_.setSizes(std::move(rowHeights));
  rows_.setFixedCount(fixedRows);
}

GridGeometry GridGeometry::fromModel(const GridModel& model) {
  std::vector<int> widths(static_cast<size_t>(std::max(0, model.colCount())));
  for (size_t c = 0; c < widths.size(); ++c) widths[c] = model.colWidth(static_cast<int>(c));
  std::vector<int> heights(static_cast<size_t>(std::max(0, model.rowCount())));
  for (size_t r = 0; r < heights.size(); ++r) heights[r] = model.rowHeight(static_cast<int>(r));
  return GridGeometry(std::move(widths), std::move(heights), model.fixedCols(), model.fixedRows());
}

void GridGeometry::setViewportSize(int width, int height) {
  cols_.setViewportExtent(width);
  rows_.setViewportExtent(height);
}

bool GridGeometry::cellRect(int col, int row, CellRect& out) const {
  const int x = cols_.start(col);
  const int y = rows_.start(row);
  // On false, out is left as it was. On true, the rectangle of a partly visible cell may run past
  // the viewport.
  if (x < 0 || y < 0) return false;
  out = CellRect{x, y, x + cols_.size(col), y + rows_.size(row)};
  return true;
}

GridCell GridGeometry::hitTest(int x, int y) const {
  const int col = cols_.hit(x);
  const int row = rows_.hit(y);
  if (col < 0 || row < 0) return {};
  return {col, row};
}

int GridGeometry::colBorderAt(int x, int y, int tolerance) const {
  if (y < 0 || y >= rows_.fixedExtent()) return -1;
  return cols_.borderNear(x, tolerance);
}

VisibleRange GridGeometry::visibleRange() const {
  VisibleRange v;
  v.firstCol = cols_.first();
  // When no scrolled column is on screen this gives first - 1, which makes the range empty.
  v.lastCol = std::max(cols_.lastVisible(), cols_.first() - 1);
  v.firstRow = rows_.first();
  v.lastRow = std::max(rows_.lastVisible(), rows_.first() - 1);
  return v;
}

GridCell GridGeometry::dragTarget(int x, int y) const {
  const int col = cols_.dragTarget(x);
  const int row = rows_.dragTarget(y);
  if (col < 0 || row < 0) return {};
  return {col, row};
}

}  // namespace talvernix
