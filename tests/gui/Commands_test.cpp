// Command routing: the menu table, every view command, the pop-up enabling, the category
// switch, the cross-group panel, row marks, panel selection, the layout and sizing commands.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <set>

#include "AppFormFixture.h"
#include "app/MenuTable.h"
#include "platform/TextMeasure.h"
#include "presentation/CellRenderer.h"
#include "presentation/qt/RaceChartView.h"
#include "tests/core/TestChanceSeasons.h"

namespace talvernix {
namespace {

using CommandsTest = AppFormTest;

// The table fixes name, caption and key of the listed items; the sweep after it covers all actions
// under the form, so a key on an unlisted item is noticed as well.
TEST_F(CommandsTest, EveryShortcutIsBoundOnceAndEveryItemHasItsCaption) {
  TForm1& f = startWithSeason();
  struct Item {
    const char* name;
    const char* caption;
    const char* key;
  };
  const std::vector<Item> items{{"Web1", "Webサイトを開く（&W)", ""},
                                {"Paste1", "貼付け", "Ctrl+V"},
                                {"N7", "一時ファイルの保管(&O)", "Ctrl+O"},
                                {"N8", "別ファイルの読込(&R)", "Ctrl+R"},
                                {"Q1", "終了(&Q)", "Ctrl+Q"},
                                {"N1", "最新順位", "F1"},
                                {"N2", "勝点一覧", "F2"},
                                {"N3", "勝敗一覧", "F3"},
                                {"N4", "連勝連敗回数", "F4"},
                                {"HomeAway1", "Home.Away", "F5"},
                                {"N5", "対戦カテゴリー別回数", "F6"},
                                {"N16", "得点失点別試合数", "F7"},
                                {"N20", "クラブ別通算結果", "F8"},
                                {"N6", "入場者数", "F9"},
                                {"N10", "文字：大 (&B)", "Ctrl++"},
                                {"N11", "文字：小 (&S)", "Ctrl+-"},
                                {"N18", "行選択を解除(&L)", "Ctrl+L"},
                                {"N12", "画面キャプチャJPG.OUT", ""},
                                {"N17", "画面サイズ最適化(&W)", "Ctrl+W"},
                                {"Path1", "Path (&P)", ""},
                                {"Check1", "Check", ""},
                                {"AllRank", "総合順位", ""},
                                {"Places", "順位の可能性", ""},
                                {"PlacesPopup", "順位の可能性", ""},
                                {"PlaceChances", "順位予想", ""},
                                {"PlaceChancesPopup", "順位予想", ""},
                                {"GameChances", "試合予想", ""},
                                {"GameChancesPopup", "試合予想", ""},
                                {"ClubPage", "クラブ成績", ""},
                                {"ClubPagePopup", "クラブ成績", ""},
                                {"ClearMyClub", "マイクラブの解除", ""},
                                {"AiteTeam", "相手クラブ名表示", ""},
                                {"GetLostTeam", "得失点+相手名", ""},
                                {"N21", "節順対戦表示", ""},
                                {"RacePlaces", "順位推移", ""},
                                {"RacePlacesPopup", "順位推移", ""},
                                {"RacePoints", "勝点推移", ""},
                                {"RacePointsPopup", "勝点推移", ""},
                                {"TitleRace", "優勝確率推移", ""},
                                {"TitleRacePopup", "優勝確率推移", ""},
                                {"WLmark", "勝敗マーク表示", ""},
                                {"N22", "得失点差別試合数", ""},
                                {"N13", "入場者数：全クラブ", ""},
                                {"N15", "表のCOPY", "Ctrl+C"}};
  for (const Item& i : items) {
    SCOPED_TRACE(i.name);
    QAction* a = f.action(i.name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text().toStdString(), i.caption);
    EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText).toStdString(), i.key);
  }
  EXPECT_EQ(f.action("N18")->statusTip().toStdString(), "行が選択されている時、それを消す");

  // A multiset keeps duplicates, so a key bound twice gives a count of 2. The total of 18 equals
  // the keys in the table above: nine function keys and nine with Ctrl.
  std::multiset<QString> keys;
  for (QAction* a : f.findChildren<QAction*>())
    if (!a->shortcut().isEmpty()) keys.insert(a->shortcut().toString());
  for (const QString& k : keys) EXPECT_EQ(keys.count(k), 1u) << k.toStdString();
  EXPECT_EQ(keys.size(), 18u);

  std::vector<std::string> bar;
  for (QAction* m : f.menuBar()->actions()) bar.push_back(m->text().toStdString());
  EXPECT_EQ(bar, (std::vector<std::string>{"File(&F)", "結果表示(&D)", "表示 (&G)", "Info"}));
  // The pop-up's captions are compared in order, with "-" for a separator. Items that are disabled
  // at the moment are in the list too, since actions() returns them all.
  std::vector<std::string> popup;
  for (QAction* a : child<QMenu>("PopupMenu1")->actions())
    popup.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  EXPECT_EQ(popup, (std::vector<std::string>{
                       "総合順位", "順位の可能性", "順位予想", "試合予想", "クラブ成績",
                       "相手クラブ名表示", "得失点+相手名", "節順対戦表示", "順位推移", "勝点推移",
                       "優勝確率推移", "勝敗マーク表示", "得失点差別試合数", "入場者数：全クラブ",
                       "-", "表のCOPY", "表を画像で保存…"}));
  // With this policy Qt emits customContextMenuRequested for a right click instead of opening a
  // menu of the grid's own.
  for (StringGrid* g :
       {grid("SG001"), grid("SG002"), grid("SG003"), grid("SG004"), grid("StringGrid5")})
    EXPECT_EQ(g->contextMenuPolicy(), Qt::CustomContextMenu);
}

// Shared by the menu item and its pop-up twin, which must show the same legend. The comparison is
// exact, so the leading and trailing spaces count.
constexpr const char* kPlacesLegend =
    " 12 最高・最低：勝点だけで見た最終順位の範囲（同勝点はどちらにも）　◎：確定　●：可能性あり　";

struct ViewCase {
  const char* action;
  const char* key;
  int view;
  const char* title;
  const char* legend;
};

TEST_F(CommandsTest, EveryViewMenuItemShowsItsView) {
  TForm1& f = startWithSeason();
  // The order gives N1 something to do: it follows N6, so view 10 must really be reached from view
  // 90. An item without a shortcut has an empty key.
  const std::vector<ViewCase> cases{
      {"N2", "F2", 20, "勝点一覧", " 20　◆表示形式　累計勝点_（当節勝点)　■01～18：試合実施順　　"},
      {"N3", "F3", 30, "勝敗一覧",
       " 30 獲得勝点　◆緑：連勝　◆ピンク：連敗　　　■01～18：試合実施順　"},
      {"N4", "F4", 40, "連勝連敗回数", " 40  連勝試合数：連敗試合数"},
      {"HomeAway1", "F5", 50, "Home.Away", " 50 勝敗試合数=（勝-PK勝-PK敗-敗）　　　"},
      {"N5", "F6", 60, "対戦カテゴリ別試合数",
       " 60 対戦カテゴリー別の（勝-PK勝-PK敗-敗）試合数　　　"},
      {"N16", "F7", 70, "得点失点 試合数", " 70 得点・失点　試合数　　"},
      {"N20", "F8", 80, "通算対戦成績",
       " 80 クラブ別通算対戦成績【後半戦】　通算（通算2勝 - 通算2敗) "},
      {"N6", "F9", 90, "入場者数", " 90 観客入場者数　Homeの試合日順　　"},
      {"N1", "F1", 10, "最新順位", " 10  勝数～敗数：試合数"},
      {"Places", "", 12, "順位の可能性", kPlacesLegend},
      {"N21", "", 23, "勝点一覧", " 23　（得-失）HA.相手クラブ　　青文字：未試合　"},
      {"RacePlaces", "", 24, "順位推移",
       " 24 順位推移：各節終了時の順位　線かクラブ名のクリックでそのクラブを強調　"},
      {"RacePoints", "", 25, "勝点推移",
       " 25 勝点推移：各節終了時の勝点　線かクラブ名のクリックでそのクラブを強調　"},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.action);
    QAction* a = f.action(c.action);
    EXPECT_EQ(a->shortcut().toString().toStdString(), c.key);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_EQ(f.viewMode(), c.view);
    EXPECT_EQ(text(label("LblDispCont")), c.title);
    EXPECT_EQ(text(label("Lmess")), c.legend);
    // Checked for the two race views as well: the first group's grid is filled with its clubs even
    // when a chart is what the user sees.
    EXPECT_EQ(cell(grid("SG001"), 0, 1), "01 札幌");
    EXPECT_EQ(cell(grid("SG001"), 0, 0), "順.Team");
    EXPECT_TRUE(shown(panel("P001")));
  }
}

// The chances are played out off the UI thread: the view says "計算中…" at once, a timer keeps
// firing meanwhile, and the figures then shown are those the season gives on one thread (as the
// exporter's). A newer command supersedes the work, and its answer never shows.
TEST_F(CommandsTest, TheChanceViewsComputeWhileTheWindowKeepsAnswering) {
  // The sample season: enough games left that the seasons take a while.
  std::filesystem::copy_file(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23",
                             folder() / "GameData.J23");
  // The sample file and the empty settings are put in the folder before start(), so that the form
  // finds them when it opens.
  writeSettingsText("");
  TForm1& f = start();
  f.setChanceSeasons(kTestChanceSeasons);
  // Setting the index in code does not emit activated, so the handler is called by hand. findData
  // looks for the matchday stored with the entry, not for its position in the box.
  const auto chooseMatchday = [&](int matchday) {
    QComboBox* box = comboBox("AsOfBox");
    box->setCurrentIndex(box->findData(matchday));
    f.AsOfBoxSelect();
  };
  for (const char* item : {"PlaceChances", "GameChances", "TitleRace"}) {
    SCOPED_TRACE(item);
    // Back to the standings and matchday 0 before each item, so that the three start from the same
    // state.
    trigger("N1");
    chooseMatchday(0);
    trigger(item);
    if (!f.chancesBusy()) continue;  // kept from an earlier view
    // The message stands in column 2 of the title race and column 3 of the other two views. The
    // std::string makes this a comparison of text; two const char pointers would be compared by
    // address.
    EXPECT_EQ(cell(grid("SG001"), item == std::string("TitleRace") ? 2 : 3, 1), "計算中…");
    if (item == std::string("TitleRace")) {
      auto* chart = f.findChild<RaceChartView*>(QStringLiteral("Chart1"));
      ASSERT_NE(chart, nullptr);
      EXPECT_EQ(chart->race().note, cp932("計算中…")) << "the chart says so, not the hidden grid";
    }
    // The ticks show that the event loop is not blocked: a timer of 5 ms can fire only if control
    // returns to the loop while the work is running.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    QElapsedTimer clock;
    clock.start();
    // Events are processed in slices of up to 10 ms. The limit of two minutes turns work that does
    // not end into a failed expectation below instead of a test that hangs.
    while (f.chancesBusy() && clock.elapsed() < 120000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(f.chancesBusy());
    EXPECT_GT(ticks, 0) << "the timer fired while the seasons were played out";
  }
  // The title race is the last item of the loop, and its view is still on show when the chances
  // have settled.
  EXPECT_EQ(f.viewMode(), 26);

  FixedTextMeasure measure;
  // A second season without a window reads the same file with the same number of played-out
  // seasons, so its tables can serve as the expected ones. The trailing underscore is needed
  // because inline is a keyword.
  SeasonOnShow inline_(measure);
  inline_.setChanceSeasons(kTestChanceSeasons);
  QuietMessageSink quiet;
  ASSERT_TRUE(inline_.loadFile(folder() / "GameData.J23", quiet).loaded());
  for (const char* item : {"PlaceChances", "GameChances"}) {
    trigger(item);
    QElapsedTimer clock;
    clock.start();
    while (f.chancesBusy() && clock.elapsed() < 120000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Category and view are taken from the form, so both sides build the same tables. The chances
    // must be settled before build(), or the tables would be built without the finished figures.
    inline_.setCategory(f.season().category());
    inline_.setView(f.viewMode());
    inline_.settleChances();
    inline_.build();
    // Panels are numbered from 1, hence the inclusive upper bound.
    for (int k = 1; k <= inline_.panelCount(); ++k)
      EXPECT_EQ(f.season().tableText(k), inline_.tableText(k)) << item << " " << k;
  }

  // Another matchday while the seasons are played out: the old answer is dropped.
  trigger("PlaceChances");
  const std::vector<int> offered = f.season().offeredMatchdays();
  // Two matchdays are needed to supersede one by the other. The assertion also protects the
  // indexing below.
  ASSERT_GE(offered.size(), 2u);
  chooseMatchday(offered[0]);
  // No events are processed between the two choices, so the second one arrives before the form can
  // show an answer to the first.
  chooseMatchday(offered[1]);
  QElapsedTimer clock;
  clock.start();
  while (f.chancesBusy() && clock.elapsed() < 120000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // The comparison season is given the second matchday alone. Had the form shown the superseded
  // answer, its table would be the one for offered[0].
  inline_.chooseMatchday(offered[1]);
  inline_.setView(kViewPlaceChances);
  inline_.settleChances();
  inline_.build();
  EXPECT_EQ(f.season().tableText(1), inline_.tableText(1));
}

TEST_F(CommandsTest, PopupItemsShowTheirViewsWhereEnabled) {
  TForm1& f = startWithSeason();
  struct Case {
    const char* from;
    const char* popup;
    int view;
    const char* title;
    const char* legend;
  };
  // Each item is triggered from a view in which it is enabled. Views 61, 91 and 22 are variants
  // that keep the title and legend of 60, 90 and 20, so the view number is what tells them apart.
  for (const Case& c :
       {Case{"N5", "WLmark", 61, "対戦カテゴリ別試合数",
             " 60 対戦カテゴリー別の（勝-PK勝-PK敗-敗）試合数　　　"},
        Case{"N16", "N22", 71, "得失点差別 試合数", " 71 得失点差別　試合数　　　"},
        Case{"N1", "PlacesPopup", 12, "順位の可能性", kPlacesLegend},
        Case{"N6", "AiteTeam", 91, "入場者数", " 90 観客入場者数　Homeの試合日順　　"},
        Case{"N2", "GetLostTeam", 22, "勝点一覧",
             " 20　◆表示形式　累計勝点_（当節勝点)　■01～18：試合実施順　　"}}) {
    SCOPED_TRACE(c.popup);
    trigger(c.from);
    trigger(c.popup);
    EXPECT_EQ(f.viewMode(), c.view);
    EXPECT_EQ(text(label("LblDispCont")), c.title);
    EXPECT_EQ(text(label("Lmess")), c.legend);
    EXPECT_EQ(cell(grid("SG001"), 0, 1), "01 札幌");
  }
  // A disabled item does nothing.
  trigger("N1");
  // N22 is enabled in view 70 and not in view 10. Triggering a disabled QAction has no effect, so
  // the view must stay.
  trigger("N22");
  EXPECT_EQ(f.viewMode(), 10);
  trigger("N2");
  trigger("PlacesPopup");
  EXPECT_EQ(f.viewMode(), 20);
}

TEST_F(CommandsTest, PopupItemsAreEnabledPerView) {
  TForm1& f = startWithSeason();
  //                             AllRank AiteTeam GetLost N21 WLmark N22 N13
  struct Case {
    const char* action;
    int view;
    // One flag per entry of names below, in the same order.
    std::array<bool, 7> on;
  };
  const std::array<const char*, 7> names{"AllRank", "AiteTeam", "GetLostTeam", "N21",
                                         "WLmark",  "N22",      "N13"};
  // The order of the cases matters, as each starts in the view the one before it left: WLmark
  // needs view 60, N22 view 70, AiteTeam view 90 and N13 view 91. Moved elsewhere, such an item
  // would be disabled and the view assertion would stop the test.
  for (const Case& c :
       {Case{"N1", 10, {1, 0, 0, 1, 0, 0, 0}}, Case{"N2", 20, {0, 1, 1, 1, 0, 0, 0}},
        Case{"N3", 30, {0, 0, 0, 1, 0, 0, 0}}, Case{"N4", 40, {0, 0, 0, 1, 0, 0, 0}},
        Case{"HomeAway1", 50, {0, 0, 0, 1, 0, 0, 0}}, Case{"N5", 60, {0, 0, 0, 1, 1, 0, 0}},
        Case{"WLmark", 61, {0, 0, 0, 1, 1, 0, 0}}, Case{"N16", 70, {0, 0, 0, 1, 0, 1, 0}},
        Case{"N22", 71, {0, 0, 0, 1, 0, 0, 0}}, Case{"N20", 80, {0, 0, 0, 1, 0, 0, 0}},
        Case{"N6", 90, {0, 1, 0, 1, 0, 0, 1}}, Case{"AiteTeam", 91, {0, 1, 0, 1, 0, 0, 1}},
        Case{"N13", 92, {0, 0, 0, 1, 0, 0, 0}}, Case{"N21", 23, {0, 1, 1, 1, 0, 0, 0}},
        Case{"Places", 12, {0, 0, 0, 1, 0, 0, 0}}}) {
    SCOPED_TRACE(c.action);
    trigger(c.action);
    ASSERT_EQ(f.viewMode(), c.view);
    EXPECT_EQ(f.action("PlacesPopup")->isEnabled(), c.view == 10);
    // The race items go with views 10 and 20 themselves, not with their variants: in view 23 and
    // view 12 they are off.
    for (const char* chart : {"RacePlacesPopup", "RacePointsPopup"})
      EXPECT_EQ(f.action(chart)->isEnabled(), c.view == 10 || c.view == 20) << chart;
    EXPECT_TRUE(f.action("Places")->isEnabled());
    for (size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(f.action(names[i])->isEnabled(), c.on[i]) << names[i];
  }
  // AllRank is enabled in view 10 alone, so the standings come first. In view 11 just N21, index
  // 3, remains on.
  trigger("N1");
  trigger("AllRank");
  EXPECT_EQ(f.viewMode(), 11);
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(f.action(names[i])->isEnabled(), i == 3) << names[i];
}

TEST_F(CommandsTest, OpponentAndGoalVariantsSwitchOnlyFromTheirViews) {
  TForm1& f = startWithSeason();
  struct Case {
    int from;
    const char* action;
    int to;
  };
  // Among the points views the item selects its variant and stays there when repeated (21 gives
  // 21), while between 90 and 91 it goes back and forth. Views 10 and 30 have no such variant and
  // stay.
  for (const Case& c :
       {Case{20, "AiteTeam", 21}, Case{21, "AiteTeam", 21}, Case{22, "AiteTeam", 21},
        Case{23, "AiteTeam", 21}, Case{90, "AiteTeam", 91}, Case{91, "AiteTeam", 90},
        Case{10, "AiteTeam", 10}, Case{20, "GetLostTeam", 22}, Case{21, "GetLostTeam", 22},
        Case{22, "GetLostTeam", 22}, Case{23, "GetLostTeam", 22}, Case{30, "GetLostTeam", 30}}) {
    SCOPED_TRACE(::testing::Message() << c.from << " " << c.action);
    // View and item are set past the menu actions. Through the menu, a case such as view 10 with
    // AiteTeam would stop at the disabled action and not reach the rule tested here.
    f.setViewMode(c.from);
    if (c.action == std::string("AiteTeam"))
      f.chooseViewItem(kViewPointsOpponent);
    else
      f.chooseViewItem(kViewPointsScore);
    EXPECT_EQ(f.viewMode(), c.to);
  }
}

TEST_F(CommandsTest, SwitchingToJ1WritesTheSettingsFirstAndLeavesView60) {
  TForm1& f = startWithSeason();
  trigger("N5");
  ASSERT_EQ(f.viewMode(), 60);
  // Both values are set by hand to something other than their cleared state, so that the switch
  // can be seen to reset them.
  f.markedRow = 3;
  f.selectedGroupPanel = 2;
  // A settings file that cannot be written reports it: at that moment no table was rebuilt.
  // (read-only: its owner's write bit is off, which stops root too)
  std::filesystem::permissions(settingsFile(), std::filesystem::perms(0444));
  std::string firstClubWhenSaving;
  // The callback runs while the failed write is being reported and notes which club the first grid
  // shows then. If it is still a J2/J3 club, the settings were written before the tables were
  // rebuilt.
  sink.onMessage = [&] { firstClubWhenSaving = cell(grid("SG001"), 0, 1); };

  // setCurrentIndex changes the box without emitting activated, the signal of a user's choice, so
  // the test emits it itself.
  comboBox("ComboBox1")->setCurrentIndex(0);
  emit comboBox("ComboBox1")->activated(0);

  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "OPEN不可\n\n読み取り専用のファイルです");
  EXPECT_EQ(firstClubWhenSaving, "01 札幌");
  // The failed write is reported but does not stop the switch: the tables now hold J1 clubs.
  EXPECT_EQ(cell(grid("SG001"), 0, 1), "01 浦和");
  // View 60 is not offered in J1, where its menu item N5 is disabled, so the form falls back to
  // the standings.
  EXPECT_EQ(f.viewMode(), 10);
  EXPECT_EQ(f.markedRow, -1);
  EXPECT_EQ(f.selectedGroupPanel, 0);
  EXPECT_EQ(checkBox("CheckBox1")->text().toStdString(), "J1 EAST");
  EXPECT_EQ(checkBox("CheckBox2")->text().toStdString(), "J1 WEST");
  // J1 has two groups: the other two boxes are gone, not blank.
  EXPECT_FALSE(shown(checkBox("CheckBox3")));
  EXPECT_FALSE(shown(checkBox("CheckBox4")));
  EXPECT_TRUE(shown(checkBox("CheckBox2")));
  EXPECT_TRUE(checkBox("CheckBox1")->isChecked() && checkBox("CheckBox2")->isChecked());
  EXPECT_FALSE(checkBox("CheckBox3")->isChecked() || checkBox("CheckBox4")->isChecked());
  EXPECT_EQ(text(label("Label1")), "J1 EAST");
  EXPECT_EQ(text(label("Label3")), "WEST-A");  // kept
  EXPECT_FALSE(f.action("N5")->isEnabled());
  EXPECT_FALSE(shown(panel("P003")));
  // Two panels share the height at full width. They start 480 apart and are 479 high, which leaves
  // one pixel between them.
  EXPECT_EQ(panel("P001")->geometry(), QRect(0, 0, 1430, 479));
  EXPECT_EQ(panel("P002")->geometry(), QRect(0, 480, 1430, 479));
}

TEST_F(CommandsTest, SwitchingBackToJ2J3ChecksAllFourGroups) {
  TForm1& f = startWithSeason();
  comboBox("ComboBox1")->setCurrentIndex(0);
  emit comboBox("ComboBox1")->activated(0);
  // The file already holds the new category after the switch, not the one that was left.
  EXPECT_NE(settingsText().find("Categ=0\r\n"), std::string::npos);
  // One J1 box is switched off so that the four checked boxes below prove a reset; if the boxes
  // were simply kept, the second would still be off.
  checkBox("CheckBox2")->setChecked(false);
  trigger("N3");

  comboBox("ComboBox1")->setCurrentIndex(1);
  emit comboBox("ComboBox1")->activated(1);
  EXPECT_NE(settingsText().find("Categ=1\r\n"), std::string::npos);
  EXPECT_EQ(f.viewMode(), 30);  // the view survives the switch
  EXPECT_EQ(cell(grid("SG001"), 0, 1), "01 札幌");
  for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(groupChecks()[k]->isChecked());
  EXPECT_EQ(checkBox("CheckBox3")->text().toStdString(), "WEST-A");
  for (QCheckBox* box : groupChecks()) EXPECT_TRUE(shown(box));
  EXPECT_EQ(text(label("Label4")), "WEST-B");
  EXPECT_TRUE(f.action("N5")->isEnabled());
  EXPECT_TRUE(shown(panel("P004")));
}

TEST_F(CommandsTest, CrossGroupViewsReplaceTheGroupPanels) {
  TForm1& f = startWithSeason();
  // A mark is planted to show that entering the overall table clears it.
  f.markedOverallRow = 4;
  trigger("AllRank");
  EXPECT_EQ(f.viewMode(), 11);
  EXPECT_TRUE(shown(panel("Panel6")));
  // The cross-group panel takes the whole area of the group panels, which are all hidden
  // meanwhile.
  EXPECT_EQ(panel("Panel6")->geometry(), QRect(QPoint(0, 0), panel("PanelBack")->size()));
  for (QFrame* p : groupPanels()) EXPECT_FALSE(shown(p));
  EXPECT_EQ(text(label("Label8")), "総合順位");
  // The main title stays that of the standings; the overall table has its own heading in Label8.
  EXPECT_EQ(text(label("LblDispCont")), "最新順位");
  EXPECT_EQ(f.markedOverallRow, -1);
  EXPECT_EQ(panel("Panel11")->height(), label("Label8")->height());
  EXPECT_EQ(cell(grid("StringGrid5"), 0, 0), "順.Team");

  trigger("N2");
  EXPECT_FALSE(shown(panel("Panel6")));
  for (QFrame* p : groupPanels()) EXPECT_TRUE(shown(p));

  // N13 is enabled in the attendance views, so N6 has to come first.
  trigger("N6");
  trigger("N13");
  EXPECT_EQ(f.viewMode(), 92);
  EXPECT_TRUE(shown(panel("Panel6")));
  EXPECT_FALSE(shown(panel("P001")));
  EXPECT_EQ(text(label("Label8")), "総合入場者数");
  EXPECT_EQ(text(label("Lmess")), " 92 全クラブの観客入場者数　Homeの試合日順　　");

  trigger("N1");
  EXPECT_FALSE(shown(panel("Panel6")));
  EXPECT_TRUE(shown(panel("P001")));
}

// A row that stands for no club (a game of view 14) is marked on its own, and "行選択を解除"
// clears such marks; a club's row makes its club my club instead, which that command keeps.
TEST_F(CommandsTest, RowMarksAndTheirClearing) {
  TForm1& f = startWithSeason();
  trigger("GameChances");
  // The signal carries the row alone; the grid that emits it tells the group, here the second.
  emit grid("SG002")->cellDoubleClicked(2);
  EXPECT_EQ(f.markedGrid, 2);
  EXPECT_EQ(f.markedRow, 2);
  EXPECT_EQ(f.season().myClub(), "");
  // Row 0 is refused, so the mark set on row 2 before it stays.
  emit grid("SG002")->cellDoubleClicked(0);  // the header row is no row to mark
  EXPECT_EQ(f.markedRow, 2);

  trigger("N1");  // a view change keeps the mark
  EXPECT_EQ(f.markedRow, 2);
  trigger("AllRank");
  emit grid("StringGrid5")->cellDoubleClicked(5);
  // This row belongs to a club, so the double click sets my club and leaves the row mark at -1.
  EXPECT_EQ(f.markedOverallRow, -1);
  EXPECT_EQ(f.season().myClub(), grid("StringGrid5")->model().clubOfRow(5));

  QAction* clear = f.action("N18");
  EXPECT_EQ(clear->text().toStdString(), "行選択を解除(&L)");
  clear->trigger();
  EXPECT_EQ(f.markedRow, -1);
  EXPECT_EQ(f.markedOverallRow, -1);
  // The clearing resets the row numbers but not the grid number, so markedGrid alone does not mean
  // that something is marked; markedRow must be read with it.
  EXPECT_EQ(f.markedGrid, 2);
  EXPECT_FALSE(f.season().myClub().empty());
}

// A double click on any cell of a club's row, the fixed name column included, makes that club my
// club, whichever row was current; it is marked wherever its row stands, kept in the settings
// file over a restart, and shown by the club page. One command clears it.
TEST_F(CommandsTest, ADoubleClickMakesTheRowsClubMyClub) {
  TForm1& f = startWithSeason();
  StringGrid* sg = grid("SG002");
  // Real mouse events are sent, since the test is about which cell is hit and the signal would
  // pass over that step. They go to the viewport, whose coordinates cellRect is used in, and a
  // release carries no pressed button.
  const auto send = [sg](QEvent::Type type, int col, int row) {
    const QPoint pos = sg->cellRect(col, row).center();
    QMouseEvent event(type, QPointF(pos), QPointF(sg->viewport()->mapToGlobal(pos)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(sg->viewport(), &event);
  };
  send(QEvent::MouseButtonPress, 3, 1);  // the current row is another club's
  send(QEvent::MouseButtonRelease, 3, 1);
  // The double click lands on row 2 in the fixed name column while row 1 is current. The order
  // press, release, double click, release is the one Qt delivers for two quick clicks.
  send(QEvent::MouseButtonDblClick, 0, 2);
  send(QEvent::MouseButtonRelease, 0, 2);
  const std::string club = sg->model().clubOfRow(2);
  ASSERT_FALSE(club.empty());
  EXPECT_NE(club, sg->model().clubOfRow(1));
  // The current row has not moved, so the club must come from the row that was hit and not from
  // the current one.
  EXPECT_EQ(sg->model().currentRow(), 1);
  EXPECT_EQ(f.season().myClub(), club);
  EXPECT_EQ(f.markedRow, -1);  // marked by its club, not by a row number
  // The key must directly follow FontStep, and the club's name must fill the rest of its line.
  EXPECT_NE(settingsText().find("\r\nFontStep=0\r\nMyClub=" + club + "\r\n"), std::string::npos);

  // Another view, matchday or layout puts the club on another row: it stays marked.
  const std::vector<std::function<void()>> changes{
      [&] { trigger("N3"); },
      [&] {
        comboBox("AsOfBox")->setCurrentIndex(1);  // the first matchday
        emit comboBox("AsOfBox")->activated(1);
      },
      [&] { radioButton("RadioButton2")->click(); }, [&] { trigger("AllRank"); }};
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    // The overall table is shown in its own grid; the other changes leave the club in its group's
    // grid.
    const GridModel& model =
        f.viewMode() == kViewOverall ? grid("StringGrid5")->model() : sg->model();
    const int row = model.rowOfClub(club);
    // Row 0 is the header, so a club that was found stands in row 1 or below. Its name cell starts
    // with the rank, as in "01 札幌", hence the comparison of the end.
    ASSERT_GE(row, 1);
    EXPECT_TRUE(model.cell(0, row).ends_with(club));
  }

  // This destroys the form, so f and sg must not be used from here on. The club's name is a copy
  // and stays valid.
  form.reset();
  TForm1& g = start();
  EXPECT_EQ(g.season().myClub(), club);
  trigger("ClubPage");
  EXPECT_EQ(g.viewMode(), kViewClub);
  EXPECT_TRUE(shown(panel("Panel6")));
  EXPECT_EQ(grid("StringGrid5")->model().cell(0, 0), club);
  EXPECT_EQ(text(label("Label8")), "クラブ成績");
  // Its group's race stands below the table.
  const QWidget* chart = child<QWidget>("ClubChart");
  EXPECT_TRUE(shown(chart));
  EXPECT_GE(chart->y(), grid("StringGrid5")->geometry().bottom());
  EXPECT_GT(chart->height(), 100);

  trigger("ClearMyClub");
  EXPECT_EQ(g.season().myClub(), "");
  // The key stays in the file with an empty value, which stands for no club.
  EXPECT_NE(settingsText().find("\r\nMyClub=\r\n"), std::string::npos);
  EXPECT_EQ(cell(grid("StringGrid5"), 0, 1),
            "マイクラブがありません。表のクラブの行をダブルクリックしてください");
  // A double click on the page's rows chooses no club; one on a table's row shows its page.
  emit grid("StringGrid5")->cellDoubleClicked(1);
  // Rows of the club page are games or figures of one club, so they must not set my club again
  // after it was cleared.
  EXPECT_EQ(g.season().myClub(), "");
  trigger("N1");
  emit grid("SG001")->cellDoubleClicked(1);
  trigger("ClubPage");
  EXPECT_EQ(grid("StringGrid5")->model().cell(0, 0), grid("SG001")->model().clubOfRow(1));
}

// "凡例" shows the view's own legend and a line per mark and colour; the legend line's tooltip
// holds the same key.
TEST_F(CommandsTest, TheKeyWindowAndTooltipShowTheViewsMarks) {
  TForm1& f = startWithSeason();
  trigger("N3");
  // Starts at -1 so that a dialog that was not opened cannot pass for one with no lines.
  int lines = -1;
  std::string legend;
  // The runner takes the place of showing the dialog: the labels are read while the dialog exists,
  // and the returned code ends it as if the user had closed it.
  f.setDialogRunner([&](QDialog& d) {
    legend = d.findChild<QLabel*>(QStringLiteral("KeyLegend"))->text().toStdString();
    lines = 0;
    while (d.findChild<QLabel*>(QStringLiteral("KeyMeaning%1").arg(lines)) != nullptr) ++lines;
    return int(QDialog::Rejected);
  });
  trigger("Legend1");
  // The label pads its legend with spaces, which the window leaves out; trimmed() removes the wide
  // ones as well.
  EXPECT_EQ(legend, label("Lmess")->text().trimmed().toStdString());
  EXPECT_EQ(lines, static_cast<int>(viewKey(kViewResults).size()));
  const std::string tip = label("Lmess")->toolTip().toStdString();
  EXPECT_NE(tip.find("試合を行った順"), std::string::npos);
  EXPECT_NE(tip.find("J2のクラブ"), std::string::npos);
  // A change of view must renew the tooltip too, so a mark from the key of the new view is looked
  // for.
  trigger("HomeAway1");
  EXPECT_NE(label("Lmess")->toolTip().toStdString().find("▲"), std::string::npos);
}

TEST_F(CommandsTest, AClickSelectsTheGroupHeaderAndACheckBoxClearsIt) {
  TForm1& f = startWithSeason();
  const QColor normal(230, 230, 223), selected(230, 200, 100);
  emit grid("SG003")->cellClicked();
  EXPECT_EQ(f.selectedGroupPanel, 3);
  // The grid SG003 selects panel number 3, which is index 2 here: the selection counts from 1
  // because 0 stands for none.
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(headerPanels()[k]->palette().color(QPalette::Window), k == 2 ? selected : normal);

  // The box belongs to another group than the selected one, and the selection is cleared all the
  // same. click() emits clicked, so the layout follows at once without the update button.
  checkBox("CheckBox2")->click();
  EXPECT_EQ(f.selectedGroupPanel, 0);
  EXPECT_EQ(panel("Panel9")->palette().color(QPalette::Window), normal);
  EXPECT_FALSE(shown(panel("P002")));
}

TEST_F(CommandsTest, ScreenUpdateLaysOutAndSaves) {
  startWithSeason();
  // setChecked emits no clicked signal, so the boxes and radio buttons just hold their new state
  // until the update button applies it.
  checkBox("CheckBox1")->setChecked(false);
  radioButton("RadioButton2")->setChecked(true);
  button("Button3")->click();
  EXPECT_FALSE(shown(panel("P001")));
  // The panels on show fill two columns from the top left, and the hidden first one leaves no gap.
  // Half of 1430 is 715, less one pixel between the columns: 714.
  EXPECT_EQ(panel("P002")->geometry(), QRect(0, 0, 714, 479));
  EXPECT_EQ(panel("P003")->geometry(), QRect(715, 0, 714, 479));
  EXPECT_EQ(panel("P004")->geometry(), QRect(0, 480, 714, 479));
  const std::string saved = settingsText();
  EXPECT_NE(saved.find("P001=0\r\nP002=1\r\n"), std::string::npos);
  EXPECT_NE(saved.find("RB1=0\r\nRB2=1\r\n"), std::string::npos);
}

TEST_F(CommandsTest, ScreenUpdateInJ1UnchecksPanelsThreeAndFour) {
  startWithSeason("Categ=0\r\n");
  // These boxes are hidden in J1 and can be set only by code here. The update must clear them
  // before it saves, or the file would keep groups that J1 does not have.
  checkBox("CheckBox3")->setChecked(true);
  checkBox("CheckBox4")->setChecked(true);
  button("Button3")->click();
  EXPECT_FALSE(checkBox("CheckBox3")->isChecked());
  EXPECT_FALSE(checkBox("CheckBox4")->isChecked());
  EXPECT_FALSE(shown(panel("P003")));
  EXPECT_NE(settingsText().find("P003=0\r\nP004=0\r\n"), std::string::npos);
}

TEST_F(CommandsTest, FontStepsChangeTheGroupGridsDownToAFloorAndAreKept) {
  TForm1& f = startWithSeason();
  trigger("N10");
  for (StringGrid* g : groupGrids()) {
    EXPECT_EQ(g->model().fontSize(), 21);
    EXPECT_EQ(g->model().defaultRowHeight(), 24);
  }
  // The steps go through the group grids in order, so the last one is left as the current grid.
  EXPECT_EQ(f.currentGrid, &grid("SG004")->model());
  // From step 1, ten presses would lead to -9, but the floor stops the count earlier.
  for (int i = 0; i < 10; ++i) trigger("N11");
  for (StringGrid* g : groupGrids()) EXPECT_EQ(g->model().fontSize(), kSmallestGridFont);
  // The cross-group grid keeps its own size: the steps act on the four group grids.
  EXPECT_EQ(grid("StringGrid5")->model().fontSize(), 19);
  // Presses below the floor are not counted: the next press up is felt at once.
  trigger("N10");
  EXPECT_EQ(grid("SG001")->model().fontSize(), 8);
  trigger("Q1");
  // The floor was step -5, and the one press up from it gives -4. Had the presses below the floor
  // been counted, the file would hold -8.
  EXPECT_NE(settingsText().find("\r\nFontStep=-4\r\n"), std::string::npos);


  // The next start takes the stored step.
  form.reset();
  // The settings are written while no form exists, and the next form reads them as it starts.
  writeSettingsText("FontStep=2\r\n");
  start();
  for (StringGrid* g : groupGrids()) {
    EXPECT_EQ(g->model().fontSize(), 24);
    EXPECT_EQ(g->model().defaultRowHeight(), 26);
  }

  // Up to the step the file keeps, and no further: the next press down is felt at once.
  for (int i = 0; i < 60; ++i) trigger("N10");
  const int largest = grid("SG001")->model().fontSize();
  trigger("N11");
  EXPECT_LT(grid("SG001")->model().fontSize(), largest);
  trigger("N10");
  trigger("Q1");
  EXPECT_NE(settingsText().find("\r\nFontStep=50\r\n"), std::string::npos);
}

TEST_F(CommandsTest, SizingTheWindowToTheTables) {
  TForm1& f = startWithSeason();
  SystemMetrics m = testMetrics();
  // A screen only 700 high is less than the tables ask for, so the upper limit takes effect.
  m.cyFullScreen = 700;
  f.setSystemMetricsSource([m] { return m; });
  trigger("N17");
  // Outer height capped by the screen; never narrower than "画面更新" plus 30.
  EXPECT_EQ(f.height() + 2 * m.cyFrame + m.cyCaption, 700);
  EXPECT_GE(f.width() + 2 * m.cxFrame, button("Button3")->x() + button("Button3")->width() + 30);
  // The date and the matchday box stay whole in the window.
  for (const QWidget* w :
       {static_cast<QWidget*>(label("Label9")), static_cast<QWidget*>(comboBox("AsOfBox"))})
    EXPECT_LE(w->mapTo(&f, QPoint(w->width(), 0)).x(), f.width()) << w->objectName().toStdString();
  EXPECT_EQ(panel("PanelBack")->width(), f.centralWidget()->width());
  // The panels are laid out anew in the resized area.
  const int cell = panel("PanelBack")->height() / 4;
  EXPECT_EQ(panel("P004")->geometry(), QRect(0, 3 * cell, panel("PanelBack")->width(), cell - 1));
}

TEST_F(CommandsTest, CancelLeavesThePastePanel) {
  startWithSeason();
  // The state of an open paste is set up by hand, its panel shown and the tables hidden, so the
  // test needs no clipboard. Cancel has to swap the two back.
  panel("Panel2")->show();
  panel("PanelBack")->hide();
  button("Button2")->click();
  EXPECT_TRUE(shown(panel("PanelBack")));
  EXPECT_FALSE(shown(panel("Panel2")));
}

}  // namespace
}  // namespace talvernix
