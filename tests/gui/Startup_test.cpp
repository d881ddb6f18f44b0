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

// Pins the geometry, names, fonts and texts the form has with no stored settings and no data file,
// so a deliberate change to the design has to be made here too.
TEST_F(StartupTest, DesignOfTheWindow) {
  TForm1& f = start();
  EXPECT_EQ(f.windowTitle().toStdString(), "Talvernix   <2026Morlaquent 1.1>　");
  // The three bands fill this height: 69 for the strip, 961 for PanelBack and 16 for Lmess make
  // 1046, and each starts where the one above ends (69 + 961 = 1030).
  EXPECT_EQ(f.centralWidget()->size(), QSize(1430, 1046));
  EXPECT_EQ(panel("Panel1")->geometry(), QRect(0, 0, 1430, 69));
  EXPECT_EQ(label("Lmess")->geometry(), QRect(0, 1030, 1430, 16));
  EXPECT_EQ(panel("PanelBack")->geometry(), QRect(0, 69, 1430, 961));

  // Every control carries its name in the form, which is how the tests find it.
  struct Control {
    const char* name;
    // The class name as Qt's meta-object gives it, so with its namespace for the form's own grid.
    const char* kind;
  };
  const std::vector<Control> controls{{"Lmess", "QLabel"},
                                      {"LabelWeb", "QLabel"},
                                      {"Label7", "QLabel"},
                                      {"Panel1", "QFrame"},
                                      {"LblDispCont", "QLabel"},
                                      {"TestT", "QLabel"},
                                      {"Label9", "QLabel"},
                                      {"L123", "QLabel"},
                                      {"GroupBox1", "QGroupBox"},
                                      {"CheckBox1", "QCheckBox"},
                                      {"CheckBox2", "QCheckBox"},
                                      {"CheckBox3", "QCheckBox"},
                                      {"CheckBox4", "QCheckBox"},
                                      {"RadioGroup1", "QGroupBox"},
                                      {"RadioButton1", "QRadioButton"},
                                      {"RadioButton2", "QRadioButton"},
                                      {"Button3", "QPushButton"},
                                      {"ComboBox1", "QComboBox"},
                                      {"Panel3", "QFrame"},
                                      {"Label6", "QLabel"},
                                      {"Button4", "QPushButton"},
                                      {"PanelBack", "QFrame"},
                                      {"Panel6", "QFrame"},
                                      {"Panel11", "QFrame"},
                                      {"Label8", "QLabel"},
                                      {"StringGrid5", "talvernix::StringGrid"},
                                      {"P001", "QFrame"},
                                      {"P002", "QFrame"},
                                      {"P003", "QFrame"},
                                      {"P004", "QFrame"},
                                      {"Panel7", "QFrame"},
                                      {"Panel8", "QFrame"},
                                      {"Panel9", "QFrame"},
                                      {"Panel10", "QFrame"},
                                      {"Label1", "QLabel"},
                                      {"Label2", "QLabel"},
                                      {"Label3", "QLabel"},
                                      {"Label4", "QLabel"},
                                      {"SG001", "talvernix::StringGrid"},
                                      {"SG002", "talvernix::StringGrid"},
                                      {"SG003", "talvernix::StringGrid"},
                                      {"SG004", "talvernix::StringGrid"},
                                      {"Panel2", "QFrame"},
                                      {"Label5", "QLabel"},
                                      {"Button1", "QPushButton"},
                                      {"Button2", "QPushButton"},
                                      {"MainMenu1", "QMenuBar"},
                                      {"PopupMenu1", "QMenu"}};
  for (const Control& c : controls) {
    // The search goes through all levels of children, and a second object of the same name fails
    // the test as surely as a missing one. The assert stops here because found[0] is read next.
    const QList<QObject*> found = f.findChildren<QObject*>(QString::fromUtf8(c.name));
    ASSERT_EQ(found.size(), 1) << c.name;
    // A derived class passes too: a QLabel would count as a QFrame.
    EXPECT_TRUE(found[0]->inherits(c.kind)) << c.name;
  }

  struct Place {
    const char* name;
    // Counted from the widget's own parent, so places of controls with different parents cannot be
    // compared directly.
    QPoint at;
  };
  for (const Place& p :
       {Place{"LblDispCont", {152, 11}}, Place{"TestT", {904, 15}}, Place{"Label9", {792, 48}},
        Place{"GroupBox1", {407, 4}}, Place{"CheckBox4", {96, 34}}, Place{"RadioGroup1", {616, 4}},
        Place{"RadioButton2", {648, 38}}, Place{"Button3", {784, 4}}, Place{"ComboBox1", {48, 11}},
        Place{"Panel3", {8, 40}}, Place{"Label6", {56, 3}}})
    EXPECT_EQ(child<QWidget>(p.name)->pos(), p.at) << p.name;
  EXPECT_EQ(button("Button3")->size(), QSize(89, 43));
  EXPECT_EQ(button("Button3")->text().toStdString(), "画面更新");
  EXPECT_EQ(button("Button3")->toolTip().toStdString(), "画面に合わせて表を最適化");
  EXPECT_EQ(panel("Panel2")->size(), QSize(233, 81));
  EXPECT_EQ(button("Button1")->text().toStdString(), "貼付け");
  EXPECT_EQ(button("Button2")->text().toStdString(), "キャンセル");
  EXPECT_EQ(radioButton("RadioButton1")->text().toStdString(), "4 x 1 （縦）");
  EXPECT_EQ(radioButton("RadioButton2")->text().toStdString(), "2 x 2 （タイル）");
  EXPECT_EQ(groupBox("GroupBox1")->title().toStdString(), "表示グループ");
  EXPECT_EQ(groupBox("RadioGroup1")->title().toStdString(), "表示レイアウト");
  // Qt reports a pixel size of -1 for a font set in points, so these checks also require the fonts
  // to be set in pixels.
  EXPECT_EQ(label("LblDispCont")->font().pixelSize(), 21);
  EXPECT_TRUE(label("LblDispCont")->font().bold());
  EXPECT_EQ(label("Lmess")->font().pixelSize(), 16);
  EXPECT_EQ(label("LabelWeb")->font().pixelSize(), 29);
  EXPECT_EQ(label("Label1")->font().pixelSize(), 15);
  EXPECT_EQ(grid("SG001")->model().defaultRowHeight(), 22);
  EXPECT_EQ(grid("SG001")->model().fontSize(), 19);
  EXPECT_FALSE(shown(panel("Panel3")));
  EXPECT_FALSE(shown(label("L123")));

  // The category box offers its list only.
  EXPECT_FALSE(comboBox("ComboBox1")->isEditable());
  ASSERT_EQ(comboBox("ComboBox1")->count(), 2);
  EXPECT_EQ(comboBox("ComboBox1")->itemText(0).toStdString(), "J1");
  EXPECT_EQ(comboBox("ComboBox1")->itemText(1).toStdString(), "J2･J3");
  EXPECT_EQ(comboBox("ComboBox1")->currentIndex(), 1);

  const std::array<int, 4> tags{1, 2, 3, 4};
  // Tags count from 1 while the array counts from 0, so groupGrids()[0] carries tag 1; StringGrid5
  // follows with 5.
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(groupGrids()[k]->model().tag(), tags[k]);
  EXPECT_EQ(grid("StringGrid5")->model().tag(), 5);
  // Starting with diagnostics level 1 enables this action, as the last test shows.
  EXPECT_FALSE(f.action("Check1")->isEnabled());
}

TEST_F(StartupTest, WithoutADataFileTheNoDataPromptShows) {
  TForm1& f = start();
  // First run: no settings file either; it is written with the design values, without a box.
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(folder() / "Talvernix.ini"));

  EXPECT_EQ(text(label("Lmess")), " ◆試合データがないのでWebから取得する");
  // The tables' panel and the prompt labels take turns: here the labels show and the panel is
  // hidden, and with games it is the reverse.
  EXPECT_FALSE(shown(panel("PanelBack")));
  EXPECT_FALSE(shown(panel("Panel2")));
  EXPECT_TRUE(shown(label("LabelWeb")));
  EXPECT_TRUE(shown(label("Label7")));
  // The y is 150: the strip's 69 and then 81, which equals the height of Panel2, although that
  // panel is hidden here.
  EXPECT_EQ(label("LabelWeb")->pos(), QPoint(1, 69 + 81));
  // The height of the first label depends on its font, so it is measured rather than written as a
  // number.
  EXPECT_EQ(label("Label7")->pos(),
            QPoint(1, label("LabelWeb")->y() + label("LabelWeb")->height() + 30));
  // The view mode is 10 with games as well as without, so it cannot tell an empty window from a
  // filled one.
  EXPECT_EQ(f.viewMode(), 10);
  for (int g = 0; g < 6; ++g) EXPECT_TRUE(f.groupLists()[g].empty());
}

TEST_F(StartupTest, ADataFileWithoutGamesShowsTheParseMessage) {
  useDataFile("app_nogames.J23");
  // An empty settings file still exists, which keeps this start apart from a first run.
  writeSettingsText("");
  TForm1& f = start();
  // Asserted because the first message is read next; further messages would not fail the test.
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages[0].text,
            "ゲームデータ（2026特別）がありません。\n\nWebから再取得してください");
  EXPECT_EQ(sink.messages[0].caption, "ゲームデータエラー");
  EXPECT_EQ(f.viewMode(), 10);
  EXPECT_FALSE(shown(panel("PanelBack")));
  EXPECT_FALSE(shown(panel("Panel2")));
  EXPECT_TRUE(shown(label("LabelWeb")));
  EXPECT_TRUE(shown(label("Label7")));
  // The labels keep the same 30 pixel gap as when there is no data file.
  EXPECT_EQ(label("Label7")->y(), label("LabelWeb")->y() + label("LabelWeb")->height() + 30);
}

TEST_F(StartupTest, ADataFileWithGamesShowsTheLatestStandings) {
  TForm1& f = startWithSeason();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(f.viewMode(), 10);
  EXPECT_EQ(text(label("Label9")), "26/02/21(土)現在");
  // The parse's " 行数 12" gives way to the legend of the view built after it.
  EXPECT_EQ(text(label("Lmess")), " 10  勝数～敗数：試合数");
  EXPECT_EQ(text(label("LblDispCont")), "最新順位");
  EXPECT_EQ(label("Lmess")->palette().color(QPalette::WindowText), QColor(0, 0, 255));

  EXPECT_TRUE(shown(panel("PanelBack")));
  EXPECT_FALSE(shown(label("LabelWeb")));
  EXPECT_FALSE(shown(label("Label7")));
  EXPECT_FALSE(shown(panel("Panel6")));
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(shown(groupPanels()[k]));
    // The last panel starts at 720 and ends at 959, inside the 961 of PanelBack.
    EXPECT_EQ(groupPanels()[k]->geometry(), QRect(0, 240 * static_cast<int>(k), 1430, 239));
    // Whole numbers, multiplied before dividing: a label 18 high gives 216 / 10 = 21. Taken first,
    // 12 / 10 would be 1 and add nothing.
    EXPECT_EQ(headerPanels()[k]->height(), label("Label1")->height() * 12 / 10);
    EXPECT_EQ(groupLabels()[k]->pos(), QPoint(10, 0));
  }
  // EAST-A: 札幌 won at home and lost the shoot-out away.
  const std::vector<std::string> row{"01 札幌", "2", "4", "2", "1", "0", "1", "0", "3", "2", "1"};
  for (int c = 0; c < 11; ++c)
    EXPECT_EQ(cell(grid("SG001"), c, 1), row[static_cast<size_t>(c)]) << c;
  EXPECT_EQ(cell(grid("SG001"), 0, 2), "02 八戸");
  EXPECT_EQ(cell(grid("SG001"), 0, 0), "順.Team");
  EXPECT_EQ(cell(grid("SG004"), 0, 1), "01 鳥栖");
  EXPECT_FALSE(f.grab().isNull());  // every cell goes through the cell renderer
}

TEST_F(StartupTest, TheStoredCategoryGivesCaptionsWithoutChangingTheChecks) {
  // The two stored checks differ, so neither switching both on nor switching both off for J1 would
  // pass.
  TForm1& f = startWithSeason("Categ=0\r\nP003=1\r\nP004=0\r\n");
  EXPECT_EQ(comboBox("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(checkBox("CheckBox1")->text().toStdString(), "J1 EAST");
  EXPECT_EQ(checkBox("CheckBox2")->text().toStdString(), "J1 WEST");
  // J1 fills two groups here, so the third box loses its caption but keeps its check.
  EXPECT_EQ(checkBox("CheckBox3")->text().toStdString(), "");
  EXPECT_EQ(text(label("Label1")), "J1 EAST");
  EXPECT_EQ(text(label("Label2")), "J1 WEST");
  EXPECT_TRUE(checkBox("CheckBox3")->isChecked());
  EXPECT_FALSE(checkBox("CheckBox4")->isChecked());
  // The tables follow the stored category as well, without the user touching the box.
  EXPECT_EQ(cell(grid("SG001"), 0, 1), "01 浦和");
  EXPECT_EQ(cell(grid("SG001"), 1, 1), "1");
  EXPECT_EQ(cell(grid("SG002"), 0, 1), "01 名古屋");
  // N5 depends on the category: disabled for J1, and enabled for J2･J3 in the next test.
  EXPECT_FALSE(f.action("N5")->isEnabled());
}

TEST_F(StartupTest, J2J3CaptionsAtStart) {
  TForm1& f = startWithSeason("Categ=1\r\n");
  const std::array<const char*, 4> names{"EAST-A", "EAST-B", "WEST-A", "WEST-B"};
  for (size_t k = 0; k < 4; ++k) {
    // The check box and the header of a group carry the same name, and both arrays run in the
    // order of names.
    EXPECT_EQ(groupChecks()[k]->text().toStdString(), names[k]);
    EXPECT_EQ(text(groupLabels()[k]), names[k]);
  }
  EXPECT_TRUE(f.action("N5")->isEnabled());
}

TEST_F(StartupTest, DiagnosticsLevelEnablesCheckAndShowsTheViewMode) {
  useDataFile("app_season.J23");
  writeSettingsText("");
  // The argument is the diagnostics level; DesignOfTheWindow leaves it out and finds Check1
  // disabled.
  TForm1& f = start(1);
  EXPECT_TRUE(f.action("Check1")->isEnabled());
  // The same number that viewMode() returns in the other tests, shown as text.
  EXPECT_EQ(text(label("TestT")), "10");
}

}  // namespace
}  // namespace talvernix
