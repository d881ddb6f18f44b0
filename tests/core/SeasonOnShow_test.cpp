#include "season/SeasonOnShow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RecordingSink.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"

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

}  // namespace
}  // namespace talvernix
