// The race chart offscreen: lines and their points, axes, the names at the lines' ends, the J3
// style, highlighting, clicks, reuse of what the chart holds and the empty race.
#include "presentation/qt/RaceChartView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "platform/Text.h"
#include "platform/qt/Fonts.h"

namespace talvernix {
namespace {

RaceLine line(const char* utf8Name, std::vector<int> values, int division = 1) {
  return RaceLine{cp932(utf8Name), division, std::move(values)};
}

// Four clubs after four matchdays; two of them end level on points.
RaceChart pointsRace() {
  return RaceChart{
      false,
      4,
      {line("浦和レッズ", {3, 6, 9, 10}), line("鹿島アントラーズ", {1, 4, 7, 8}, 2),
       line("FC岐阜", {3, 3, 4, 7}, 3), line("いわてグルージャ盛岡", {0, 3, 6, 7}, 3)}};
}

RaceChart placesRace() {
  return RaceChart{true,
                   3,
                   {line("浦和レッズ", {2, 1, 1}), line("鹿島アントラーズ", {1, 2, 2}),
                    line("FC岐阜", {3, 3, 3}, 3)}};
}

QList<QPointF> points(std::vector<int> values) {
  QList<QPointF> p;
  for (size_t m = 0; m < values.size(); ++m) {
    p.append(QPointF(static_cast<qreal>(m + 1), values[m]));
  }
  return p;
}

class RaceChartTest : public ::testing::Test {
 protected:
  RaceChartTest() {
    registerFontSubstitutes();
    view.resize(700, 450);
    view.show();
    QObject::connect(&view, &RaceChartView::clubClicked,
                     [this](const std::string& name) { clicked.push_back(name); });
  }

  void show(const RaceChart& race) {
    view.setRace(race, font);
    QApplication::processEvents();
  }

  QValueAxis* axis(Qt::Orientation o) {
    return qobject_cast<QValueAxis*>(view.chart()->axes(o).constFirst());
  }
  // A chart-coordinate rectangle in the viewport.
  QRectF inViewport(const QRectF& chartRect) {
    return view.mapFromScene(view.chart()->mapRectToScene(chartRect)).boundingRect();
  }
  QRectF labelRect(const std::string& name) {
    const QGraphicsSimpleTextItem* label = view.labelOf(name);
    return label->mapRectToParent(label->boundingRect());
  }
  void click(QPointF chartPos) {
    const QPoint at = view.mapFromScene(view.chart()->mapToScene(chartPos));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(view.mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(view.mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &release);
  }
  QPointF at(const std::string& name, qreal matchday, qreal value) {
    return view.chart()->mapToPosition(QPointF(matchday, value), view.lineOf(name));
  }

  QFont font = pixelFont("ＭＳ 明朝", 19, true);
  RaceChartView view;
  std::vector<std::string> clicked;
};

TEST_F(RaceChartTest, ALinePerClubThroughItsValuesUpToTheLastMatchday) {
  struct Case {
    const char* name;
    RaceChart race;
    std::vector<std::vector<int>> expected;
  };
  for (const Case& c : {
           Case{"points", pointsRace(), {{3, 6, 9, 10}, {1, 4, 7, 8}, {3, 3, 4, 7}, {0, 3, 6, 7}}},
           Case{"places", placesRace(), {{2, 1, 1}, {1, 2, 2}, {3, 3, 3}}},
           Case{"values past the last matchday left out",
                RaceChart{true, 2, {line("浦和レッズ", {2, 1, 1}), line("FC岐阜", {1, 2, 2})}},
                {{2, 1}, {1, 2}}},
           Case{"a club short of values",
                RaceChart{false, 3, {line("浦和レッズ", {3, 6, 9}), line("FC岐阜", {1})}},
                {{3, 6, 9}, {1}}},
       }) {
    SCOPED_TRACE(c.name);
    show(c.race);
    ASSERT_EQ(view.chart()->series().size(), static_cast<qsizetype>(c.race.lines.size()));
    for (size_t i = 0; i < c.race.lines.size(); ++i) {
      QLineSeries* series = view.lineOf(c.race.lines[i].clubName);
      ASSERT_NE(series, nullptr) << i;
      EXPECT_EQ(series->points(), points(c.expected[i])) << i;
      EXPECT_EQ(series->attachedAxes().size(), 2) << i;
    }
  }
}

TEST_F(RaceChartTest, Axes) {
  struct Case {
    const char* name;
    RaceChart race;
    std::pair<qreal, qreal> x, y;
    bool reversed;
    qreal yStep;
  };
  const auto clubs = [](int n) {
    std::vector<RaceLine> lines;
    for (int i = 0; i < n; ++i) lines.push_back(line("club", {i + 1}));
    return lines;
  };
  for (const Case& c : {
           Case{"places: 1 at the top", placesRace(), {1, 3}, {0.5, 3.5}, true, 1},
           Case{"points from 0", pointsRace(), {1, 4}, {0, 10}, false, 1},
           Case{"points rounded up to the step",
                RaceChart{false, 18, {line("浦和レッズ", std::vector<int>(18, 44))}},
                {1, 18},
                {0, 45},
                false,
                5},
           Case{"points below 0",
                RaceChart{false, 2, {line("浦和レッズ", {-3, 0}), line("FC岐阜", {1, 4})}},
                {1, 2},
                {-3, 4},
                false,
                1},
           Case{"one matchday", RaceChart{true, 1, clubs(10)}, {0.5, 1.5}, {0.5, 10.5}, true, 1},
           Case{"nothing played", RaceChart{true, 0, clubs(2)}, {0.5, 1.5}, {0.5, 2.5}, true, 1},
       }) {
    SCOPED_TRACE(c.name);
    show(c.race);
    QValueAxis* x = axis(Qt::Horizontal);
    QValueAxis* y = axis(Qt::Vertical);
    EXPECT_EQ(std::make_pair(x->min(), x->max()), c.x);
    EXPECT_EQ(std::make_pair(y->min(), y->max()), c.y);
    EXPECT_EQ(y->isReverse(), c.reversed);
    EXPECT_EQ(y->tickInterval(), c.yStep);
    EXPECT_EQ(x->labelFormat(), QStringLiteral("%d"));
    EXPECT_EQ(y->labelFormat(), QStringLiteral("%d"));
    EXPECT_EQ(x->labelsFont(), font);
  }
  // Place 1 is drawn above place 3.
  show(placesRace());
  EXPECT_LT(at(cp932("浦和レッズ"), 3, 1).y(), at(cp932("FC岐阜"), 3, 3).y());
}

// The numbers an axis should show: its ticks.
std::set<int> ticks(const QValueAxis* axis) {
  std::set<int> values;
  const qreal first = axis->tickAnchor() +
                      std::ceil((axis->min() - axis->tickAnchor()) / axis->tickInterval() - 1e-9) *
                          axis->tickInterval();
  for (qreal v = first; v <= axis->max() + 1e-9; v += axis->tickInterval()) {
    values.insert(static_cast<int>(std::lround(v)));
  }
  return values;
}

// Qt Charts cuts a label that does not fit its share of the axis to "..." and hides one that
// overlaps the one before: the ticks must leave room for every number.
TEST_F(RaceChartTest, EveryTickLabelledInFullAtEverySize) {
  std::vector<RaceLine> eighteen;
  for (int i = 0; i < 18; ++i) eighteen.push_back(line("浦和レッズ", std::vector<int>(34, i + 1)));
  RaceChart many{true, 34, eighteen};
  RaceChart points{false, 18, {line("浦和レッズ", std::vector<int>(18, 54)), line("FC岐阜", {})}};
  for (QSize size :
       {QSize(700, 450), QSize(715, 240), QSize(1430, 240), QSize(350, 240), QSize(300, 200)}) {
    for (const RaceChart* race : {&many, &points}) {
      SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height() << " "
                                        << race->lastMatchday << " matchdays");
      view.resize(size);
      show(*race);
      const QRectF plot = view.chart()->plotArea();
      std::set<int> across, up;
      for (QGraphicsItem* item : view.chart()->childItems()) {
        for (QGraphicsItem* child : item->childItems()) {
          const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(child);
          if (!text || !text->isVisible()) continue;
          bool isNumber = false;
          const int value = text->toPlainText().toInt(&isNumber);
          EXPECT_TRUE(isNumber) << text->toPlainText().toStdString();
          // The vertical axis's labels end left of the plot.
          const QRectF r = text->mapRectToItem(view.chart(), text->boundingRect());
          (r.right() <= plot.left() + 1 ? up : across).insert(value);
        }
      }
      EXPECT_EQ(across, ticks(axis(Qt::Horizontal)));
      EXPECT_EQ(up, ticks(axis(Qt::Vertical)));
      EXPECT_GE(across.size(), 2u);
      EXPECT_GE(up.size(), 2u);
    }
  }
  // Wide enough: every matchday.
  view.resize(1430, 450);
  show(points);
  EXPECT_EQ(axis(Qt::Horizontal)->tickInterval(), 1);
}

TEST_F(RaceChartTest, NamesAtTheLinesEndsApartAndInsideTheChart) {
  show(pointsRace());
  const QRectF whole = view.chart()->rect();
  std::vector<QRectF> rects;
  for (const RaceLine& l : pointsRace().lines) {
    SCOPED_TRACE(utf8(l.clubName));
    const QGraphicsSimpleTextItem* label = view.labelOf(l.clubName);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString::fromStdString(utf8(l.clubName)));
    const QRectF r = labelRect(l.clubName);
    EXPECT_TRUE(whole.contains(r)) << "clipped";
    const QPointF end = at(l.clubName, 4, l.values.back());
    EXPECT_GT(r.left(), end.x());
    EXPECT_LT(r.left(), end.x() + 10);
    rects.push_back(r);
  }
  // The clubs apart on points have their names beside their ends; the two level at 7 are
  // split around theirs.
  EXPECT_NEAR(rects[0].center().y(), at(cp932("浦和レッズ"), 4, 10).y(), 1);
  const qreal seven = at(cp932("FC岐阜"), 4, 7).y();
  EXPECT_LT(rects[2].center().y(), seven);
  EXPECT_GT(rects[3].center().y(), seven);
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " and " << j;
    }
  }
  // A name at the bottom stays clear of the matchdays' numbers.
  RaceChart first = pointsRace();
  first.lastMatchday = 1;
  show(first);
  EXPECT_LE(labelRect(cp932("いわてグルージャ盛岡")).bottom(), view.chart()->plotArea().bottom());
  show(pointsRace());

  // The names follow their ends when the chart is resized.
  view.resize(500, 300);
  QApplication::processEvents();
  EXPECT_NEAR(labelRect(cp932("浦和レッズ")).center().y(), at(cp932("浦和レッズ"), 4, 10).y(), 1);
  EXPECT_TRUE(view.chart()->rect().contains(labelRect(cp932("いわてグルージャ盛岡"))));
}

TEST_F(RaceChartTest, J3DashedWithSlantedNamesAndEveryClubItsOwnColour) {
  show(pointsRace());
  std::set<QRgb> colours;
  for (const RaceLine& l : pointsRace().lines) {
    SCOPED_TRACE(utf8(l.clubName));
    const QPen pen = view.lineOf(l.clubName)->pen();
    EXPECT_EQ(pen.style(), l.division == 3 ? Qt::DashLine : Qt::SolidLine);
    EXPECT_EQ(view.labelOf(l.clubName)->font().italic(), l.division == 3);
    EXPECT_EQ(view.labelOf(l.clubName)->brush().color(), pen.color());
    colours.insert(pen.color().rgb());
  }
  EXPECT_EQ(colours.size(), pointsRace().lines.size());

  // Another matchday reorders the rows; a club keeps its colour, so its line can be followed.
  std::map<std::string, QRgb> before;
  for (const RaceLine& l : pointsRace().lines)
    before[l.clubName] = view.lineOf(l.clubName)->pen().color().rgb();
  RaceChart reordered = pointsRace();
  std::reverse(reordered.lines.begin(), reordered.lines.end());
  show(reordered);
  for (const RaceLine& l : pointsRace().lines) {
    SCOPED_TRACE(utf8(l.clubName));
    EXPECT_EQ(view.lineOf(l.clubName)->pen().color().rgb(), before[l.clubName]);
    EXPECT_EQ(view.labelOf(l.clubName)->brush().color().rgb(), before[l.clubName]);
  }
}

TEST_F(RaceChartTest, HighlightedClubThickOnTopBoldAndTheOthersFaded) {
  show(pointsRace());
  const std::string gifu = cp932("FC岐阜");
  const std::string urawa = cp932("浦和レッズ");
  const qreal normalWidth = view.lineOf(urawa)->pen().widthF();

  view.setHighlightedClub(gifu);
  EXPECT_EQ(view.highlightedClub(), gifu);
  EXPECT_GE(view.lineOf(gifu)->pen().widthF(), normalWidth + 1);
  EXPECT_EQ(view.lineOf(gifu)->pen().color().alpha(), 255);
  EXPECT_EQ(view.lineOf(gifu)->pen().style(), Qt::DashLine);
  EXPECT_EQ(view.chart()->series().constLast(), view.lineOf(gifu));
  EXPECT_TRUE(view.labelOf(gifu)->font().bold());
  EXPECT_LT(view.lineOf(urawa)->pen().color().alpha(), 128);
  EXPECT_EQ(view.lineOf(urawa)->pen().widthF(), normalWidth);
  EXPECT_FALSE(view.labelOf(urawa)->font().bold());
  EXPECT_EQ(view.lineOf(gifu)->attachedAxes().size(), 2);

  // The highlight outlives a new matchday.
  RaceChart later = pointsRace();
  later.lastMatchday = 3;
  show(later);
  EXPECT_TRUE(view.labelOf(gifu)->font().bold());
  EXPECT_LT(view.lineOf(urawa)->pen().color().alpha(), 128);

  // A club of another group, or none: every club drawn as usual.
  for (const std::string& other : {cp932("ジュビロ磐田"), std::string()}) {
    view.setHighlightedClub(gifu);
    view.setHighlightedClub(other);
    for (const RaceLine& l : pointsRace().lines) {
      EXPECT_EQ(view.lineOf(l.clubName)->pen().widthF(), normalWidth);
      EXPECT_EQ(view.lineOf(l.clubName)->pen().color().alpha(), 255);
      EXPECT_FALSE(view.labelOf(l.clubName)->font().bold());
    }
  }
}

TEST_F(RaceChartTest, ClicksNameTheClubUnderThemWithoutHighlightingIt) {
  show(pointsRace());
  const std::string kashima = cp932("鹿島アントラーズ");
  const std::string morioka = cp932("いわてグルージャ盛岡");
  const std::string gifu = cp932("FC岐阜");
  click(labelRect(morioka).center());
  // Halfway between two points of a line, and a pixel off it.
  click((at(kashima, 1, 1) + at(kashima, 2, 4)) / 2 + QPointF(0, 1));
  click(at(gifu, 2, 3) + QPointF(-3, 0));
  // Where no line passes: the plot area's bottom right, and the axis labels.
  click(view.chart()->plotArea().bottomRight() + QPointF(-3, -3));
  click(QPointF(2, view.chart()->plotArea().center().y()));
  EXPECT_EQ(clicked, (std::vector<std::string>{morioka, kashima, gifu, "", ""}));
  EXPECT_EQ(view.highlightedClub(), "");

  // Where two lines cross, the highlighted one is taken.
  view.setHighlightedClub(gifu);
  clicked.clear();
  click(at(gifu, 2, 3));  // FC岐阜 and いわてグルージャ盛岡 both have 3 after matchday 2
  EXPECT_EQ(clicked, std::vector<std::string>{gifu});
}

TEST_F(RaceChartTest, ANewRaceReusesTheLinesAndNames) {
  show(pointsRace());
  const QList<QAbstractSeries*> series = view.chart()->series();
  const QGraphicsSimpleTextItem* label = view.labelOf(cp932("浦和レッズ"));

  RaceChart next = placesRace();
  next.lines.push_back(line("ギラヴァンツ北九州", {4, 4, 4}));
  show(next);
  EXPECT_EQ(view.chart()->series(), series);
  EXPECT_EQ(view.labelOf(cp932("浦和レッズ")), label);
  EXPECT_EQ(view.labelOf(cp932("いわてグルージャ盛岡")), nullptr);
  EXPECT_EQ(view.lineOf(cp932("ギラヴァンツ北九州"))->points(), points({4, 4, 4}));
  EXPECT_EQ(view.lineOf(cp932("FC岐阜"))->pen().style(), Qt::DashLine);
  EXPECT_EQ(view.lineOf(cp932("ギラヴァンツ北九州"))->pen().style(), Qt::SolidLine);
  EXPECT_EQ(view.labelOf(cp932("ギラヴァンツ北九州"))->text(),
            QStringLiteral("ギラヴァンツ北九州"));

  // Fewer clubs keep the first ones; a larger font reaches the names and the axes.
  next.lines.pop_back();
  const QRectF before = view.chart()->plotArea();
  QFont larger = font;
  larger.setPixelSize(26);
  view.setRace(next, larger);
  QApplication::processEvents();
  EXPECT_EQ(view.chart()->series().size(), 3);
  EXPECT_EQ(view.labelOf(cp932("浦和レッズ")), label);
  EXPECT_EQ(view.labelOf(cp932("浦和レッズ"))->font().pixelSize(), 26);
  EXPECT_EQ(axis(Qt::Vertical)->labelsFont(), larger);
  EXPECT_LT(view.chart()->plotArea().width(), before.width());
}

TEST_F(RaceChartTest, EmptyRaces) {
  show(RaceChart{false, 0, {line("浦和レッズ", {}), line("FC岐阜", {})}});
  EXPECT_EQ(view.chart()->series().size(), 2);
  EXPECT_TRUE(view.lineOf(cp932("FC岐阜"))->points().isEmpty());
  EXPECT_FALSE(view.labelOf(cp932("FC岐阜"))->isVisible());
  click(view.chart()->plotArea().center());

  view.setHighlightedClub(cp932("FC岐阜"));
  show(RaceChart{true, 5, {}});
  EXPECT_TRUE(view.chart()->series().isEmpty());
  EXPECT_EQ(view.lineOf(cp932("FC岐阜")), nullptr);
  click(view.chart()->plotArea().center());
  EXPECT_EQ(clicked, (std::vector<std::string>{"", ""}));
  EXPECT_FALSE(view.grab().isNull());

  show(placesRace());
  EXPECT_EQ(view.chart()->series().size(), 3);
  EXPECT_TRUE(view.labelOf(cp932("FC岐阜"))->isVisible());
  EXPECT_TRUE(view.labelOf(cp932("FC岐阜"))->font().bold());
}

}  // namespace
}  // namespace talvernix
