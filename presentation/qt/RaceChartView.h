// One group's race drawn with Qt Charts: a line per club, its name at the line's end.
#pragma once

#include <QChartView>
#include <QFont>
#include <QList>
#include <QPointF>
#include <string>
#include <vector>

#include "views/RaceChart.h"

class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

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

  // A club's line and name label (its name in CP932); null when the chart has no such club.
  QLineSeries* lineOf(const std::string& clubName) const;
  QGraphicsSimpleTextItem* labelOf(const std::string& clubName) const;

 signals:
  // A click on a club's line or name (CP932), or on the chart away from every club (empty).
  void clubClicked(const std::string& clubName);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Club {
    QLineSeries* series = nullptr;
    QGraphicsSimpleTextItem* label = nullptr;
    std::string name;  // CP932
    int division = 0;
    size_t colour = 0;  // by the name's order in the group, so reordered rows keep their colours
    QList<QPointF> points;
    bool inFront = false;  // drawn as the highlighted club
    bool faded = false;
  };

  void resizeClubs(size_t count);
  void updateAxes();
  void fitTicks();
  void placeLabels();
  void fitLabelFont();
  void styleClubs();
  void styleClub(size_t row);
  QFont labelFont(const Club& club) const;
  std::string clubAt(QPointF chartPos) const;
  const Club* find(const std::string& clubName) const;

  std::vector<Club> clubs_;
  QValueAxis* axisX_ = nullptr;
  QValueAxis* axisY_ = nullptr;
  bool places_ = true;
  int lastMatchday_ = 0;
  int lowest_ = 0;
  int highest_ = 0;
  QFont font_;
  bool fontSet_ = false;
  int rightMargin_ = -1;
  int labelPixels_ = 0;  // the names' size in pixels; 0 until the chart is laid out
  std::string highlighted_;
};

}  // namespace talvernix
