// The view dispatcher and the grid shapes (counts, widths, header row) of every view.
#include "views/ViewBuilder.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "views/ViewFrame.h"
#include "views/ViewModes.h"

namespace talvernix {
namespace {

// Header texts, CP932.
struct HeaderTexts {
  std::string rank = cp932("順.Team");
  std::string division = cp932("類");
  std::string points = cp932("勝点");
  std::string average = cp932("平均");
  std::string total = cp932("通算");
  // "  %02d\n累計.当節" and "  %02d節\n得失点.相手", after the two spaces and the number.
  std::string pointsMatchdaySuffix = cp932("\n累計.当節");
  std::string fixtureMatchdaySuffix = cp932("節\n得失点.相手");
  std::vector<std::string> standings =
      cp932List({"試合数", "勝数", "PK勝", "PK敗", "敗数", "得点", "失点", "差"});
  std::vector<std::string> streaks =
      cp932List({"2勝", "3勝", "4勝", "5以上", "2敗", "3敗", "4敗", "5以上"});
  std::vector<std::string> homeAway =
      cp932List({"H勝点", "Home勝敗", "勝敗試合数", "A勝点", "Away勝敗", "勝敗試合数"});
  std::vector<std::string> category =
      cp932List({"対J2\n 勝点", "対J2\n 勝数", "対J2\n PK勝", "対J2\n PK負", "対J2\n 負数",
                 "対J3\n 勝点", "対J3\n 勝数", "対J3\n PK勝", "対J3\n PK負", "対J3\n 負数"});
  std::vector<std::string> categoryMarks =
      cp932List({"対J2\n 勝点", "対J2\n 勝敗", "対J3\n 勝点", "対J3\n 勝敗"});
  std::vector<std::string> goalCount =
      cp932List({" 5\n得点", " 4\n得点", " 3\n得点", " 2\n得点", " 1\n得点", " 0\n得点", " 0\n失点",
                 " 1\n失点", " 2\n失点", " 3\n失点", " 4\n失点", " 5\n失点"});
  std::vector<std::string> goalDifference =
      cp932List({"+4", "+3", "+2", "+1", "0", "-1", "-2", "-3", "-4", "PK勝", "PK敗", "得点計",
                 "失点計", "得失点差"});

  static std::vector<std::string> cp932List(std::initializer_list<const char*> utf8Texts) {
    std::vector<std::string> out;
    for (const char* t : utf8Texts) out.push_back(cp932(t));
    return out;
  }
};

const HeaderTexts& headers() {
  static const HeaderTexts h;
  return h;
}

// The shape every group grid of a view gets.
struct GroupShape {
  int cols = 0;
  int defaultWidth = 0;
  bool twoLineHeader = false;
};

void setHeaders(GridModel& grid, int firstCol, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i)
    grid.setCell(firstCol + static_cast<int>(i), 0, texts[i]);
}

void setLabelHeaders(GridModel& grid, const std::string& third) {
  const HeaderTexts& h = headers();
  grid.setCell(0, 0, h.rank);
  grid.setCell(1, 0, h.division);
  grid.setCell(2, 0, third);
}

// Matchday headers 01 to 22 in the three header forms, formatted once.
struct MatchdayHeaders {
  std::array<std::string, 23> plain;  // "%02d"
  std::array<std::string, 23> points;
  std::array<std::string, 23> fixtures;
  MatchdayHeaders() {
    const HeaderTexts& h = headers();
    for (int m = 1; m < 23; ++m) {
      const auto i = static_cast<size_t>(m);
      appendNumber(plain[i], m, 2, '0');
      points[i] = "  " + plain[i] + h.pointsMatchdaySuffix;
      fixtures[i] = "  " + plain[i] + h.fixtureMatchdaySuffix;
    }
  }
};

// Column c gets the header of matchday c - 2.
void setMatchdayHeaders(GridModel& grid, int from, int to,
                        const std::array<std::string, 23>& texts) {
  for (int c = from; c <= to; ++c)
    grid.setCell(c, 0, std::string_view(texts[static_cast<size_t>(c - 2)]));
}

const MatchdayHeaders& matchdayHeaders() {
  static const MatchdayHeaders m;
  return m;
}

void shapeGroupGrid(GridModel& grid, const GroupShape& shape, int dw) {
  grid.setColCount(shape.cols);
  grid.setDefaultColWidth(shape.defaultWidth);
  grid.setColWidth(0, 10 * dw);
  grid.setColWidth(1, 0);
  if (shape.twoLineHeader) grid.setRowHeight(0, 2 * grid.defaultRowHeight());
}

// Shapes and headers of the group views; false for a code without a group shape.
bool setupGroupGrid(GridModel& grid, int view, int dw) {
  const HeaderTexts& h = headers();
  switch (view) {
    case 10:
      shapeGroupGrid(grid, {11, dw * 45 / 10, false}, dw);
      grid.setColWidth(3, 6 * dw);
      setLabelHeaders(grid, h.points);
      setHeaders(grid, 3, h.standings);
      return true;
    case 20:
    case 21:
    case 22:
    case 23: {
      const int d = view == 20 ? 7 * dw : view == 21 ? 10 * dw : 12 * dw;
      grid.setFixedCols(3);  // kept by every later view
      shapeGroupGrid(grid, {21, d, true}, dw);
      grid.setColWidth(2, 4 * dw);
      setLabelHeaders(grid, h.points);
      setMatchdayHeaders(grid, 3, 20,
                         view == 23 ? matchdayHeaders().fixtures : matchdayHeaders().points);
      return true;
    }
    case 30:
      shapeGroupGrid(grid, {21, 3 * dw, false}, dw);
      grid.setColWidth(2, 4 * dw);
      setLabelHeaders(grid, h.points);
      setMatchdayHeaders(grid, 3, 20, matchdayHeaders().plain);
      return true;
    case 40:
      shapeGroupGrid(grid, {11, 5 * dw, false}, dw);
      for (int c : {2, 6, 10}) grid.setColWidth(c, 6 * dw);
      setLabelHeaders(grid, h.points);
      setHeaders(grid, 3, h.streaks);
      return true;
    case 50:
      shapeGroupGrid(grid, {9, 5 * dw, false}, dw);
      grid.setColWidth(2, 4 * dw);
      for (int c : {4, 7}) grid.setColWidth(c, 20 * dw);
      for (int c : {5, 8}) grid.setColWidth(c, 10 * dw);
      setLabelHeaders(grid, h.points);
      setHeaders(grid, 3, h.homeAway);
      for (int c : {9, 10, 11}) grid.setCell(c, 0, std::string_view());
      return true;
    case 60:
      shapeGroupGrid(grid, {13, 6 * dw, true}, dw);
      setLabelHeaders(grid, h.points);
      setHeaders(grid, 3, h.category);
      return true;
    case 61:
      shapeGroupGrid(grid, {7, 6 * dw, true}, dw);
      for (int c : {4, 6}) grid.setColWidth(c, 21 * dw);
      setLabelHeaders(grid, h.points);
      setHeaders(grid, 3, h.categoryMarks);
      return true;
    case 70:
      shapeGroupGrid(grid, {15, dw * 43 / 10, true}, dw);
      grid.setColWidth(2, 5 * dw);
      setLabelHeaders(grid, h.points);
      setHeaders(grid, 3, h.goalCount);
      return true;
    case 71:
      shapeGroupGrid(grid, {17, 3 * dw, false}, dw);
      for (int c : {2, 12, 13}) grid.setColWidth(c, 5 * dw);
      for (int c : {14, 15, 16}) grid.setColWidth(c, 6 * dw);
      setLabelHeaders(grid, h.points);
      setHeaders(grid, 3, h.goalDifference);
      return true;
    case 80:
      shapeGroupGrid(grid, {14, 3 * dw, false}, dw);
      grid.setColWidth(2, 3 * dw);
      grid.setColWidth(3, 5 * dw);
      setLabelHeaders(grid, h.points);
      grid.setCell(3, 0, h.total);
      return true;
    case 90:
    case 91:
      shapeGroupGrid(grid, {13, (view == 90 ? 7 : 9) * dw, false}, dw);
      setLabelHeaders(grid, h.average);
      setMatchdayHeaders(grid, 3, 19, matchdayHeaders().plain);
      return true;
    default:
      return false;
  }
}

void setupOverallGrid(ViewContext& ctx, int view, int dw) {
  GridModel& grid = ctx.overallGrid;
  const GridModel& sg001 = ctx.groupGrids[0];
  const HeaderTexts& h = headers();
  ctx.outcome.overallHeaderSized = true;  // sizeOverallHeader, which also clears markedOverallRow
  grid.setDefaultRowHeight(sg001.defaultRowHeight());
  grid.setFontSize(sg001.fontSize());
  if (view == 11) {
    grid.setColCount(11);
    grid.setDefaultColWidth(6 * dw);
    grid.setColWidth(0, 10 * dw);
    grid.setColWidth(1, 2 * dw);
    setLabelHeaders(grid, h.points);
    setHeaders(grid, 3, h.standings);
  } else {
    grid.setColCount(21);
    grid.setDefaultColWidth(7 * dw);
    grid.setColWidth(0, 10 * dw);
    grid.setColWidth(1, 2 * dw);
    setLabelHeaders(grid, h.average);
    setMatchdayHeaders(grid, 3, 22, matchdayHeaders().plain);
  }
  ctx.outcome.overallTitle = viewTitle(view);
}

void disablePopups(PopupEnabled& p) {
  p.allRank = p.aiteTeam = p.getLostTeam = p.wlMark = p.n13 = p.n22 = false;
}

struct DepthGuard {
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  int& depth;
};

}  // namespace

void setupGrids(ViewContext& ctx) {
  const int dw = digitWidth(ctx);
  const int view = ctx.viewMode;
  ctx.outcome.statusBlue = true;
  for (GridModel& grid : ctx.groupGrids) {
    grid.setRowHeight(0, grid.defaultRowHeight());
    grid.setRowCount(11);
  }
  if (ctx.debugLevel > 0) ctx.outcome.testT = std::to_string(view);

  if (isOverallView(view)) {
    setupOverallGrid(ctx, view, dw);
    return;
  }
  bool shaped = false;
  for (GridModel& grid : ctx.groupGrids) shaped = setupGroupGrid(grid, view, dw);
  if (shaped) ctx.outcome.title = viewTitle(view);
}

void showView(ViewContext& ctx) {
  if (ctx.showViewDepth >= 2) return;  // only the 60/61 fallback may re-enter, and only once
  if (ctx.showViewDepth == 0) ctx.outcome = ViewOutcome{};
  DepthGuard guard(ctx.showViewDepth);

  const int view = ctx.viewMode;
  if (ctx.debugLevel > 0) ctx.outcome.testT = std::to_string(view);
  setupGrids(ctx);
  PopupEnabled& popup = ctx.outcome.popup;
  disablePopups(popup);
  ctx.outcome.overallShown = false;  // the window lays out the group panels

  switch (view) {
    case 10:
      popup.allRank = true;
      buildLatestStandings(ctx);
      break;
    case 11:
      buildOverallRanking(ctx);
      ctx.outcome.overallShown = true;
      break;
    case 20:
    case 21:
    case 22:
    case 23:
      buildPointsView(ctx);
      popup.aiteTeam = popup.getLostTeam = popup.n21 = true;
      popup.wlMark = false;
      break;
    case 30:
      buildResultsView(ctx);
      break;
    case 40:
      buildStreakView(ctx);
      break;
    case 50:
      buildHomeAwayView(ctx);
      break;
    case 60:
    case 61:
      buildCategoryView(ctx);  // under J1 it shows view 10 through a nested showView
      popup.aiteTeam = popup.getLostTeam = false;
      popup.wlMark = true;
      break;
    case 70:
      buildGoalCountView(ctx);
      popup.n22 = true;
      break;
    case 71:
      buildGoalDifferenceView(ctx);
      break;
    case 80:
      buildHeadToHeadView(ctx);
      break;
    case 90:
    case 91:
      buildAttendanceView(ctx);
      popup.aiteTeam = true;
      popup.getLostTeam = popup.wlMark = false;
      popup.n13 = true;
      break;
    case 92:
      buildAllClubsAttendanceView(ctx);
      // Without any game the builder leaves the panels as the layout put them.
      ctx.outcome.overallShown = !ctx.attendanceRows.empty();
      break;
    default:
      break;
  }
}

}  // namespace talvernix
