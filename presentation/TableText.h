// The tab-separated text of a table that "表のCOPY" puts on the clipboard and the exporter prints.
#pragma once

#include <string>

#include "platform/GridModel.h"

namespace talvernix {

// The first LF of a cell text becomes a blank, so a two-line header stays on one line.
void flattenCellText(std::string& text);

// CP932 text of the cells in selection, each followed by a TAB, each row by CR LF. A single
// selected cell stands for the whole grid, header row and label columns included.
std::string copyGridText(const GridModel& grid, const GridRect& selection);

}  // namespace talvernix
