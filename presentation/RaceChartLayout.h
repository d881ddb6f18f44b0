// The arithmetic of the race charts: line colours, axis ticks and the placing of the club names
// at the lines' ends. Plain values, so it is tested without a window.
#pragma once

#include <vector>

#include "platform/Canvas.h"

namespace talvernix {

// The line and name colour of the club in the given row of its group; the palette repeats past
// its end.
TColor raceLineColor(int row);
inline constexpr int kRaceLineColorCount = 16;

// How many labels of labelExtent pixels (their padding included) fit along length pixels.
int ticksThatFit(double length, double labelExtent);

// The smallest of 1, 2, 5, 10, 20, 50... that puts at most maxTicks ticks on a span of whole
// units with a tick at one end.
int tickStep(int span, int maxTicks);

struct PointsScale {
  int min = 0;
  int max = 0;
  int step = 1;
};
// From 0 (or below it, for clubs that start with a deduction) to the highest points, both
// rounded out to the smallest step that keeps the ticks to maxTicks.
PointsScale pointsScale(int lowestPoints, int highestPoints, int maxTicks);

// Centres of labels of the given height wanted at `wanted` (their lines' ends), moved apart so
// that none overlaps another and kept within top..bottom where they fit. In the order given;
// equal wishes keep that order from the top down.
std::vector<double> spreadLabels(const std::vector<double>& wanted, double height, double top,
                                 double bottom);

}  // namespace talvernix
