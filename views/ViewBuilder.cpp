// The view dispatcher and the grid shaping of every view, both read from the view table.
#include "views/ViewBuilder.h"

#include <array>
#include <string>

#include "platform/Text.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

// Header texts every shape shares, CP932.
struct CommonHeaders {
  std::string rank = cp932("順.Team");
  std::string division = cp932("類");
  // "  %02d\n累計.当節" and "  %02d節\n得失点.相手", after the two spaces and the number.
  std::string pointsMatchdaySuffix = cp932("\n累計.当節");
  std::string fixtureMatchdaySuffix = cp932("節\n得失点.相手");
};

const CommonHeaders& commonHeaders() {
  static const CommonHeaders h;
  return h;
}

// Matchday headers 01 to 22 in the three header forms, formatted once.
struct MatchdayHeaderTexts {
  std::array<std::string, 23> plain;  // "%02d"
  std::array<std::string, 23> points;
  std::array<std::string, 23> fixtures;
  MatchdayHeaderTexts() {
    const CommonHeaders& h = commonHeaders();
    for (int m = 1; m < 23; ++m) {
      const auto i = static_cast<size_t>(m);
      appendNumber(plain[i], m, 2, '0');
      points[i] = "  " + plain[i] + h.pointsMatchdaySuffix;
      fixtures[i] = "  " + plain[i] + h.fixtureMatchdaySuffix;
    }
  }
  const std::array<std::string, 23>* of(MatchdayHeaders kind) const {
    switch (kind) {
      case MatchdayHeaders::Plain:
        return &plain;
      case MatchdayHeaders::Points:
        return &points;
      case MatchdayHeaders::Fixtures:
        return &fixtures;
      case MatchdayHeaders::None:
        break;
    }
    return nullptr;
  }
};

const MatchdayHeaderTexts& matchdayHeaders() {
  static const MatchdayHeaderTexts m;
  return m;
}

// Counts, widths and the header row of a grid as the row's shape says.
void applyShape(GridModel& grid, const ViewRow& row, int dw) {
  const GridShape& shape = row.shape;
  if (shape.fixedCols > 0) grid.setFixedCols(shape.fixedCols);  // kept by every later view
  grid.setColCount(shape.cols);
  grid.setDefaultColWidth(dw * shape.defaultTenths / 10);
  grid.setColWidth(0, 10 * dw);
  grid.setColWidth(1, 0);
  if (shape.twoLineHeader) grid.setRowHeight(0, 2 * grid.defaultRowHeight());
  for (const ColWidth& w : shape.widths)
    if (w.col != 0) grid.setColWidth(w.col, dw * w.tenths / 10);

  const CommonHeaders& h = commonHeaders();
  const ShapeTexts& texts = shapeTexts(row);
  grid.setCell(0, 0, h.rank);
  grid.setCell(1, 0, h.division);
  grid.setCell(2, 0, texts.thirdHeader);
  for (size_t i = 0; i < texts.headers.size(); ++i)
    grid.setCell(3 + static_cast<int>(i), 0, std::string_view(texts.headers[i]));
  // Column c gets the header of matchday c - 2.
  if (const auto* matchdays = matchdayHeaders().of(shape.matchdays))
    for (int c = 3; c <= shape.matchdayLastCol; ++c)
      grid.setCell(c, 0, std::string_view((*matchdays)[static_cast<size_t>(c - 2)]));
}

}  // namespace

void setupGrids(ViewContext& ctx) {
  const int dw = digitWidth(ctx);
  const int view = ctx.viewMode;
  ctx.outcome.statusBlue = true;
  for (GridModel& grid : ctx.groupGrids) {
    grid.setRowHeight(0, grid.defaultRowHeight());
    grid.setRowCount(11);
  }
  if (ctx.debugLevel > 0) ctx.outcome.diagnosticView = std::to_string(view);

  const ViewRow* row = findView(view);
  if (row == nullptr) return;
  if (row->usesOverallGrid()) {
    GridModel& grid = ctx.overallGrid;
    const GridModel& first = ctx.groupGrids[0];
    ctx.outcome.overallHeaderSized = true;  // its mark is cleared too
    grid.setDefaultRowHeight(first.defaultRowHeight());
    grid.setFontSize(first.fontSize());
    applyShape(grid, *row, dw);
    ctx.outcome.overallTitle = viewTitleAsOf(view, ctx.asOfMatchday);
    return;
  }
  for (GridModel& grid : ctx.groupGrids) applyShape(grid, *row, dw);
  ctx.outcome.title = viewTitleAsOf(view, ctx.asOfMatchday);
}

void showView(ViewContext& ctx, BuildCache& cache) {
  // Decide first: the view asked for, and the one shown (its J1 fallback).
  const int asked = ctx.viewMode;
  const int shown = viewShownFor(asked, ctx.category);
  const ViewRow* row = findView(shown);

  ctx.viewMode = shown;
  ctx.outcome = ViewOutcome{};
  setupGrids(ctx);
  // Under a fallback the items of the view asked for stay enabled beside those of the view shown.
  ctx.outcome.popup = popupEnabledFor(shown);
  if (shown != asked) ctx.outcome.popup.rowBits |= popupEnabledFor(asked).rowBits;
  if (row == nullptr) return;

  // Then act: the one builder of the view shown.
  const Season season = ctx.season();
  const auto code = static_cast<ViewModeCode>(shown);
  // The builder names each row's club again, in the grids it writes.
  if (row->usesOverallGrid())
    ctx.overallGrid.clearRowClubs();
  else
    for (GridModel& grid : ctx.groupGrids) grid.clearRowClubs();
  const BuildResult result = row->usesOverallGrid()
                                 ? row->buildOverall(code, season, ctx.overallGrid, cache)
                                 : row->buildGroups(code, season, ctx.groupGrids, cache);
  const int groups = groupCount(ctx.category);
  ctx.outcome.lastGroup = groups;
  if (ctx.category == kCategoryJ1) ctx.outcome.categoryViewEnabled = false;
  if (result.legendShown && hasLegend(shown)) {
    ctx.outcome.legendSet = true;
    ctx.outcome.legend = viewLegend(shown);
  }
  ctx.outcome.overallShown = result.overallShown;
  ctx.outcome.chancesPending = result.chancesPending;
}

}  // namespace talvernix
