// The race of one group as the chart views draw it: one line per club with its place or its
// points after each matchday. The chart builder writes the same numbers into the group's grid,
// so the copied table and the chart never differ.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace talvernix {

struct RaceLine {
  std::string clubName;     // CP932
  int division = 1;         // 1, 2 or 3 (J1 clubs are 1)
  std::vector<int> values;  // values[m - 1]: after matchday m, m = 1..lastMatchday
};

struct RaceChart {
  bool places = true;           // places (1 at the top, 1..clubs) or points
  int lastMatchday = 0;         // 0: nothing to draw
  std::vector<RaceLine> lines;  // in the grid's row order: the group's places after lastMatchday
};

struct RaceStanding {
  int place = 0;
  int points = 0;
};

// Club name (CP932) -> its place and points after matchday m (index m - 1), for the matchdays
// before the last. Kept between builds: every view command rebuilds its view, and these tables
// cost more than the rest of a chart view.
struct RaceHistory {
  std::uint64_t gamesKey = 0;  // the games, category and last matchday it was built from; 0: none
  std::unordered_map<std::string, std::vector<RaceStanding>> standings;
};

}  // namespace talvernix
