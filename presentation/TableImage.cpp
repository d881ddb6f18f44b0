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

// The band's words (UTF-8): the competition as the game lines and the about box name it, and
// the categories as the category box offers them.
constexpr const char* kCompetition = "2026特別 百年構想リーグ";
constexpr const char* kCategoryJ1Name = "J1";
constexpr const char* kCategoryJ2J3Name = "J2･J3";
constexpr const char* kProgramName = "Talvernix";

// The window's title label and group panel header, as the form draws them.
const CanvasFont kTitleFont{"ＭＳ ゴシック", 21, true, false};
const CanvasFont kNameFont{"Tahoma", 15, true, false};
constexpr TColor kTitleFill = rgbColor(230, 230, 240);
constexpr TColor kNameFill = rgbColor(230, 230, 223);
constexpr TColor kNameText = rgbColor(0, 0, 255);
constexpr int kTitleHeight = 34;  // the empty strip of a picture without a title
constexpr int kNameHeight = 22;
constexpr int kTextLeft = 6;
constexpr int kCellTextInset = 2;      // the grid's own text, as the string grid draws it
constexpr int kClubChartHeight = 300;  // the club page's race under its table

// The band: the competition, category and group on a first line with the program's name at its
// right, the view's title and its matchday or date on a second; whole pixels, so texts stay sharp.
const CanvasFont kBandFont{"ＭＳ ゴシック", 15, false, false};
const CanvasFont kProgramFont{"Tahoma", 11, false, false};
constexpr TColor kProgramText = rgbColor(112, 112, 112);
constexpr int kBandFirstLine = 5;
constexpr int kBandSecondLine = 24;
constexpr int kBandHeight = 52;
constexpr int kBandGap = 12;  // between texts on one line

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

// Where each text of the band goes, measured in the band's fonts.
struct BandLayout {
  int groupLeft = 0;
  int programWidth = 0;
  int whenLeft = 0;
  int width = 0;  // the least width that holds both lines
};

// Where text begins when it follows a line that ends at end, which it moves on; 0 for no text.
int placeAfter(Canvas& measure, const CanvasFont& font, std::string_view text, int& end) {
  if (text.empty()) return 0;
  measure.setFont(font);
  const int left = end + kBandGap;
  end = left + measure.textWidth(text);
  return left;
}

BandLayout layoutBand(const TableImage& image, Canvas& measure) {
  BandLayout layout;
  measure.setFont(kBandFont);
  int first = kTextLeft + measure.textWidth(image.band.competition);
  layout.groupLeft = placeAfter(measure, kNameFont, image.band.group, first);
  measure.setFont(kProgramFont);
  layout.programWidth = measure.textWidth(kProgramName);
  first += kBandGap + layout.programWidth + kTextLeft;
  measure.setFont(kTitleFont);
  int second = kTextLeft + measure.textWidth(image.title);
  layout.whenLeft = placeAfter(measure, kBandFont, image.band.when, second);
  layout.width = std::max(first, second + kTextLeft);
  return layout;
}

int headingHeight(const TableImage& image) {
  return image.title.empty() ? kTitleHeight : kBandHeight;
}

}  // namespace

ImageSize pictureBandSize(const TableImage& image, Canvas& measure) {
  return ImageSize{layoutBand(image, measure).width, kBandHeight};
}

void paintPictureBand(Canvas& canvas, const TableImage& image, int width) {
  const BandLayout layout = layoutBand(image, canvas);
  const PictureBand& band = image.band;
  canvas.setFillColor(kTitleFill);
  canvas.fillRect(CellRect{0, 0, width, kBandHeight});
  canvas.setTextColor(kClBlack);
  canvas.setFont(kBandFont);
  canvas.drawText(PointF{kTextLeft, kBandFirstLine}, band.competition);
  if (!band.group.empty()) {
    canvas.setFont(kNameFont);
    canvas.setTextColor(kNameText);
    canvas.drawText(PointF{static_cast<double>(layout.groupLeft), kBandFirstLine}, band.group);
  }
  canvas.setFont(kProgramFont);
  canvas.setTextColor(kProgramText);
  const int programTop = kBandFirstLine + kBandFont.pixelSize - kProgramFont.pixelSize;
  canvas.drawText(PointF{static_cast<double>(width - kTextLeft - layout.programWidth),
                         static_cast<double>(programTop)},
                  kProgramName);
  canvas.setFont(kTitleFont);
  canvas.setTextColor(kClBlack);
  canvas.drawText(PointF{kTextLeft, kBandSecondLine}, image.title);
  if (!band.when.empty()) {
    canvas.setFont(kBandFont);
    const int whenTop = kBandSecondLine + kTitleFont.pixelSize - kBandFont.pixelSize;
    canvas.drawText(PointF{static_cast<double>(layout.whenLeft), static_cast<double>(whenTop)},
                    band.when);
  }
}

std::string groupPanelName(int category, int k) {
  return groupName(category, k);
}

PictureBand pictureBand(const ViewContext& ctx, int group) {
  PictureBand band;
  band.competition = cp932(std::string(kCompetition) + " " +
                           (ctx.category == kCategoryJ1 ? kCategoryJ1Name : kCategoryJ2J3Name));
  if (!isOverallView(ctx.viewMode)) band.group = groupPanelName(ctx.category, group);
  band.when = ctx.asOfMatchday > 0 ? cp932("第" + std::to_string(ctx.asOfMatchday) + "節終了時")
                                   : cp932(ctx.dateText);
  return band;
}

TableImage viewImage(const ViewContext& ctx, const BuildCache& cache, int group) {
  TableImage image;
  // The band says the matchday; the title stays the view's own.
  image.title = cp932(viewTitle(ctx.viewMode));
  image.band = pictureBand(ctx, group);
  image.state.viewMode = ctx.viewMode;
  if (isOverallView(ctx.viewMode)) {
    image.overallGrid = true;
    image.panels.push_back(ImagePanel{std::string(), &ctx.overallGrid, nullptr});
    if (hasClubChart(ctx.viewMode) && !cache.raceCharts[0].lines.empty()) {
      image.panels.push_back(
          ImagePanel{cp932(viewTitle(kViewRacePlaces)), nullptr, &cache.raceCharts[0]});
      image.chartHeight = kClubChartHeight;
    }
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
  ImageSize size{0, headingHeight(image)};
  if (!image.title.empty()) size.width = pictureBandSize(image, measure).width;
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

  if (image.title.empty()) {
    canvas.setFillColor(kTitleFill);
    canvas.fillRect(CellRect{0, 0, size.width, kTitleHeight});
  } else {
    paintPictureBand(canvas, image, size.width);
  }

  int top = headingHeight(image);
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
