// The cell store and shape of one string grid. Builders and tests work on it without a widget;
// the window's grid widget paints it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvernix {

struct GridRect {  // inclusive cell range, as a grid's selection
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class GridModel {
 public:
  explicit GridModel(int tag = 0) : tag_(tag) {}

  int tag() const { return tag_; }

  // Cell texts (CP932). Texts outside the current counts are kept; counts never erase them.
  const std::string& cell(int col, int row) const;
  void setCell(int col, int row, std::string text);
  void setCell(int col, int row, std::string_view text);
  void setCell(int col, int row, const char* text) { setCell(col, row, std::string_view(text)); }
  // Empties the cells of an inclusive range without allocating for cells never written.
  void clearCells(int colFrom, int colTo, int rowFrom, int rowTo);

  int colCount() const { return colCount_; }
  int rowCount() const { return rowCount_; }
  void setColCount(int n);
  void setRowCount(int n);

  // Setting a default resets every column's (row's) own width (height) to it.
  int defaultColWidth() const { return defaultColWidth_; }
  void setDefaultColWidth(int w);
  int colWidth(int col) const;
  void setColWidth(int col, int w);

  int defaultRowHeight() const { return defaultRowHeight_; }
  void setDefaultRowHeight(int h);
  int rowHeight(int row) const;
  void setRowHeight(int row, int h);

  int fixedCols() const { return fixedCols_; }
  void setFixedCols(int n) { fixedCols_ = n; }
  int fixedRows() const { return 1; }

  // Font size as a pixel height; the window's font steps change it.
  int fontSize() const { return fontSize_; }
  void setFontSize(int px) { fontSize_ = px; }

  // Selection and current row, kept in step with the widget.
  const GridRect& selection() const { return selection_; }
  void setSelection(const GridRect& r) { selection_ = r; }
  int currentRow() const { return selection_.top; }

  // The club a row stands for (CP932), as its builder wrote it beside the label; empty when the
  // row stands for no club. A click finds its club here, never by reading the shown text.
  const std::string& clubOfRow(int row) const;
  void setClubOfRow(int row, std::string_view club);
  // The row of a club; -1 when no row stands for it.
  int rowOfClub(std::string_view club) const;
  void clearRowClubs();

  // Bumped by every change, so a widget knows when to repaint.
  unsigned revision() const { return revision_; }

 private:
  std::string* slot(int col, int row, bool grow);

  int tag_;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
  std::vector<std::string> rowClubs_;            // [row]
  int colCount_ = 5;
  int rowCount_ = 5;
  int defaultColWidth_ = 64;
  std::vector<int> colWidths_;
  int defaultRowHeight_ = 24;
  std::vector<int> rowHeights_;
  int fixedCols_ = 1;
  int fontSize_ = 19;
  GridRect selection_{1, 1, 1, 1};
  unsigned revision_ = 0;
};

}  // namespace talvernix
