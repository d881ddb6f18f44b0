// Table text for the clipboard and the exporter. Cell texts are kept whole: the old 299-byte
// cut only guarded a fixed buffer, and cutting there could split a double-byte character.
#include "presentation/TableText.h"

#include <algorithm>

namespace talvernix {

void flattenCellText(std::string& text) {
  const auto lf = text.find('\n');
  if (lf != std::string::npos) text[lf] = ' ';
}

std::string copyGridText(const GridModel& grid, const GridRect& selection) {
  int left = std::min(selection.left, selection.right);
  int right = std::max(selection.left, selection.right);
  int top = std::min(selection.top, selection.bottom);
  int bottom = std::max(selection.top, selection.bottom);
  if (left == right && top == bottom) {
    left = 0;
    top = 0;
    right = grid.colCount() - 1;
    bottom = grid.rowCount() - 1;
  }

  std::string out;
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      std::string text = grid.cell(col, row);
      flattenCellText(text);
      out += text;
      out += '\t';
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace talvernix
