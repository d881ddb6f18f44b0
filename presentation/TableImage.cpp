// Tables and charts painted whole with their title and names, and written as SVG.
#include "presentation/TableImage.h"

#include <algorithm>
#include <array>

#include "platform/GridGeometry.h"
#include "platform/SvgCanvas.h"
#include "platform/Text.h"
#include "presentation/ChartPainter.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

// The window's title label and group panel header, as the form draws them.
const CanvasFont kTitleFont{"ＭＳ ゴシック", 21, true, false};
const CanvasFont kNameFont{"Tahoma", 15, true, false};
constexpr TColor kTitleFill = rgbColor(230, 230, 240);
constexpr TColor kNameFill = rgbColor(230, 230, 223);
constexpr TColor kNameText = rgbColor(0, 0, 255);
constexpr int kTitleHeight = 34;
constexpr int kNameHeight = 22;
constexpr int kTextLeft = 6;
constexpr int kCellTextInset = 2;  // the grid's own text, as the string grid draws it

// The whole grid, nothing scrolled away.
GridGeometry wholeGrid(const GridModel& grid) {
  GridGeometry g = GridGeometry::fromModel(grid);
  g.setLeftCol(g.cols().fixedCount());
  g.setTopRow(g.rows().fixedCount());
  return g;
}

int nameHeight(const ImagePanel& panel) {
  return panel.name.empty() ? 0 : kNameHeight;
}

ImageSize panelSize(const TableImage& image, const ImagePanel& panel) {
  if (panel.chart != nullptr)
    return ImageSize{std::max(image.chartWidth, 1), std::max(image.chartHeight, 1)};
  if (panel.grid == nullptr) return ImageSize{};
  const GridGeometry g = wholeGrid(*panel.grid);
  return ImageSize{g.cols().drawnEnd(), g.rows().drawnEnd()};
}

void paintGrid(Canvas& canvas, const TableImage& image, const GridModel& grid, int top) {
  const GridGeometry g = wholeGrid(grid);
  const GridAxis& cols = g.cols();
  const GridAxis& rows = g.rows();
  canvas.setFont(image.gridFont);
  // Grid lines first, as the grid draws them: the cells' rules lie on them.
  canvas.setFillColor(image.colors.line);
  for (int c = 0; c < cols.count(); ++c) {
    if (cols.size(c) == 0) continue;
    const int x = cols.start(c) + cols.size(c);
    canvas.fillRect(CellRect{x, top, x + 1, top + rows.drawnEnd()});
  }
  for (int r = 0; r < rows.count(); ++r) {
    if (rows.size(r) == 0) continue;
    const int y = top + rows.start(r) + rows.size(r);
    canvas.fillRect(CellRect{0, y, cols.drawnEnd(), y + 1});
  }
  for (int row = 0; row < rows.count(); ++row) {
    for (int col = 0; col < cols.count(); ++col) {
      CellRect rect;
      if (!g.cellRect(col, row, rect) || rect.width() <= 0 || rect.height() <= 0) continue;
      rect.top += top;
      rect.bottom += top;
      const bool fixed = col < cols.fixedCount() || row < rows.fixedCount();
      canvas.setFillColor(fixed ? image.colors.fixedFill : image.colors.window);
      canvas.setTextColor(fixed ? image.colors.fixedText : image.colors.text);
      canvas.textRect(rect, rect.left + kCellTextInset, rect.top + kCellTextInset,
                      grid.cell(col, row));
      if (image.overallGrid)
        drawOverallCell(canvas, grid, col, row, rect, image.state);
      else
        drawGroupCell(canvas, grid, col, row, rect, image.state);
    }
  }
}

}  // namespace

std::string groupPanelName(int category, int k) {
  static constexpr std::array<const char*, 4> kJ2J3{"EAST-A", "EAST-B", "WEST-A", "WEST-B"};
  static constexpr std::array<const char*, 2> kJ1{"J1 EAST", "J1 WEST"};
  if (k < 1 || k > groupCount(category)) return {};
  const auto i = static_cast<size_t>(k - 1);
  return category == kCategoryJ1 ? kJ1[i] : kJ2J3[i];
}

TableImage viewImage(const ViewContext& ctx, const BuildCache& cache, int group) {
  TableImage image;
  image.title = cp932(ctx.outcome.title);
  image.state.viewMode = ctx.viewMode;
  // The one table across the groups has its title in place of the view's.
  if (isOverallView(ctx.viewMode)) {
    image.title = cp932(ctx.outcome.overallTitle);
    image.overallGrid = true;
    image.panels.push_back(ImagePanel{std::string(), &ctx.overallGrid, nullptr});
    return image;
  }
  const bool charts = isChartView(ctx.viewMode);
  for (int k = 1; k <= groupCount(ctx); ++k) {
    if (group != 0 && group != k) continue;
    image.panels.push_back(
        ImagePanel{groupPanelName(ctx.category, k), groupGridOf(ctx.groupGrids, ctx.category, k),
                   charts ? &cache.raceCharts[static_cast<size_t>(k - 1)] : nullptr});
  }
  return image;
}

ImageSize tableImageSize(const TableImage& image, Canvas& measure) {
  measure.setFont(kTitleFont);
  ImageSize size{kTextLeft * 2 + measure.textWidth(image.title), kTitleHeight};
  measure.setFont(kNameFont);
  for (const ImagePanel& panel : image.panels) {
    const ImageSize p = panelSize(image, panel);
    size.width = std::max({size.width, p.width, kTextLeft * 2 + measure.textWidth(panel.name)});
    size.height += nameHeight(panel) + p.height;
  }
  return size;
}

void paintTableImage(Canvas& canvas, const TableImage& image) {
  const ImageSize size = tableImageSize(image, canvas);
  canvas.setFillColor(image.colors.window);
  canvas.fillRect(CellRect{0, 0, size.width, size.height});

  canvas.setFillColor(kTitleFill);
  canvas.fillRect(CellRect{0, 0, size.width, kTitleHeight});
  canvas.setFont(kTitleFont);
  canvas.setTextColor(kClBlack);
  canvas.drawText(PointF{kTextLeft, (kTitleHeight - kTitleFont.pixelSize) / 2.0}, image.title);

  int top = kTitleHeight;
  for (const ImagePanel& panel : image.panels) {
    if (!panel.name.empty()) {
      canvas.setFillColor(kNameFill);
      canvas.fillRect(CellRect{0, top, size.width, top + kNameHeight});
      canvas.setFont(kNameFont);
      canvas.setTextColor(kNameText);
      canvas.drawText(PointF{kTextLeft, top + (kNameHeight - kNameFont.pixelSize) / 2.0},
                      panel.name);
    }
    top += nameHeight(panel);
    const ImageSize p = panelSize(image, panel);
    if (panel.chart != nullptr) {
      const CellRect area{0, top, size.width, top + p.height};
      paintRaceChart(canvas, layoutRaceChart(*panel.chart, area, image.gridFont,
                                             image.highlightedClub, canvas));
    } else if (panel.grid != nullptr) {
      paintGrid(canvas, image, *panel.grid, top);
    }
    top += p.height;
  }
}

std::string tableImageSvg(const TableImage& image, const TextMeasure& measure) {
  SvgCanvas sizing(1, 1, measure, image.gridFont);
  const ImageSize size = tableImageSize(image, sizing);
  SvgCanvas canvas(size.width, size.height, measure, image.gridFont);
  paintTableImage(canvas, image);
  return canvas.finish();
}

}  // namespace talvernix
