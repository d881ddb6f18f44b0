// The cell store and shape of one string grid.
#include "platform/GridModel.h"

namespace talvernix {
namespace {
// Keeps the texts, row clubs and sizes of a grid in vectors that grow only when something is
// written beyond their end. Reads outside the stored part return this shared empty string or the
// default size, so they never allocate. Changes made here raise revision_, while calls that return
// early, for a negative index or an empty text with no place in the store, leave it alone.
// References from cell() and clubOfRow() can point into the store and may be lost when it grows.
const std::string kEmpty;
}

const std::string& GridModel::cell(int col, int row) const {
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= cells_.size()) return kEmpty;
  const auto& line = cells_[static_cast<size_t>(row)];
  if (static_cast<size_t>(col) >= line.size()) return kEmpty;
  return line[static_cast<size_t>(col)];
}

// Rows have their own lengths, so a missing column extends only the row asked for. The pointer is
// good until the store grows again.
std::string* GridModel::slot(int col, int row, bool grow) {
  if (row < 0 || col < 0) return nullptr;
  if (static_cast<size_t>(row) >= cells_.size()) {
    if (!grow) return nullptr;
    cells_.resize(static_cast<size_t>(row) + 1);
  }
  auto& line = cells_[static_cast<size_t>(row)];
  if (static_cast<size_t>(col) >= line.size()) {
    if (!grow) return nullptr;
    line.resize(static_cast<size_t>(col) + 1);
  }
  return &line[static_cast<size_t>(col)];
}

void GridModel::setCell(int col, int row, std::string text) {
  // An empty text does not grow the store, since a cell never written already reads as empty.
  std::string* s = slot(col, row, !text.empty());
  if (s == nullptr) return;
  *s = std::move(text);
  ++revision_;
}

void GridModel::setCell(int col, int row, std::string_view text) {
  std::string* s = slot(col, row, !text.empty());
  if (s == nullptr) return;
  s->assign(text);  // reuses the cell's buffer on rebuilds
  ++revision_;
}

void GridModel::clearCells(int colFrom, int colTo, int rowFrom, int rowTo) {
  if (rowFrom < 0) rowFrom = 0;
  if (colFrom < 0) colFrom = 0;
  for (int row = rowFrom; row <= rowTo && static_cast<size_t>(row) < cells_.size(); ++row) {
    auto& line = cells_[static_cast<size_t>(row)];
    for (int col = colFrom; col <= colTo && static_cast<size_t>(col) < line.size(); ++col)
      line[static_cast<size_t>(col)].clear();
  }
  ++revision_;
}

const std::string& GridModel::clubOfRow(int row) const {
  // Row 0 never stands for a club here, and rows past rowCount_ read as empty though their club
  // stays stored.
  if (row < 1 || row >= rowCount_ || static_cast<size_t>(row) >= rowClubs_.size()) return kEmpty;
  return rowClubs_[static_cast<size_t>(row)];
}

void GridModel::setClubOfRow(int row, std::string_view club) {
  if (row < 0) return;
  if (static_cast<size_t>(row) >= rowClubs_.size()) {
    if (club.empty()) return;
    rowClubs_.resize(static_cast<size_t>(row) + 1);
  }
  rowClubs_[static_cast<size_t>(row)].assign(club);
  ++revision_;
}

int GridModel::rowOfClub(std::string_view club) const {
  // Rows without a club hold empty strings, so an empty name would otherwise match one of them.
  if (club.empty()) return -1;
  for (int row = 1; row < rowCount_ && static_cast<size_t>(row) < rowClubs_.size(); ++row)
    if (rowClubs_[static_cast<size_t>(row)] == club) return row;
  return -1;
}

void GridModel::clearRowClubs() {
  for (std::string& club : rowClubs_) club.clear();
  ++revision_;
}

void GridModel::setColCount(int n) {
  colCount_ = n < 0 ? 0 : n;
  ++revision_;
}

void GridModel::setRowCount(int n) {
  rowCount_ = n < 0 ? 0 : n;
  ++revision_;
}

void GridModel::setDefaultColWidth(int w) {
  defaultColWidth_ = w;
  colWidths_.clear();
  ++revision_;
}

int GridModel::colWidth(int col) const {
  // An entry of -1 marks a column without a width of its own; 0 is a real width.
  if (col >= 0 && static_cast<size_t>(col) < colWidths_.size() &&
      colWidths_[static_cast<size_t>(col)] >= 0)
    return colWidths_[static_cast<size_t>(col)];
  return defaultColWidth_;
}

// On an empty list, setColWidth(3, 80) stores -1, -1, -1, 80, so columns 0 to 2 keep the default.
// A negative width becomes 0, as it would otherwise read as the default.
void GridModel::setColWidth(int col, int w) {
  if (col < 0) return;
  if (static_cast<size_t>(col) >= colWidths_.size())
    colWidths_.resize(static_cast<size_t>(col) + 1, -1);
  colWidths_[static_cast<size_t>(col)] = w < 0 ? 0 : w;
  ++revision_;
}

void GridModel::setDefaultRowHeight(int h) {
  defaultRowHeight_ = h;
  rowHeights_.clear();
  ++revision_;
}

int GridModel::rowHeight(int row) const {
  if (row >= 0 && static_cast<size_t>(row) < rowHeights_.size() &&
      rowHeights_[static_cast<size_t>(row)] >= 0)
    return rowHeights_[static_cast<size_t>(row)];
  return defaultRowHeight_;
}

// Gaps and negative heights are treated as in setColWidth.
void GridModel::setRowHeight(int row, int h) {
  if (row < 0) return;
  if (static_cast<size_t>(row) >= rowHeights_.size())
    rowHeights_.resize(static_cast<size_t>(row) + 1, -1);
  rowHeights_[static_cast<size_t>(row)] = h < 0 ? 0 : h;
  ++revision_;
}

}  // namespace talvernix
