// The string grid widget: paints a GridModel with fixed header row and leading columns,
// grid lines, range selection, column sizing, and an owner-draw callback per cell.
//
// The right-click menu is left to the owner: either setContextMenuPolicy(Qt::ActionsContextMenu)
// with the menu's actions added to the grid, or Qt::CustomContextMenu, whose
// customContextMenuRequested position is in viewport() coordinates (as for every scroll area).
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <functional>
#include <vector>

#include "platform/GridGeometry.h"
#include "platform/GridModel.h"

class QPainter;

namespace talvernix {

class StringGrid : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // The model is owned elsewhere (the views' context) and must outlive the widget.
  explicit StringGrid(GridModel* model, QWidget* parent = nullptr);

  GridModel& model() { return *model_; }
  const GridModel& model() const { return *model_; }

  // Runs after the default drawing of each cell; rect excludes the grid lines. The painter
  // holds the grid font, and as brush and pen colours the fill and text colours just used.
  using DrawCellHandler =
      std::function<void(QPainter& painter, int col, int row, const QRect& rect)>;
  void setDrawCellHandler(DrawCellHandler handler);
  // Cells from this column on are wholly repainted by the handler, so their default fill and
  // text are left out; -1 (the default) for none.
  void setOwnerPaintsFromCol(int col);

  // Picks up changes of the model (counts, sizes, texts, font size) and repaints.
  void refresh();

  // The grid's own colour: the fill of normal cells.
  QColor gridColor() const;
  // The widget's font family and weight at the model's font size in pixels.
  QFont cellFont() const;

  // Scroll position: the first scrolled column and row on screen.
  int leftCol() const { return geometry_.leftCol(); }
  int topRow() const { return geometry_.topRow(); }
  void setLeftCol(int col);
  void setTopRow(int row);

  // The cell's rectangle in viewport() coordinates without its grid lines; null when not shown.
  QRect cellRect(int col, int row) const;
  const GridGeometry& gridGeometry() const { return geometry_; }
  // The whole text of a header cell (row 0) that its column's width cuts; empty when it fits.
  // It is the cell's tooltip.
  QString cutHeaderText(int col) const;

 signals:
  void cellClicked();  // a click in the grid (after the selection moved)
  // A double click in the grid, on a cell of this row (any column, the fixed ones included); -1
  // off the cells.
  void cellDoubleClicked(int row);
  void columnResized(int col);
  void fontStepRequested(int direction);  // Ctrl + wheel: +1 larger, -1 smaller

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  enum class Drag { None, Selecting, Sizing };

  void syncGeometry();
  void syncIfModelChanged();
  void updateScrollBars();
  void clampSelection();
  bool startSizing(const QPoint& pos);
  void selectRange(GridCell anchor, GridCell end);
  void scrollIntoView(GridCell cell);
  void paintCells(QPainter& painter, const std::vector<int>& visibleCols,
                  const std::vector<int>& visibleRows);

  GridModel* model_;
  DrawCellHandler drawCell_;
  int ownerPaintsFromCol_ = -1;
  GridGeometry geometry_;
  unsigned revision_ = 0;
  Drag drag_ = Drag::None;
  bool clickPending_ = false;
  GridCell anchor_;
  int sizingCol_ = -1;
  int sizingStartX_ = 0;
  int sizingStartWidth_ = 0;
  int ctrlWheel_ = 0;  // eighths of a degree not yet turned into a font step
};

}  // namespace talvernix
