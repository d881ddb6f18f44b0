// One group's race drawn with Qt Charts.
#include "presentation/qt/RaceChartView.h"

#include <QChart>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLineF>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/qt/QtText.h"
#include "presentation/RaceChartLayout.h"

namespace talvernix {

namespace {

constexpr qreal kLineWidth = 2;
constexpr qreal kFrontLineWidth = 3.5;
constexpr int kFadedLineAlpha = 60;
constexpr int kFadedLabelAlpha = 120;
constexpr qreal kLabelGap = 5;    // between a line's end and its name
constexpr qreal kClickReach = 5;  // how far from a line a click still takes it
constexpr qreal kLabelZ = 100;    // above every series
// Qt Charts gives an axis label its share of the axis less 4 px each side and cuts a number
// that does not fit to "..."; 2 px more for rounding.
constexpr qreal kAxisLabelPadding = 10;
constexpr int kMaxPointsTicks = 11;      // points read by round numbers: 0, 5, 10.. or 0, 10, 20..
constexpr int kSmallestNamePixels = 10;  // below this the names would not read
constexpr qreal kNamesTop = 3;           // the first name clear of the panel's header

QColor lineColor(size_t index) {
  const TColor c = raceLineColor(static_cast<int>(index));
  return QColor(colorRed(c), colorGreen(c), colorBlue(c));
}

void setupAxis(QValueAxis* axis) {
  axis->setLabelFormat(QStringLiteral("%d"));
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setMinorTickCount(0);
  axis->setGridLinePen(QPen(QColor(225, 225, 225), 1));
  axis->setLinePen(QPen(QColor(150, 150, 150), 1));
  axis->setLabelsColor(QColor(70, 70, 70));
}

// A new range lays out the axis's numbers at once, a new step only at the next layout: a wider
// step goes first, or a range of points would be laid out once by the places' step of 1.
void setTicks(QValueAxis* axis, qreal min, qreal max, qreal anchor, qreal step) {
  if (axis->tickAnchor() != anchor) axis->setTickAnchor(anchor);
  const bool wider = step > axis->tickInterval();
  if (wider) axis->setTickInterval(step);
  if (axis->min() != min || axis->max() != max) axis->setRange(min, max);
  if (!wider && axis->tickInterval() != step) axis->setTickInterval(step);
}

qreal distanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const qreal lengthSquared = QPointF::dotProduct(ab, ab);
  const qreal t =
      lengthSquared > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0) : 0;
  return QLineF(p, a + t * ab).length();
}

}  // namespace

RaceChartView::RaceChartView(QWidget* parent) : QChartView(parent) {
  QChart* c = chart();
  c->legend()->hide();
  c->setAnimationOptions(QChart::NoAnimation);
  c->setBackgroundBrush(Qt::white);
  c->setBackgroundPen(Qt::NoPen);
  c->setBackgroundRoundness(0);
  c->layout()->setContentsMargins(0, 0, 0, 0);
  setBackgroundBrush(Qt::white);
  setFrameShape(QFrame::NoFrame);
  setRenderHint(QPainter::Antialiasing);

  axisX_ = new QValueAxis(c);
  axisY_ = new QValueAxis(c);
  setupAxis(axisX_);
  setupAxis(axisY_);
  c->addAxis(axisX_, Qt::AlignBottom);
  c->addAxis(axisY_, Qt::AlignLeft);
  updateAxes();
  // The names' places depend on the plot area, known only after layout.
  connect(c, &QChart::plotAreaChanged, this, &RaceChartView::placeLabels);
}

RaceChartView::~RaceChartView() = default;

void RaceChartView::setRace(const RaceChart& race, const QFont& font) {
  const bool newFont = !fontSet_ || font != font_;
  if (newFont) {
    font_ = font;
    fontSet_ = true;
    axisX_->setLabelsFont(font);
    axisY_->setLabelsFont(font);
  }
  places_ = race.places;
  lastMatchday_ = std::max(race.lastMatchday, 0);
  resizeClubs(race.lines.size());

  bool newNames = newFont;
  lowest_ = std::numeric_limits<int>::max();
  highest_ = std::numeric_limits<int>::min();
  for (size_t row = 0; row < clubs_.size(); ++row) {
    const RaceLine& line = race.lines[row];
    Club& club = clubs_[row];
    if (club.name != line.clubName) {
      club.name = line.clubName;
      club.label->setText(fromCp932(club.name));
      newNames = true;
    }
    club.division = line.division;
    const size_t count = std::min(line.values.size(), static_cast<size_t>(lastMatchday_));
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(count));
    for (size_t m = 0; m < count; ++m) {
      points.append(QPointF(static_cast<qreal>(m + 1), line.values[m]));
      lowest_ = std::min(lowest_, line.values[m]);
      highest_ = std::max(highest_, line.values[m]);
    }
    if (points != club.points) {
      club.points = std::move(points);
      club.series->replace(club.points);
    }
    // A single matchday has no line to draw, only its points.
    club.series->setPointsVisible(club.points.size() == 1);
  }
  if (highest_ < lowest_) lowest_ = highest_ = 0;

  if (newNames) {
    std::vector<std::string> names;
    for (const Club& club : clubs_) names.push_back(club.name);
    std::sort(names.begin(), names.end());
    for (Club& club : clubs_) {
      club.colour = static_cast<size_t>(std::lower_bound(names.begin(), names.end(), club.name) -
                                        names.begin());
    }
    // Room for the widest name, bold as when highlighted and at the full size, right of the plot.
    qreal widest = 0;
    for (const Club& club : clubs_) {
      QFont bold = font_;
      bold.setBold(true);
      bold.setItalic(club.division == 3);
      widest = std::max(widest, QFontMetricsF(bold).horizontalAdvance(club.label->text()));
    }
    const int right = static_cast<int>(std::ceil(widest + kLabelGap)) + 6;
    if (right != rightMargin_) {
      rightMargin_ = right;
      chart()->setMargins(QMargins(4, 8, right, 4));
    }
  }
  styleClubs();
  updateAxes();
  placeLabels();
}

void RaceChartView::setHighlightedClub(const std::string& clubName) {
  if (clubName == highlighted_) return;
  highlighted_ = clubName;
  styleClubs();
}

QLineSeries* RaceChartView::lineOf(const std::string& clubName) const {
  const Club* club = find(clubName);
  return club ? club->series : nullptr;
}

QGraphicsSimpleTextItem* RaceChartView::labelOf(const std::string& clubName) const {
  const Club* club = find(clubName);
  return club ? club->label : nullptr;
}

void RaceChartView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  fitTicks();
}

void RaceChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit clubClicked(clubAt(chart()->mapFromScene(mapToScene(event->position().toPoint()))));
  }
  QChartView::mousePressEvent(event);
}

// Keeps the clubs it can, so a new matchday only moves points.
void RaceChartView::resizeClubs(size_t count) {
  while (clubs_.size() > count) {
    Club& club = clubs_.back();
    chart()->removeSeries(club.series);
    delete club.series;
    delete club.label;
    clubs_.pop_back();
  }
  while (clubs_.size() < count) {
    Club club;
    club.series = new QLineSeries;
    chart()->addSeries(club.series);
    club.series->attachAxis(axisX_);
    club.series->attachAxis(axisY_);
    club.label = new QGraphicsSimpleTextItem(chart());
    club.label->setZValue(kLabelZ);
    clubs_.push_back(std::move(club));
  }
}

void RaceChartView::updateAxes() {
  axisY_->setReverse(places_);
  fitTicks();
}

// From the chart's size, not its plot area: ticks changed while Qt Charts lays the chart out
// are not laid out until its next layout. The estimate of the plot errs on the small side.
void RaceChartView::fitTicks() {
  const QFontMetricsF metrics(font_);
  const QMargins margins = chart()->margins();
  const qreal plotWidth = width() - margins.left() - margins.right() -
                          metrics.horizontalAdvance(QStringLiteral("888")) - kAxisLabelPadding;
  const qreal plotHeight =
      height() - margins.top() - margins.bottom() - metrics.height() - kAxisLabelPadding;
  const int maxAcross =
      ticksThatFit(plotWidth, metrics.horizontalAdvance(QStringLiteral("88")) + kAxisLabelPadding);
  const int maxUp = ticksThatFit(plotHeight, metrics.height() + kAxisLabelPadding);

  if (lastMatchday_ <= 1) {
    setTicks(axisX_, 0.5, 1.5, 1, 1);
  } else {
    const int step = tickStep(lastMatchday_ - 1, maxAcross);
    setTicks(axisX_, 1, lastMatchday_, step == 1 ? 1 : 0, step);
  }
  if (places_) {
    const int clubs = std::max(static_cast<int>(clubs_.size()), 1);
    setTicks(axisY_, 0.5, clubs + 0.5, 1, tickStep(clubs - 1, maxUp));
  } else {
    const PointsScale scale = pointsScale(lowest_, highest_, std::min(maxUp, kMaxPointsTicks));
    setTicks(axisY_, scale.min, scale.max, 0, scale.step);
  }
}

void RaceChartView::placeLabels() {
  fitLabelFont();
  std::vector<double> wanted;
  std::vector<size_t> rows;
  qreal x = 0;
  qreal height = 0;
  for (size_t row = 0; row < clubs_.size(); ++row) {
    const Club& club = clubs_[row];
    club.label->setVisible(!club.points.isEmpty());
    if (club.points.isEmpty()) continue;
    height = std::max(height, club.label->boundingRect().height());
    const QPointF end = chart()->mapToPosition(club.points.back(), club.series);
    x = end.x() + kLabelGap;
    wanted.push_back(end.y());
    rows.push_back(row);
  }
  if (rows.empty()) return;
  // Above the plot's bottom edge, where the last matchday's number is written.
  const std::vector<double> centres =
      spreadLabels(wanted, height, chart()->rect().top() + kNamesTop, chart()->plotArea().bottom());
  for (size_t i = 0; i < rows.size(); ++i) {
    QGraphicsSimpleTextItem* label = clubs_[rows[i]].label;
    label->setPos(x, centres[i] - label->boundingRect().height() / 2);
  }
}

void RaceChartView::styleClubs() {
  const Club* front = find(highlighted_);
  for (size_t row = 0; row < clubs_.size(); ++row) {
    Club& club = clubs_[row];
    club.inFront = &club == front;
    club.faded = front && !club.inFront;
    styleClub(row);
  }
  // Qt Charts draws series in the order they were added: the highlighted one goes last.
  if (front && chart()->series().constLast() != front->series) {
    chart()->removeSeries(front->series);
    chart()->addSeries(front->series);
    front->series->attachAxis(axisX_);
    front->series->attachAxis(axisY_);
  }
}

void RaceChartView::styleClub(size_t row) {
  const Club& club = clubs_[row];
  QColor color = lineColor(club.colour);
  QColor textColor = color;
  if (club.faded) {
    color.setAlpha(kFadedLineAlpha);
    textColor.setAlpha(kFadedLabelAlpha);
  }
  QPen pen(color, club.inFront ? kFrontLineWidth : kLineWidth);
  pen.setStyle(club.division == 3 ? Qt::DashLine : Qt::SolidLine);
  if (club.series->pen() != pen) club.series->setPen(pen);
  const QFont font = labelFont(club);
  if (club.label->font() != font) club.label->setFont(font);
  if (club.label->brush().color() != textColor) club.label->setBrush(textColor);
}

// Names smaller than the grid's where the panel is too low for all of them at that size.
void RaceChartView::fitLabelFont() {
  const auto shown = std::count_if(clubs_.begin(), clubs_.end(),
                                   [](const Club& club) { return !club.points.isEmpty(); });
  const int full = QFontInfo(font_).pixelSize();
  int pixels = full;
  if (shown > 0 && full > 0) {
    const qreal lineHeight = QFontMetricsF(font_).height() / full;  // per pixel of size
    const qreal room = chart()->plotArea().bottom() - chart()->rect().top() - kNamesTop;
    pixels = std::clamp(static_cast<int>(room / static_cast<qreal>(shown) / lineHeight),
                        std::min(kSmallestNamePixels, full), full);
  }
  if (pixels == labelPixels_) return;
  labelPixels_ = pixels;
  for (const Club& club : clubs_) club.label->setFont(labelFont(club));
}

QFont RaceChartView::labelFont(const Club& club) const {
  QFont font = font_;
  if (labelPixels_ > 0) font.setPixelSize(labelPixels_);
  font.setBold(club.inFront);
  font.setItalic(club.division == 3);
  return font;
}

// The name under the point, else the line nearest to it within reach, the highlighted one
// first; empty when there is none.
std::string RaceChartView::clubAt(QPointF chartPos) const {
  for (const Club& club : clubs_) {
    if (club.label->isVisible() &&
        club.label->mapRectToParent(club.label->boundingRect()).contains(chartPos)) {
      return club.name;
    }
  }
  const Club* nearest = nullptr;
  qreal nearestDistance = kClickReach;
  for (const Club& club : clubs_) {
    qreal distance = std::numeric_limits<qreal>::max();
    QPointF previous;
    for (qsizetype i = 0; i < club.points.size(); ++i) {
      const QPointF at = chart()->mapToPosition(club.points[i], club.series);
      distance = std::min(distance, distanceToSegment(chartPos, i == 0 ? at : previous, at));
      previous = at;
    }
    if (club.inFront && distance <= kClickReach + kFrontLineWidth / 2) return club.name;
    if (distance <= nearestDistance) {
      nearest = &club;
      nearestDistance = distance;
    }
  }
  return nearest ? nearest->name : std::string();
}

const RaceChartView::Club* RaceChartView::find(const std::string& clubName) const {
  if (clubName.empty()) return nullptr;
  const auto it = std::find_if(clubs_.begin(), clubs_.end(),
                               [&](const Club& club) { return club.name == clubName; });
  return it == clubs_.end() ? nullptr : &*it;
}

}  // namespace talvernix
