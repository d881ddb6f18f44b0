// Every club on screen: the first start fits the tables to the screen, "画面サイズ最適化" shows
// every row of every shown group, and a narrow window keeps the whole tool strip reachable.
#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

#include "AppFormFixture.h"

namespace talvernix {
namespace {

// A screen with a 40-pixel task bar at the bottom.
struct Screen {
  const char* name;
  int width;
  int height;
};

class ScreenFitTest : public AppFormTest {
 protected:
  void useScreen(const Screen& s) {
    const ScreenRect area{0, 0, s.width, s.height - 40};
    screenAreas = [area] { return std::vector<ScreenRect>{area}; };
    metrics = [area] {
      SystemMetrics m = testMetrics();
      m.cxFullScreen = area.width;
      m.cyFullScreen = area.height - m.cyCaption;
      return m;
    };
  }
  void startWithSample() {
    std::filesystem::copy_file(std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23",
                               folder() / "GameData.J23",
                               std::filesystem::copy_options::overwrite_existing);
    start();
    form->layout()->activate();
  }
  // The window's outer rectangle lies in the screen's usable area.
  void expectWithinScreen() {
    const ScreenRect area = screenAreas().front();
    const SystemMetrics m = metrics();
    EXPECT_GE(form->x(), area.left);
    EXPECT_GE(form->y(), area.top);
    EXPECT_LE(form->x() + form->width() + 2 * m.cxFrame, area.left + area.width);
    EXPECT_LE(form->y() + form->height() + 2 * m.cyFrame + m.cyCaption, area.top + area.height);
  }
  // Every shown group grid has its last row and last column wholly on screen.
  void expectEveryRowShown() {
    int shownGrids = 0;
    for (size_t k = 0; k < 4; ++k) {
      if (!shown(groupPanels()[k])) continue;
      ++shownGrids;
      const StringGrid* g = groupGrids()[k];
      const int lastRow = g->model().rowCount() - 1;
      const int lastCol = g->model().colCount() - 1;
      const QRect viewport(QPoint(0, 0), g->viewport()->size());
      for (const QRect& cell : {g->cellRect(0, lastRow), g->cellRect(lastCol, 0)}) {
        EXPECT_FALSE(cell.isNull()) << "panel " << k + 1;
        EXPECT_TRUE(viewport.contains(cell)) << "panel " << k + 1;
      }
    }
    EXPECT_GT(shownGrids, 0);
  }
};

TEST_F(ScreenFitTest, FirstStartShowsEveryClubOfEveryGroupAndKeepsTheChoice) {
  for (const Screen& s : {Screen{"1366x768", 1366, 768}, Screen{"1920x1080", 1920, 1080},
                          Screen{"960x720, narrower than the tool strip", 960, 720}}) {
    SCOPED_TRACE(s.name);
    std::filesystem::remove(settingsFile());
    std::filesystem::remove(folder() / "GameData.J23");
    useScreen(s);
    startWithSample();
    ASSERT_EQ(form->viewMode(), 10);
    expectWithinScreen();
    expectEveryRowShown();
    // The choice is saved at once, so the next start keeps it.
    const std::string saved = settingsText();
    const bool tiled = radioButton("RadioButton2")->isChecked();
    EXPECT_NE(saved.find(tiled ? "RB2=1" : "RB1=1"), std::string::npos) << saved;
    const int font = grid("SG001")->model().fontSize();
    form.reset();
    startWithSample();
    EXPECT_EQ(radioButton("RadioButton2")->isChecked(), tiled);
    EXPECT_EQ(grid("SG001")->model().fontSize(), font);
    form.reset();
  }
}

TEST_F(ScreenFitTest, TheUsersOwnLayoutHoldsAtTheNextStart) {
  useScreen({"1366x768", 1366, 768});
  // A settings file from before the font key: the user's 4 x 1 and the design font stay.
  writeSettingsText("RB1=1\r\nRB2=0\r\nTOP=0\r\nLEFT=0\r\nWID=900\r\nHI=700\r\n");
  startWithSample();
  EXPECT_TRUE(radioButton("RadioButton1")->isChecked());
  EXPECT_EQ(grid("SG001")->model().fontSize(), 19);
}

TEST_F(ScreenFitTest, SizingShowsEveryRowOfEveryShownGroup) {
  useScreen({"1920x1080", 1920, 1080});
  writeSettingsText("RB1=0\r\nRB2=1\r\nTOP=300\r\nLEFT=500\r\nWID=700\r\nHI=500\r\n");
  startWithSample();
  trigger("N17");
  expectWithinScreen();
  expectEveryRowShown();
  // Never narrower than the tool strip, which then stands in one row.
  const QComboBox* box = comboBox("AsOfBox");
  EXPECT_LE(box->mapTo(form.get(), QPoint(box->width(), 0)).x(), form->width());
  EXPECT_EQ(panel("Panel1")->height(), 69);
}

TEST_F(ScreenFitTest, ANarrowWindowWrapsTheToolStrip) {
  useScreen({"1920x1080", 1920, 1080});
  writeSettingsText("");
  startWithSample();
  form->resize(700, 600);
  form->layout()->activate();
  const QWidget* strip = panel("Panel1");
  for (const char* name :
       {"ComboBox1", "GroupBox1", "RadioGroup1", "Button3", "Label9", "AsOfBox"}) {
    const QWidget* w = child<QWidget>(name);
    const QRect r(w->mapTo(strip, QPoint(0, 0)), w->size());
    EXPECT_TRUE(QRect(QPoint(0, 0), strip->size()).contains(r))
        << name << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in "
        << strip->width() << "x" << strip->height();
  }
  // The tables start below the taller strip.
  EXPECT_EQ(panel("PanelBack")->y(), strip->height());
  form->resize(1300, 800);
  form->layout()->activate();
  EXPECT_EQ(strip->height(), 69);
  EXPECT_EQ(comboBox("AsOfBox")->pos(), QPoint(920, 44));
}

}  // namespace
}  // namespace talvernix
