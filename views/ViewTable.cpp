// The view table: codes, menu items, titles, legends, grid shapes, builders, cell styles,
// pop-up enabling, variants and the J1 fallback of every view.
#include "views/ViewTable.h"

#include <vector>

#include "platform/Text.h"
#include "views/ViewBuilder.h"

namespace talvernix {
namespace {

using M = ViewMenuPlace;
using H = MatchdayHeaders;
using S = CellStyle;

// The program's own texts, trailing full-width spaces included.
constexpr const char* kPointsLegend =
    " 20　◆表示形式　累計勝点_（当節勝点)　■01～18：試合実施順　　";
constexpr const char* kCategoryLegend = " 60 対戦カテゴリー別の（勝-PK勝-PK敗-敗）試合数　　　";
constexpr const char* kAttendanceLegend = " 90 観客入場者数　Homeの試合日順　　";
constexpr const char* kStandingsHeaders = "試合数|勝数|PK勝|PK敗|敗数|得点|失点|差";

// clang-format off
// 12 follows 11 so that its items come right after 最新順位 and 総合順位 in their menus.
const ViewRow kViewRows[] = {
    {kViewLatest, {M::Main, "N1", "最新順位", "F1"}, "最新順位",
     "最新順位", " 10  勝数～敗数：試合数",
     {11, 45, false, 0, {{{3, 60}}}, "勝点", kStandingsHeaders},
     buildLatestStandings, nullptr, S::Standings,
     {kViewOverall, kViewPlaces, kViewRacePlaces, kViewRacePoints}},
    {kViewOverall, {M::Popup, "AllRank", "総合順位"}, "総合順位",
     "総合順位", nullptr,
     {11, 60, false, 0, {{{1, 20}}}, "勝点", kStandingsHeaders},
     nullptr, buildOverallRanking, S::OverallRanking},
    {kViewPlaces, {M::Main, "Places", "順位の可能性", "", false, "PlacesPopup"}, "順位の可能性",
     "順位の可能性",
     " 12 最高・最低：勝点だけで見た最終順位の範囲（同勝点はどちらにも）　◎：確定　●：可能性あり　",
     {7 + 10, 30, false, 0, {{{2, 45}, {3, 35}, {4, 45}, {5, 45}, {6, 45}}}, "勝点",
      "残|最大|最高|最低|1|2|3|4|5|6|7|8|9|10"},  // the builder adds places up to the group's size
     buildPlacesView, nullptr, S::Places},
    {kViewPoints, {M::Main, "N2", "勝点一覧", "F2"}, "勝点一覧",
     "勝点一覧", kPointsLegend,
     {21, 70, true, 3, {{{2, 40}}}, "勝点", "", H::Points, 20},
     buildPointsView, nullptr, S::Points,
     {kViewPointsOpponent, kViewPointsScore, kViewRacePlaces, kViewRacePoints}, false,
     {{{kViewPointsOpponent, kViewPointsOpponent}, {kViewPointsScore, kViewPointsScore}}}},
    {kViewPointsOpponent, {M::Popup, "AiteTeam", "相手クラブ名表示", "", true}, "相手クラブ名表示",
     "勝点一覧", kPointsLegend,
     {21, 100, true, 3, {{{2, 40}}}, "勝点", "", H::Points, 20},
     buildPointsView, nullptr, S::Points, {kViewPointsOpponent, kViewPointsScore}, false,
     {{{kViewPointsScore, kViewPointsScore}}}},
    {kViewPointsScore, {M::Popup, "GetLostTeam", "得失点+相手名", "", true}, "得失点+相手名",
     "勝点一覧", kPointsLegend,
     {21, 120, true, 3, {{{2, 40}}}, "勝点", "", H::Points, 20},
     buildPointsView, nullptr, S::Points, {kViewPointsOpponent, kViewPointsScore}, false,
     {{{kViewPointsOpponent, kViewPointsOpponent}}}},
    {kViewFixtures, {M::Popup, "N21", "節順対戦表示"}, "節順対戦表示",
     "勝点一覧", " 23　（得-失）HA.相手クラブ　　青文字：未試合　",
     {21, 120, true, 3, {{{2, 40}}}, "勝点", "", H::Fixtures, 20},
     buildPointsView, nullptr, S::Fixtures, {kViewPointsOpponent, kViewPointsScore}, true,
     {{{kViewPointsOpponent, kViewPointsOpponent}, {kViewPointsScore, kViewPointsScore}}}},
    // The charts draw these grids; the window shows them in place of the tables.
    {kViewRacePlaces, {M::Main, "RacePlaces", "順位推移", "", false, "RacePlacesPopup"}, "順位推移",
     "順位推移", " 24 順位推移：各節終了時の順位　線かクラブ名のクリックでそのクラブを強調　",
     {21, 30, false, 0, {{{2, 40}}}, "順位", "", H::Plain, 20},
     buildRaceView, nullptr, S::Race},
    {kViewRacePoints, {M::Main, "RacePoints", "勝点推移", "", false, "RacePointsPopup"}, "勝点推移",
     "勝点推移", " 25 勝点推移：各節終了時の勝点　線かクラブ名のクリックでそのクラブを強調　",
     {21, 30, false, 0, {{{2, 40}}}, "勝点", "", H::Plain, 20},
     buildRaceView, nullptr, S::Race},
    {kViewResults, {M::Main, "N3", "勝敗一覧", "F3"}, "勝敗一覧",
     "勝敗一覧", " 30 獲得勝点　◆緑：連勝　◆ピンク：連敗　　　■01～18：試合実施順　",
     {21, 30, false, 0, {{{2, 40}}}, "勝点", "", H::Plain, 20},
     buildResultsView, nullptr, S::Results},
    {kViewStreaks, {M::Main, "N4", "連勝連敗回数", "F4"}, "連勝連敗回数",
     "連勝連敗回数", " 40  連勝試合数：連敗試合数",
     {11, 50, false, 0, {{{2, 60}, {6, 60}, {10, 60}}}, "勝点",
      "2勝|3勝|4勝|5以上|2敗|3敗|4敗|5以上"},
     buildStreakView, nullptr, S::Streaks},
    {kViewHomeAway, {M::Main, "HomeAway1", "Home.Away", "F5"}, "Home.Away",
     "Home.Away", " 50 勝敗試合数=（勝-PK勝-PK敗-敗）　　　",
     {9, 50, false, 0, {{{2, 40}, {4, 200}, {7, 200}, {5, 100}, {8, 100}}}, "勝点",
      "H勝点|Home勝敗|勝敗試合数|A勝点|Away勝敗|勝敗試合数|||"},  // blanks up to column 11
     buildHomeAwayView, nullptr, S::HomeAway},
    {kViewCategory, {M::Main, "N5", "対戦カテゴリー別回数", "F6"}, "対戦カテゴリー別回数",
     "対戦カテゴリ別試合数", kCategoryLegend,
     {13, 60, true, 0, {}, "勝点",
      "対J2\n 勝点|対J2\n 勝数|対J2\n PK勝|対J2\n PK負|対J2\n 負数|"
      "対J3\n 勝点|対J3\n 勝数|対J3\n PK勝|対J3\n PK負|対J3\n 負数"},
     buildCategoryView, nullptr, S::Category, {kViewCategoryMarks}, false, {}, kViewLatest},
    {kViewCategoryMarks, {M::Popup, "WLmark", "勝敗マーク表示"}, "勝敗マーク表示",
     "対戦カテゴリ別試合数", kCategoryLegend,
     {7, 60, true, 0, {{{4, 210}, {6, 210}}}, "勝点",
      "対J2\n 勝点|対J2\n 勝敗|対J3\n 勝点|対J3\n 勝敗"},
     buildCategoryView, nullptr, S::CategoryMarks, {kViewCategoryMarks}, false, {}, kViewLatest},
    {kViewGoalCount, {M::Main, "N16", "得点失点別試合数", "F7"}, "得点失点別試合数",
     "得点失点 試合数", " 70 得点・失点　試合数　　",
     {15, 43, true, 0, {{{2, 50}}}, "勝点",
      " 5\n得点| 4\n得点| 3\n得点| 2\n得点| 1\n得点| 0\n得点| 0\n失点| 1\n失点| 2\n失点|"
      " 3\n失点| 4\n失点| 5\n失点"},
     buildGoalCountView, nullptr, S::GoalCount, {kViewGoalDifference}},
    {kViewGoalDifference, {M::Popup, "N22", "得失点差別試合数"}, "得失点差別試合数",
     "得失点差別 試合数", " 71 得失点差別　試合数　　　",
     {17, 30, false, 0, {{{2, 50}, {12, 50}, {13, 50}, {14, 60}, {15, 60}, {16, 60}}}, "勝点",
      "+4|+3|+2|+1|0|-1|-2|-3|-4|PK勝|PK敗|得点計|失点計|得失点差"},
     buildGoalDifferenceView, nullptr, S::GoalDifference},
    {kViewHeadToHead, {M::Main, "N20", "クラブ別通算結果", "F8"}, "クラブ別通算結果",
     "通算対戦成績", " 80 クラブ別通算対戦成績【後半戦】　通算（通算2勝 - 通算2敗) ",
     {14, 30, false, 0, {{{2, 30}, {3, 50}}}, "勝点", "通算"},
     buildHeadToHeadView, nullptr, S::HeadToHead},
    {kViewAttendance, {M::Main, "N6", "入場者数", "F9"}, "入場者数",
     "入場者数", kAttendanceLegend,
     {13, 70, false, 0, {}, "平均", "", H::Plain, 19},
     buildAttendanceView, nullptr, S::Attendance,
     {kViewPointsOpponent, kViewAllClubsAttendance}, false,
     {{{kViewPointsOpponent, kViewAttendanceOpponent}}}},
    {kViewAttendanceOpponent, {}, "入場者数(相手クラブ名)",
     "入場者数", kAttendanceLegend,
     {13, 90, false, 0, {}, "平均", "", H::Plain, 19},
     buildAttendanceView, nullptr, S::AttendanceOpponent,
     {kViewPointsOpponent, kViewAllClubsAttendance}, false,
     {{{kViewPointsOpponent, kViewAttendance}}}},
    {kViewAllClubsAttendance, {M::Popup, "N13", "入場者数：全クラブ"}, "入場者数：全クラブ",
     "総合入場者数", " 92 全クラブの観客入場者数　Homeの試合日順　　",
     {21, 70, false, 0, {{{1, 20}}}, "平均", "", H::Plain, 22},
     nullptr, buildAllClubsAttendanceView, S::AllClubsAttendance},
};
// clang-format on

constexpr size_t kRowCount = std::size(kViewRows);
static_assert(kRowCount <= 32, "PopupEnabled has one bit per row");

int indexOfView(int viewMode) {
  for (size_t i = 0; i < kRowCount; ++i)
    if (kViewRows[i].code == viewMode) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> splitHeaders(const char* utf8) {
  std::vector<std::string> out;
  if (*utf8 == '\0') return out;
  const std::string_view all(utf8);
  size_t from = 0;
  for (;;) {
    const size_t bar = all.find('|', from);
    out.push_back(cp932(all.substr(from, bar == std::string_view::npos ? all.npos : bar - from)));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  return out;
}

// Titles and legends as strings; the header texts, cell texts, in CP932, converted once.
struct RowTexts {
  std::vector<std::string> titles;
  std::vector<std::string> legends;
  std::vector<ShapeTexts> shapes;
  RowTexts() {
    for (const ViewRow& row : kViewRows) {
      titles.emplace_back(row.title);
      legends.push_back(row.legend != nullptr ? row.legend : std::string());
      shapes.push_back({cp932(row.shape.thirdHeader), splitHeaders(row.shape.headers)});
    }
  }
};

const RowTexts& texts() {
  static const RowTexts t;
  return t;
}

const std::string kNone;

}  // namespace

std::span<const ViewRow> viewRows() {
  return kViewRows;
}

const char* popupItemName(const ViewRow& row) {
  return row.menu.place == ViewMenuPlace::Popup ? row.menu.objectName : row.menu.popupObjectName;
}

const ViewRow* findView(int viewMode) {
  const int i = indexOfView(viewMode);
  return i < 0 ? nullptr : &kViewRows[static_cast<size_t>(i)];
}

bool isKnownView(int viewMode) {
  return indexOfView(viewMode) >= 0;
}

bool isChartView(int viewMode) {
  const ViewRow* row = findView(viewMode);
  return row != nullptr && row->cellStyle == CellStyle::Race;
}

bool isOverallView(int viewMode) {
  const ViewRow* row = findView(viewMode);
  return row != nullptr && row->usesOverallGrid();
}

int viewShownFor(int viewMode, int category) {
  const ViewRow* row = findView(viewMode);
  if (row != nullptr && category == kCategoryJ1 && row->j1Fallback != kViewNoData)
    return row->j1Fallback;
  return viewMode;
}

int viewAfterMenuItem(ViewModeCode item, int currentView) {
  const ViewRow* itemRow = findView(item);
  if (itemRow == nullptr) return currentView;
  if (!itemRow->menu.switchesVariant) return item;
  const ViewRow* current = findView(currentView);
  if (current == nullptr) return currentView;
  for (const VariantSwitch& v : current->variants)
    if (v.item == item && v.item != kViewNoData) return v.view;
  return currentView;
}

const std::string& viewTitle(int viewMode) {
  const int i = indexOfView(viewMode);
  return i < 0 ? kNone : texts().titles[static_cast<size_t>(i)];
}

const std::string& viewLegend(int viewMode) {
  const int i = indexOfView(viewMode);
  return i < 0 ? kNone : texts().legends[static_cast<size_t>(i)];
}

bool hasLegend(int viewMode) {
  const ViewRow* row = findView(viewMode);
  return row != nullptr && row->legend != nullptr;
}

PopupEnabled popupEnabledFor(int viewMode) {
  PopupEnabled p;
  for (size_t i = 0; i < kRowCount; ++i)
    if (kViewRows[i].popupAlwaysEnabled) p.rowBits |= 1u << i;
  if (const ViewRow* row = findView(viewMode)) {
    for (ViewModeCode item : row->enablesPopup) {
      const int i = indexOfView(item);
      if (item != kViewNoData && i >= 0) p.rowBits |= 1u << i;
    }
  }
  return p;
}

bool popupItemEnabled(const PopupEnabled& popup, ViewModeCode item) {
  const int i = indexOfView(item);
  return i >= 0 && (popup.rowBits & (1u << i)) != 0;
}

const ShapeTexts& shapeTexts(const ViewRow& row) {
  return texts().shapes[static_cast<size_t>(&row - kViewRows)];
}

}  // namespace talvernix
