// The chart views in the window: one chart per group panel in place of its grid. The grids keep
// the charts' numbers, so "表のCOPY" and the selection of a panel work as in the tables.
#include <QMenu>

#include "app/Talvernixu.h"
#include "platform/qt/StringGrid.h"
#include "presentation/qt/RaceChartView.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {

RaceChartView* TForm1::raceChartOf(size_t panel) {
  if (raceCharts[panel] != nullptr) return raceCharts[panel];
  auto* chart = new RaceChartView(groupPanels[panel]);
  chart->setObjectName(QStringLiteral("Chart%1").arg(panel + 1));
  StringGrid* grid = groupGrids[panel];
  connect(chart, &RaceChartView::clubClicked, this, [this, grid](const std::string& club) {
    SG001Click(grid);  // as a click on the table: "表のCOPY" copies this panel's numbers
    highlightClub(club);
  });
  chart->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(chart, &QWidget::customContextMenuRequested, this,
          [this, chart, grid](const QPoint& pos) {
            SG001Click(grid);
            PopupMenu1->popup(chart->mapToGlobal(pos));
          });
  chart->setHighlightedClub(highlightedClub_);
  raceCharts[panel] = chart;
  return chart;
}

void TForm1::showRaceCharts() {
  const bool charts = isChartView(view.viewMode);
  for (size_t k = 0; k < groupPanels.size(); ++k) {
    const bool chartHere = charts && static_cast<int>(k) < groupCount(view);
    if (!chartHere && raceCharts[k] == nullptr) continue;
    RaceChartView* chart = raceChartOf(k);
    chart->setVisible(chartHere);
    groupGrids[k]->setVisible(!chartHere);
    groupPanels[k]->setClientChild(chartHere ? static_cast<QWidget*>(chart) : groupGrids[k]);
    groupPanels[k]->relayout();
    // After the relayout: the chart fits its axis numbers to its size.
    if (chartHere) chart->setRace(season_.cache().raceCharts[k], groupGrids[k]->cellFont());
  }
}

// A click on a club marks it in every chart; a click on it again, or away from every club, clears.
void TForm1::highlightClub(const std::string& clubName) {
  highlightedClub_ = clubName == highlightedClub_ ? std::string() : clubName;
  for (RaceChartView* chart : raceCharts)
    if (chart != nullptr) chart->setHighlightedClub(highlightedClub_);
}

}  // namespace talvernix
