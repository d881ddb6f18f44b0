// One group's race in a group panel: the core's chart painter on the widget, and clicks on a
// club's line or name.
#pragma once

#include <QFont>
#include <QWidget>
#include <optional>
#include <string>

#include "presentation/ChartPainter.h"
#include "views/RaceChart.h"

namespace talvernix {

class RaceChartView : public QWidget {
  Q_OBJECT

 public:
  explicit RaceChartView(QWidget* parent = nullptr);
  ~RaceChartView() override;

  // Draws the race in the given font (the group grid's).
  void setRace(const RaceChart& race, const QFont& font);
  const RaceChart& race() const { return race_; }
  // The club drawn above the others (its name in CP932); empty: none.
  void setHighlightedClub(const std::string& clubName);
  const std::string& highlightedClub() const { return highlighted_; }

  // What the chart draws at its present size.
  const RaceChartGeometry& chartGeometry();

 signals:
  // A click on a club's line or name (CP932), or on the chart away from every club (empty).
  void clubClicked(const std::string& clubName);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void invalidate();

  RaceChart race_;
  CanvasFont font_;
  std::string highlighted_;
  std::optional<RaceChartGeometry> geometry_;  // laid out at the next paint or question
};

}  // namespace talvernix
