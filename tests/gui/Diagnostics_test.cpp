// Diagnostics: the program's folder, the column check, the view mode label and the debug log,
// off at level 0 and on at level 1.
#include <QComboBox>

#include "AppFormFixture.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

using DiagnosticsTest = AppFormTest;

TEST_F(DiagnosticsTest, OffAtLevelZero) {
  useDataFile("app_season.J23");
  writeSettingsText("");
  TForm1& f = start(0);
  EXPECT_FALSE(f.action("Check1")->isEnabled());
  EXPECT_EQ(text(label("TestT")), "");
  // Calling it directly shows that the level is tested inside writeDebugLog, not only by the
  // disabled action.
  f.writeDebugLog(1, 1, "x");
  EXPECT_FALSE(std::filesystem::exists(folder() / "DebFile.txt"));

  trigger("Path1");
  ASSERT_EQ(sink.messages.size(), 1u);
  // Joining an empty path appends the separator, so the expected text ends in '/'.
  const std::string expected = (folder() / "").string();
  EXPECT_EQ(sink.messages[0].text, expected);
  EXPECT_EQ(expected.back(), '/');
  EXPECT_EQ(sink.messages[0].caption, "プログラムPath");
}

TEST_F(DiagnosticsTest, LevelOneStartsTheLogAfreshAndShowsTheViewMode) {
  useDataFile("app_season.J23");
  writeSettingsText("");
  // The temporary stream closes at the end of this statement, so the old line is on disk before
  // start(1); the exact comparison below would fail if the log were appended to.
  std::ofstream(folder() / "DebFile.txt", std::ios::binary) << "old lines\r\n";
  TForm1& f = start(1);
  const std::filesystem::path log = folder() / "DebFile.txt";
  EXPECT_EQ(readWholeFile(log), "REC=  0, FLAG=0,  Start\r\n");
  EXPECT_TRUE(f.action("Check1")->isEnabled());
  EXPECT_EQ(text(label("TestT")), "10");
  trigger("N3");
  EXPECT_EQ(text(label("TestT")), "30");

  struct Entry {
    int record;
    int flag;
    const char* text;
  };
  // The number is padded to three places, so 7 gives "  7" while 1234 is written in full; flag -1
  // leaves no line.
  for (const Entry& e : {Entry{7, 1, "追記"}, Entry{1234, 2, "wide"}, Entry{9, -1, "none"}})
    f.writeDebugLog(e.record, e.flag, cp932(e.text));
  EXPECT_EQ(
      readWholeFile(log),
      cp932("REC=  0, FLAG=0,  Start\r\nREC=  7, FLAG=1,  追記\r\nREC=1234, FLAG=2,  wide\r\n"));
}

TEST_F(DiagnosticsTest, NoStartEntryWithoutTables) {
  writeSettingsText("");
  // No data file was put in the folder, so even level 1 creates no log.
  start(1);
  EXPECT_FALSE(std::filesystem::exists(folder() / "DebFile.txt"));
}

TEST_F(DiagnosticsTest, CheckSetsTheDivisionColumnOfTheCategorysGrids) {
  useDataFile("app_season.J23");
  writeSettingsText("");
  TForm1& f = start(1);
  const int w = digitWidth(f.viewContext());
  // 99 is odd and so can't equal 2 * w: a grid still at 99 was not touched by the check.
  for (StringGrid* g : groupGrids()) g->model().setColWidth(1, 99);
  trigger("Check1");
  for (StringGrid* g : groupGrids()) EXPECT_EQ(g->model().colWidth(1), 2 * w);

  comboBox("ComboBox1")->setCurrentIndex(0);  // J1: two groups
  // setCurrentIndex doesn't emit activated, which Qt keeps for the user's choice, so the test
  // emits it.
  emit comboBox("ComboBox1")->activated(0);
  for (StringGrid* g : groupGrids()) g->model().setColWidth(1, 99);
  trigger("Check1");
  EXPECT_EQ(grid("SG001")->model().colWidth(1), 2 * w);
  EXPECT_EQ(grid("SG002")->model().colWidth(1), 2 * w);
  // J1 fills only the first two grids, so the others keep the 99.
  EXPECT_EQ(grid("SG003")->model().colWidth(1), 99);
  EXPECT_EQ(grid("SG004")->model().colWidth(1), 99);
}

}  // namespace
}  // namespace talvernix
