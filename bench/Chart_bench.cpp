// The race charts on Qt's offscreen platform: four group panels of 10 clubs after 18 matchdays,
// each chart given its race and painted into an image of a tiled panel's size, as a switch to
// a chart view does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/qt/Fonts.h"
#include "presentation/qt/RaceChartView.h"

namespace {

using namespace talvernix;

constexpr int kGroups = 4;
constexpr int kClubs = 10;
constexpr int kMatchdays = 18;
const QSize kPanel(700, 450);

const char* const kNames[kGroups][kClubs] = {
    {"ベガルタ仙台", "モンテディオ山形", "ブラウブリッツ秋田", "いわてグルージャ盛岡",
     "ヴァンラーレ八戸", "福島ユナイテッドFC", "いわきFC", "栃木SC", "ザスパクサツ群馬",
     "水戸ホーリーホック"},
    {"大宮アルディージャ", "ジェフユナイテッド千葉", "ＳＣ相模原", "Ｙ．Ｓ．Ｃ．Ｃ．横浜",
     "ヴァンフォーレ甲府", "松本山雅FC", "AC長野パルセイロ", "カターレ富山", "ツエーゲン金沢",
     "アルビレックス新潟"},
    {"清水エスパルス", "ジュビロ磐田", "藤枝MYFC", "アスルクラロ沼津", "FC岐阜", "FC今治",
     "ファジアーノ岡山", "レノファ山口FC", "カマタマーレ讃岐", "愛媛FC"},
    {"ギラヴァンツ北九州", "アビスパ福岡", "サガン鳥栖", "V・ファーレン長崎", "ロアッソ熊本",
     "大分トリニータ", "テゲバジャーロ宮崎", "鹿児島ユナイテッドFC", "FC琉球", "徳島ヴォルティス"},
};

// A group's points after each matchday (a win 3, a draw 1) and the places they give, in the
// grid's row order (the places after the last matchday).
std::array<RaceChart, 2> groupRaces(int group, std::mt19937& random) {
  std::vector<std::vector<int>> points(kClubs, std::vector<int>(kMatchdays));
  std::discrete_distribution<int> result({40, 25, 35});  // win, draw, loss
  for (int m = 0; m < kMatchdays; ++m) {
    for (auto& club : points) {
      const int r = result(random);
      club[m] = (m ? club[m - 1] : 0) + (r == 0 ? 3 : r == 1 ? 1 : 0);
    }
  }
  const auto placeOf = [&](int club, int m) {
    int place = 1;
    for (int other = 0; other < kClubs; ++other) {
      const int a = points[other][m], b = points[club][m];
      if (a > b || (a == b && other < club)) ++place;
    }
    return place;
  };
  std::vector<int> rows(kClubs);
  for (int club = 0; club < kClubs; ++club) rows[placeOf(club, kMatchdays - 1) - 1] = club;

  RaceChart places{true, kMatchdays, {}};
  RaceChart totals{false, kMatchdays, {}};
  for (int club : rows) {
    std::vector<int> clubPlaces(kMatchdays);
    for (int m = 0; m < kMatchdays; ++m) clubPlaces[m] = placeOf(club, m);
    const int division = club % 2 ? 3 : 2;
    places.lines.push_back({cp932(kNames[group][club]), division, clubPlaces});
    totals.lines.push_back({cp932(kNames[group][club]), division, points[club]});
  }
  return {places, totals};
}

// Two sets of four races (places, then points) from different seasons.
struct Races {
  Races() {
    std::mt19937 random(2024);
    for (int g = 0; g < kGroups; ++g) {
      const auto [places, totals] = groupRaces(g, random);
      views[0][g] = places;
      views[1][g] = totals;
    }
  }
  std::array<std::array<RaceChart, kGroups>, 2> views;
};

const Races& races() {
  static const Races r;
  return r;
}

// The window's panel area, shown once.
QWidget& host() {
  static QWidget* w = [] {
    auto* widget = new QWidget;
    widget->resize(kPanel.width() * 2, kPanel.height() * 2);
    widget->show();
    QApplication::processEvents();
    return widget;
  }();
  return *w;
}

QFont gridFont() {
  return pixelFont("ＭＳ 明朝", 19, true);
}

// Each chart's race, the chart laid out, and each painted into the image.
void setAndPaint(const std::array<RaceChartView*, kGroups>& charts,
                 const std::array<RaceChart, kGroups>& groupRaces, const QFont& font,
                 QImage& image) {
  for (int g = 0; g < kGroups; ++g) charts[g]->setRace(groupRaces[g], font);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  for (RaceChartView* chart : charts) {
    QPainter painter(&image);
    chart->render(&painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

std::array<RaceChartView*, kGroups> newCharts() {
  std::array<RaceChartView*, kGroups> charts{};
  for (int g = 0; g < kGroups; ++g) {
    charts[g] = new RaceChartView(&host());
    charts[g]->setGeometry(
        QRect(QPoint((g % 2) * kPanel.width(), (g / 2) * kPanel.height()), kPanel));
    charts[g]->show();
  }
  return charts;
}

// The first switch to a chart view: the four charts made, given their races and painted.
void BM_FirstChartsAndPaint(benchmark::State& state) {
  const QFont font = gridFont();
  QImage image(kPanel, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    const std::array<RaceChartView*, kGroups> charts = newCharts();
    setAndPaint(charts, races().views[0], font, image);
    state.PauseTiming();
    for (RaceChartView* chart : charts) delete chart;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstChartsAndPaint)->Unit(benchmark::kMillisecond);

// Switching between the two chart views: the same four charts given the other view's races.
void BM_SwitchChartsAndPaint(benchmark::State& state) {
  const QFont font = gridFont();
  QImage image(kPanel, QImage::Format_ARGB32_Premultiplied);
  const std::array<RaceChartView*, kGroups> charts = newCharts();
  setAndPaint(charts, races().views[1], font, image);
  int view = 0;
  for (auto _ : state) {
    setAndPaint(charts, races().views[view], font, image);
    view = 1 - view;
  }
  for (RaceChartView* chart : charts) delete chart;
}
BENCHMARK(BM_SwitchChartsAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace
