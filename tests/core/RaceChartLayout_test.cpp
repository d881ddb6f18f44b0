// Line colours, tick steps, the points axis and the spreading of club names at the lines' ends.
#include "presentation/RaceChartLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace talvernix {
namespace {

TEST(RaceChartLayout, EveryRowOfAGroupHasItsOwnColour) {
  // A set drops duplicates, so its size equals the row count only if no two rows share a colour.
  std::set<TColor> colours;
  for (int row = 0; row < kRaceLineColorCount; ++row) {
    const TColor c = raceLineColor(row);
    colours.insert(c);
    // Names are written in these colours on white.
    EXPECT_LT(colorRed(c) + colorGreen(c) + colorBlue(c), 3 * 200) << row;
  }
  EXPECT_EQ(colours.size(), static_cast<size_t>(kRaceLineColorCount));
  // Rows past the last colour start over, and a negative row gets the first colour.
  EXPECT_EQ(raceLineColor(kRaceLineColorCount + 2), raceLineColor(2));
  EXPECT_EQ(raceLineColor(-1), raceLineColor(0));
}

// The step is the smallest of 1, 2, 5, 10, 20, 50 whose ticks fit: 33 by 5 needs 7 ticks, one more
// than 6, so 10 is taken. A limit of 0 counts as one tick, which is why 9 gets step 10.
TEST(RaceChartLayout, TickSteps) {
  struct Case {
    int span;
    int maxTicks;
    int step;
  };
  // 1..18 matchdays or places: 18 ticks by 1, 9 by 2 (1, 3.. 17), 4 by 5.
  for (const Case& c : {Case{17, 18, 1}, Case{17, 17, 2}, Case{17, 9, 2}, Case{17, 8, 5},
                        Case{33, 6, 10}, Case{0, 1, 1}, Case{9, 0, 10}, Case{120, 3, 50}}) {
    EXPECT_EQ(tickStep(c.span, c.maxTicks), c.step) << c.span << " in " << c.maxTicks;
  }
  // At least one tick comes back, both when the space is too short and when the tick size is 0,
  // which must not be divided by.
  EXPECT_EQ(ticksThatFit(300, 20), 15);
  EXPECT_EQ(ticksThatFit(10, 20), 1);
  EXPECT_EQ(ticksThatFit(300, 0), 1);
}

TEST(RaceChartLayout, PointsAxisRoundedOutToItsStep) {
  struct Case {
    int lowest, highest, maxTicks;
    PointsScale scale;
  };
  // Both ends move out to multiples of the step, and the ticks count both ends: -5 to 15 by 5
  // makes 5. All-zero points still get an axis from 0 to 1, and the all-negative range -10 to -2
  // is extended up to 0.
  for (const Case& c : {
           Case{0, 54, 12, {0, 55, 5}},
           Case{0, 54, 11, {0, 60, 10}},  // 0..55 by 5 would take 12 ticks
           Case{3, 40, 11, {0, 40, 5}}, Case{0, 0, 11, {0, 1, 1}}, Case{-3, 12, 5, {-5, 15, 5}},
           Case{-10, -2, 11, {-10, 0, 1}},
           Case{0, 7, 0, {0, 10, 10}},  // never fewer than the two ends
       }) {
    const PointsScale s = pointsScale(c.lowest, c.highest, c.maxTicks);
    EXPECT_EQ(std::tuple(s.min, s.max, s.step), std::tuple(c.scale.min, c.scale.max, c.scale.step))
        << c.lowest << ".." << c.highest << " in " << c.maxTicks;
  }
}

// Compares all pairs, not just neighbours, because the positions come in the callers' order and
// need not be sorted. The 1e-9 allows for rounding.
void expectApart(const std::vector<double>& at, double height) {
  for (size_t i = 0; i < at.size(); ++i) {
    for (size_t j = i + 1; j < at.size(); ++j) {
      EXPECT_GE(std::abs(at[i] - at[j]), height - 1e-9) << i << " and " << j;
    }
  }
}

TEST(RaceChartLayout, NamesAtTheSameEndAreSpreadAroundItInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<double> wanted;
    std::vector<double> at;
  };
  const double h = 10;
  // Positions are label centres, so with height 10 they stay within 5 to 95. A run is centred on
  // the mean of its wishes: 50, 50 spread to 45, 55, which is too close to 62, so the three share
  // the mean 54 and become 44, 54, 64. Results keep the index of their wish.
  for (const Case& c : {
           Case{"apart already", {20, 50, 35}, {20, 50, 35}},
           Case{"three tied", {50, 50, 50}, {40, 50, 60}},
           Case{"two tied among others", {50, 20, 50, 90}, {45, 20, 55, 90}},
           Case{"pushed up from the bottom", {95, 95, 95}, {75, 85, 95}},
           Case{"kept off the top", {0, 2}, {5, 15}},
           Case{"a run reaching the next joins it", {50, 50, 62}, {44, 54, 64}},
           Case{"none", {}, {}},
       }) {
    SCOPED_TRACE(c.name);
    const std::vector<double> at = spreadLabels(c.wanted, h, 0, 100);
    ASSERT_EQ(at.size(), c.at.size());
    for (size_t i = 0; i < at.size(); ++i) EXPECT_DOUBLE_EQ(at[i], c.at[i]) << i;
  }
}

// A small panel with a large font: every name stays on the chart, stacked evenly and closer.
TEST(RaceChartLayout, NamesThatCannotFitAreStackedCloserWithinTheChart) {
  const std::vector<double> wanted(12, 40);
  const std::vector<double> at = spreadLabels(wanted, 10, 0, 100);
  EXPECT_DOUBLE_EQ(at.front(), 5);
  EXPECT_DOUBLE_EQ(at.back(), 95);
  // Twelve names of height 10 need 120, but only 100 is there. The centres run from 5 to 95, so
  // the 11 gaps shrink to 90 / 11, about 8.18.
  expectApart(at, 90.0 / 11);
}

}  // namespace
}  // namespace talvernix
