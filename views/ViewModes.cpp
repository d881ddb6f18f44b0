// The table of views: codes, menu items, titles, legends and pop-up enabling.
#include "views/ViewModes.h"

#include <array>

#include "platform/Text.h"

namespace talvernix {
namespace {

// Maps view codes to their titles and legends, and menu items to the view they lead to. The texts
// are kept as UTF-8 in one table and converted to CP932 together on first use; lookups go from
// code to table index and then into the converted arrays. Choosing a menu item only computes the
// next code here, and nothing is built. A code without a row in the table gets the shared empty
// text, and its legend request leaves the outcome untouched.
struct ViewText {
  int code;
  const char* title;   // UTF-8
  const char* legend;  // UTF-8; nullptr: Lmess keeps its text
};

// The program's own texts, trailing full-width spaces included.
constexpr std::array<ViewText, 17> kViewTexts{{
    {10, "最新順位", " 10  勝数～敗数：試合数"},
    {11, "総合順位", nullptr},
    {20, "勝点一覧", " 20　◆表示形式　累計勝点_（当節勝点)　■01～18：試合実施順　　"},
    {21, "勝点一覧", " 20　◆表示形式　累計勝点_（当節勝点)　■01～18：試合実施順　　"},
    {22, "勝点一覧", " 20　◆表示形式　累計勝点_（当節勝点)　■01～18：試合実施順　　"},
    {23, "勝点一覧", " 23　（得-失）HA.相手クラブ　　青文字：未試合　"},
    {30, "勝敗一覧", " 30 獲得勝点　◆緑：連勝　◆ピンク：連敗　　　■01～18：試合実施順　"},
    {40, "連勝連敗回数", " 40  連勝試合数：連敗試合数"},
    {50, "Home.Away", " 50 勝敗試合数=（勝-PK勝-PK敗-敗）　　　"},
    {60, "対戦カテゴリ別試合数", " 60 対戦カテゴリー別の（勝-PK勝-PK敗-敗）試合数　　　"},
    {61, "対戦カテゴリ別試合数", " 60 対戦カテゴリー別の（勝-PK勝-PK敗-敗）試合数　　　"},
    {70, "得点失点 試合数", " 70 得点・失点　試合数　　"},
    {71, "得失点差別 試合数", " 71 得失点差別　試合数　　　"},
    {80, "通算対戦成績", " 80 クラブ別通算対戦成績【後半戦】　通算（通算2勝 - 通算2敗) "},
    {90, "入場者数", " 90 観客入場者数　Homeの試合日順　　"},
    {91, "入場者数", " 90 観客入場者数　Homeの試合日順　　"},
    {92, "総合入場者数", " 92 全クラブの観客入場者数　Homeの試合日順　　"},
}};

// CP932 forms, converted once.
struct ViewTextsCp932 {
  // Both arrays run parallel to kViewTexts, so one index serves the table and its converted forms.
  std::array<std::string, kViewTexts.size()> titles;
  std::array<std::string, kViewTexts.size()> legends;
  ViewTextsCp932() {
    for (size_t i = 0; i < kViewTexts.size(); ++i) {
      titles[i] = cp932(kViewTexts[i].title);
      // A row without a legend keeps an empty string in its slot, which leaves the indexes
      // aligned.
      if (kViewTexts[i].legend != nullptr) legends[i] = cp932(kViewTexts[i].legend);
    }
  }
};

const ViewTextsCp932& texts() {
  // Built on the first call and kept until the program ends, so the references handed out by
  // viewTitle and viewLegend stay valid. Initialisation of a local static is thread-safe in C++.
  static const ViewTextsCp932 t;
  return t;
}

// Returns the position in the table, not the code: view 20 gives 2. Callers must test for -1
// before casting to size_t, or the index would become huge.
int indexOfView(int viewMode) {
  for (size_t i = 0; i < kViewTexts.size(); ++i)
    if (kViewTexts[i].code == viewMode) return static_cast<int>(i);
  return -1;
}

// Gives the lookups that return by reference an object that outlives the call.
const std::string kNone;

}  // namespace

// Most items lead to a fixed view whatever is on show; AiteTeam and GetLostTeam depend on
// currentView and return it unchanged where they have no counterpart.
int viewAfterMenuItem(ViewMenuItem item, int currentView) {
  switch (item) {
    case ViewMenuItem::N1:
      return kViewLatest;
    case ViewMenuItem::N2:
      return kViewPoints;
    case ViewMenuItem::N3:
      return kViewResults;
    case ViewMenuItem::N4:
      return kViewStreaks;
    case ViewMenuItem::HomeAway1:
      return kViewHomeAway;
    case ViewMenuItem::N5:
      return kViewCategory;
    case ViewMenuItem::N16:
      return kViewGoalCount;
    case ViewMenuItem::N20:
      return kViewHeadToHead;
    case ViewMenuItem::N6:
      return kViewAttendance;
    case ViewMenuItem::AllRank:
      return kViewOverall;
    case ViewMenuItem::AiteTeam:
      // Among the points views this goes one way, 20, 22 or 23 to 21, and choosing it again in 21
      // stays there. Between the attendance views it toggles, 90 to 91 and back.
      switch (currentView) {
        case kViewPoints:
        case kViewPointsScore:
        case kViewFixtures:
          return kViewPointsOpponent;
        case kViewAttendance:
          return kViewAttendanceOpponent;
        case kViewAttendanceOpponent:
          return kViewAttendance;
        default:
          return currentView;
      }
    case ViewMenuItem::GetLostTeam:
      // Also one way: 20, 21 or 23 lead to 22, and 22 stays.
      switch (currentView) {
        case kViewPoints:
        case kViewPointsOpponent:
        case kViewFixtures:
          return kViewPointsScore;
        default:
          return currentView;
      }
    case ViewMenuItem::N21:
      return kViewFixtures;
    case ViewMenuItem::WLmark:
      return kViewCategoryMarks;
    case ViewMenuItem::N22:
      return kViewGoalDifference;
    case ViewMenuItem::N13:
      return kViewAllClubsAttendance;
  }
  // Reached only by an item value that no case names; the view then stays as it is.
  return currentView;
}

bool isKnownView(int viewMode) {
  return indexOfView(viewMode) >= 0;
}

bool isOverallView(int viewMode) {
  return viewMode == kViewOverall || viewMode == kViewAllClubsAttendance;
}

const std::string& viewTitle(int viewMode) {
  const int i = indexOfView(viewMode);
  return i < 0 ? kNone : texts().titles[static_cast<size_t>(i)];
}

// An empty result can mean an unknown code or a view without a legend, such as 11; setViewLegend
// is the one that checks the table entry itself.
const std::string& viewLegend(int viewMode) {
  const int i = indexOfView(viewMode);
  return i < 0 ? kNone : texts().legends[static_cast<size_t>(i)];
}

void setViewLegend(ViewContext& ctx, int viewMode) {
  const int i = indexOfView(viewMode);
  // Returning before legendSet is touched is what lets the status line keep its text for view 11.
  if (i < 0 || kViewTexts[static_cast<size_t>(i)].legend == nullptr) return;
  ctx.outcome.legendSet = true;
  ctx.outcome.legend = texts().legends[static_cast<size_t>(i)];
}

PopupEnabled popupEnabledFor(int viewMode) {
  PopupEnabled p{};
  p.allRank = viewMode == kViewLatest;
  // A range test over the codes 20 to 23, so it relies on the points views being numbered
  // together; 24 falls outside.
  const bool points = viewMode >= kViewPoints && viewMode <= kViewFixtures;
  const bool attendance = viewMode == kViewAttendance || viewMode == kViewAttendanceOpponent;
  p.aiteTeam = points || attendance;
  p.getLostTeam = points;
  p.n21 = true;
  p.wlMark = viewMode == kViewCategory || viewMode == kViewCategoryMarks;
  p.n22 = viewMode == kViewGoalCount;
  p.n13 = attendance;
  return p;
}

}  // namespace talvernix
