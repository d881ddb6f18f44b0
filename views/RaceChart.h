// The race of one group as the chart views draw it: one line per club with its place or its
// points after each matchday. The chart builder writes the same numbers into the group's grid,
// so the copied table and the chart never differ.
#pragma once

#include <string>
#include <vector>

namespace talvernix {

struct RaceLine {
  std::string clubName;     // CP932
  int division = 1;         // 1, 2 or 3 (J1 clubs are 1)
  std::vector<int> values;  // values[m - 1]: after matchday m, m = 1..lastMatchday
  bool operator==(const RaceLine&) const = default;
};

struct RaceChart {
  bool places = true;           // places (1 at the top, 1..clubs) or points
  int lastMatchday = 0;         // 0: nothing to draw
  std::vector<RaceLine> lines;  // in the grid's row order: the group's places after lastMatchday
  bool percent = false;         // with places false: a chance in percent, on a 0..100 axis
  // CP932: said in the frame in place of the axes and lines while they are computed.
  std::string note = {};
  bool operator==(const RaceChart&) const = default;
};

}  // namespace talvernix
