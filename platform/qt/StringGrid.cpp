// Painting and mouse handling of the string grid; the arithmetic is GridGeometry's.
#include "platform/qt/StringGrid.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "platform/qt/QPainterCanvas.h"

namespace talvernix {
namespace {

// A column dragged narrower stays visible, so that its border can still be taken.
constexpr int kMinDraggedWidth = 1;
// Shared by startSizing and the hover check in mouseMoveEvent, so the split cursor shows where a
// press would begin a resize.
constexpr int kSizingTolerance = 2;
// Counted at the left and top edges only; cutHeaderText adds it too, so its width test matches
// where the text is drawn.
constexpr int kTextInset = 2;

// A scroll bar that keeps the pictures of its last few looks: the grids repaint their cells far
// more often than their scroll bars change, a view command and the one before it usually give
// the bars the same few looks, and the style's drawing of one costs as much as a column of
// texts. A kept picture is used only where every pixel of it is opaque,
// so that it covers what lies behind exactly as the style's own drawing does; while the mouse is
// over the bar (parts lit or pressed), it is drawn afresh.
class KeptScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  // Draws the bar from a kept picture where that is allowed, and otherwise hands the event to
  // QScrollBar. The picture may also come back null, for a look that is not fully opaque, and then
  // takes the same way out.
  void paintEvent(QPaintEvent* event) override {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Set to the same values at each paint, which is why neither field has to be part of Look.
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    QPainter painter(this);
    // Transient bars fade in and out as the style animates them, and a style sheet can change a
    // bar's look while nothing the picture is kept by changes.
    const bool transient = style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this) != 0;
    // A slider being dragged stays pressed after the pointer has left the bar, so underMouse()
    // alone would not do. A scaled painter or a fractional offset would resample the picture.
    const bool keep = !underMouse() && !isSliderDown() && drawsAtWholePixels(painter) &&
                      !transient && !testAttribute(Qt::WA_StyleSheet);
    const QImage* picture = keep ? &pictureOf(option) : nullptr;
    if (picture == nullptr || picture->isNull()) {
      // Two painters may not be active on one widget, and QScrollBar::paintEvent opens its own.
      painter.end();
      QScrollBar::paintEvent(event);
      return;
    }
    painter.drawImage(0, 0, *picture);
  }

 private:
  // Everything the style's drawing of the bar depends on.
  struct Look {
    QRect rect;
    int state;
    int direction;
    qint64 palette;
    // Compared by address only, never followed.
    const QStyle* style;
    int minimum;
    int maximum;
    int position;
    int value;
    int singleStep;
    int pageStep;
    int orientation;
    bool upsideDown;
    // Compares all the fields, so a field added here takes part at once; lookOf fills the struct
    // by position and has to keep the same order.
    bool operator==(const Look&) const = default;
  };

  Look lookOf(const QStyleOptionSlider& o) const {
    return Look{o.rect,        static_cast<int>(o.state),
                o.direction,   palette().cacheKey(),
                style(),       o.minimum,
                o.maximum,     o.sliderPosition,
                o.sliderValue, o.singleStep,
                o.pageStep,    o.orientation,
                o.upsideDown};
  }

  // The bar as the style draws it on a painter set up as a widget's own is, or a null image
  // where any pixel of it lets the background through.
  QImage opaquePicture(const QStyleOptionSlider& option) const {
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels while the style goes on drawing in logical ones: a bar of 17 x 300 at
    // a ratio of 2 gives an image of 34 x 600.
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels. Starting from alpha 0 lets the scan below find whatever
    // the style left unpainted.
    image.fill(Qt::transparent);
    {
      // The inner block ends this painter before the pixels are read.
      QPainter painter(&image);
      painter.setFont(font());
      painter.setPen(QPen(palette().brush(foregroundRole()), 1));
      painter.setBackground(palette().brush(backgroundRole()));
      painter.setLayoutDirection(layoutDirection());
      style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(line[x]) != 255) return {};
    }
    return image;
  }

  // The kept picture of the bar's look, the most recently used first.
  const QImage& pictureOf(const QStyleOptionSlider& option) {
    const Look look = lookOf(option);
    auto it =
        std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.look == look; });
    if (it == kept_.end()) {
      if (kept_.size() >= kKeptLooks) kept_.pop_back();
      // A null picture is kept as well, so a look that is not opaque is drawn and scanned once and
      // then goes straight to the style's drawing while it stays in the list.
      kept_.insert(kept_.begin(), Kept{look, opaquePicture(option)});
    } else {
      // Moves the found entry to the front and shifts those before it back by one: with looks A,
      // B, C, a hit on C leaves C, A, B. The last entry is therefore the longest unused, the one
      // pop_back drops.
      std::rotate(kept_.begin(), it, it + 1);
    }
    return kept_.front().picture;
  }

  static constexpr size_t kKeptLooks = 4;
  struct Kept {
    Look look;
    QImage picture;
  };
  std::vector<Kept> kept_;
};

// Fixed items, then the scrolled ones on screen; hidden ones left out.
std::vector<int> visibleItems(const GridAxis& axis) {
  std::vector<int> items;
  const int last = axis.lastVisible();
  for (int i = 0; i < axis.fixedCount() && i <= last; ++i)
    if (axis.start(i) >= 0) items.push_back(i);
  for (int i = axis.first(); i <= last; ++i)
    if (axis.start(i) >= 0) items.push_back(i);
  return items;
}

}  // namespace

// The model must not be null: syncGeometry reads it before the constructor returns. That call
// comes last because it also sets the scroll bars, which have to be the kept ones by then.
StringGrid::StringGrid(GridModel* model, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model) {
  setHorizontalScrollBar(new KeptScrollBar(Qt::Horizontal, this));
  setVerticalScrollBar(new KeptScrollBar(Qt::Vertical, this));
  // Moves must arrive with no button held, or the cursor could not change over a column border.
  viewport()->setMouseTracking(true);
  // Qt then leaves the background unerased, so paintEvent has to cover the whole viewport itself,
  // as its first fillRect does.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  syncGeometry();
}

// The handler runs for each visible cell, after the grid's own drawing of it; an empty handler
// turns owner drawing off.
void StringGrid::setDrawCellHandler(DrawCellHandler handler) {
  drawCell_ = std::move(handler);
  viewport()->update();
}

// From this column on, the grid leaves fill and text to the handler: with 1, column 0 is still
// drawn here first. A negative column, or no handler, gives all cells the default drawing.
void StringGrid::setOwnerPaintsFromCol(int col) {
  ownerPaintsFromCol_ = col;
  viewport()->update();
}

// Rebuilds the geometry whatever the model's revision says, unlike syncIfModelChanged.
void StringGrid::refresh() {
  syncGeometry();
  viewport()->update();
}

QColor StringGrid::gridColor() const {
  return palette().color(QPalette::Base);
}

QFont StringGrid::cellFont() const {
  QFont f = font();
  // QFont takes only pixel sizes above zero.
  f.setPixelSize(std::max(1, model_->fontSize()));
  return f;
}

void StringGrid::setLeftCol(int col) {
  geometry_.setLeftCol(col);
  updateScrollBars();
  viewport()->update();
}

void StringGrid::setTopRow(int row) {
  geometry_.setTopRow(row);
  updateScrollBars();
  viewport()->update();
}

// Gives an empty rectangle where the geometry has none for the cell.
QRect StringGrid::cellRect(int col, int row) const {
  CellRect r;
  if (!geometry_.cellRect(col, row, r)) return {};
  return QRect(r.left, r.top, r.width(), r.height());
}

void StringGrid::syncGeometry() {
  const int left = geometry_.leftCol();
  const int top = geometry_.topRow();
  // Built from the model alone, the new geometry knows neither the viewport's size nor the scroll
  // position. Both are put back below, the position from the values saved above.
  geometry_ = GridGeometry::fromModel(*model_);
  geometry_.setViewportSize(viewport()->width(), viewport()->height());
  geometry_.setLeftCol(left);
  geometry_.setTopRow(top);
  revision_ = model_->revision();
  clampSelection();
  updateScrollBars();
}

// Comparing revisions is cheap enough for each paint, press, key and tooltip, and makes sure that
// cells are looked up in a geometry that fits the model.
void StringGrid::syncIfModelChanged() {
  if (model_->revision() != revision_) syncGeometry();
}

void StringGrid::updateScrollBars() {
  // Scroll bar values count whole shown columns and rows past the fixed ones.
  const auto update = [](QScrollBar* bar, const GridAxis& axis) {
    // The range goes in before the value, since a scroll bar forces its value into the range it
    // has at that moment.
    bar->setRange(0, axis.scrollMax());
    // With not one item fully visible, a page still moves by one.
    bar->setPageStep(std::max(1, axis.fullyVisibleCount()));
    bar->setSingleStep(1);
    bar->setValue(axis.scrollValue());
  };
  update(horizontalScrollBar(), geometry_.cols());
  update(verticalScrollBar(), geometry_.rows());
}

// Brings each edge of the selection into the cells that are not fixed. With 5 columns, 1 of them
// fixed, column 7 becomes 4 and column 0 becomes 1.
void StringGrid::clampSelection() {
  const int fixedCols = std::min(model_->fixedCols(), model_->colCount());
  const int fixedRows = std::min(model_->fixedRows(), model_->rowCount());
  // Without a cell outside the fixed ones the lower bound would exceed the upper, which std::clamp
  // does not allow; the selection is then left as it is.
  if (model_->colCount() <= fixedCols || model_->rowCount() <= fixedRows) return;
  GridRect s = model_->selection();
  const auto clampCol = [&](int c) { return std::clamp(c, fixedCols, model_->colCount() - 1); };
  const auto clampRow = [&](int r) { return std::clamp(r, fixedRows, model_->rowCount() - 1); };
  const GridRect clamped{clampCol(s.left), clampRow(s.top), clampCol(s.right), clampRow(s.bottom)};
  if (clamped.left != s.left || clamped.top != s.top || clamped.right != s.right ||
      clamped.bottom != s.bottom)
    model_->setSelection(clamped);
}

void StringGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  geometry_.setViewportSize(viewport()->width(), viewport()->height());
  updateScrollBars();
}

// The pixel offsets are ignored because the bars count columns and rows. The viewport is repainted
// whole rather than shifted, as the fixed cells stay in place.
void StringGrid::scrollContentsBy(int, int) {
  geometry_.cols().setScrollValue(horizontalScrollBar()->value());
  geometry_.rows().setScrollValue(verticalScrollBar()->value());
  viewport()->update();
}

void StringGrid::paintEvent(QPaintEvent*) {
  syncIfModelChanged();
  QPainter painter(viewport());
  // Covers the space past the last column and row too, which no cell reaches.
  painter.fillRect(viewport()->rect(), gridColor());
  painter.setFont(cellFont());

  const GridAxis& cols = geometry_.cols();
  const GridAxis& rows = geometry_.rows();
  const int colsEnd = cols.drawnEnd();
  const int rowsEnd = rows.drawnEnd();

  // Grid lines first: the owner-drawn rules lie on them.
  const QColor lineColor = palette().color(QPalette::Mid);
  const std::vector<int> visibleCols = visibleItems(cols);
  const std::vector<int> visibleRows = visibleItems(rows);
  // Each line takes the pixel just after its item: a column that starts at 0 and is 50 wide fills
  // pixels 0 to 49, its line is at 50, and the cell fills drawn later leave it alone.
  for (int c : visibleCols)
    painter.fillRect(cols.start(c) + cols.size(c), 0, 1, rowsEnd, lineColor);
  for (int r : visibleRows)
    painter.fillRect(0, rows.start(r) + rows.size(r), colsEnd, 1, lineColor);

  paintCells(painter, visibleCols, visibleRows);
}

// Goes through the cells row by row: the grid's own fill and text first, unless the owner paints
// the column, then the handler. The painter's state is not saved between cells, so a font or clip
// that a handler leaves changed carries over to the next ones.
void StringGrid::paintCells(QPainter& painter, const std::vector<int>& visibleCols,
                            const std::vector<int>& visibleRows) {
  const GridAxis& cols = geometry_.cols();
  const GridAxis& rows = geometry_.rows();
  const QPalette& pal = palette();
  const QColor normalFill = gridColor();
  const QColor normalText = pal.color(QPalette::Text);
  const QColor fixedFill = pal.color(QPalette::Button);
  const QColor fixedText = pal.color(QPalette::ButtonText);
  const QColor selectedFill = pal.color(QPalette::Highlight);
  const QColor selectedText = pal.color(QPalette::HighlightedText);
  const GridRect& sel = model_->selection();

  for (int row : visibleRows) {
    const int y = rows.start(row);
    const int h = rows.size(row);
    for (int col : visibleCols) {
      const int x = cols.start(col);
      const int w = cols.size(col);
      const QRect rect(x, y, w, h);
      // Fixed wins over selected: such a cell keeps the button colours even if the selection spans
      // it.
      const bool fixed = col < cols.fixedCount() || row < rows.fixedCount();
      const bool selected =
          !fixed && col >= sel.left && col <= sel.right && row >= sel.top && row <= sel.bottom;
      const QColor& fill = fixed ? fixedFill : selected ? selectedFill : normalFill;
      const QColor& text = fixed ? fixedText : selected ? selectedText : normalText;
      const bool ownerPaints = drawCell_ && ownerPaintsFromCol_ >= 0 && col >= ownerPaintsFromCol_;
      if (!ownerPaints) {
        painter.fillRect(rect, fill);
        const std::string& cell = model_->cell(col, row);
        // In a cell no larger than the inset, the text box would be empty.
        if (!cell.empty() && w > kTextInset && h > kTextInset) {
          painter.setPen(text);
          // Only left and top move in: a cell of 100 x 20 at (0, 0) gives a box of 98 x 18 at (2,
          // 2), so long text is cut at the cell's own right edge.
          drawTextInBox(painter, rect.adjusted(kTextInset, kTextInset, 0, 0), cachedQString(cell));
        }
      }
      if (drawCell_) {
        // The handler learns the cell's colours from here: a QPainterCanvas takes its fill from
        // the brush and its text and line colours from the pen. Set after the default drawing,
        // they are also right where that was skipped.
        painter.setBrush(fill);
        painter.setPen(text);
        drawCell_(painter, col, row, rect);
      }
    }
  }
}

// Keeps the pointer position and width of the press, from which mouseMoveEvent works out each new
// width. Returns false, with nothing changed, away from a column border.
bool StringGrid::startSizing(const QPoint& pos) {
  const int col = geometry_.colBorderAt(pos.x(), pos.y(), kSizingTolerance);
  if (col < 0) return false;
  drag_ = Drag::Sizing;
  sizingCol_ = col;
  sizingStartX_ = pos.x();
  sizingStartWidth_ = model_->colWidth(col);
  return true;
}

// The cells may come in either order: anchor (3, 5) and end (1, 7), as column and row, select
// columns 1 to 3 and rows 5 to 7.
void StringGrid::selectRange(GridCell anchor, GridCell end) {
  model_->setSelection(GridRect{std::min(anchor.col, end.col), std::min(anchor.row, end.row),
                                std::max(anchor.col, end.col), std::max(anchor.row, end.row)});
  viewport()->update();
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  syncIfModelChanged();
  const QPoint pos = event->position().toPoint();
  // Stays false when the press starts a resize, so the release reports no click. A press on a
  // fixed cell or beside the cells still counts as one, though it moves no selection.
  clickPending_ = false;
  if (startSizing(pos)) return;
  clickPending_ = true;
  const GridCell cell = geometry_.hitTest(pos.x(), pos.y());
  if (cell.valid() && cell.col >= geometry_.cols().fixedCount() &&
      cell.row >= geometry_.rows().fixedCount()) {
    anchor_ = cell;
    drag_ = Drag::Selecting;
    selectRange(cell, cell);
  }
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (drag_ == Drag::Sizing) {
    // Reckoned from the press, not from the last move, so no error builds up. Pressed at x 200 on
    // a width of 80, x 230 gives 110, while x 100 would give -20 and is held at 1.
    const int width = std::max(kMinDraggedWidth, sizingStartWidth_ + pos.x() - sizingStartX_);
    // Moves that leave the width alone, such as vertical ones, cause no rebuild and no signal.
    if (width != model_->colWidth(sizingCol_)) {
      model_->setColWidth(sizingCol_, width);
      syncGeometry();
      viewport()->update();
      emit columnResized(sizingCol_);
    }
    return;
  }
  if (drag_ == Drag::Selecting) {
    // Dragging past an edge scrolls by one column or row per move.
    GridAxis& cols = geometry_.cols();
    GridAxis& rows = geometry_.rows();
    const int h = cols.scrollValue();
    const int v = rows.scrollValue();
    if (pos.x() >= viewport()->width()) cols.setScrollValue(h + 1);
    if (pos.x() < cols.fixedExtent() && h > 0) cols.setScrollValue(h - 1);
    if (pos.y() >= viewport()->height()) rows.setScrollValue(v + 1);
    if (pos.y() < rows.fixedExtent() && v > 0) rows.setScrollValue(v - 1);
    if (h != cols.scrollValue() || v != rows.scrollValue()) updateScrollBars();
    // Looked up after the scrolling, so that the selection grows to the cell at the new position.
    const GridCell end = geometry_.dragTarget(pos.x(), pos.y());
    if (end.valid()) selectRange(anchor_, end);
    return;
  }
  const bool onBorder = geometry_.colBorderAt(pos.x(), pos.y(), kSizingTolerance) >= 0;
  viewport()->setCursor(onBorder ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  // Ends a resize as well as a selection; only a press that did not start a resize has a click
  // left to report.
  drag_ = Drag::None;
  if (clickPending_) {
    clickPending_ = false;
    emit cellClicked();
  }
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    return;
  }
  // Qt sends the second press of a double click as this event instead of a press, so the selection
  // or resize has to be started from here.
  mousePressEvent(event);
  if (drag_ == Drag::Sizing) return;
  // The release that ends a double click is no click of its own.
  clickPending_ = false;
  // The row under the pointer: a fixed cell moves no selection, so the current row is not it.
  const QPoint pos = event->position().toPoint();
  const GridCell cell = geometry_.hitTest(pos.x(), pos.y());
  // -1 tells the receiver that the pointer was on no cell.
  emit cellDoubleClicked(cell.valid() ? cell.row : -1);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  syncIfModelChanged();
  const GridRect& sel = model_->selection();
  // A larger selection shrinks to one cell, a step from its top left: with columns 2 to 4
  // selected, Right goes to column 3.
  GridCell cell{sel.left, sel.top};
  switch (event->key()) {
    case Qt::Key_Left:
      --cell.col;
      break;
    case Qt::Key_Right:
      ++cell.col;
      break;
    case Qt::Key_Up:
      --cell.row;
      break;
    case Qt::Key_Down:
      ++cell.row;
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  const GridAxis& cols = geometry_.cols();
  const GridAxis& rows = geometry_.rows();
  if (cols.count() <= cols.fixedCount() || rows.count() <= rows.fixedCount()) return;
  // Hidden columns and rows are stepped over.
  const int stepCol = cell.col < sel.left ? -1 : 1;
  // A size of 0 marks a hidden item: from column 3 with column 4 hidden, Right lands on 5. The
  // loop may run off the end or into the fixed columns, which the check below turns into no move.
  while (cell.col >= cols.fixedCount() && cell.col < cols.count() && cols.size(cell.col) == 0)
    cell.col += stepCol;
  const int stepRow = cell.row < sel.top ? -1 : 1;
  while (cell.row >= rows.fixedCount() && cell.row < rows.count() && rows.size(cell.row) == 0)
    cell.row += stepRow;
  if (cell.col < cols.fixedCount() || cell.col >= cols.count() || cell.row < rows.fixedCount() ||
      cell.row >= rows.count())
    return;
  anchor_ = cell;
  selectRange(cell, cell);
  scrollIntoView(cell);
}

void StringGrid::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    // Drops the part of a notch left over, so that it does not count towards a later Ctrl turn.
    ctrlWheel_ = 0;
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  // Fine-grained wheels and touch pads send small deltas; one step per notch.
  constexpr int kNotch = 120;
  // Deltas of 50, 50 and 50 add up to 150: one step is sent and 30 stays for the next event. A
  // single delta of -240 sends two steps down.
  ctrlWheel_ += event->angleDelta().y();
  while (ctrlWheel_ >= kNotch) {
    ctrlWheel_ -= kNotch;
    emit fontStepRequested(+1);
  }
  while (ctrlWheel_ <= -kNotch) {
    ctrlWheel_ += kNotch;
    emit fontStepRequested(-1);
  }
  event->accept();
}

void StringGrid::scrollIntoView(GridCell cell) {
  geometry_.cols().makeVisible(cell.col);
  geometry_.rows().makeVisible(cell.row);
  updateScrollBars();
  viewport()->update();
}

// Returns the whole header if its widest line does not fit the column, else an empty string. With
// a widest line of 70 pixels, 72 are needed: a width of 71 gives the text, 72 gives none.
QString StringGrid::cutHeaderText(int col) const {
  if (col < 0 || col >= model_->colCount() || model_->rowCount() < 1) return {};
  // A copy, because the reference from cachedQString holds only until its next call.
  const QString text = cachedQString(model_->cell(col, 0));
  const QFontMetrics metrics(cellFont());
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest + kTextInset > model_->colWidth(col) ? text : QString();
}

bool StringGrid::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  syncIfModelChanged();
  const GridCell cell = geometry_.hitTest(help->pos().x(), help->pos().y());
  const QString tip = cell.valid() && cell.row == 0 ? cutHeaderText(cell.col) : QString();
  // An empty tip also takes down the one still showing from another header.
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), tip, viewport());
  // Marks the event as handled, so the base class does not process the tooltip as well.
  return true;
}

}  // namespace talvernix
