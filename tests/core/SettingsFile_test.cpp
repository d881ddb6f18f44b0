// The settings file: key matching, values, piece-wise reading, formatting and safe writing.
#include "app/core/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace talvernix {
namespace {

// Applies the lines on top of the start state, so a setting that no line names keeps its value
// from there.
SettingsState read(std::string_view text, SettingsState start = {}) {
  return applySettingsLines(parseSettingsText(text), start);
}

// Starting from category 0 makes a result of 1 the work of the line that was read.
SettingsState inCategory(int category) {
  SettingsState s;
  s.category = category;
  return s;
}

TEST(SettingsFile, RoundTripOfTheLines) {
  SettingsState s;
  s.panelShown = {true, false, true, false};
  s.category = 0;
  // The value holds a second equals sign and a blank, and both must survive: only the first equals
  // sign ends the key.
  s.webAddress = "https://example.org/results?x=1 y";
  s.verticalLayout = false;
  s.squareLayout = true;
  s.top = -8;
  s.left = 120;
  s.width = 1446;
  s.height = 1110;
  s.fontStep = -2;
  // Q and n are the second bytes of the two CP932 characters. Neither is a hex digit, so each ends
  // the escape before it.
  s.myClub = "\x8cQ\x94n";  // 群馬
  const std::string text = formatSettings(s);
  EXPECT_EQ(text,
            "P001=1\r\nP002=0\r\nP003=1\r\nP004=0\r\nCateg=0\r\n"
            "Web=https://example.org/results?x=1 y\r\nRB1=0\r\nRB2=1\r\n"
            "TOP=-8\r\nLEFT=120\r\nWID=1446\r\nHI=1110\r\nFontStep=-2\r\n"
            "MyClub=\x8cQ\x94n\r\n");
  const SettingsState back = read(text);
  EXPECT_EQ(back.panelShown, s.panelShown);
  EXPECT_EQ(back.category, 0);
  EXPECT_EQ(back.webAddress, s.webAddress);
  EXPECT_FALSE(back.verticalLayout);
  EXPECT_TRUE(back.squareLayout);
  EXPECT_EQ(back.top, -8);
  EXPECT_EQ(back.left, 120);
  EXPECT_EQ(back.width, 1446);
  EXPECT_EQ(back.height, 1110);
  EXPECT_EQ(back.fontStep, -2);
  EXPECT_EQ(back.myClub, s.myClub);
}

TEST(SettingsFile, MyClubIsOptionalAndStaysOneLine) {
  EXPECT_EQ(read("FontStep=1\n").myClub, "");  // a file from before the key
  SettingsState s;
  // A line break inside the name would turn its tail into a setting of its own. formatSettings
  // cuts the name at the break, so TOP=9 is not written and top stays 0.
  s.myClub = "A\r\nTOP=9";
  const std::string text = formatSettings(s);
  EXPECT_TRUE(text.ends_with("FontStep=0\r\nMyClub=A\r\n")) << text;
  EXPECT_EQ(read(text).top, 0);
}

TEST(SettingsFile, FontStepIsOptionalAndKeptWithinReason) {
  EXPECT_EQ(read("HI=800\n").fontStep, 0);  // a file from before the key
  EXPECT_EQ(read("fontstep=3\n").fontStep, 3);
  // The number is too large for a 32-bit int, and it must end at the limit with its sign kept
  // rather than wrap round.
  EXPECT_EQ(read("FontStep=99999999999\n").fontStep, kFontStepLimit);
  EXPECT_EQ(read("FontStep=-99999999999\n").fontStep, -kFontStepLimit);
}

TEST(SettingsFile, KeysIgnoreCaseButNotALeadingBlank) {
  EXPECT_EQ(read("web=a\n").webAddress, "a");
  EXPECT_EQ(read("WEB=b\n").webAddress, "b");
  EXPECT_EQ(read("Web=c\n").webAddress, "c");
  EXPECT_EQ(read(" Web=d\n").webAddress, "");
  EXPECT_EQ(read("categ=0\n").category, 0);
  EXPECT_EQ(read("top=5\nTop=7\n").top, 7);  // the last line wins
}

TEST(SettingsFile, ValuesReadAsAtol) {
  struct Case {
    const char* text;
    bool checked;
  };
  // Any number but zero checks the panel, even -1 after a blank; text without digits and an empty
  // value count as 0. P003 is the third panel, hence index 2.
  for (const Case& c : {Case{"P003=2\n", true}, Case{"P003=x\n", false}, Case{"P003=0\n", false},
                        Case{"P003= -1\n", true}, Case{"P003=\n", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read(c.text).panelShown[2], c.checked);
  }
  EXPECT_EQ(read("LEFT=  +42abc\n").left, 42);
  EXPECT_EQ(read("WID=99999999999999999999\n").width, INT_MAX);  // saturates, no overflow
}

TEST(SettingsFile, CategoryOutsideTheListReadsAsJ2J3) {
  EXPECT_EQ(read("Categ=0\n").category, 0);
  EXPECT_EQ(read("Categ=1\n", inCategory(0)).category, 1);
  EXPECT_EQ(read("Categ=-1\n", inCategory(0)).category, 1);
  EXPECT_EQ(read("Categ=7\n", inCategory(0)).category, 1);
}

// A value of 1 selects its own layout and clears the other, while 0 clears its own only. So RB2=1
// then RB1=0 leaves the square layout on, and RB1=0 alone leaves neither. The empty text shows the
// default, the vertical layout.
TEST(SettingsFile, RadioButtonsFollowTheOrderOfTheLines) {
  struct Case {
    const char* text;
    bool verticalLayout;
    bool squareLayout;
  };
  for (const Case& c : {Case{"RB1=1\nRB2=1\n", false, true}, Case{"RB2=1\nRB1=1\n", true, false},
                        Case{"RB1=0\nRB2=0\n", false, false}, Case{"RB2=1\nRB1=0\n", false, true},
                        Case{"RB1=0\n", false, false}, Case{"", true, false}}) {
    SCOPED_TRACE(c.text);
    const SettingsState s = read(c.text);
    EXPECT_EQ(s.verticalLayout, c.verticalLayout);
    EXPECT_EQ(s.squareLayout, c.squareLayout);
  }
}

TEST(SettingsFile, LinesWithoutAKeyChangeNothing) {
  SettingsState start;
  start.panelShown = {false, true, false, true};
  start.top = 3;
  // Each line just misses a key: P00 lacks a digit and TOPX has a letter where the equals sign
  // belongs. The start values make a wrongly applied line visible.
  const SettingsState s = read("[Talvernix]\n\nP00=1\nTOPX=9\n", start);
  EXPECT_EQ(s.panelShown, start.panelShown);
  EXPECT_EQ(s.top, 3);
}

TEST(SettingsFile, WebAddressIsTakenByteForByteUpTo194Bytes) {
  const std::string sjis = "\x83\x65\x83\x58\x83\x67";  // CP932 bytes kept as they are
  // Blanks at both ends belong to the value; only the line end is taken off.
  EXPECT_EQ(read("Web= " + sjis + " \r\n").webAddress, " " + sjis + " ");

  // With the 4 bytes of the key, this address fills a piece of 198 bytes exactly.
  const std::string longest(kLongestWebAddress, 'a');  // what the address dialog allows
  EXPECT_EQ(read("Web=" + longest + "\r\nTOP=1\r\n").webAddress, longest);
  // A longer address arrives in two pieces; the second one matches no key.
  const SettingsState s = read("Web=" + longest + "bc\r\nTOP=1\r\n");
  EXPECT_EQ(s.webAddress, longest);
  EXPECT_EQ(s.top, 1);
}

TEST(SettingsFile, ALongLineSplitsIntoPiecesThatAreReadOnTheirOwn) {
  // The 199th byte of a line begins a new piece, so a key there is read.
  const std::string line = std::string(198, 'x') + "TOP=12\n";
  // One x fewer would leave the T in the first piece, and one more would put an x before the key;
  // either way TOP would not be found.
  EXPECT_EQ(read(line).top, 12);
}

// Gives each test an empty directory under the system's temporary one. The test's name is part of
// the path, so the tests of this class do not share files.
class SettingsFileWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    dir =
        std::filesystem::temp_directory_path() /
        ("talvernix_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, which would upset the count of files.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(SettingsFileWrite, ReplacesTheFileAndLeavesNoTemporaryFile) {
  const auto path = dir / "Talvernix.ini";
  { std::ofstream(path) << "old contents that are longer than the new ones\n"; }
  // The unnamed stream above is closed at the end of its statement, so the old text is on disk by
  // now. Being longer, it would show a tail if the file were overwritten without being cut.
  ASSERT_TRUE(replaceFileContents(path, "P001=1\r\n"));
  EXPECT_EQ(readWholeFile(path).value(), "P001=1\r\n");
  // Counts the entries of the directory: a temporary file left beside the settings would make it
  // 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(SettingsFileWrite, AFailedWriteLeavesTheOldFileWhole) {
  const auto path = dir / "Talvernix.ini";
  { std::ofstream(path) << "P001=0\n"; }
  // A read-only file is refused, even for root: its owner's write bit is off.
  std::filesystem::permissions(path, std::filesystem::perms(0444));
  // Both halves matter: the caller must learn of the failure, and the old line must still be there
  // to read.
  EXPECT_FALSE(replaceFileContents(path, "P001=1\r\n"));
  EXPECT_EQ(readWholeFile(path).value(), "P001=0\n");
  // A missing directory is also reported as a failure.
  EXPECT_FALSE(replaceFileContents(dir / "missing" / "Talvernix.ini", "x"));
}

}  // namespace
}  // namespace talvernix
