// The race charts drawn through a Canvas: where the plot, the axes' numbers, the lines and the
// names lie in a panel of a given size (plain values, so hit tests and tests need no window),
// and the painting of them. The window, the SVG image and the tests share it.
#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "views/RaceChart.h"

namespace talvernix {

struct RectF {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool contains(PointF p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// A number of an axis and the pixel it stands at (x for the matchdays, y for places or points).
struct ChartTick {
  double at = 0;
  int value = 0;
};

struct ChartClub {
  std::string name;   // CP932, whole
  std::string label;  // CP932, as drawn: shortened with "…" where the names' room is too narrow
  int division = 1;
  TColor color = kClBlack;
  std::vector<PointF> points;  // one per matchday drawn
  RectF labelBox;              // empty when the club has no point
  CanvasFont labelFont;
  bool front = false;  // the highlighted club
  bool faded = false;  // another club is highlighted
};

struct RaceChartGeometry {
  CellRect panel;  // where the chart is drawn
  int width = 0;
  int height = 0;
  RectF plot;
  CanvasFont axisFont;
  std::vector<ChartTick> matchdayTicks;
  std::vector<ChartTick> valueTicks;
  bool places = true;
  // The values at the plot's edges: x from left to right, y from bottom to top.
  double xMin = 0;
  double xMax = 1;
  double yBottom = 0;
  double yTop = 1;
  std::vector<ChartClub> clubs;  // in the race's row order
  std::string note;              // the race's note: the chart is only this, centred
};

// Names take at most this share of the panel's width; longer ones are shortened.
inline constexpr double kChartNamesShare = 0.25;

// The chart of a race in a panel, its numbers in the given font (the group grid's); highlighted
// is a club's name (CP932) or empty. The canvas only measures texts.
RaceChartGeometry layoutRaceChart(const RaceChart& race, const CellRect& panel,
                                  const CanvasFont& font, const std::string& highlighted,
                                  Canvas& measure);

void paintRaceChart(Canvas& canvas, const RaceChartGeometry& chart);

// The club whose name is under p, else whose line passes within a few pixels of it (the
// highlighted one first); empty when there is none.
std::string clubAt(const RaceChartGeometry& chart, PointF p);

}  // namespace talvernix
