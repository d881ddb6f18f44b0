// One group's race painted by the core's chart painter.
#include "presentation/qt/RaceChartView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/QPainterCanvas.h"

namespace talvernix {

RaceChartView::RaceChartView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

RaceChartView::~RaceChartView() = default;

void RaceChartView::setRace(const RaceChart& race, const QFont& font) {
  const CanvasFont canvasFont = toCanvasFont(font);
  if (canvasFont == font_ && race == race_) return;
  race_ = race;
  font_ = canvasFont;
  invalidate();
}

void RaceChartView::setHighlightedClub(const std::string& clubName) {
  if (clubName == highlighted_) return;
  highlighted_ = clubName;
  invalidate();
}

const RaceChartGeometry& RaceChartView::chartGeometry() {
  if (!geometry_) {
    // Only measured: any painter in the font's pixels will do.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QPainterCanvas measure(painter);
    geometry_ = layoutRaceChart(race_, toCellRect(rect()), font_, highlighted_, measure);
  }
  return *geometry_;
}

void RaceChartView::invalidate() {
  geometry_.reset();
  update();
}

void RaceChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPainterCanvas canvas(painter);
  if (!geometry_)
    geometry_ = layoutRaceChart(race_, toCellRect(rect()), font_, highlighted_, canvas);
  paintRaceChart(canvas, *geometry_);
}

void RaceChartView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  geometry_.reset();
}

void RaceChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPointF at = event->position();
    emit clubClicked(clubAt(chartGeometry(), PointF{at.x(), at.y()}));
  }
  QWidget::mousePressEvent(event);
}

}  // namespace talvernix
