// The race chart widget offscreen: it paints the core's chart at its size in the grid's font,
// follows resizes, new races and the highlight, and names the club under a click.
#include "presentation/qt/RaceChartView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <cmath>
#include <vector>

#include "platform/Text.h"
#include "platform/qt/Fonts.h"
#include "tests/core/RaceFixture.h"

namespace talvernix {
namespace {

class RaceChartTest : public ::testing::Test {
 protected:
  RaceChartTest() {
    registerFontSubstitutes();
    view.resize(700, 450);
    view.show();
    QObject::connect(&view, &RaceChartView::clubClicked,
                     [this](const std::string& name) { clicked.push_back(name); });
  }

  void click(PointF at) {
    const QPointF p(at.x, at.y);
    QMouseEvent press(QEvent::MouseButtonPress, p, view.mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
  }
  // Pixels of the painted chart in the colour, within a box around a point.
  int pixelsNear(const QImage& image, PointF at, TColor colour) {
    int n = 0;
    for (int y = static_cast<int>(at.y) - 3; y <= static_cast<int>(at.y) + 3; ++y)
      for (int x = static_cast<int>(at.x) - 3; x <= static_cast<int>(at.x) + 3; ++x)
        n += image.valid(x, y) &&
             image.pixel(x, y) == qRgb(colorRed(colour), colorGreen(colour), colorBlue(colour));
    return n;
  }

  QFont font = pixelFont("ＭＳ 明朝", 19, true);
  RaceChartView view;
  std::vector<std::string> clicked;
};

TEST_F(RaceChartTest, PaintsTheCoresChartAtItsSizeInTheGridsFont) {
  view.setRace(pointsRace(), font);
  const RaceChartGeometry& chart = view.chartGeometry();
  EXPECT_EQ(chart.width, 700);
  EXPECT_EQ(chart.height, 450);
  EXPECT_EQ(chart.axisFont.family, "ＭＳ 明朝");
  EXPECT_EQ(chart.axisFont.pixelSize, 19);
  ASSERT_EQ(chart.clubs.size(), 4u);
  // Each line painted in its colour, through its points.
  const QImage image = view.grab().toImage();
  for (const ChartClub& club : chart.clubs) {
    const PointF mid{(club.points[1].x + club.points[2].x) / 2,
                     (club.points[1].y + club.points[2].y) / 2};
    EXPECT_GT(pixelsNear(image, club.points[0], club.color) + pixelsNear(image, mid, club.color), 0)
        << utf8(club.name);
  }

  // A resize, a larger font and a new race are laid out afresh.
  view.resize(500, 300);
  EXPECT_EQ(view.chartGeometry().width, 500);
  QFont larger = font;
  larger.setPixelSize(26);
  view.setRace(pointsRace(), larger);
  EXPECT_EQ(view.chartGeometry().axisFont.pixelSize, 26);
  RaceChart later = pointsRace();
  later.lastMatchday = 2;
  view.setRace(later, larger);
  EXPECT_EQ(view.chartGeometry().clubs[0].points.size(), 2u);
}

TEST_F(RaceChartTest, ClicksNameTheClubUnderThemAndTheHighlightIsPainted) {
  view.setRace(pointsRace(), font);
  const ChartClub morioka = view.chartGeometry().clubs[3];
  click(PointF{morioka.labelBox.left + 3, morioka.labelBox.top + 3});
  click(PointF{view.chartGeometry().plot.right - 3, view.chartGeometry().plot.bottom - 3});
  EXPECT_EQ(clicked, (std::vector<std::string>{morioka.name, ""}));
  EXPECT_EQ(view.highlightedClub(), "");

  const QImage before = view.grab().toImage();
  view.setHighlightedClub(morioka.name);
  EXPECT_EQ(view.highlightedClub(), morioka.name);
  EXPECT_TRUE(view.chartGeometry().clubs[3].front);
  EXPECT_TRUE(view.chartGeometry().clubs[0].faded);
  EXPECT_NE(view.grab().toImage(), before);
  view.setHighlightedClub(std::string());
  EXPECT_EQ(view.grab().toImage(), before);

  // An empty race paints and takes clicks.
  view.setRace(RaceChart{true, 5, {}}, font);
  EXPECT_FALSE(view.grab().isNull());
  click(PointF{350, 200});
  EXPECT_EQ(clicked.back(), "");
}

}  // namespace
}  // namespace talvernix
