#include "season/SeasonOnShow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RecordingSink.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(TALVERNIX_SAMPLES) / "GameData.J23";
const fs::path kData = TALVERNIX_TEST_DATA;

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct SeasonFixture {
  FixedTextMeasure measure;
  SeasonOnShow season{measure};
  RecordingSink sink;
};

// The three ways a load can end, and what each leaves on show.
TEST(SeasonOnShow, ALoadThatFailsReplacesNothing) {
  SeasonFixture f;
  ASSERT_TRUE(f.season.loadFile(kSample, f.sink).loaded());
  const std::string text = f.season.gameText();
  const std::string date = f.season.dateText();
  EXPECT_EQ(text, bytesOf(kSample));
  EXPECT_FALSE(f.season.offeredMatchdays().empty());

  const FileLoad missing = f.season.loadFile(kData / "no_such_file.J23", f.sink);
  EXPECT_EQ(missing.status, FileLoad::Status::Unreadable);
  EXPECT_EQ(missing.error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(f.season.loadFile(kData / "cli_nogames.J23", f.sink).status, FileLoad::Status::NoGames);
  EXPECT_FALSE(ParsedSeason::parse("no games here\r\n").has_value());

  EXPECT_EQ(f.season.gameText(), text);
  EXPECT_EQ(f.season.dateText(), date);
  EXPECT_TRUE(f.sink.shown.empty());  // the faces word the refusals
}

// A paste is parsed once and taken as it is; the exporter's text of a table comes from the model.
TEST(SeasonOnShow, APasteTakesTheParsedText) {
  SeasonFixture f;
  std::optional<ParsedSeason> pasted = ParsedSeason::parse(bytesOf(kData / "cli_season.J23"));
  ASSERT_TRUE(pasted.has_value());
  const char* const textBefore = pasted->text().data();
  f.season.take(std::move(*pasted), SeasonOnShow::Arrival::Paste, f.sink);
  EXPECT_EQ(f.season.gameText().data(), textBefore);  // not copied: the records view it
  f.season.build();
  EXPECT_EQ(utf8(f.season.tableText(1)), bytesOf(kData / "cli_view10_eastA.txt"));
  EXPECT_EQ(f.season.tableTitle(1), "EAST-A");
}

// The category decides the matchdays on offer, the date of a chosen one and the views it has.
TEST(SeasonOnShow, TheCategoryGovernsMatchdaysDateAndView) {
  SeasonFixture f;
  ASSERT_TRUE(f.season.loadFile(kData / "asof_postponed.J23", f.sink).loaded());
  f.season.chooseMatchday(5);
  const std::string j2j3Date = f.season.dateText();
  EXPECT_EQ(f.season.tableTitle(2), "EAST-B（第5節終了時）");

  f.season.setView(kViewCategory);
  f.season.setCategory(kCategoryJ1);
  EXPECT_EQ(f.season.view(), kViewLatest);  // the opponent-category view is J2･J3 only
  EXPECT_EQ(f.season.offeredMatchdays(), (std::vector<int>{1, 5}));
  EXPECT_EQ(f.season.asOfMatchday(), 5);
  EXPECT_NE(f.season.dateText(), j2j3Date);

  f.season.chooseMatchday(3);  // the exporter takes any matchday; new data brings it to one played
  ASSERT_TRUE(f.season.loadFile(kData / "asof_postponed.J23", f.sink).loaded());
  EXPECT_EQ(f.season.asOfMatchday(), 1);
}

// The season asks for the chances of views 13 and 14 until it holds them, and only then; the two
// views share them; another matchday or category asks afresh.
TEST(SeasonOnShow, ChancesAreAskedForOnlyWhileNotYetKept) {
  SeasonFixture f;
  EXPECT_FALSE(f.season.buildSimulates());  // no games
  ASSERT_TRUE(f.season.loadFile(kData / "asof_postponed.J23", f.sink).loaded());
  f.season.setView(kViewLatest);
  EXPECT_FALSE(f.season.buildSimulates());
  f.season.setView(kViewPlaceChances);
  EXPECT_TRUE(f.season.buildSimulates());
  f.season.build();  // shows "計算中…"; asks still
  EXPECT_TRUE(f.season.buildSimulates());
  f.season.settleChances();
  EXPECT_FALSE(f.season.buildSimulates());
  f.season.setView(kViewGameChances);  // the two views share the chances
  EXPECT_FALSE(f.season.buildSimulates());
  f.season.chooseMatchday(1);
  EXPECT_TRUE(f.season.buildSimulates());
  f.season.settleChances();
  f.season.setCategory(kCategoryJ1);
  EXPECT_TRUE(f.season.buildSimulates());
}

// EAST-A of big_group.J23 has sixteen clubs, the other groups ten. Every view of the clubs of a
// group gives each of them its row, in the standings order of view 10, with its figures; the
// copy holds every row. Views 13 and 14 are left out: their rows are the chances' own.
TEST(SeasonOnShow, EveryViewShowsEveryClubOfALargeGroup) {
  SeasonFixture f;
  ASSERT_TRUE(f.season.loadFile(kData / "big_group.J23", f.sink).loaded());
  f.season.setChanceSeasons(1000);  // the rows hold for any number of seasons
  f.season.setView(kViewLatest);
  f.season.build();
  ASSERT_EQ(f.season.tableGrid(1).rowCount(), 17);
  std::vector<std::string> labels;
  for (int row = 1; row <= 16; ++row) labels.push_back(f.season.tableGrid(1).cell(0, row));

  for (const ViewRow& row : viewRows()) {
    if (row.usesOverallGrid() || row.code == kViewPlaceChances || row.code == kViewGameChances)
      continue;
    SCOPED_TRACE(row.code);
    f.season.setView(row.code);
    f.season.settleChances();
    f.season.build();
    const GridModel& grid = f.season.tableGrid(1);
    ASSERT_EQ(grid.rowCount(), 17);
    EXPECT_EQ(f.season.tableGrid(2).rowCount(), 11);
    for (int r = 1; r <= 16; ++r) {
      EXPECT_EQ(grid.cell(0, r), labels[static_cast<size_t>(r - 1)]);
      bool figures = false;
      for (int c = 2; c < grid.colCount(); ++c) figures = figures || !grid.cell(c, r).empty();
      EXPECT_TRUE(figures) << "row " << r;
    }
    const std::string copy = f.season.tableText(1);
    EXPECT_EQ(std::count(copy.begin(), copy.end(), '\n'), 17);
  }
}

// The head-to-head table has a column for every opponent of the large group, and each club's own
// column stays empty.
TEST(SeasonOnShow, HeadToHeadOfALargeGroupHasEveryOpponent) {
  SeasonFixture f;
  ASSERT_TRUE(f.season.loadFile(kData / "big_group.J23", f.sink).loaded());
  f.season.setView(kViewHeadToHead);
  f.season.build();
  const GridModel& grid = f.season.tableGrid(1);
  ASSERT_EQ(grid.colCount(), 4 + 16);
  for (int t = 0; t < 16; ++t) {
    const std::string& label = grid.cell(0, t + 1);
    EXPECT_EQ(grid.cell(4 + t, 0), label.substr(3));  // "01 name"
    EXPECT_TRUE(grid.cell(4 + t, t + 1).empty());
    EXPECT_GT(grid.colWidth(4 + t), 0);
  }
  EXPECT_EQ(f.season.tableGrid(2).colCount(), 14);  // ten clubs keep the usual columns
}

// A click finds a row's club in the grid model, as the builder wrote it beside the label: every
// row of a club's view names its club, and a row of games or of one club's page names none.
TEST(SeasonOnShow, EveryClubRowKnowsItsClub) {
  SeasonFixture f;
  ASSERT_TRUE(f.season.loadFile(kSample, f.sink).loaded());
  f.season.setChanceSeasons(1000);  // the rows hold for any number of seasons
  f.season.setMyClub(cp932("仙台"));
  for (const ViewRow& view : viewRows()) {
    SCOPED_TRACE(view.code);
    f.season.setView(view.code);
    f.season.settleChances();
    f.season.build();
    const bool clubRows = view.code != kViewGameChances && view.code != kViewClub;
    const int panels = view.usesOverallGrid() ? 1 : f.season.panelCount();
    for (int k = 1; k <= panels; ++k) {
      const GridModel& grid = f.season.tableGrid(k);
      for (int r = 1; r < grid.rowCount(); ++r) {
        const std::string& club = grid.clubOfRow(r);
        EXPECT_EQ(club.empty(), !clubRows) << "panel " << k << " row " << r;
        if (!club.empty()) {
          EXPECT_TRUE(grid.cell(0, r).ends_with(club)) << "panel " << k << " row " << r;
          EXPECT_EQ(grid.rowOfClub(club), r);
        }
      }
    }
  }
}

}  // namespace
}  // namespace talvernix
