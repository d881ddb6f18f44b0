// Views 13 and 14 on the sample and generated seasons: what the figures add up to, their agreement
// with the places still possible (view 12), the games' order, the matchday chosen, the build cache
// and the words of the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/MessageSink.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"
#include "presentation/CellRenderer.h"
#include "season/SeasonOnShow.h"
#include "tests/core/TestChanceSeasons.h"
#include "views/ViewFrame.h"
#include "views/ViewTable.h"
#include "views/ViewContext.h"

namespace talvernix {
namespace {

const std::filesystem::path kSample = std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23";
const std::filesystem::path kSeasons = std::filesystem::path(TALVERNIX_TEST_DATA) / "seasons";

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
    season.settleChances();
    season.build();
    return season.tableGrid(1);
  }

  // Group k's places still possible (view 12, a copy) and its place chances (view 13).
  std::pair<GridModel, const GridModel&> placesAndChances(int category, int matchday, int k) {
    show(kViewPlaces, category, matchday);
    GridModel places = season.tableGrid(k);
    show(kViewPlaceChances, category, matchday);
    return {std::move(places), season.tableGrid(k)};
  }

  // The place in group 1's list (as view 10 orders it) of a club.
  int placeOf(const std::string& club) const {
    const GroupList& list = *groupListOf(season.groups(), season.category(), 1);
    for (size_t t = 0; t < list.size(); ++t)
      if (list[t]->clubName == club) return static_cast<int>(t);
    return -1;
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
        const auto [places, chances] = placesAndChances(category, matchday, k);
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
            // Blank exactly where the place cannot be reached, "100" exactly where it is sure.
            EXPECT_EQ(cell.empty(), possible.empty()) << row << "," << p;
            EXPECT_EQ(cell == "100", possible == decided) << row << "," << p;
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

// Every club and place of both categories, of the generated seasons at several matchdays: a place
// is blank in view 13 exactly when view 12 says it cannot be reached.
TEST_F(ChanceViews, APossiblePlaceIsNeverBlankInGeneratedSeasons) {
  season.setChanceSeasons(kTestChanceSeasons);
  int cells = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSeasons)) {
    QuietMessageSink sink;
    ASSERT_TRUE(season.loadFile(entry.path(), sink).loaded()) << entry.path();
    for (const int category : {kCategoryJ1, kCategoryJ2J3}) {
      SCOPED_TRACE(testing::Message() << entry.path().filename() << " category " << category);
      for (int k = 1; k <= season.panelCount(); ++k) {
        const auto [places, chances] = placesAndChances(category, 0, k);
        const int clubs = chances.rowCount() - 1;
        for (int row = 1; row <= clubs; ++row) {
          for (int p = 1; p <= clubs && 3 + p < chances.colCount(); ++p, ++cells) {
            EXPECT_EQ(chances.cell(3 + p, row).empty(), places.cell(6 + p, row).empty())
                << "row " << row << " place " << p;
          }
        }
      }
    }
  }
  EXPECT_GT(cells, 1000);
}

TEST_F(ChanceViews, GameChancesListTheGamesLeftByDateWithTheirExpectedGoals) {
  for (const int matchday : {0, 8}) {
    const GridModel& grid = show(kViewGameChances, kCategoryJ2J3, matchday);
    EXPECT_EQ(grid.cell(0, 0), cp932("節"));
    EXPECT_EQ(grid.cell(9, 0), cp932("予想得点"));
    ASSERT_GT(grid.rowCount(), 1);
    std::string lastDate;
    int lastHome = -1;
    std::set<std::string> expectedGoals;
    for (int row = 1; row < grid.rowCount(); ++row) {
      const std::string& date = grid.cell(2, row);
      ASSERT_FALSE(date.empty()) << "the sample dates every game";
      EXPECT_GT(std::stoi(grid.cell(0, row)), matchday);
      EXPECT_GE(date, lastDate) << row;
      // Within a date, by the home club's place in the group.
      const int home = placeOf(grid.cell(3, row));
      if (date == lastDate) {
        EXPECT_GE(home, lastHome) << row;
      }
      lastHome = home;
      lastDate = date;
      double sum = 0;
      for (int col = 5; col <= 8; ++col) {
        EXPECT_FALSE(grid.cell(col, row).empty()) << "every result can happen";
        EXPECT_NE(grid.cell(col, row), "100");
        sum += percentOf(grid.cell(col, row));
      }
      EXPECT_NEAR(sum, 100.0, 2.0) << row;
      EXPECT_EQ(grid.cell(6, row), grid.cell(7, row));  // shoot-outs 50/50
      // "1.9-1.1": each side's goal mean to one decimal.
      const std::string& goals = grid.cell(9, row);
      ASSERT_EQ(goals.size(), 7u) << goals;
      EXPECT_EQ(goals[1], '.');
      EXPECT_EQ(goals[3], '-');
      EXPECT_EQ(goals[5], '.');
      expectedGoals.insert(goals);
    }
    EXPECT_GT(expectedGoals.size(), 10u) << "the games differ";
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
  for (const int view : {kViewLatest, kViewGameChances, kViewPlaceChances}) {
    season.setView(view);
    EXPECT_FALSE(season.chanceRequest()) << view;
  }
  show(kViewPlaceChances, kCategoryJ2J3, 5);
  EXPECT_EQ(season.tableText(1), first);

  season.chooseMatchday(6);
  ASSERT_TRUE(season.chanceRequest());
  EXPECT_NE(season.chanceRequest()->key, key);

  FixedTextMeasure otherMeasure;
  SeasonOnShow other(otherMeasure);
  QuietMessageSink sink;
  ASSERT_TRUE(other.loadFile(kSample, sink).loaded());
  other.setCategory(kCategoryJ2J3);
  other.chooseMatchday(5);
  other.setView(kViewPlaceChances);
  other.settleChances();
  other.build();
  EXPECT_EQ(other.tableText(1), first);
}

// The view shows "計算中…" until the answer comes; an answer for a state no longer on show is
// dropped, and the request of the new state stands.
TEST_F(ChanceViews, AnAnswerIsKeptOnlyForTheStateItWasAskedFor) {
  season.setCategory(kCategoryJ1);
  season.chooseMatchday(3);
  season.setView(kViewGameChances);
  season.build();
  EXPECT_TRUE(season.context().outcome.chancesPending);
  EXPECT_EQ(season.tableGrid(1).cell(3, 1), cp932("計算中…"));
  const std::optional<ChanceRequest> old = season.chanceRequest();
  ASSERT_TRUE(old);
  ChanceAnswer answer = answerChances(*old);

  season.chooseMatchday(4);
  EXPECT_FALSE(season.takeChances(answer));
  ASSERT_TRUE(season.chanceRequest());
  season.chooseMatchday(3);
  EXPECT_TRUE(season.takeChances(answer));
  EXPECT_FALSE(season.chanceRequest());
  season.build();
  EXPECT_FALSE(season.context().outcome.chancesPending);
  EXPECT_NE(season.tableGrid(1).cell(3, 1), cp932("計算中…"));
}

// The race for first after matchday N is the first-place column of view 13 as of N, club by club.
TEST_F(ChanceViews, TheRaceForFirstIsViewThirteenAsOfEachMatchday) {
  season.setChanceSeasons(kTestChanceSeasons);  // the same seasons serve both views at any count
  const auto firstByClub = [&](int k, int col) {
    std::map<std::string, std::string> first;
    const GroupList& list = *groupListOf(season.groups(), season.category(), k);
    for (size_t t = 0; t < list.size(); ++t)
      first[list[t]->clubName] = season.tableGrid(k).cell(col, static_cast<int>(t) + 1);
    return first;
  };
  const GridModel& race = show(kViewTitleRace, kCategoryJ1, 0);
  ASSERT_EQ(race.cell(3, 0), "01");
  const int last = race.colCount() - 3;
  ASSERT_GE(last, 10);
  for (const int n : {1, 6, last}) {
    show(kViewTitleRace, kCategoryJ1, 0);
    std::vector<std::map<std::string, std::string>> raced;
    for (int k = 1; k <= season.panelCount(); ++k) raced.push_back(firstByClub(k, 3 + n - 1));
    show(kViewPlaceChances, kCategoryJ1, n == last ? 0 : n);
    for (int k = 1; k <= season.panelCount(); ++k)
      EXPECT_EQ(raced[static_cast<size_t>(k - 1)], firstByClub(k, 4)) << "matchday " << n;
  }
  // The chart draws the same numbers, one line per club on a 0..100 scale.
  show(kViewTitleRace, kCategoryJ1, 0);
  const RaceChart* chart = season.chart(1);
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->percent);
  EXPECT_EQ(chart->lines.size(), 10u);
}

// The words for "<1", ">99", "100", blank, the shading, 予想勝点 and 予想得点 are the same in the
// status line's legend (which the page shows too), the key window and the README.
TEST(ChanceKeys, TheKeysAgree) {
  std::ifstream in(std::filesystem::path(TALVERNIX_SAMPLES) / ".." / "README.md");
  std::ostringstream readme;
  readme << in.rdbuf();
  ASSERT_FALSE(readme.str().empty());
  for (const int view : {kViewPlaceChances, kViewGameChances}) {
    const std::vector<KeyEntry> key = viewKey(view);
    int words = 0;
    for (const KeyEntry& entry : key) {
      static const std::set<std::string> figures{"<1",       ">99",      "100",     "空欄",
                                                 "青の濃さ", "予想勝点", "予想得点"};
      if (!figures.contains(entry.sample)) continue;
      const std::string said = entry.sample + "：" + entry.meaning;
      EXPECT_NE(viewLegend(view).find(said), std::string::npos) << view << " " << said;
      EXPECT_NE(readme.str().find(said), std::string::npos) << said;
      ++words;
    }
    EXPECT_EQ(words, view == kViewPlaceChances ? 6 : 4) << view;
  }
}

}  // namespace
}  // namespace talvernix
