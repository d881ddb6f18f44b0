// The string grid widget: paints a GridModel with fixed header row and leading columns,
// grid lines, range selection, column sizing, and an owner-draw callback per cell.
#pragma once

#include <QAbstractScrollArea>
#include <functional>

#include "views/GridModel.h"

class QPainter;

namespace talvernix {

class StringGrid : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // The model is owned elsewhere (the views' context) and must outlive the widget.
  explicit StringGrid(GridModel* model, QWidget* parent = nullptr);

  GridModel& model() { return *model_; }
  const GridModel& model() const { return *model_; }

  // Runs after the default drawing of each cell; rect excludes the grid lines.
  using DrawCellHandler = std::function<void(QPainter& painter, int col, int row, const QRect& rect)>;
  void setDrawCellHandler(DrawCellHandler handler);

  // Picks up changes of the model (counts, sizes, texts, font size) and repaints.
  void refresh();

 signals:
  void cellClicked();        // a click on a cell (after the selection moved)
  void cellDoubleClicked();  // a double click on a cell

 private:
  GridModel* model_;
  DrawCellHandler drawCell_;
};

}  // namespace talvernix
