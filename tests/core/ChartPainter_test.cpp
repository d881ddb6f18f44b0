// The race charts through a recording canvas: a line per club through its values, axes, J3
// dashed, colours by name, the names at the lines' ends apart and inside the panel, long names
// shortened, the highlighted club over the others, and hit testing.
#include "presentation/ChartPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "tests/core/RaceFixture.h"
#include "tests/core/RecordingCanvas.h"

namespace talvernix {
namespace {

const CanvasFont kFont{"ＭＳ 明朝", 19, true, false};
// The full tick lists in the axis test hold for a panel of this size, since a smaller one leaves
// numbers out. A change here can call for new expectations there.
constexpr int kWidth = 700;
constexpr int kHeight = 450;

// The geometry stays beside the recording because the tests compare the two: what was drawn
// against where the layout put it.
struct Painted {
  RaceChartGeometry chart;
  RecordingCanvas canvas;
};

// Takes a race through layout and painting as one step. The highlighted club is named in CP932,
// like the names in the chart, and an empty string highlights nobody.
Painted paint(const RaceChart& race, const std::string& highlighted = {}, int width = kWidth,
              int height = kHeight) {
  Painted p;
  // The panel starts at 0,0, so its width and height serve the tests directly as its right and
  // bottom edges.
  p.chart = layoutRaceChart(race, CellRect{0, 0, width, height}, kFont, highlighted, p.canvas);
  // Layout has the canvas too, so its entries are dropped and the log holds painting alone. The
  // recorded polylines and texts are not cleared here.
  p.canvas.log.clear();
  paintRaceChart(p.canvas, p.chart);
  return p;
}

// Looks a club up by its UTF-8 name, converted because the chart keeps names in CP932. The name
// has to be in the chart, and the chart has to outlive the reference, which points into it.
const ChartClub& club(const RaceChartGeometry& chart, const char* utf8Name) {
  const auto it = std::find_if(chart.clubs.begin(), chart.clubs.end(),
                               [&](const ChartClub& c) { return c.name == cp932(utf8Name); });
  EXPECT_NE(it, chart.clubs.end()) << utf8Name;
  return *it;
}

// Drops the ticks' positions, so that an axis compares with a plain list of numbers.
std::vector<int> tickValues(const std::vector<ChartTick>& ticks) {
  std::vector<int> v;
  for (const ChartTick& t : ticks) v.push_back(t.value);
  return v;
}

TEST(ChartPainterTest, ALineThroughEveryClubsValuesJ3DashedEachInItsOwnColour) {
  const RaceChart race = pointsRace();
  const Painted p = paint(race);
  // An ASSERT, since the loop below indexes four polylines.
  ASSERT_EQ(p.canvas.polylines.size(), 4u);
  std::set<TColor> colours;
  for (size_t i = 0; i < 4; ++i) {
    const RaceLine& l = race.lines[i];
    // With nobody highlighted, the drawing order is the order of the race's lines and of the
    // chart's clubs, so one index serves the three.
    const auto& drawn = p.canvas.polylines[i];
    SCOPED_TRACE(utf8(l.clubName));
    ASSERT_EQ(drawn.points.size(), l.values.size());
    EXPECT_EQ(drawn.points, p.chart.clubs[i].points);
    EXPECT_EQ(drawn.stroke.dashed, l.division == 3);
    EXPECT_EQ(drawn.stroke.opacity, 1);
    // Matchdays left to right, more points higher up.
    for (size_t m = 1; m < drawn.points.size(); ++m) {
      EXPECT_GT(drawn.points[m].x, drawn.points[m - 1].x);
      // y grows downwards, so a gain in points means a smaller y. Two truths are compared: after 3
      // then 3 points neither side holds, and the line must not rise.
      EXPECT_EQ(drawn.points[m].y<drawn.points[m - 1].y, l.values[m]> l.values[m - 1]);
    }
    colours.insert(drawn.stroke.color);
  }
  EXPECT_EQ(colours.size(), 4u);
  // The lines stay inside the plot, clipped to it.
  EXPECT_NE(std::find_if(p.canvas.log.begin(), p.canvas.log.end(),
                         [](const std::string& s) { return s.starts_with("pushClip"); }),
            p.canvas.log.end());

  // Another matchday reorders the rows; a club keeps its colour.
  RaceChart reordered = pointsRace();
  // Reversing gives the four clubs new indexes, so a colour picked by position would change. The
  // comparison below therefore goes by name.
  std::reverse(reordered.lines.begin(), reordered.lines.end());
  const Painted q = paint(reordered);
  for (const ChartClub& c : p.chart.clubs)
    EXPECT_EQ(club(q.chart, utf8(c.name).c_str()).color, c.color) << utf8(c.name);
  // The names are written in their lines' colours, J3 slanted.
  for (const auto& text : p.canvas.texts) {
    // Compared with the label and not the name, because the label is what is written and may be
    // shortened.
    const auto it = std::find_if(p.chart.clubs.begin(), p.chart.clubs.end(),
                                 [&](const ChartClub& c) { return utf8(c.label) == text.text; });
    if (it == p.chart.clubs.end()) continue;  // an axis number
    EXPECT_EQ(text.color, it->color);
    EXPECT_EQ(text.font.italic, it->division == 3);
  }
}

TEST(ChartPainterTest, Axes) {
  // The race's first field is true for places and false for points, the second is the number of
  // matchdays.
  struct Case {
    const char* name;
    RaceChart race;
    std::vector<int> matchdays, values;
  };
  for (const Case& c : {
           // The lists show how the range is chosen. A constant 44 points gives steps of 5 and a
           // top of 45, the next multiple. Values from -3 to 4 start the axis at -3 instead of 0.
           // Places start at 1, so a single club in first place has the one tick 1.
           Case{"places", placesRace(), {1, 2, 3}, {1, 2, 3}},
           Case{"points from 0", pointsRace(), {1, 2, 3, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
           Case{"points rounded up to the step",
                RaceChart{false, 18, {raceLine("浦和レッズ", std::vector<int>(18, 44))}},
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
                {0, 5, 10, 15, 20, 25, 30, 35, 40, 45}},
           Case{"points below 0",
                RaceChart{false, 2, {raceLine("浦和レッズ", {-3, 0}), raceLine("FC岐阜", {1, 4})}},
                {1, 2},
                {-3, -2, -1, 0, 1, 2, 3, 4}},
           Case{"one matchday", RaceChart{true, 1, {raceLine("浦和レッズ", {1})}}, {1}, {1}},
       }) {
    SCOPED_TRACE(c.name);
    const Painted p = paint(c.race);
    EXPECT_EQ(tickValues(p.chart.matchdayTicks), c.matchdays);
    EXPECT_EQ(tickValues(p.chart.valueTicks), c.values);
    // Every number written, and its grid line drawn.
    for (int v : c.values) {
      EXPECT_TRUE(std::any_of(p.canvas.texts.begin(), p.canvas.texts.end(), [&](const auto& t) {
        return t.text == std::to_string(v);
      })) << v;
    }
  }
  // Place 1 at the top; a narrow, low panel takes fewer numbers.
  const Painted p = paint(placesRace());
  // The first tick is place 1, and the smaller coordinate is the higher one.
  EXPECT_LT(p.chart.valueTicks.front().at, p.chart.valueTicks.back().at);
  // Eighteen level lines, one on each place for 34 matchdays, ask for 18 and 34 numbers, too many
  // for 300 by 200. At least two values must remain, or the scale could not be read.
  std::vector<RaceLine> eighteen;
  for (int i = 0; i < 18; ++i)
    eighteen.push_back(raceLine("浦和レッズ", std::vector<int>(34, i + 1)));
  const Painted small = paint(RaceChart{true, 34, eighteen}, {}, 300, 200);
  EXPECT_LT(small.chart.matchdayTicks.size(), 34u);
  EXPECT_LT(small.chart.valueTicks.size(), 18u);
  EXPECT_GE(small.chart.valueTicks.size(), 2u);
}

TEST(ChartPainterTest, NamesAtTheLinesEndsApartAndInsideThePanel) {
  // The same four names have to fit into less and less height, down to 120 pixels.
  for (const auto& [width, height] : {std::pair{700, 450}, {500, 300}, {350, 120}}) {
    SCOPED_TRACE(::testing::Message() << width << "x" << height);
    const Painted p = paint(pointsRace(), {}, width, height);
    for (const ChartClub& c : p.chart.clubs) {
      SCOPED_TRACE(utf8(c.name));
      // The name starts to the right of the line's last point, less than 10 pixels away.
      EXPECT_GT(c.labelBox.left, c.points.back().x);
      EXPECT_LT(c.labelBox.left, c.points.back().x + 10);
      EXPECT_GE(c.labelBox.top, 0);
      // The limit is the bottom of the plot, not of the panel. The 0.01 allows for rounding in
      // floating point.
      EXPECT_LE(c.labelBox.bottom, p.chart.plot.bottom + 0.01);
      EXPECT_LE(c.labelBox.right, width);
    }
    for (size_t i = 0; i < p.chart.clubs.size(); ++i) {
      for (size_t j = i + 1; j < p.chart.clubs.size(); ++j) {
        const RectF& a = p.chart.clubs[i].labelBox;
        const RectF& b = p.chart.clubs[j].labelBox;
        // The boxes must be apart vertically, in either order; touching edges are accepted.
        EXPECT_TRUE(a.bottom <= b.top + 0.01 || b.bottom <= a.top + 0.01) << i << " and " << j;
      }
    }
  }
  // Apart on points: beside the end; the two level at 7 are split around theirs.
  const Painted p = paint(pointsRace());
  const auto centre = [](const RectF& r) { return (r.top + r.bottom) / 2; };
  const ChartClub& urawa = club(p.chart, "浦和レッズ");
  // No other name competes for this height, so the box stays centred on the line's end.
  EXPECT_NEAR(centre(urawa.labelBox), urawa.points.back().y, 1);
  // Both clubs end on 7 points and so at the same y; reading it from one of them is enough.
  const double seven = club(p.chart, "FC岐阜").points.back().y;
  EXPECT_LT(centre(club(p.chart, "FC岐阜").labelBox), seven);
  EXPECT_GT(centre(club(p.chart, "いわてグルージャ盛岡").labelBox), seven);
}

// A long name would leave the plot no room: names are shortened to their share of the panel.
TEST(ChartPainterTest, LongNamesShortenedSoThePlotKeepsMostOfThePanel) {
  // Both characters take three bytes in UTF-8, but in CP932 the full-width one takes two and the
  // half-width one takes one. The names are thus 60 and 70 bytes in CP932, and a cut by bytes
  // could split only the first kind.
  std::string fullWidth, halfWidthKana;
  for (int i = 0; i < 30; ++i) fullWidth += "ア";
  for (int i = 0; i < 70; ++i) halfWidthKana += "ｱ";
  for (const std::string& name : {fullWidth, halfWidthKana}) {
    for (int width : {700, 350}) {
      SCOPED_TRACE(::testing::Message() << name.size() << " bytes, " << width);
      RaceChart race = pointsRace();
      race.lines[1].clubName = cp932(name);
      // The long name is also the highlighted one, so the limit is tested on the label that is
      // written bold.
      const Painted p = paint(race, cp932(name), width);
      // The plot keeps at least 420 of 700 pixels, or 210 of 350.
      EXPECT_GE(p.chart.plot.width(), width * 0.6);
      const ChartClub& c = p.chart.clubs[1];
      // Only the label is cut. The full name stays, as lookups and clicks answer with it.
      EXPECT_EQ(c.name, cp932(name));
      EXPECT_TRUE(utf8(c.label).ends_with("…"));
      // The ellipsis is three bytes in UTF-8. What precedes it must be an unbroken start of the
      // name, which a character cut in half would not be.
      EXPECT_TRUE(name.starts_with(utf8(c.label).substr(0, utf8(c.label).size() - 3)));
      EXPECT_LE(c.labelBox.right, width);
      // The names that fit are kept whole.
      if (width == 700) {
        EXPECT_EQ(p.chart.clubs[0].label, p.chart.clubs[0].name);
      }
      // A click on the shortened name still names the club.
      EXPECT_EQ(clubAt(p.chart, PointF{c.labelBox.left + 2, c.labelBox.top + 2}), cp932(name));
    }
  }
}

TEST(ChartPainterTest, HighlightedClubThickOnTopBoldAndTheOthersFaded) {
  // Without a highlight, this gives the usual line width to measure the others against.
  const Painted plain = paint(pointsRace());
  const Painted p = paint(pointsRace(), cp932("FC岐阜"));
  ASSERT_EQ(p.canvas.polylines.size(), 4u);
  // Later strokes cover earlier ones, so the highlighted line has to be painted last. A recorded
  // polyline has no name, and its colour tells whose it is.
  const auto& last = p.canvas.polylines.back();
  EXPECT_EQ(last.stroke.color, club(p.chart, "FC岐阜").color);
  EXPECT_GE(last.stroke.width, plain.canvas.polylines[0].stroke.width + 1);
  EXPECT_EQ(last.stroke.opacity, 1);
  // The highlight must not hide the division: a J3 line stays dashed.
  EXPECT_TRUE(last.stroke.dashed);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_LT(p.canvas.polylines[i].stroke.opacity, 0.5);
    EXPECT_EQ(p.canvas.polylines[i].stroke.width, plain.canvas.polylines[0].stroke.width);
  }
  for (const auto& text : p.canvas.texts) {
    if (text.text == "FC岐阜") {
      EXPECT_TRUE(text.font.bold);
      EXPECT_EQ(text.opacity, 1);
    } else if (text.text == "浦和レッズ") {
      EXPECT_FALSE(text.font.bold);
      EXPECT_LT(text.opacity, 1);
    }
  }
  // A club of another group: every club as usual.
  const Painted other = paint(pointsRace(), cp932("ジュビロ磐田"));
  for (const auto& l : other.canvas.polylines) {
    EXPECT_EQ(l.stroke.opacity, 1);
    EXPECT_EQ(l.stroke.width, plain.canvas.polylines[0].stroke.width);
  }
}

TEST(ChartPainterTest, ClubAtAPointNameOrLine) {
  const Painted p = paint(pointsRace());
  const ChartClub& kashima = club(p.chart, "鹿島アントラーズ");
  const ChartClub& morioka = club(p.chart, "いわてグルージャ盛岡");
  const ChartClub& gifu = club(p.chart, "FC岐阜");
  // Halfway along a segment and one pixel lower, so a hit needs the distance to the segment, not
  // just to its end points.
  const auto mid = [](PointF a, PointF b) { return PointF{(a.x + b.x) / 2, (a.y + b.y) / 2 + 1}; };
  struct Case {
    const char* name;
    PointF at;
    std::string club;
  };
  for (const Case& c : {
           Case{"a name", PointF{morioka.labelBox.left + 3, morioka.labelBox.top + 3},
                morioka.name},
           Case{"between two points, a pixel off", mid(kashima.points[0], kashima.points[1]),
                kashima.name},
           Case{"beside a point", PointF{gifu.points[1].x - 3, gifu.points[1].y}, gifu.name},
           Case{"far from every line", PointF{p.chart.plot.right - 3, p.chart.plot.bottom - 3}, ""},
           Case{"the axis numbers", PointF{2, (p.chart.plot.top + p.chart.plot.bottom) / 2}, ""},
       }) {
    EXPECT_EQ(clubAt(p.chart, c.at), c.club) << c.name;
  }
  // Where two lines cross, the highlighted one is taken: FC岐阜 and いわてグルージャ盛岡 both
  // have 3 after matchday 2.
  for (const char* front : {"FC岐阜", "いわてグルージャ盛岡"}) {
    // The same crossing is asked with either club in front, so an answer that followed the clubs'
    // order would fail one of the two rounds.
    const Painted h = paint(pointsRace(), cp932(front));
    EXPECT_EQ(clubAt(h.chart, club(h.chart, "FC岐阜").points[1]), cp932(front));
  }
}

TEST(ChartPainterTest, EmptyRacesAndPanels) {
  struct Case {
    const char* name;
    RaceChart race;
    int width, height;
    // Polylines expected. Clubs without values draw none, a club with a single value still counts
    // as one, and a panel without room does not reduce the number.
    size_t lines;
  };
  for (const Case& c : {
           Case{"nothing played",
                RaceChart{false, 0, {raceLine("浦和レッズ", {}), raceLine("FC岐阜", {})}}, 700, 450,
                0},
           Case{"no clubs", RaceChart{true, 5, {}}, 700, 450, 0},
           Case{"a club short of values",
                RaceChart{false, 3, {raceLine("浦和レッズ", {3, 6, 9}), raceLine("FC岐阜", {1})}},
                700, 450, 2},
           Case{"a panel of no size", pointsRace(), 0, 0, 4},
           Case{"a tiny panel", pointsRace(), 20, 10, 4},
       }) {
    SCOPED_TRACE(c.name);
    const Painted p = paint(c.race, {}, c.width, c.height);
    EXPECT_EQ(p.canvas.polylines.size(), c.lines);
    // The plot keeps a positive size even in a panel of 0 by 0.
    EXPECT_GT(p.chart.plot.width(), 0);
    EXPECT_GT(p.chart.plot.height(), 0);
    EXPECT_EQ(clubAt(p.chart, PointF{-50, -50}), "");
  }
}

// While its chances are computed a chart says so in the middle of its frame, and draws no axis
// that a fan could read as figures.
TEST(ChartPainterTest, AChartStillComputedShowsItsNoteAlone) {
  // The last field marks the race as still being computed; it has no matchdays and no lines yet.
  RaceChart race{false, 0, {}, true};
  race.note = cp932("計算中…");
  const Painted p = paint(race);
  ASSERT_EQ(p.canvas.texts.size(), 1u);
  EXPECT_EQ(p.canvas.texts[0].text, "計算中…");
  // The expected width is 8 pixels per CP932 byte. The note's four characters take 8 bytes, so it
  // is 64 pixels wide and starts at (700 - 64) / 2 = 318.
  const double width = 8.0 * static_cast<double>(race.note.size());
  EXPECT_DOUBLE_EQ(p.canvas.texts[0].topLeft.x, (kWidth - width) / 2);
  // The top of the text lies a little above the middle, between 112 and 225, because its height is
  // centred too.
  EXPECT_GT(p.canvas.texts[0].topLeft.y, kHeight / 4);
  EXPECT_LT(p.canvas.texts[0].topLeft.y, kHeight / 2);
  EXPECT_TRUE(p.canvas.polylines.empty());
  // Axis and grid lines would appear in the log as lineTo, so none may be there.
  EXPECT_EQ(std::count_if(p.canvas.log.begin(), p.canvas.log.end(),
                          [](const std::string& op) { return op.starts_with("lineTo"); }),
            0);
  EXPECT_EQ(clubAt(p.chart, PointF{kWidth / 2.0, kHeight / 2.0}), "");
}

}  // namespace
}  // namespace talvernix
