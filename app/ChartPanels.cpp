// The chart views in the window: one chart per group panel in place of its grid. The grids keep
// the charts' numbers, so "表のCOPY" and the selection of a panel work as in the tables. And the
// picture of the selected table or chart alone, "表を画像で保存…".
#include <QApplication>
#include <QMenu>
#include <QPalette>

#include "app/FormDesign.h"
#include "app/Talvernixu.h"
#include "platform/Text.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/QPainterCanvas.h"
#include "platform/qt/QtText.h"
#include "platform/qt/StringGrid.h"
#include "presentation/TableImage.h"
#include "presentation/qt/RaceChartView.h"
#include "presentation/qt/TableImageFile.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {

using namespace form;

namespace {

constexpr const char* kSaveImageTitle = "表を画像で保存";
constexpr const char* kSaveImageFilter = "PNG画像|*.png|SVG画像|*.svg";
constexpr const char* kImageNotWritten = "表の画像を保存できません\n";

// Twice the screen's density: the picture stays sharp when zoomed or printed.
constexpr qreal kImageDensity = 2;

// "勝点推移_EAST-A": the title and the group's name, with what a file name cannot hold replaced.
// The view's title with the matchday chosen, and the group.
QString suggestedImageName(const TableImage& image, int asOfMatchday) {
  std::string name = cp932(viewTitleAsOf(image.state.viewMode, asOfMatchday));
  if (!image.panels.empty() && !image.panels[0].name.empty()) name += "_" + image.panels[0].name;
  QString text = fromCp932(name);
  for (QChar& c : text)
    if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
  return text.isEmpty() ? QStringLiteral("table") : text;
}

}  // namespace

RaceChartView* TForm1::raceChartOf(size_t panel) {
  if (raceCharts[panel] != nullptr) return raceCharts[panel];
  auto* chart = new RaceChartView(groupPanels[panel]);
  chart->setObjectName(QStringLiteral("Chart%1").arg(panel + 1));
  StringGrid* grid = groupGrids[panel];
  connect(chart, &RaceChartView::clubClicked, this, [this, grid](const std::string& club) {
    SG001Click(grid);  // as a click on the table: "表のCOPY" copies this panel's numbers
    season_.toggleHighlight(club);
    showChartHighlight();
  });
  chart->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(chart, &QWidget::customContextMenuRequested, this,
          [this, chart, grid](const QPoint& pos) {
            SG001Click(grid);
            PopupMenu1->popup(chart->mapToGlobal(pos));
          });
  chart->setHighlightedClub(season_.highlightedClub());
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

void TForm1::showClubChart() {
  const RaceChart& race = season_.cache().raceCharts[0];
  const bool shown = hasClubChart(view.viewMode) && !race.lines.empty();
  if (clubChart_ == nullptr) {
    if (!shown) return;
    clubChart_ = new RaceChartView(Panel6);
    clubChart_->setObjectName(QStringLiteral("ClubChart"));
    connect(clubChart_, &RaceChartView::clubClicked, this, [this](const std::string& club) {
      season_.toggleHighlight(club);
      showChartHighlight();
    });
    Panel6->setBottomChild(clubChart_);
  }
  clubChart_->setVisible(shown);
  Panel6->relayout();
  if (shown) {
    clubChart_->setRace(race, StringGrid5->cellFont());
    clubChart_->setHighlightedClub(season_.highlightedClub());
  }
}

// A click on a club marks it in every chart; a click on it again, or away from every club, clears.
void TForm1::showChartHighlight() {
  for (RaceChartView* chart : raceCharts)
    if (chart != nullptr) chart->setHighlightedClub(season_.highlightedClub());
  if (clubChart_ != nullptr) clubChart_->setHighlightedClub(season_.highlightedClub());
}

void TForm1::SaveTableImageClick() {
  const bool overall = isOverallView(view.viewMode);
  if (!overall && selectedGroupPanel == 0) {
    messages_->messageBox(kSelectTableFirst, kNoTableSelected);
    return;
  }
  TableImage image = viewImage(view, season_.cache(), overall ? 0 : selectedGroupPanel);
  if (image.panels.empty()) return;
  const StringGrid* grid =
      overall ? StringGrid5 : groupGrids[static_cast<size_t>(selectedGroupPanel - 1)];
  const QPalette& palette = grid->palette();
  image.colors = GridColors{
      toTColor(palette.color(QPalette::Base)), toTColor(palette.color(QPalette::Mid)),
      toTColor(palette.color(QPalette::Button)), toTColor(palette.color(QPalette::ButtonText)),
      toTColor(palette.color(QPalette::Text))};
  image.gridFont = toCanvasFont(grid->cellFont());
  image.state.windowColor = image.colors.window;
  image.state.markedGrid = markedGrid;
  image.state.markedRow = markedRow;
  image.state.markedOverallRow = markedOverallRow;
  image.state.myClub = season_.myClub();
  if (const RaceChartView* chart =
          overall ? clubChart_ : raceCharts[static_cast<size_t>(selectedGroupPanel - 1)];
      chart != nullptr && chart->isVisible()) {
    image.chartWidth = chart->width();
    image.chartHeight = chart->height();
    image.highlightedClub = season_.highlightedClub();
  }

  SaveFileRequest request;
  request.title = QString::fromUtf8(kSaveImageTitle);
  request.filter = QString::fromUtf8(kSaveImageFilter);
  request.folder = currentDataPath.parent_path();
  request.suggestedName = suggestedImageName(image, season_.asOfMatchday()) + QStringLiteral(".png");
  const std::optional<std::filesystem::path> chosen = fileDialog_->chooseSaveFile(this, request);
  if (!chosen) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved =
      saveTableImage(image, *chosen, kImageDensity * devicePixelRatioF(), textMeasure);
  QApplication::restoreOverrideCursor();
  if (!saved) {
    messages_->messageBox(std::string(kImageNotWritten) + pathText(*chosen), std::string());
    return;
  }
  showWrittenFile(*chosen);
}

TableImage TForm1::captureHeading() {
  if (!season_.hasGames()) return TableImage{};
  int shown = 0;
  int group = 0;
  if (!isOverallView(season_.view())) {
    for (int k = 1; k <= season_.panelCount(); ++k) {
      if (!groupPanels[static_cast<size_t>(k - 1)]->isVisible()) continue;
      ++shown;
      group = k;
    }
  }
  TableImage heading = viewImage(season_.context(), season_.cache(), shown == 1 ? group : 0);
  heading.panels.clear();
  return heading;
}

}  // namespace talvernix
