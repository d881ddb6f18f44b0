// The view table: codes, menu items, titles, legends, grid shapes, builders, cell styles,
// pop-up enabling, variants and the J1 fallback of every view.
#include "views/ViewTable.h"

#include <string>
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
// Views 60 and 61 both take this text, so the legend starts with 60 in the marks variant as well.
constexpr const char* kCategoryLegend = " 60 対戦カテゴリー別の（勝-PK勝-PK敗-敗）試合数　　　";
// Shared by views 90 and 91, which differ in column width and cell style but not in their words;
// view 92 has a legend of its own.
constexpr const char* kAttendanceLegend = " 90 観客入場者数　Homeの試合日順　　";
// The chance views' words for "<1", ">99", "100", blank and the shading are the key window's and
// the README's too.
constexpr const char* kPlaceChancesLegend =
    " 13 順位予想：最終順位の確率（%）　今季の結果だけから強さを推定し残り試合を40,000回試算　"
    "予想勝点：試算した最終勝点の平均　<1：0.5%未満（可能性あり）　>99：99.5%以上（確定ではない）　"
    "100：確定　空欄：可能性なし　青の濃さ：確率の高さ　";
// The figure of 40,000 runs is plain text here and in kPlaceChancesLegend. Nothing computes it, so
// a change to the number of runs means editing both by hand.
constexpr const char* kGameChancesLegend =
    " 14 試合予想：残り試合の結果の確率（%、ホーム側）　〇勝　△PK勝　▲PK敗　◆敗　"
    "今季の結果だけから40,000回試算　予想得点：両チームの得点の期待値（ホーム-アウェイ）　"
    "<1：0.5%未満（可能性あり）　>99：99.5%以上（確定ではない）　青の濃さ：確率の高さ　";
// The four result marks have the same meaning and order as in kGameChancesLegend, so a mark
// changed in one text has to change in the other.
constexpr const char* kClubLegend =
    " 15 クラブ成績：マイクラブ（表の行をダブルクリックで選ぶ）の全試合を日付順に　〇勝　△PK勝　"
    "▲PK敗　◆敗　勝点・順位：その試合を数えた節の終了時　〇%～◆%：残り試合の結果の確率　";
// Has no words on shading, unlike kPlaceChancesLegend: view 26 is a chart view, where the reader
// clicks a line or a club's name.
constexpr const char* kTitleRaceLegend =
    " 26 優勝確率推移：各節終了時の1位の確率（%）　線かクラブ名のクリックでそのクラブを強調　"
    "<1：0.5%未満（可能性あり）　>99：99.5%以上（確定ではない）　100：確定　空欄：可能性なし　";
// Eight texts for columns 3 to 10, which with the three leading columns fill the 11 columns of
// views 10 and 11. A header added here needs cols raised in both rows.
constexpr const char* kStandingsHeaders = "試合数|勝数|PK勝|PK敗|敗数|得点|失点|差";

// clang-format off
// 12 follows 11 so that its items come right after 最新順位 and 総合順位 in their menus; 13 and
// 14 follow 12, and 15 follows them.
const ViewRow kViewRows[] = {
    {
        .code = kViewLatest,
        .menu = {.place = M::Main, .objectName = "N1", .caption = "最新順位", .shortcut = "F1"},
        .helpName = "最新順位",
        .title = "最新順位",
        .legend = " 10  勝数～敗数：試合数",
        .shape = {.cols = 11, .defaultTenths = 45, .widths = {{{3, 60}}}, .thirdHeader = "勝点",
                  .headers = kStandingsHeaders},
        .buildGroups = buildLatestStandings,
        .cellStyle = S::Standings,
        .enablesPopup = {kViewOverall, kViewPlaces, kViewPlaceChances, kViewRacePlaces, kViewRacePoints,
                         kViewTitleRace},
    },
    {
        .code = kViewOverall,
        .menu = {.place = M::Popup, .objectName = "AllRank", .caption = "総合順位"},
        .helpName = "総合順位",
        .title = "総合順位",
        .legend = nullptr,
        .shape = {.cols = 11, .defaultTenths = 60, .widths = {{{1, 20}}}, .thirdHeader = "勝点",
                  .headers = kStandingsHeaders},
        .buildOverall = buildOverallRanking,
        .cellStyle = S::OverallRanking,
    },
    {
        .code = kViewPlaces,
        .menu = {.place = M::Main, .objectName = "Places", .caption = "順位の可能性",
                 .popupObjectName = "PlacesPopup"},
        .helpName = "順位の可能性",
        .title = "順位の可能性",
        .legend = " 12 最高・最低：勝点だけで見た最終順位の範囲（同勝点はどちらにも）　◎：確定　●：可能性あり　",
        // the builder adds places up to the group's size
        .shape = {.cols = 7 + 10, .defaultTenths = 30,
                  .widths = {{{2, 45}, {3, 35}, {4, 45}, {5, 45}, {6, 45}}}, .thirdHeader = "勝点",
                  .headers = "残|最大|最高|最低|1|2|3|4|5|6|7|8|9|10"},
        .buildGroups = buildPlacesView,
        .cellStyle = S::Places,
        .enablesPopup = {kViewPlaceChances},
    },
    {
        .code = kViewPlaceChances,
        .menu = {.place = M::Main, .objectName = "PlaceChances", .caption = "順位予想",
                 .popupObjectName = "PlaceChancesPopup"},
        .helpName = "順位予想",
        .title = "順位予想",
        .legend = kPlaceChancesLegend,
        // the builder adds places up to the group's size
        .shape = {.cols = 4 + 10, .defaultTenths = 35, .widths = {{{2, 45}, {3, 70}}},
                  .thirdHeader = "勝点", .headers = "予想勝点|1|2|3|4|5|6|7|8|9|10"},
        .buildGroups = buildPlaceChancesView,
        .cellStyle = S::PlaceChances,
        .enablesPopup = {kViewGameChances},
        .chances = ViewChances::AsOf,
    },
    {
        .code = kViewGameChances,
        .menu = {.place = M::Main, .objectName = "GameChances", .caption = "試合予想",
                 .popupObjectName = "GameChancesPopup"},
        .helpName = "試合予想",
        .title = "試合予想",
        .legend = kGameChancesLegend,
        // the builder writes 節 over 順.Team
        .shape = {.cols = 10, .defaultTenths = 45,
                  .widths = {{{2, 60}, {3, 100}, {4, 100}, {9, 70}}}, .thirdHeader = "日付",
                  .headers = "ホーム|アウェイ|〇|△|▲|◆|予想得点"},
        .buildGroups = buildGameChancesView,
        .cellStyle = S::GameChances,
        .enablesPopup = {kViewPlaceChances},
        .chances = ViewChances::AsOf,
    },
    {
        .code = kViewClub,
        .menu = {.place = M::Main, .objectName = "ClubPage", .caption = "クラブ成績",
                 .popupObjectName = "ClubPagePopup"},
        .helpName = "クラブ成績",
        .title = "クラブ成績",
        .legend = kClubLegend,
        .shape = {.cols = 12, .defaultTenths = 45, .thirdHeader = "", .headers = ""},
        .buildOverall = buildClubView,
        .cellStyle = S::Club,
        .popupAlwaysEnabled = true,
        .chances = ViewChances::AsOf,
    },
    {
        .code = kViewPoints,
        .menu = {.place = M::Main, .objectName = "N2", .caption = "勝点一覧", .shortcut = "F2"},
        .helpName = "勝点一覧",
        .title = "勝点一覧",
        .legend = kPointsLegend,
        .shape = {.cols = 21, .defaultTenths = 70, .twoLineHeader = true, .fixedCols = 3,
                  .widths = {{{2, 40}}}, .thirdHeader = "勝点", .headers = "",
                  .matchdays = H::Points, .matchdayLastCol = 20},
        .buildGroups = buildPointsView,
        .cellStyle = S::Points,
        .enablesPopup = {kViewPointsOpponent, kViewPointsScore, kViewRacePlaces, kViewRacePoints,
                         kViewTitleRace},
        .variants = {{{kViewPointsOpponent, kViewPointsOpponent}, {kViewPointsScore, kViewPointsScore}}},
    },
    {
        .code = kViewPointsOpponent,
        .menu = {.place = M::Popup, .objectName = "AiteTeam", .caption = "相手クラブ名表示",
                 .switchesVariant = true},
        .helpName = "相手クラブ名表示",
        .title = "勝点一覧",
        .legend = kPointsLegend,
        .shape = {.cols = 21, .defaultTenths = 100, .twoLineHeader = true, .fixedCols = 3,
                  .widths = {{{2, 40}}}, .thirdHeader = "勝点", .headers = "",
                  .matchdays = H::Points, .matchdayLastCol = 20},
        .buildGroups = buildPointsView,
        .cellStyle = S::Points,
        .enablesPopup = {kViewPointsOpponent, kViewPointsScore},
        .variants = {{{kViewPointsScore, kViewPointsScore}}},
    },
    {
        .code = kViewPointsScore,
        .menu = {.place = M::Popup, .objectName = "GetLostTeam", .caption = "得失点+相手名",
                 .switchesVariant = true},
        .helpName = "得失点+相手名",
        .title = "勝点一覧",
        .legend = kPointsLegend,
        .shape = {.cols = 21, .defaultTenths = 120, .twoLineHeader = true, .fixedCols = 3,
                  .widths = {{{2, 40}}}, .thirdHeader = "勝点", .headers = "",
                  .matchdays = H::Points, .matchdayLastCol = 20},
        .buildGroups = buildPointsView,
        .cellStyle = S::Points,
        .enablesPopup = {kViewPointsOpponent, kViewPointsScore},
        .variants = {{{kViewPointsOpponent, kViewPointsOpponent}}},
    },
    {
        .code = kViewFixtures,
        .menu = {.place = M::Popup, .objectName = "N21", .caption = "節順対戦表示"},
        .helpName = "節順対戦表示",
        .title = "勝点一覧",
        .legend = " 23　（得-失）HA.相手クラブ　　青文字：未試合　",
        .shape = {.cols = 21, .defaultTenths = 120, .twoLineHeader = true, .fixedCols = 3,
                  .widths = {{{2, 40}}}, .thirdHeader = "勝点", .headers = "",
                  .matchdays = H::Fixtures, .matchdayLastCol = 20},
        .buildGroups = buildPointsView,
        .cellStyle = S::Fixtures,
        .enablesPopup = {kViewPointsOpponent, kViewPointsScore},
        .popupAlwaysEnabled = true,
        .variants = {{{kViewPointsOpponent, kViewPointsOpponent}, {kViewPointsScore, kViewPointsScore}}},
    },
    // The charts draw these grids; the window shows them in place of the tables.
    {
        .code = kViewRacePlaces,
        .menu = {.place = M::Main, .objectName = "RacePlaces", .caption = "順位推移",
                 .popupObjectName = "RacePlacesPopup"},
        .helpName = "順位推移",
        .title = "順位推移",
        .legend = " 24 順位推移：各節終了時の順位　線かクラブ名のクリックでそのクラブを強調　",
        .shape = {.cols = 21, .defaultTenths = 30, .widths = {{{2, 40}}}, .thirdHeader = "順位",
                  .headers = "", .matchdays = H::Plain, .matchdayLastCol = 20},
        .buildGroups = buildRaceView,
        .cellStyle = S::Race,
    },
    {
        .code = kViewRacePoints,
        .menu = {.place = M::Main, .objectName = "RacePoints", .caption = "勝点推移",
                 .popupObjectName = "RacePointsPopup"},
        .helpName = "勝点推移",
        .title = "勝点推移",
        .legend = " 25 勝点推移：各節終了時の勝点　線かクラブ名のクリックでそのクラブを強調　",
        .shape = {.cols = 21, .defaultTenths = 30, .widths = {{{2, 40}}}, .thirdHeader = "勝点",
                  .headers = "", .matchdays = H::Plain, .matchdayLastCol = 20},
        .buildGroups = buildRaceView,
        .cellStyle = S::Race,
    },
    {
        .code = kViewTitleRace,
        .menu = {.place = M::Main, .objectName = "TitleRace", .caption = "優勝確率推移",
                 .popupObjectName = "TitleRacePopup"},
        .helpName = "優勝確率推移",
        .title = "優勝確率推移",
        .legend = kTitleRaceLegend,
        .shape = {.cols = 21, .defaultTenths = 30, .widths = {{{2, 40}}}, .thirdHeader = "優勝",
                  .headers = "", .matchdays = H::Plain, .matchdayLastCol = 20},
        .buildGroups = buildTitleRaceView,
        .cellStyle = S::Race,
        .chances = ViewChances::OverSeason,
    },
    {
        .code = kViewResults,
        .menu = {.place = M::Main, .objectName = "N3", .caption = "勝敗一覧", .shortcut = "F3"},
        .helpName = "勝敗一覧",
        .title = "勝敗一覧",
        .legend = " 30 獲得勝点　◆緑：連勝　◆ピンク：連敗　　　■01～18：試合実施順　",
        .shape = {.cols = 21, .defaultTenths = 30, .widths = {{{2, 40}}}, .thirdHeader = "勝点",
                  .headers = "", .matchdays = H::Plain, .matchdayLastCol = 20},
        .buildGroups = buildResultsView,
        .cellStyle = S::Results,
    },
    {
        .code = kViewStreaks,
        .menu = {.place = M::Main, .objectName = "N4", .caption = "連勝連敗回数", .shortcut = "F4"},
        .helpName = "連勝連敗回数",
        .title = "連勝連敗回数",
        .legend = " 40  連勝試合数：連敗試合数",
        .shape = {.cols = 11, .defaultTenths = 50, .widths = {{{2, 60}, {6, 60}, {10, 60}}},
                  .thirdHeader = "勝点", .headers = "2勝|3勝|4勝|5以上|2敗|3敗|4敗|5以上"},
        .buildGroups = buildStreakView,
        .cellStyle = S::Streaks,
    },
    {
        .code = kViewHomeAway,
        .menu = {.place = M::Main, .objectName = "HomeAway1", .caption = "Home.Away",
                 .shortcut = "F5"},
        .helpName = "Home.Away",
        .title = "Home.Away",
        .legend = " 50 勝敗試合数=（勝-PK勝-PK敗-敗）　　　",
        // blanks up to column 11
        .shape = {.cols = 9, .defaultTenths = 50,
                  .widths = {{{2, 40}, {4, 200}, {7, 200}, {5, 100}, {8, 100}}},
                  .thirdHeader = "勝点",
                  .headers = "H勝点|Home勝敗|勝敗試合数|A勝点|Away勝敗|勝敗試合数|||"},
        .buildGroups = buildHomeAwayView,
        .cellStyle = S::HomeAway,
    },
    {
        .code = kViewCategory,
        .menu = {.place = M::Main, .objectName = "N5", .caption = "対戦カテゴリー別回数",
                 .shortcut = "F6"},
        .helpName = "対戦カテゴリー別回数",
        .title = "対戦カテゴリ別試合数",
        .legend = kCategoryLegend,
        .shape = {.cols = 13, .defaultTenths = 60, .twoLineHeader = true, .thirdHeader = "勝点",
                  .headers = "対J2\n 勝点|対J2\n 勝数|対J2\n PK勝|対J2\n PK負|対J2\n 負数|" "対J3\n 勝点|対J3\n 勝数|対J3\n PK勝|対J3\n PK負|対J3\n 負数"},
        .buildGroups = buildCategoryView,
        .cellStyle = S::Category,
        .enablesPopup = {kViewCategoryMarks},
        .variants = {},
        .j1Fallback = kViewLatest,
    },
    {
        .code = kViewCategoryMarks,
        .menu = {.place = M::Popup, .objectName = "WLmark", .caption = "勝敗マーク表示"},
        .helpName = "勝敗マーク表示",
        .title = "対戦カテゴリ別試合数",
        .legend = kCategoryLegend,
        .shape = {.cols = 7, .defaultTenths = 60, .twoLineHeader = true,
                  .widths = {{{4, 210}, {6, 210}}}, .thirdHeader = "勝点",
                  .headers = "対J2\n 勝点|対J2\n 勝敗|対J3\n 勝点|対J3\n 勝敗"},
        .buildGroups = buildCategoryView,
        .cellStyle = S::CategoryMarks,
        .enablesPopup = {kViewCategoryMarks},
        .variants = {},
        .j1Fallback = kViewLatest,
    },
    {
        .code = kViewGoalCount,
        .menu = {.place = M::Main, .objectName = "N16", .caption = "得点失点別試合数",
                 .shortcut = "F7"},
        .helpName = "得点失点別試合数",
        .title = "得点失点 試合数",
        .legend = " 70 得点・失点　試合数　　",
        .shape = {.cols = 15, .defaultTenths = 43, .twoLineHeader = true, .widths = {{{2, 50}}},
                  .thirdHeader = "勝点",
                  .headers = " 5\n得点| 4\n得点| 3\n得点| 2\n得点| 1\n得点| 0\n得点| 0\n失点| 1\n失点| 2\n失点|" " 3\n失点| 4\n失点| 5\n失点"},
        .buildGroups = buildGoalCountView,
        .cellStyle = S::GoalCount,
        .enablesPopup = {kViewGoalDifference},
    },
    {
        .code = kViewGoalDifference,
        .menu = {.place = M::Popup, .objectName = "N22", .caption = "得失点差別試合数"},
        .helpName = "得失点差別試合数",
        .title = "得失点差別 試合数",
        .legend = " 71 得失点差別　試合数　　　",
        .shape = {.cols = 17, .defaultTenths = 30,
                  .widths = {{{2, 50}, {12, 50}, {13, 50}, {14, 60}, {15, 60}, {16, 60}}},
                  .thirdHeader = "勝点",
                  .headers = "+4|+3|+2|+1|0|-1|-2|-3|-4|PK勝|PK敗|得点計|失点計|得失点差"},
        .buildGroups = buildGoalDifferenceView,
        .cellStyle = S::GoalDifference,
    },
    {
        .code = kViewHeadToHead,
        .menu = {.place = M::Main, .objectName = "N20", .caption = "クラブ別通算結果",
                 .shortcut = "F8"},
        .helpName = "クラブ別通算結果",
        .title = "通算対戦成績",
        .legend = " 80 クラブ別通算対戦成績【後半戦】　通算（通算2勝 - 通算2敗) ",
        .shape = {.cols = 14, .defaultTenths = 30, .widths = {{{2, 30}, {3, 50}}},
                  .thirdHeader = "勝点", .headers = "通算"},
        .buildGroups = buildHeadToHeadView,
        .cellStyle = S::HeadToHead,
    },
    {
        .code = kViewAttendance,
        .menu = {.place = M::Main, .objectName = "N6", .caption = "入場者数", .shortcut = "F9"},
        .helpName = "入場者数",
        .title = "入場者数",
        .legend = kAttendanceLegend,
        .shape = {.cols = 13, .defaultTenths = 70, .thirdHeader = "平均", .headers = "",
                  .matchdays = H::Plain, .matchdayLastCol = 19},
        .buildGroups = buildAttendanceView,
        .cellStyle = S::Attendance,
        .enablesPopup = {kViewPointsOpponent, kViewAllClubsAttendance},
        .variants = {{{kViewPointsOpponent, kViewAttendanceOpponent}}},
    },
    {
        .code = kViewAttendanceOpponent,
        .menu = {},
        .helpName = "入場者数(相手クラブ名)",
        .title = "入場者数",
        .legend = kAttendanceLegend,
        .shape = {.cols = 13, .defaultTenths = 90, .thirdHeader = "平均", .headers = "",
                  .matchdays = H::Plain, .matchdayLastCol = 19},
        .buildGroups = buildAttendanceView,
        .cellStyle = S::AttendanceOpponent,
        .enablesPopup = {kViewPointsOpponent, kViewAllClubsAttendance},
        .variants = {{{kViewPointsOpponent, kViewAttendance}}},
    },
    {
        .code = kViewAllClubsAttendance,
        .menu = {.place = M::Popup, .objectName = "N13", .caption = "入場者数：全クラブ"},
        .helpName = "入場者数：全クラブ",
        .title = "総合入場者数",
        .legend = " 92 全クラブの観客入場者数　Homeの試合日順　　",
        .shape = {.cols = 21, .defaultTenths = 70, .widths = {{{1, 20}}}, .thirdHeader = "平均",
                  .headers = "", .matchdays = H::Plain, .matchdayLastCol = 22},
        .buildOverall = buildAllClubsAttendanceView,
        .cellStyle = S::AllClubsAttendance,
    },
};
// clang-format on

constexpr size_t kRowCount = std::size(kViewRows);
// Bit i of rowBits stands for kViewRows[i], so the 24 rows use bits 0 to 23. An index of 32 would
// shift 1u past the width of a 32-bit unsigned, which is undefined; a longer table needs a wider
// type first.
static_assert(kRowCount <= 32, "PopupEnabled has one bit per row");

// Turns a view code into its row index, the number that also picks the row's texts in RowTexts and
// its bit in PopupEnabled. Code 20, for example, is the seventh row and gives 6. Inserting a row
// moves the indexes after it, so an index is good only within one build of the program and should
// not be stored.
int indexOfView(int viewMode) {
  // The first match wins, so each code may stand in one row only; a second row with the same code
  // could not be reached by its code.
  for (size_t i = 0; i < kRowCount; ++i)
    if (kViewRows[i].code == viewMode) return static_cast<int>(i);
  // No row has the code kViewNoData, so 0 ends here too, like any unknown number. Callers have to
  // test for -1 before they index or shift with it.
  return -1;
}

// Cuts a row's header text at each '|' and converts the pieces. Empty pieces are kept because
// position decides the column: piece k belongs to column 3 + k. View 50 ends in "|||", so its 8
// bars give 9 pieces, the last three blank, for columns 3 to 11.
std::vector<std::string> splitHeaders(const char* utf8) {
  std::vector<std::string> out;
  // Rows with no headers of their own write "". Without this exit the loop would return one empty
  // piece, which is a header for column 3 and not the same as none.
  if (*utf8 == '\0') return out;
  const std::string_view all(utf8);
  size_t from = 0;
  // The end is tested after the push, so the piece behind the last bar is kept, even when it is
  // empty.
  for (;;) {
    const size_t bar = all.find('|', from);
    // The split has to come before the conversion. In UTF-8 the byte of '|' occurs only as that
    // character, while in CP932 the second byte of a two-byte character can have the same value,
    // so a search in converted text could cut a character in half.
    out.push_back(cp932(all.substr(from, bar == std::string_view::npos ? all.npos : bar - from)));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  return out;
}

// Titles and legends as strings; the header texts, cell texts, in CP932, converted once.
struct RowTexts {
  // The three vectors run parallel to kViewRows: element i of each belongs to row i. Titles and
  // legends stay in UTF-8, as they are in the table.
  std::vector<std::string> titles;
  std::vector<std::string> legends;
  std::vector<ShapeTexts> shapes;
  RowTexts() {
    // One pass in table order with one push to each vector per row is what keeps the indexes
    // equal. Skipping a row here would shift the texts of all rows after it.
    for (const ViewRow& row : kViewRows) {
      titles.emplace_back(row.title);
      // A std::string must not be built from a null pointer, so the missing legend of view 11
      // becomes an empty string. The difference between missing and empty is lost here; hasLegend
      // looks at the row itself for that reason.
      legends.push_back(row.legend != nullptr ? row.legend : std::string());
      shapes.push_back({cp932(row.shape.thirdHeader), splitHeaders(row.shape.headers)});
    }
  }
};

// Built on the first call and kept until the program ends, so the references that viewTitle,
// viewLegend and shapeTexts return into it stay valid. C++ makes the initialization of a local
// static run once even when several threads arrive together.
const RowTexts& texts() {
  static const RowTexts t;
  return t;
}

// What viewTitle and viewLegend return for an unknown code. They return references, so the empty
// string has to be an object that outlives the call; a temporary would dangle.
const std::string kNone;

}  // namespace

// Gives the rows themselves, not copies, in table order. Pass on references to these elements:
// shapeTexts works out the index of a row from its address.
std::span<const ViewRow> viewRows() {
  return kViewRows;
}

// A row placed in the pop-up menu has its only action there, so its own object name is the answer;
// other rows answer with the name of their second action, if they have one. AllRank gives
// "AllRank", Places gives "PlacesPopup", and N1 and the row of view 91, which has no menu item,
// give nullptr.
const char* popupItemName(const ViewRow& row) {
  return row.menu.place == ViewMenuPlace::Popup ? row.menu.objectName : row.menu.popupObjectName;
}

// The pointer leads into the static table, so it needs no release and may be kept. The other
// lookups here rely on nullptr to tell an unknown code from a known one.
const ViewRow* findView(int viewMode) {
  const int i = indexOfView(viewMode);
  return i < 0 ? nullptr : &kViewRows[static_cast<size_t>(i)];
}

bool isKnownView(int viewMode) {
  return indexOfView(viewMode) >= 0;
}

// Read from the cell style, not from a list of codes: views 24, 25 and 26 qualify because they use
// Race, and a new row with that style becomes a chart view without a change here. The club page
// has its own style and gives false.
bool isChartView(int viewMode) {
  const ViewRow* row = findView(viewMode);
  return row != nullptr && row->cellStyle == CellStyle::Race;
}

// Follows from which builder the row sets, so it holds for 11, 15 and 92. A row with buildOverall
// counts as cross-group even if it sets buildGroups too, so a row should set just one of them.
bool isOverallView(int viewMode) {
  const ViewRow* row = findView(viewMode);
  return row != nullptr && row->usesOverallGrid();
}

// Changes the view only under J1 and only for rows that name a fallback: 60 and 61 become 10,
// while 70 stays 70. An unknown code comes back unchanged, so the caller still has to check it.
int viewShownFor(int viewMode, int category) {
  const ViewRow* row = findView(viewMode);
  // The fallback is returned without being looked up in turn, so j1Fallback has to name a view
  // that can itself be shown under J1. A chain of fallbacks would stop at its first step.
  if (row != nullptr && category == kCategoryJ1 && row->j1Fallback != kViewNoData)
    return row->j1Fallback;
  return viewMode;
}

// An ordinary item leads to its own view from anywhere. A variant switch depends on the current
// view: item 21 leads from 20 to 21, but from 90 to 91 and from 91 back to 90. From 10, which has
// no variants, it changes nothing.
int viewAfterMenuItem(ViewModeCode item, int currentView) {
  const ViewRow* itemRow = findView(item);
  if (itemRow == nullptr) return currentView;
  // This comes before the current view is looked up, so an ordinary item works even when
  // currentView has no row, as with kViewNoData at the start.
  if (!itemRow->menu.switchesVariant) return item;
  const ViewRow* current = findView(currentView);
  // A switch has no meaning without a row to read variants from, so an unknown current view is
  // kept as it is.
  if (current == nullptr) return currentView;
  // Slots that a row leaves out hold kViewNoData, and the second test keeps them from matching.
  // Where two slots name the same item the first one decides.
  for (const VariantSwitch& v : current->variants)
    if (v.item == item && v.item != kViewNoData) return v.view;
  // Reached when the view has no variant for the item, such as item 21 chosen while 21 is on show:
  // its row lists only 22.
  return currentView;
}

// The reference points into the texts kept by texts(), or to kNone, so callers may hold it without
// copying. Views that share a title, such as 20 to 23, still have one string per row.
const std::string& viewTitle(int viewMode) {
  const int i = indexOfView(viewMode);
  return i < 0 ? kNone : texts().titles[static_cast<size_t>(i)];
}

// Works on a copy, so the stored title that viewTitleAsOf passes in keeps its plain form for the
// next call.
std::string titleAsOf(std::string_view title, int asOfMatchday) {
  std::string text(title);
  // Matchday 0 stands for the latest tables and leaves the title alone, as does a negative number.
  // An empty title stays empty, so a view without a row does not get a suffix with nothing in
  // front of it.
  if (asOfMatchday > 0 && !text.empty())
    text += "（第" + std::to_string(asOfMatchday) + "節終了時）";
  return text;
}

// An unknown code needs no test here: viewTitle gives an empty string for it, and titleAsOf
// returns that unchanged for every matchday.
std::string viewTitleAsOf(int viewMode, int asOfMatchday) {
  return titleAsOf(viewTitle(viewMode), asOfMatchday);
}

// Empty both for an unknown code and for view 11. A caller that would write the result to the
// status line should ask hasLegend first, or it would clear a text that view 11 means to leave
// alone.
const std::string& viewLegend(int viewMode) {
  const int i = indexOfView(viewMode);
  return i < 0 ? kNone : texts().legends[static_cast<size_t>(i)];
}

// Tests the pointer and not the text, so a row with "" as its legend counts as having one and
// would blank the status line.
bool hasLegend(int viewMode) {
  const ViewRow* row = findView(viewMode);
  return row != nullptr && row->legend != nullptr;
}

// Joins two sources: rows whose item is enabled everywhere, and the list in the row of the view on
// show. For view 13 the first gives bits 5 and 9 (views 15 and 23) and the second adds bit 4 (view
// 14). The result depends on the view alone, not on what was enabled before.
PopupEnabled popupEnabledFor(int viewMode) {
  PopupEnabled p;
  for (size_t i = 0; i < kRowCount; ++i)
    if (kViewRows[i].popupAlwaysEnabled) p.rowBits |= 1u << i;
  // A code without a row skips this part and keeps just the items that are enabled everywhere.
  if (const ViewRow* row = findView(viewMode)) {
    // Goes through all six slots and does not stop at the first kViewNoData. View 10 fills all
    // six, so a seventh item there needs a larger array in ViewRow.
    for (ViewModeCode item : row->enablesPopup) {
      const int i = indexOfView(item);
      // Unused slots are passed over, and so is a code without a row: its index is -1, and a shift
      // by a negative count is undefined.
      if (item != kViewNoData && i >= 0) p.rowBits |= 1u << i;
    }
  }
  return p;
}

// Reads the bits with the same row numbering that popupEnabledFor used to set them. The test of i
// comes first because it guards the shift; an unknown item counts as disabled.
bool popupItemEnabled(const PopupEnabled& popup, ViewModeCode item) {
  const int i = indexOfView(item);
  return i >= 0 && (popup.rowBits & (1u << i)) != 0;
}

// Finds the index by subtracting the start of the table from the row's address, so row must be an
// element of kViewRows, as viewRows and findView give it. A copied ViewRow would yield a
// meaningless index. The row of view 12 lies two elements in and gets shapes[2].
const ShapeTexts& shapeTexts(const ViewRow& row) {
  return texts().shapes[static_cast<size_t>(&row - kViewRows)];
}

}  // namespace talvernix
