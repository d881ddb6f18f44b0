// One group's race drawn with Qt Charts.
#include "presentation/qt/RaceChartView.h"

namespace talvernix {

RaceChartView::RaceChartView(QWidget* parent) : QChartView(parent) {}
RaceChartView::~RaceChartView() = default;

void RaceChartView::setRace(const RaceChart&, const QFont&) {}

void RaceChartView::setHighlightedClub(const std::string& clubName) {
  highlighted_ = clubName;
}

}  // namespace talvernix
