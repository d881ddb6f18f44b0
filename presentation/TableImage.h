// Tables and charts as a picture of their own: a band that says what the picture shows (the
// competition and category, the group, the view, the matchday or date, the program), then each
// group's name and its table (or chart) whole, without the window's controls; painted through any
// Canvas, so the window's PNG and the SVG image are the same picture. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/GridModel.h"
#include "platform/TextMeasure.h"
#include "presentation/CellRenderer.h"
#include "views/RaceChart.h"
#include "views/ViewContext.h"

namespace talvernix {

// The string grid's own colours (the platform palette's base, mid, button and text colours).
struct GridColors {
  TColor window = kClWhite;
  TColor line = rgbColor(0xB8, 0xB8, 0xB8);
  TColor fixedFill = rgbColor(0xEF, 0xEF, 0xEF);
  TColor fixedText = kClBlack;
  TColor text = kClBlack;
};

// One table or chart under its name.
struct ImagePanel {
  std::string name;                  // CP932: the group's name; empty: no name band
  const GridModel* grid = nullptr;   // the table; its cells drawn as the view draws them
  const RaceChart* chart = nullptr;  // a chart view's race, drawn in place of the grid
};

// What the band says besides the view's title (CP932).
struct PictureBand {
  std::string competition;  // the competition and category: "2026特別 百年構想リーグ J2･J3"
  std::string group;        // "EAST-A"; empty for a picture of several groups or across them
  std::string when;         // "第5節終了時", or the data's date: "26/05/16(土)現在"
};

struct TableImage {
  // CP932: the view's title. With a title the picture opens with its band; without one (the
  // page's tables on screen) with an empty strip of the height tableImageSize gives TableImage{}.
  std::string title;
  PictureBand band;
  std::vector<ImagePanel> panels;
  bool overallGrid = false;  // the grids are the table across the groups
  int chartWidth = 700;
  int chartHeight = 450;
  std::string highlightedClub;  // CP932
  CellDrawState state;          // the view and the marked rows; nothing selected
  GridColors colors;
  CanvasFont gridFont{"ＭＳ 明朝", 19, true, false};
};

// The panel's name as the window's group header shows it: "EAST-A".."WEST-B", "J1 EAST",
// "J1 WEST" (k from 1).
std::string groupPanelName(int category, int k);

// The view built last in ctx (its titles UTF-8): its title and band, and the table of group k (0:
// of every group of the category) or the charts of a chart view; or the title of the one table
// across the groups and that table.
TableImage viewImage(const ViewContext& ctx, const BuildCache& cache, int group);
// The band of that picture: the category's competition, group k's name (none for 0 or a table
// across the groups), and the matchday chosen or the date of the data.
PictureBand pictureBand(const ViewContext& ctx, int group);

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The picture's size in pixels; the canvas only measures the names.
ImageSize tableImageSize(const TableImage& image, Canvas& measure);
void paintTableImage(Canvas& canvas, const TableImage& image);

// The band alone, for a picture that is not a table (the window's capture): its height, and the
// width its texts need; painted across width at the canvas's top.
ImageSize pictureBandSize(const TableImage& image, Canvas& measure);
void paintPictureBand(Canvas& canvas, const TableImage& image, int width);

// The picture as an SVG document, texts measured by measure at the grid's font size.
std::string tableImageSvg(const TableImage& image, const TextMeasure& measure);

}  // namespace talvernix
