// Line colours, axis ticks and name placing of the race charts.
#include "presentation/RaceChartLayout.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace talvernix {

namespace {

// Dark enough to read as text on white, and no two alike; the strongest come first because
// the top rows are the clubs most looked at.
constexpr std::array<TColor, kRaceLineColorCount> kPalette = {
    rgbColor(31, 119, 180),  rgbColor(214, 39, 40),   rgbColor(44, 160, 44),
    rgbColor(255, 127, 14),  rgbColor(148, 103, 189), rgbColor(140, 86, 75),
    rgbColor(227, 119, 194), rgbColor(23, 162, 184),  rgbColor(127, 127, 127),
    rgbColor(154, 154, 16),  rgbColor(0, 0, 128),     rgbColor(128, 0, 0),
    rgbColor(0, 128, 128),   rgbColor(199, 21, 133),  rgbColor(0, 0, 0),
    rgbColor(85, 107, 47),
};

}  // namespace

TColor raceLineColor(int row) {
  return kPalette[static_cast<size_t>(std::max(row, 0) % kRaceLineColorCount)];
}

int ticksThatFit(double length, double labelExtent) {
  if (labelExtent <= 0) return 1;
  return std::max(1, static_cast<int>(length / labelExtent));
}

namespace {

// 1, 2, 5, 10, 20, 50... up to a step no axis here needs.
template <typename Fits>
int firstStepThat(Fits fits) {
  for (int decade = 1; decade < 1'000'000; decade *= 10) {
    for (int factor : {1, 2, 5}) {
      if (fits(factor * decade)) return factor * decade;
    }
  }
  return 1'000'000;
}

}  // namespace

int tickStep(int span, int maxTicks) {
  maxTicks = std::max(maxTicks, 1);
  return firstStepThat([&](int step) { return std::max(span, 0) / step + 1 <= maxTicks; });
}

PointsScale pointsScale(int lowestPoints, int highestPoints, int maxTicks) {
  const auto rounded = [&](int step) {
    const auto roundUp = [step](int v) { return (v + step - 1) / step * step; };
    PointsScale s;
    s.step = step;
    s.min = lowestPoints < 0 ? -roundUp(-lowestPoints) : 0;
    s.max = std::max(roundUp(std::max(highestPoints, 0)), s.min + step);
    return s;
  };
  // An axis has at least its two ends.
  maxTicks = std::max(maxTicks, 2);
  return rounded(firstStepThat(
      [&](int step) { return (rounded(step).max - rounded(step).min) / step + 1 <= maxTicks; }));
}

std::vector<double> spreadLabels(const std::vector<double>& wanted, double height, double top,
                                 double bottom) {
  const double half = height / 2;
  std::vector<size_t> order(wanted.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return wanted[a] < wanted[b]; });
  // Runs of names that would overlap, each stacked around the mean of its wishes; a run that
  // reaches into the one above joins it. Where they cannot all fit, they are stacked closer,
  // overlapping a little, so that every name stays on the chart.
  if (wanted.size() > 1)
    height = std::min(height, std::max(0.0, bottom - top - height) /
                                  static_cast<double>(wanted.size() - 1));
  struct Run {
    size_t first = 0;  // into order
    size_t count = 0;
    double sum = 0;  // of each wish less its offset in the run
    double start = 0;
  };
  const auto place = [&](Run& run) {
    const double last = static_cast<double>(run.count - 1) * height;
    run.start = std::min(std::max(run.sum / static_cast<double>(run.count), top + half),
                         bottom - half - last);
  };
  std::vector<Run> runs;
  for (size_t k = 0; k < order.size(); ++k) {
    runs.push_back(Run{k, 1, wanted[order[k]], 0});
    place(runs.back());
    while (runs.size() > 1) {
      Run& above = runs[runs.size() - 2];
      const Run& below = runs.back();
      if (above.start + static_cast<double>(above.count) * height <= below.start) break;
      above.sum += below.sum - static_cast<double>(below.count * above.count) * height;
      above.count += below.count;
      runs.pop_back();
      place(runs.back());
    }
  }
  std::vector<double> at(wanted.size());
  for (const Run& run : runs) {
    for (size_t k = 0; k < run.count; ++k) {
      at[order[run.first + k]] = run.start + static_cast<double>(k) * height;
    }
  }
  return at;
}

}  // namespace talvernix
