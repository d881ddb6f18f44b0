// Start-up of the main window: its design, the three outcomes of loading the data file, and the
// stored category applied at start.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "AppFormFixture.h"

namespace talvernix {
namespace {

using StartupTest = AppFormTest;

TEST_F(StartupTest, DesignOfTheWindow) {
  TForm1& f = start();
  EXPECT_EQ(f.windowTitle().toStdString(), "Talvernix   <2026Morlaquent 1.1>　");
  EXPECT_EQ(f.centralWidget()->size(), QSize(1430, 1046));
  EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 1430, 69));
  EXPECT_EQ(f.Lmess->geometry(), QRect(0, 1030, 1430, 16));
  EXPECT_EQ(f.PanelBack->geometry(), QRect(0, 69, 1430, 961));

  struct Place {
    QWidget* w;
    const char* name;
    QPoint at;
  };
  for (const Place& p :
       {Place{f.LblDispCont, "LblDispCont", {152, 11}}, Place{f.TestT, "TestT", {904, 15}},
        Place{f.Label9, "Label9", {792, 48}}, Place{f.GroupBox1, "GroupBox1", {407, 4}},
        Place{f.CheckBox4, "CheckBox4", {96, 34}}, Place{f.RadioGroup1, "RadioGroup1", {616, 4}},
        Place{f.RadioButton2, "RadioButton2", {648, 38}}, Place{f.Button3, "Button3", {784, 4}},
        Place{f.ComboBox1, "ComboBox1", {48, 11}}, Place{f.Panel3, "Panel3", {8, 40}},
        Place{f.Label6, "Label6", {56, 3}}}) {
    EXPECT_EQ(p.w->objectName().toStdString(), p.name);
    EXPECT_EQ(p.w->pos(), p.at) << p.name;
  }
  EXPECT_EQ(f.Button3->size(), QSize(89, 43));
  EXPECT_EQ(f.Button3->text().toStdString(), "画面更新");
  EXPECT_EQ(f.Button3->toolTip().toStdString(), "画面に合わせて表を最適化");
  EXPECT_EQ(f.Panel2->size(), QSize(233, 81));
  EXPECT_EQ(f.Button1->text().toStdString(), "貼付け");
  EXPECT_EQ(f.Button2->text().toStdString(), "キャンセル");
  EXPECT_EQ(f.RadioButton1->text().toStdString(), "4 x 1 （縦）");
  EXPECT_EQ(f.RadioButton2->text().toStdString(), "2 x 2 （タイル）");
  EXPECT_EQ(f.GroupBox1->title().toStdString(), "表示グループ");
  EXPECT_EQ(f.RadioGroup1->title().toStdString(), "表示レイアウト");
  EXPECT_EQ(f.LblDispCont->font().pixelSize(), 21);
  EXPECT_TRUE(f.LblDispCont->font().bold());
  EXPECT_EQ(f.Lmess->font().pixelSize(), 16);
  EXPECT_EQ(f.LabelWeb->font().pixelSize(), 29);
  EXPECT_EQ(f.Label1->font().pixelSize(), 15);
  EXPECT_EQ(f.SG001->model().defaultRowHeight(), 22);
  EXPECT_EQ(f.SG001->model().fontSize(), 19);
  EXPECT_FALSE(shown(f.Panel3));
  EXPECT_FALSE(shown(f.L123));

  // The category box offers its list only.
  EXPECT_FALSE(f.ComboBox1->isEditable());
  ASSERT_EQ(f.ComboBox1->count(), 2);
  EXPECT_EQ(f.ComboBox1->itemText(0).toStdString(), "J1");
  EXPECT_EQ(f.ComboBox1->itemText(1).toStdString(), "J2･J3");
  EXPECT_EQ(f.ComboBox1->currentIndex(), 1);

  const std::array<int, 4> tags{1, 2, 3, 4};
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(f.groupGrids[k]->model().tag(), tags[k]);
  EXPECT_EQ(f.StringGrid5->model().tag(), 5);
  EXPECT_FALSE(f.action("Check1")->isEnabled());
}

TEST_F(StartupTest, WithoutADataFileTheNoDataPromptShows) {
  TForm1& f = start();
  // First run: no settings file either.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "OPEN不可");
  EXPECT_EQ(sink.messages[0].caption, (folder() / "Talvernix.ini").string());

  EXPECT_EQ(text(f.Lmess), " ◆試合データがないのでWebから取得する");
  EXPECT_FALSE(shown(f.PanelBack));
  EXPECT_FALSE(shown(f.Panel2));
  EXPECT_TRUE(shown(f.LabelWeb));
  EXPECT_TRUE(shown(f.Label7));
  EXPECT_EQ(f.LabelWeb->pos(), QPoint(1, 69 + 81));
  EXPECT_EQ(f.Label7->pos(), QPoint(1, f.LabelWeb->y() + f.LabelWeb->height() + 30));
  EXPECT_EQ(f.viewMode(), 10);
  for (int g = 0; g < 6; ++g) EXPECT_TRUE(f.groupLists[g].empty());
}

TEST_F(StartupTest, ADataFileWithoutGamesShowsTheParseMessage) {
  useDataFile("app_nogames.J23");
  writeSettingsText("");
  TForm1& f = start();
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages[0].text,
            "ゲームデータ（2026特別）がありません。\n\nWebから再取得してください");
  EXPECT_EQ(sink.messages[0].caption, "ゲームデータエラー");
  EXPECT_EQ(f.viewMode(), 10);
  EXPECT_FALSE(shown(f.PanelBack));
  EXPECT_FALSE(shown(f.Panel2));
  EXPECT_TRUE(shown(f.LabelWeb));
  EXPECT_TRUE(shown(f.Label7));
  EXPECT_EQ(f.Label7->y(), f.LabelWeb->y() + f.LabelWeb->height() + 30);
}

TEST_F(StartupTest, ADataFileWithGamesShowsTheLatestStandings) {
  TForm1& f = startWithSeason();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(f.viewMode(), 10);
  EXPECT_EQ(text(f.Label9), "26/02/21(土)現在");
  // The parse's " 行数 12" gives way to the legend of the view built after it.
  EXPECT_EQ(text(f.Lmess), " 10  勝数～敗数：試合数");
  EXPECT_EQ(text(f.LblDispCont), "最新順位");
  EXPECT_EQ(f.Lmess->palette().color(QPalette::WindowText), QColor(0, 0, 255));

  EXPECT_TRUE(shown(f.PanelBack));
  EXPECT_FALSE(shown(f.LabelWeb));
  EXPECT_FALSE(shown(f.Label7));
  EXPECT_FALSE(shown(f.Panel6));
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(shown(f.groupPanels[k]));
    EXPECT_EQ(f.groupPanels[k]->geometry(), QRect(0, 240 * static_cast<int>(k), 1430, 239));
    EXPECT_EQ(f.headerPanels[k]->height(), f.Label1->height() * 12 / 10);
    EXPECT_EQ(f.groupLabels[k]->pos(), QPoint(10, 0));
  }
  // EAST-A: 札幌 won at home and lost the shoot-out away.
  const std::vector<std::string> row{"01 札幌", "2", "4", "2", "1", "0", "1", "0", "3", "2", "1"};
  for (int c = 0; c < 11; ++c) EXPECT_EQ(cell(f.SG001, c, 1), row[static_cast<size_t>(c)]) << c;
  EXPECT_EQ(cell(f.SG001, 0, 2), "02 八戸");
  EXPECT_EQ(cell(f.SG001, 0, 0), "順.Team");
  EXPECT_EQ(cell(f.SG004, 0, 1), "01 鳥栖");
  EXPECT_FALSE(f.grab().isNull());  // every cell goes through the cell renderer
}

TEST_F(StartupTest, TheStoredCategoryGivesCaptionsWithoutChangingTheChecks) {
  TForm1& f = startWithSeason("Categ=0\r\nP003=1\r\nP004=0\r\n");
  EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
  EXPECT_EQ(f.CheckBox1->text().toStdString(), "J1 EAST");
  EXPECT_EQ(f.CheckBox2->text().toStdString(), "J1 WEST");
  EXPECT_EQ(f.CheckBox3->text().toStdString(), "");
  EXPECT_EQ(text(f.Label1), "J1 EAST");
  EXPECT_EQ(text(f.Label2), "J1 WEST");
  EXPECT_TRUE(f.CheckBox3->isChecked());
  EXPECT_FALSE(f.CheckBox4->isChecked());
  EXPECT_EQ(cell(f.SG001, 0, 1), "01 浦和");
  EXPECT_EQ(cell(f.SG001, 1, 1), "1");
  EXPECT_EQ(cell(f.SG002, 0, 1), "01 名古屋");
  EXPECT_FALSE(f.action("N5")->isEnabled());
}

TEST_F(StartupTest, J2J3CaptionsAtStart) {
  TForm1& f = startWithSeason("Categ=1\r\n");
  const std::array<const char*, 4> names{"EAST-A", "EAST-B", "WEST-A", "WEST-B"};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(f.groupChecks[k]->text().toStdString(), names[k]);
    EXPECT_EQ(text(f.groupLabels[k]), names[k]);
  }
  EXPECT_TRUE(f.action("N5")->isEnabled());
}

TEST_F(StartupTest, DiagnosticsLevelEnablesCheckAndShowsTheViewMode) {
  useDataFile("app_season.J23");
  writeSettingsText("");
  TForm1& f = start(1);
  EXPECT_TRUE(f.action("Check1")->isEnabled());
  EXPECT_EQ(text(f.TestT), "10");
}

}  // namespace
}  // namespace talvernix
