// One group's race drawn with Qt Charts: a line per club, its name at the line's end.
#pragma once

#include <QChartView>
#include <QString>
#include <string>

#include "views/RaceChart.h"

namespace talvernix {

class RaceChartView : public QChartView {
  Q_OBJECT

 public:
  explicit RaceChartView(QWidget* parent = nullptr);
  ~RaceChartView() override;

  // Draws the race in the given font (the group grid's); reuses what it already holds.
  void setRace(const RaceChart& race, const QFont& font);
  // The club drawn above the others (its name in CP932); empty: none.
  void setHighlightedClub(const std::string& clubName);
  const std::string& highlightedClub() const { return highlighted_; }

 signals:
  // A click on a club's line or name (CP932), or on the chart away from every club (empty).
  void clubClicked(const std::string& clubName);

 private:
  std::string highlighted_;
};

}  // namespace talvernix
