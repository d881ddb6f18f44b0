// Cell drawing of the group grids and the cross-group grid: fill and text colours, text
// placement and the coloured vertical rules of every view, painted after the grid's own drawing.
#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/GridModel.h"
#include "views/ViewContext.h"

namespace talvernix {

struct CellDrawState {
  int viewMode = kViewLatest;     // a code of the view table: its row gives the cell style
  int markedGrid = 0;             // Tag of the group grid with the marked row; 0 none
  int markedRow = -1;             // marked row of that grid; -1 none
  int markedOverallRow = -1;      // marked row of the cross-group grid; -1 none
  std::string myClub;             // CP932: its rows are marked in every grid; empty none
  TColor windowColor = kClWhite;  // the grid's own colour (the platform's window colour)
  bool selected = false;          // the cell lies in a selected range
  TColor selectedFill = kClBlue;
  TColor selectedText = kClWhite;
};

// A cell of a group grid; the grid's group is model.tag().
void drawGroupCell(Canvas& canvas, const GridModel& model, int col, int row, const CellRect& rect,
                   const CellDrawState& state);

// A cell of the cross-group grid.
void drawOverallCell(Canvas& canvas, const GridModel& model, int col, int row, const CellRect& rect,
                     const CellDrawState& state);

// One line of a view's key: a sample as the grid draws it and what it means (UTF-8).
struct KeyEntry {
  std::string sample;
  TColor fill = kClWhite;
  TColor text = kClBlack;
  std::string meaning;
};

// Every mark and colour the cells of a view can show, in the colours the drawing above uses;
// empty for a code without a row.
std::vector<KeyEntry> viewKey(int viewMode);

// The key as lines of text ("〇 勝ち"), for a tooltip.
std::string viewKeyText(int viewMode);

}  // namespace talvernix
