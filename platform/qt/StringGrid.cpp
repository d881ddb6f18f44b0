#include "platform/qt/StringGrid.h"

namespace talvernix {

StringGrid::StringGrid(GridModel* model, QWidget* parent) : QAbstractScrollArea(parent), model_(model) {}

void StringGrid::setDrawCellHandler(DrawCellHandler handler) { drawCell_ = std::move(handler); }

void StringGrid::refresh() { viewport()->update(); }

}  // namespace talvernix
