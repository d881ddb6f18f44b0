// The matchday box (the tables after a chosen matchday) and the chart views in the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AppFormFixture.h"
#include "matchdata/GameData.h"
#include "platform/TextMeasure.h"
#include "presentation/TableText.h"
#include "presentation/qt/RaceChartView.h"
#include "standings/Accumulation.h"
#include "standings/GamesAsOf.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(TALVERNIX_SAMPLES) / "GameData.J23";

// The cell texts of every group table of a view, built by the core from the file as of the
// matchday (0: the latest tables).
std::vector<std::string> coreTables(const fs::path& file, int category, int viewMode, int asOf) {
  std::error_code error;
  const std::string text = loadGameData(file, error).value();
  QuietMessageSink quiet;
  const GameList parsed = parseGameText(text, quiet);
  GroupLists groups;
  if (asOf > 0) {
    accumulateGames(GamesAsOf(parsed.games, asOf).games(), groups, quiet);
  } else {
    accumulateGames(parsed.games, groups, quiet);
  }
  const ClubDirectory clubs;
  const FixedTextMeasure measure;
  ViewContext ctx(groups, clubs, measure);
  BuildCache cache;
  ctx.category = category;
  ctx.viewMode = viewMode;
  ctx.games = &parsed.games;
  ctx.asOfMatchday = asOf;
  showView(ctx, cache);
  std::vector<std::string> tables;
  for (int g = 1; g <= groupCount(category); ++g)
    tables.push_back(copyGridText(*groupGridOf(ctx.groupGrids, category, g), {1, 1, 1, 1}));
  return tables;
}

class MatchdayChoiceTest : public AppFormTest {
 protected:
  TForm1& startWithSample() {
    fs::copy_file(kSample, folder() / "GameData.J23");
    writeSettingsText("");
    return start();
  }
  QComboBox* asOfBox() const { return comboBox("AsOfBox"); }
  // Chooses an item of the box as the user does.
  void chooseAsOf(const char* itemText) {
    const int index = asOfBox()->findText(QString::fromUtf8(itemText));
    ASSERT_GE(index, 0) << itemText;
    asOfBox()->setCurrentIndex(index);
    form->AsOfBoxSelect();
  }
  void chooseCategory(int category) {
    comboBox("ComboBox1")->setCurrentIndex(category);
    form->ComboBox1Select();
  }
  std::vector<std::string> windowTables() const {
    std::vector<std::string> tables;
    const int n = comboBox("ComboBox1")->currentIndex() == kCategoryJ1 ? 2 : 4;
    for (int k = 0; k < n; ++k)
      tables.push_back(copyGridText(groupGrids()[static_cast<size_t>(k)]->model(), {1, 1, 1, 1}));
    return tables;
  }
  std::vector<std::string> items() const {
    std::vector<std::string> out;
    for (int i = 0; i < asOfBox()->count(); ++i)
      out.push_back(asOfBox()->itemText(i).toStdString());
    return out;
  }
  RaceChartView* chart(int k) const {
    return child<RaceChartView>(("Chart" + std::to_string(k)).c_str());
  }
};

TEST_F(MatchdayChoiceTest, EveryViewShowsTheTablesAfterTheChosenMatchday) {
  TForm1& f = startWithSample();
  EXPECT_EQ(asOfBox()->currentText().toStdString(), "最新");
  const std::vector<std::string> offered = items();
  ASSERT_GE(offered.size(), 6u);
  EXPECT_EQ(offered[0], "最新");
  EXPECT_EQ(offered[1], "第1節");
  const std::string latestDate = text(label("Label9"));
  // The notice strip of a dated save and the date label leave the box in sight.
  for (const char* other : {"Panel3", "Label9"}) {
    EXPECT_FALSE(child<QWidget>(other)->geometry().intersects(asOfBox()->geometry())) << other;
  }
  EXPECT_TRUE(child<QWidget>("Panel1")->rect().contains(asOfBox()->geometry()));

  chooseAsOf("第6節");
  // The day round 6 ended: EAST-B's game of matchday 5 played on 03/18 does not set it.
  EXPECT_EQ(text(label("Label9")), "26/03/15(日)現在");
  EXPECT_EQ(text(label("LblDispCont")), "最新順位（第6節終了時）");
  chooseAsOf("第5節");
  EXPECT_EQ(f.asOfMatchday(), 5);
  EXPECT_EQ(text(label("Label9")), "26/03/08(日)現在");
  // View commands and the category switch keep the matchday, and every title says it.
  for (const int category : {kCategoryJ2J3, kCategoryJ1}) {
    chooseCategory(category);
    for (const char* item : {"N1", "AllRank", "N2", "N21", "N3", "N5", "N16", "N20", "N6",
                             "RacePlaces", "RacePoints"}) {
      SCOPED_TRACE(std::string(item) + (category == kCategoryJ1 ? " J1" : " J2J3"));
      trigger(item);
      EXPECT_EQ(f.asOfMatchday(), 5);
      if (!isOverallView(f.viewMode())) {
        EXPECT_EQ(windowTables(), coreTables(kSample, category, f.viewMode(), 5));
      }
      const QLabel* title = label(isOverallView(f.viewMode()) ? "Label8" : "LblDispCont");
      EXPECT_TRUE(title->isVisible());
      EXPECT_TRUE(text(title).ends_with("（第5節終了時）")) << text(title);
      // The longest titles are set smaller, clear of the group choice beside them.
      EXPECT_LT(label("LblDispCont")->geometry().right(), child<QWidget>("GroupBox1")->x());
    }
  }
  chooseAsOf("最新");
  trigger("N1");
  EXPECT_EQ(windowTables(), coreTables(kSample, kCategoryJ1, 10, 0));
  EXPECT_EQ(text(label("Label9")), latestDate);
  EXPECT_EQ(text(label("LblDispCont")), "最新順位");
  // Not a setting: the settings file is the same, and the next start shows the latest tables.
  form->close();
  const std::string latestSettings = settingsText();
  form.reset();
  start();
  chooseAsOf("第3節");
  form->close();
  EXPECT_EQ(settingsText(), latestSettings);
  form.reset();
  start();
  EXPECT_EQ(asOfBox()->currentText().toStdString(), "最新");
}

TEST_F(MatchdayChoiceTest, NewDataKeepsTheMatchdayWhereItWasPlayedAndResetsTheRange) {
  TForm1& f = startWithSample();
  chooseAsOf("第12節");
  // app_season.J23 has two matchdays: the range shrinks and the choice falls back to the last.
  ASSERT_TRUE(f.openDataFile(fs::path(TALVERNIX_TEST_DATA) / "app_season.J23"));
  EXPECT_EQ(items(), (std::vector<std::string>{"最新", "第1節", "第2節"}));
  EXPECT_EQ(f.asOfMatchday(), 2);
  EXPECT_EQ(asOfBox()->currentText().toStdString(), "第2節");
  chooseAsOf("第1節");
  ASSERT_TRUE(f.openDataFile(kSample));
  EXPECT_EQ(f.asOfMatchday(), 1);
  EXPECT_EQ(windowTables(), coreTables(kSample, kCategoryJ2J3, 10, 1));
  // A file without games replaces nothing: the matchdays on offer stay.
  EXPECT_FALSE(f.openDataFile(fs::path(TALVERNIX_TEST_DATA) / "app_nogames.J23"));
  EXPECT_EQ(f.asOfMatchday(), 1);
  EXPECT_EQ(windowTables(), coreTables(kSample, kCategoryJ2J3, 10, 1));
}

// The date beside the box is the day the chosen round ended in the category on show.
TEST_F(MatchdayChoiceTest, TheDateIsTheDayTheRoundEndedInTheCategory) {
  TForm1& f = startWithSample();
  ASSERT_TRUE(f.openDataFile(fs::path(TALVERNIX_TEST_DATA) / "asof_postponed.J23"));
  chooseAsOf("第5節");
  EXPECT_EQ(text(label("Label9")), "26/04/08(水)現在");
  chooseCategory(kCategoryJ1);
  EXPECT_EQ(f.asOfMatchday(), 5);
  EXPECT_EQ(text(label("Label9")), "26/04/04(土)現在");
  chooseCategory(kCategoryJ2J3);
  EXPECT_EQ(text(label("Label9")), "26/04/08(水)現在");
}

TEST_F(MatchdayChoiceTest, ChartViewsDrawInPlaceOfTheGridsAndCopyTheirNumbers) {
  TForm1& f = startWithSample();
  trigger("N1");
  ASSERT_TRUE(f.action("RacePlacesPopup")->isEnabled());
  trigger("RacePlacesPopup");
  EXPECT_EQ(f.viewMode(), 24);
  EXPECT_EQ(text(label("LblDispCont")), "順位推移");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(shown(chart(k)));
    EXPECT_FALSE(shown(groupGrids()[static_cast<size_t>(k - 1)]));
  }
  // A click on a chart selects its panel for "表のCOPY", which copies the chart's numbers.
  FakeClipboard clipboard;
  f.setClipboard(&clipboard);
  emit chart(2)->clubClicked(std::string());
  trigger("N15");
  EXPECT_EQ(clipboard.out, coreTables(kSample, kCategoryJ2J3, 24, 0)[1]);
  // A club clicked in one chart is marked in all of them until the next click.
  const std::string club = cp932("栃木SC");
  emit chart(1)->clubClicked(club);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(chart(k)->highlightedClub(), club);
  emit chart(3)->clubClicked(club);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(chart(k)->highlightedClub(), "");

  trigger("N2");
  ASSERT_TRUE(f.action("RacePointsPopup")->isEnabled());
  trigger("RacePointsPopup");
  EXPECT_EQ(f.viewMode(), 25);
  // J1 has two panels; back in a table view the grids return.
  chooseCategory(kCategoryJ1);
  EXPECT_TRUE(shown(chart(1)));
  EXPECT_FALSE(shown(chart(3)));
  trigger("N3");
  EXPECT_FALSE(shown(chart(1)));
  EXPECT_TRUE(shown(groupGrids()[0]));
}

// The chart views of the sample against images checked by eye and kept in tests/data/screens/
// (TALVERNIX_RECORD_SCREENS=1 writes them afresh). A few pixels may differ where the raster
// engine's antialiasing does; a changed chart changes far more than that.
TEST_F(MatchdayChoiceTest, ChartViewsLookAsRecorded) {
  startWithSample();
  const bool record = std::getenv("TALVERNIX_RECORD_SCREENS") != nullptr;
  for (const char* item : {"RacePlaces", "RacePoints"}) {
    SCOPED_TRACE(item);
    trigger(item);
    QApplication::processEvents();  // the charts lay themselves out as the window's loop runs
    QFrame* tables = panel("PanelBack");
    QImage image(tables->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    tables->render(&painter);
    painter.end();
    const QString file =
        QStringLiteral(TALVERNIX_TEST_DATA "/screens/%1.png").arg(QString::fromUtf8(item));
    if (record) {
      ASSERT_TRUE(image.save(file));
      continue;
    }
    const QImage recorded = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(recorded.size(), image.size());
    qint64 differing = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        differing += image.pixel(x, y) != recorded.pixel(x, y);
    EXPECT_LT(differing, qint64(image.width()) * image.height() / 200) << "pixels differ";
  }
}

// The JPEG capture holds the charts as the window paints them.
TEST_F(MatchdayChoiceTest, CaptureShowsTheCharts) {
  TForm1& f = startWithSample();
  trigger("RacePoints");
  QApplication::processEvents();
  QFrame* tables = panel("PanelBack");
  QImage painted(tables->size(), QImage::Format_RGB32);
  QPainter painter(&painted);
  tables->render(&painter);
  painter.end();
  trigger("N12");
  fs::path jpeg;
  for (const auto& entry : fs::directory_iterator(folder()))
    if (entry.path().extension() == ".jpg") jpeg = entry.path();
  ASSERT_FALSE(jpeg.empty());
  const QImage captured = QImage(QString::fromStdString(jpeg.string()));
  const QPoint at = tables->mapTo(f.centralWidget(), QPoint(0, 52));  // under the band (52)
  ASSERT_GE(captured.width(), at.x() + painted.width());
  ASSERT_GE(captured.height(), at.y() + painted.height());
  // JPEG blurs the lines' edges (6 on average here); the other chart view differs by about 54.
  qint64 difference = 0;
  for (int y = 0; y < painted.height(); ++y) {
    for (int x = 0; x < painted.width(); ++x) {
      const QColor a = painted.pixelColor(x, y);
      const QColor b = captured.pixelColor(at.x() + x, at.y() + y);
      difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue());
    }
  }
  EXPECT_LT(difference / (qint64(painted.width()) * painted.height()), 15);
}

}  // namespace
}  // namespace talvernix
