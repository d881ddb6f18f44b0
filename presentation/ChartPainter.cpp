// Race chart geometry, painting and hit testing.
#include "presentation/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/Text.h"
#include "presentation/RaceChartLayout.h"

namespace talvernix {
namespace {

constexpr double kLineWidth = 2;
constexpr double kFrontLineWidth = 3.5;
// Opacities are written in 255ths: about 0.24 for lines and, at 120, about 0.47 for names, so the
// names of faded clubs stay easier to read than their lines.
constexpr double kFadedLineOpacity = 60.0 / 255;
constexpr double kFadedNameOpacity = 120.0 / 255;
constexpr double kLabelGap = 5;       // between a line's end and its name
constexpr double kNamesRightGap = 6;  // after the widest name
constexpr double kClickReach = 5;     // how far from a line a click still takes it
constexpr int kMarginLeft = 4;
constexpr int kMarginTop = 8;
constexpr int kMarginBottom = 4;
constexpr double kAxisGap = 4;            // between an axis and its numbers
constexpr double kAxisLabelPadding = 10;  // room between two numbers of an axis
constexpr int kMaxPointsTicks = 11;       // points read by round numbers: 0, 5, 10.. or 0, 10..
constexpr int kSmallestNamePixels = 10;   // below this the names would not read
constexpr double kNamesTop = 3;           // the first name clear of the panel's header
constexpr double kTextBoxPerPixel = 1.2;  // a line of text's height per pixel of font size
constexpr double kLinesClipMargin = 3;    // a line on the plot's edge is drawn whole
constexpr TColor kGridLine = rgbColor(225, 225, 225);
constexpr TColor kAxisLine = rgbColor(150, 150, 150);
constexpr TColor kAxisText = rgbColor(70, 70, 70);

double textBoxHeight(int pixelSize) {
  return kTextBoxPerPixel * pixelSize;
}

// The glyphs' em box centred in a text box.
double textTopIn(double boxTop, int pixelSize) {
  // The box is 1.2 times the font size, so a tenth of the size is left above the glyphs: 1 pixel
  // at size 10.
  return boxTop + (kTextBoxPerPixel - 1) / 2 * pixelSize;
}

// Leaves its font set on the canvas, so code that measures afterwards with another font must set
// that font again.
int widthOf(Canvas& measure, const CanvasFont& font, std::string_view text) {
  measure.setFont(font);
  return measure.textWidth(text);
}

// The name cut at a character boundary with "…" after it, so that it takes at most room pixels.
std::string elided(Canvas& measure, const std::string& name, double room) {
  // Measures with the font already set on the canvas; the caller has to choose it first.
  if (measure.textWidth(name) <= room) return name;
  static const std::string ellipsis = cp932("…");
  size_t kept = 0;
  while (kept < name.size()) {
    // Steps by whole CP932 characters, so a two-byte character is never cut in half.
    const size_t next = kept + cp932CharLength(name, kept);
    if (measure.textWidth(name.substr(0, next) + ellipsis) > room) break;
    kept = next;
  }
  // When not even the first character fits, kept is still 0 and the label is the ellipsis alone.
  return name.substr(0, kept) + ellipsis;
}

// Every value from the anchor's step within [min, max].
std::vector<int> ticksOf(double min, double max, int anchor, int step) {
  std::vector<int> values;
  // Rounds up to the first tick not below min; the 1e-9 keeps a tick that lies exactly on a bound
  // in spite of rounding errors. With min 0.5, anchor 1 and step 5 the ticks are 1, 6, 11 and so
  // on. The step must be positive, or the loop would not end.
  const int first = anchor + static_cast<int>(std::ceil((min - anchor) / step - 1e-9)) * step;
  for (int v = first; v <= max + 1e-9; v += step) values.push_back(v);
  return values;
}

double distanceToSegment(PointF p, PointF a, PointF b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // t is the place along the segment nearest to p, held between the ends. From (0,0) to (10,0)
  // with p at (13,4), t is cut from 1.3 to 1 and the distance is 5. Two equal ends would divide by
  // zero, so they count as one point.
  const double t = lengthSquared > 0
                       ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0)
                       : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The first point is paired with itself, so a line of a single point can still be hit. A line
// without points gives the largest double and is out of any reach.
double distanceToLine(const std::vector<PointF>& points, PointF p) {
  double distance = std::numeric_limits<double>::max();
  for (size_t i = 0; i < points.size(); ++i)
    distance = std::min(distance, distanceToSegment(p, points[i == 0 ? 0 : i - 1], points[i]));
  return distance;
}

int roundedPixel(double v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

// The order follows the dependencies: plot height, value ticks, width of their numbers, left edge,
// width of the names, right edge, and only then the positions of points and labels. Painting and
// hit testing read the result alone, so both see the same places. The canvas is used just to
// measure, but its font is changed.
RaceChartGeometry layoutRaceChart(const RaceChart& race, const CellRect& panel,
                                  const CanvasFont& font, const std::string& highlighted,
                                  Canvas& measure) {
  RaceChartGeometry g;
  g.panel = panel;
  g.width = std::max(panel.width(), 0);
  g.height = std::max(panel.height(), 0);
  g.panel.right = panel.left + g.width;
  g.panel.bottom = panel.top + g.height;
  g.axisFont = font;
  if (!race.note.empty()) {
    // A chart with a note gets no plot, ticks or clubs: painting shows only the text, and clubAt
    // finds nobody.
    g.note = race.note;
    return g;
  }
  g.places = race.places;
  // A negative number would become a huge count in the casts to size_t below, so it is raised to
  // 0.
  const int lastMatchday = std::max(race.lastMatchday, 0);
  const double numberHeight = textBoxHeight(font.pixelSize);

  // The clubs, their values up to the last matchday and their colours by name.
  std::vector<std::string> names;
  int lowest = std::numeric_limits<int>::max();
  int highest = std::numeric_limits<int>::min();
  for (const RaceLine& line : race.lines) {
    names.push_back(line.clubName);
    // Values after the last matchday are left out of the scale as well as of the lines, and a club
    // may have fewer values than matchdays.
    const size_t count = std::min(line.values.size(), static_cast<size_t>(lastMatchday));
    for (size_t m = 0; m < count; ++m) {
      lowest = std::min(lowest, line.values[m]);
      highest = std::max(highest, line.values[m]);
    }
  }
  // Still in reverse order means that no value was seen; the scale then starts from 0 to 0 and not
  // from the two integer limits.
  if (highest < lowest) lowest = highest = 0;
  // A club's colour comes from its rank in this sorted list, so it does not change when the clubs
  // change places in the table.
  std::sort(names.begin(), names.end());

  // The plot's height first: the number of ticks up the axis follows from it. The top number
  // is centred on the plot's top edge.
  g.plot.top = g.panel.top + std::max<double>(kMarginTop, std::ceil(numberHeight / 2) + 2);
  // Keeps room below for the numbers of the matchday axis. However low the panel is, the plot
  // stays at least 1 pixel high and never turns upside down.
  g.plot.bottom =
      std::max(g.plot.top + 1, g.panel.bottom - kMarginBottom - numberHeight - kAxisGap);
  const int maxUp = ticksThatFit(g.plot.height(), numberHeight + kAxisLabelPadding);
  std::vector<int> values;
  if (g.places) {
    // First place belongs at the top, so the value at the bottom edge is the larger one. Half a
    // place is added at both ends: 18 clubs give 18.5 at the bottom and 0.5 at the top.
    const int clubs = std::max(static_cast<int>(race.lines.size()), 1);
    g.yBottom = clubs + 0.5;
    g.yTop = 0.5;
    values = ticksOf(g.yTop, g.yBottom, 1, tickStep(clubs - 1, maxUp));
  } else if (race.percent) {
    // Fixed from 0 to 100 whatever the values are, unlike the points scale, which follows the
    // lowest and highest value.
    g.yBottom = 0;
    g.yTop = 100;
    values = ticksOf(0, 100, 0, tickStep(100, std::min(maxUp, kMaxPointsTicks)));
  } else {
    const PointsScale scale = pointsScale(lowest, highest, std::min(maxUp, kMaxPointsTicks));
    g.yBottom = scale.min;
    g.yTop = scale.max;
    values = ticksOf(scale.min, scale.max, 0, scale.step);
  }
  // The left edge depends on the widest number, which is why the value ticks are chosen before the
  // plot has a width.
  int numbersWidth = 0;
  for (int v : values)
    numbersWidth = std::max(numbersWidth, widthOf(measure, font, std::to_string(v)));
  g.plot.left = panel.left + kMarginLeft + numbersWidth + kAxisGap;

  // Room for the widest name, bold as when highlighted and at the full size, up to a share of
  // the panel; longer names are shortened to it.
  double widest = 0;
  // One label for each line in the same order, so the row number finds it again when the clubs are
  // built.
  std::vector<std::string> labels;
  const double nameRoom =
      std::max(0.0, std::floor(g.width * kChartNamesShare) - kLabelGap - kNamesRightGap);
  // Every name is measured in bold, not just the highlighted one, so that the plot keeps its width
  // when another club is highlighted.
  for (const RaceLine& line : race.lines) {
    CanvasFont bold = font;
    bold.bold = true;
    bold.italic = line.division == 3;
    measure.setFont(bold);
    labels.push_back(elided(measure, line.clubName, nameRoom));
    widest = std::max(widest, static_cast<double>(measure.textWidth(labels.back())));
  }
  g.plot.right =
      std::max(g.plot.left + 1, g.panel.right - std::ceil(widest + kLabelGap + kNamesRightGap));

  // With a single matchday the range from 1 to 1 would make xAt divide by zero. From 0.5 to 1.5
  // the one point stands in the middle.
  if (lastMatchday <= 1) {
    g.xMin = 0.5;
    g.xMax = 1.5;
  } else {
    g.xMin = 1;
    g.xMax = lastMatchday;
  }
  // Reads the plot's edges and the range from g by reference, so they must be final before the
  // first call. The first of several matchdays falls on the left edge, the last on the right.
  const auto xAt = [&](double m) {
    return g.plot.left + (m - g.xMin) / (g.xMax - g.xMin) * g.plot.width();
  };
  // Works for places too, where both differences are negative: place 1 of 18 gives 17.5 / 18, so
  // it lies just under the top edge.
  const auto yAt = [&](double v) {
    return g.plot.bottom - (v - g.yBottom) / (g.yTop - g.yBottom) * g.plot.height();
  };
  // Two digits stand for the widest matchday number when the spacing of the ticks is worked out.
  const int maxAcross =
      ticksThatFit(g.plot.width(), widthOf(measure, font, "88") + kAxisLabelPadding);
  // Step 1 counts from matchday 1. Larger steps count from 0, so a step of 5 shows 5, 10, 15 and
  // not 1, 6, 11.
  const int step = lastMatchday <= 1 ? 1 : tickStep(lastMatchday - 1, maxAcross);
  for (int m : ticksOf(g.xMin, g.xMax, step == 1 ? 1 : 0, step))
    g.matchdayTicks.push_back(ChartTick{xAt(m), m});
  for (int v : values) g.valueTicks.push_back(ChartTick{yAt(v), v});

  // The names smaller than the grid's where the panel is too low for all of them at that size.
  const auto shown = std::count_if(race.lines.begin(), race.lines.end(), [&](const RaceLine& l) {
    return !l.values.empty() && lastMatchday > 0;
  });
  int namePixels = font.pixelSize;
  // Without a shown name or a font size there is nothing to share out, and the division by the
  // count would fail.
  if (shown > 0 && font.pixelSize > 0) {
    const double room = g.plot.bottom - panel.top - kNamesTop;
    // The lower bound is never above the font's own size, as clamp requires. A room of 300 pixels
    // for 20 names gives 12.5, cut to 12; a room of 200 gives 8, raised to 10 if the font is at
    // least that large.
    namePixels = std::clamp(static_cast<int>(room / static_cast<double>(shown) / kTextBoxPerPixel),
                            std::min(kSmallestNamePixels, font.pixelSize), font.pixelSize);
  }
  const double nameHeight = textBoxHeight(namePixels);

  // These two lists run in step: the wanted height of a name and the index of its club. Clubs
  // without points are in neither, so they take up no room among the names.
  std::vector<double> wanted;
  std::vector<size_t> withPoints;
  for (size_t row = 0; row < race.lines.size(); ++row) {
    const RaceLine& line = race.lines[row];
    ChartClub club;
    club.name = line.clubName;
    club.label = labels[row];
    club.division = line.division;
    // Every name is in the sorted list, so the search always hits, and its position is the colour
    // number.
    club.color = raceLineColor(static_cast<int>(
        std::lower_bound(names.begin(), names.end(), line.clubName) - names.begin()));
    // An empty highlighted name means none, even if a line had an empty name.
    club.front = !highlighted.empty() && line.clubName == highlighted;
    const size_t count = std::min(line.values.size(), static_cast<size_t>(lastMatchday));
    // The first value belongs to matchday 1, hence m + 1.
    for (size_t m = 0; m < count; ++m)
      club.points.push_back(PointF{xAt(static_cast<double>(m + 1)), yAt(line.values[m])});
    club.labelFont = font;
    club.labelFont.pixelSize = namePixels;
    club.labelFont.bold = club.front;
    club.labelFont.italic = club.division == 3;
    if (!club.points.empty()) {
      wanted.push_back(club.points.back().y);
      withPoints.push_back(row);
    }
    // Clubs without points are added too, so an index into g.clubs equals the row in race.lines;
    // withPoints relies on this.
    g.clubs.push_back(std::move(club));
  }
  // Fading needs to know whether the highlighted club is in the chart at all, so it waits until
  // all clubs are built. A name that is not found fades nobody.
  const bool anyFront =
      std::any_of(g.clubs.begin(), g.clubs.end(), [](const ChartClub& c) { return c.front; });
  for (ChartClub& club : g.clubs) club.faded = anyFront && !club.front;

  // Above the plot's bottom edge, where the last matchday's number is written.
  const std::vector<double> centres =
      spreadLabels(wanted, nameHeight, panel.top + kNamesTop, g.plot.bottom);
  // centres has the order of wanted, so withPoints leads from each position back to its club.
  for (size_t i = 0; i < withPoints.size(); ++i) {
    ChartClub& club = g.clubs[withPoints[i]];
    // The name follows the club's own last point, so a club with fewer values has its name inside
    // the plot.
    const double left = club.points.back().x + kLabelGap;
    const double top = centres[i] - nameHeight / 2;
    club.labelBox =
        RectF{left, top, left + widthOf(measure, club.labelFont, club.label), top + nameHeight};
  }
  return g;
}

void paintRaceChart(Canvas& canvas, const RaceChartGeometry& g) {
  canvas.setFillColor(kClWhite);
  canvas.fillRect(g.panel);
  if (!g.note.empty()) {
    canvas.setFont(g.axisFont);
    canvas.setTextColor(kAxisText);
    const double middle = (g.panel.top + g.panel.bottom) / 2.0;
    canvas.drawText(
        PointF{(g.panel.left + g.panel.right - canvas.textWidth(g.note)) / 2.0,
               textTopIn(middle - textBoxHeight(g.axisFont.pixelSize) / 2, g.axisFont.pixelSize)},
        g.note);
    return;
  }
  // Grid lines, axes and clip share these whole pixels, while texts and club lines keep the exact
  // positions.
  const CellRect plot{roundedPixel(g.plot.left), roundedPixel(g.plot.top),
                      roundedPixel(g.plot.right), roundedPixel(g.plot.bottom)};

  canvas.setLineColor(kGridLine);
  for (const ChartTick& t : g.matchdayTicks) {
    canvas.moveTo(roundedPixel(t.at), plot.top);
    canvas.lineTo(roundedPixel(t.at), plot.bottom);
  }
  for (const ChartTick& t : g.valueTicks) {
    canvas.moveTo(plot.left, roundedPixel(t.at));
    canvas.lineTo(plot.right + 1, roundedPixel(t.at));
  }
  // The axes come after the grid lines because the first matchday's line can lie on the left axis
  // and would otherwise cover it.
  canvas.setLineColor(kAxisLine);
  canvas.moveTo(plot.left, plot.top);
  canvas.lineTo(plot.left, plot.bottom + 1);
  canvas.lineTo(plot.right + 1, plot.bottom);

  canvas.setFont(g.axisFont);
  canvas.setTextColor(kAxisText);
  const double numberHeight = textBoxHeight(g.axisFont.pixelSize);
  for (const ChartTick& t : g.matchdayTicks) {
    const std::string text = std::to_string(t.value);
    canvas.drawText(PointF{t.at - canvas.textWidth(text) / 2.0,
                           textTopIn(g.plot.bottom + kAxisGap, g.axisFont.pixelSize)},
                    text);
  }
  for (const ChartTick& t : g.valueTicks) {
    const std::string text = std::to_string(t.value);
    canvas.drawText(PointF{g.plot.left - kAxisGap - canvas.textWidth(text),
                           textTopIn(t.at - numberHeight / 2, g.axisFont.pixelSize)},
                    text);
  }

  // The highlighted club's line over the others.
  canvas.pushClip(CellRect{plot.left - static_cast<int>(kLinesClipMargin),
                           plot.top - static_cast<int>(kLinesClipMargin),
                           plot.right + static_cast<int>(kLinesClipMargin),
                           plot.bottom + static_cast<int>(kLinesClipMargin)});
  // Two passes over the clubs: the others first, the highlighted one last, so no other line
  // crosses over it.
  for (bool front : {false, true}) {
    for (const ChartClub& club : g.clubs) {
      if (club.front != front || club.points.empty()) continue;
      canvas.drawPolyline(
          club.points, Stroke{club.color, front ? kFrontLineWidth : kLineWidth, club.division == 3,
                              club.faded ? kFadedLineOpacity : 1.0});
    }
  }
  // The names stand to the right of the lines' ends, mostly beyond the plot, and would be cut off
  // if the clip were still set.
  canvas.popClip();

  for (const ChartClub& club : g.clubs) {
    if (club.points.empty()) continue;
    canvas.setFont(club.labelFont);
    canvas.setTextColor(club.color);
    canvas.drawText(
        PointF{club.labelBox.left, textTopIn(club.labelBox.top, club.labelFont.pixelSize)},
        club.label, club.faded ? kFadedNameOpacity : 1.0);
  }
}

// Names are tested before lines, so a click on a name takes that club even where another line
// passes beneath it.
std::string clubAt(const RaceChartGeometry& g, PointF p) {
  for (const ChartClub& club : g.clubs)
    if (!club.points.empty() && club.labelBox.contains(p)) return club.name;
  const ChartClub* nearest = nullptr;
  // Starting at the reach instead of a huge number makes the nearest-line search refuse lines that
  // are too far away.
  double nearestDistance = kClickReach;
  for (const ChartClub& club : g.clubs) {
    const double distance = distanceToLine(club.points, p);
    // The highlighted line wins at once, even when another is closer. Its reach grows by half its
    // width, to 5 + 1.75 = 6.75.
    if (club.front && distance <= kClickReach + kFrontLineWidth / 2) return club.name;
    // At equal distance the later club wins, which is the one painted on top where ordinary lines
    // overlap.
    if (distance <= nearestDistance) {
      nearest = &club;
      nearestDistance = distance;
    }
  }
  return nearest ? nearest->name : std::string();
}

}  // namespace talvernix
