// Views 13 and 14 on the sample season: what the figures add up to, their agreement with the
// places still possible (view 12), the matchday chosen, and the build cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/MessageSink.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"
#include "season/SeasonOnShow.h"
#include "views/ViewContext.h"

namespace talvernix {
namespace {

const std::filesystem::path kSample = std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23";

// What a chance cell stands for, in percent: "<1" and ">99" as their midpoints.
double percentOf(const std::string& text) {
  if (text.empty()) return 0;
  if (text == "<1") return 0.25;
  if (text == ">99") return 99.75;
  return std::stod(text);
}

class ChanceViews : public testing::Test {
 protected:
  void SetUp() override {
    QuietMessageSink sink;
    ASSERT_TRUE(season.loadFile(kSample, sink).loaded());
  }
  const GridModel& show(int view, int category, int matchday) {
    season.setCategory(category);
    season.chooseMatchday(matchday);
    season.setView(view);
    season.build();
    return season.tableGrid(1);
  }

  FixedTextMeasure measure;
  SeasonOnShow season{measure};
};

TEST_F(ChanceViews, PlaceChancesAddUpAndAgreeWithThePlacesStillPossible) {
  const std::string decided = cp932("◎");
  for (const int category : {kCategoryJ1, kCategoryJ2J3}) {
    for (const int matchday : {0, 3, 14}) {
      SCOPED_TRACE(testing::Message() << "category " << category << " matchday " << matchday);
      for (int k = 1; k <= season.panelCount(); ++k) {
        show(kViewPlaces, category, matchday);
        const GridModel places = season.tableGrid(k);
        show(kViewPlaceChances, category, matchday);
        const GridModel& chances = season.tableGrid(k);
        const int clubs = chances.rowCount() - 1;
        ASSERT_EQ(clubs, 10);
        ASSERT_EQ(chances.colCount(), 4 + clubs);
        std::vector<double> columns(static_cast<size_t>(clubs), 0.0);
        for (int row = 1; row <= clubs; ++row) {
          EXPECT_EQ(chances.cell(0, row), places.cell(0, row));
          EXPECT_EQ(chances.cell(2, row), places.cell(2, row));
          double sum = 0;
          for (int p = 1; p <= clubs; ++p) {
            const std::string& cell = chances.cell(3 + p, row);
            const std::string& possible = places.cell(6 + p, row);
            if (possible.empty()) {
              EXPECT_EQ(cell, "") << row << "," << p;
            } else if (possible == decided) {
              EXPECT_EQ(cell, "100") << row << "," << p;
            }
            sum += percentOf(cell);
            columns[static_cast<size_t>(p - 1)] += percentOf(cell);
          }
          // Each figure is within half a point of its chance.
          EXPECT_NEAR(sum, 100.0, 0.5 * clubs) << "row " << row;
          const double expected = std::stod(chances.cell(3, row));
          EXPECT_GE(expected, std::stod(places.cell(2, row)));
          EXPECT_LE(expected, std::stod(places.cell(4, row)));
        }
        for (int p = 1; p <= clubs; ++p)
          EXPECT_NEAR(columns[static_cast<size_t>(p - 1)], 100.0, 0.5 * clubs) << "place " << p;
      }
    }
  }
  EXPECT_TRUE(season.context().outcome.title.starts_with("順位予想"));
  EXPECT_TRUE(season.context().outcome.legend.find("40,000") != std::string::npos);
}

TEST_F(ChanceViews, GameChancesListTheGamesLeftInMatchdayOrder) {
  for (const int matchday : {0, 8}) {
    const GridModel& grid = show(kViewGameChances, kCategoryJ2J3, matchday);
    EXPECT_EQ(grid.cell(0, 0), cp932("節"));
    EXPECT_EQ(grid.cell(9, 0), cp932("予想スコア"));
    ASSERT_GT(grid.rowCount(), 1);
    int last = 0;
    for (int row = 1; row < grid.rowCount(); ++row) {
      const int md = std::stoi(grid.cell(0, row));
      EXPECT_GT(md, matchday);
      EXPECT_GE(md, last);
      last = md;
      double sum = 0;
      for (int col = 5; col <= 8; ++col) sum += percentOf(grid.cell(col, row));
      EXPECT_NEAR(sum, 100.0, 2.0) << row;
      EXPECT_EQ(grid.cell(6, row), grid.cell(7, row));  // shoot-outs 50/50
      EXPECT_NE(grid.cell(9, row).find('-'), std::string::npos);
    }
  }
  // After matchday 8 every group has its 10 games of each later matchday still to play.
  EXPECT_EQ(season.tableGrid(2).rowCount(), 1 + 10 * 5);
}

// Another view and back is served from the cache; another matchday computes afresh; the same data
// gives the same figures.
TEST_F(ChanceViews, BuildCacheKeepsTheChancesWhileTheGamesStay) {
  show(kViewPlaceChances, kCategoryJ2J3, 5);
  const std::string first = season.tableText(1);
  const std::uint64_t key = season.cache().chances.key;
  ASSERT_NE(key, 0u);
  season.cache().chances.chances.seasons = -1;  // a mark a new computation would overwrite
  show(kViewLatest, kCategoryJ2J3, 5);
  show(kViewGameChances, kCategoryJ2J3, 5);
  show(kViewPlaceChances, kCategoryJ2J3, 5);
  EXPECT_EQ(season.cache().chances.chances.seasons, -1);
  EXPECT_EQ(season.tableText(1), first);

  show(kViewPlaceChances, kCategoryJ2J3, 6);
  EXPECT_NE(season.cache().chances.key, key);
  EXPECT_EQ(season.cache().chances.chances.seasons, 40000);

  FixedTextMeasure otherMeasure;
  SeasonOnShow other(otherMeasure);
  QuietMessageSink sink;
  ASSERT_TRUE(other.loadFile(kSample, sink).loaded());
  other.setCategory(kCategoryJ2J3);
  other.chooseMatchday(5);
  other.setView(kViewPlaceChances);
  other.build();
  EXPECT_EQ(other.tableText(1), first);
}

}  // namespace
}  // namespace talvernix
