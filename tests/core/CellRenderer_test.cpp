// Cell drawing of the group grids and the cross-group grid, checked step by step against a
// canvas that records every operation.
#include "presentation/CellRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "tests/core/RecordingCanvas.h"

namespace talvernix {
namespace {

// Every cell is drawn in this rectangle; every column is 40 wide as in the model below.
constexpr CellRect kRect{100, 50, 140, 72};
// No other expected fill has this value, so "fill 00F0F1F2" in a log can only come from the
// state's windowColor.
constexpr TColor kWindow = 0x00F0F1F2;
using Log = std::vector<std::string>;

// Only x varies between the steps; y stays at 52, 2 below the top of the rectangle.
std::string textAt(int x, const std::string& text) {
  return "textRect 100,50,140,72 @" + std::to_string(x) + ",52 " + text;
}
// A vertical line from the top of the rectangle, 50, to 73, one past its bottom of 72. The cases
// use x 140 for the right edge and 99 for the pixel left of the left edge. Colours are eight hex
// digits in the order blue, green, red, so 000000FF is red and 00FF0000 is blue.
Log rule(int x, const char* color) {
  return {std::string("line ") + color, "moveTo " + std::to_string(x) + ",50",
          "lineTo " + std::to_string(x) + ",73"};
}
// Header texts with a line break are drawn again over a refilled rectangle. No colour is logged
// here, so the fill uses the one set by the step before.
Log header(const std::string& text) {
  return {"fillRect 100,50,140,72", "multiLine 100,50,140,72 " + text};
}
// Step 1 of every cell from column 1 on.
Log normal(const std::string& text) {
  // The text starts right at the left edge, 100, while the mark and the colour steps that follow
  // write it at 102. The two positions tell the steps apart in a log.
  return {"fill 00F0F1F2", "text 00000000", textAt(100, text)};
}
// The mark repaints the whole cell with its own fill and text colour, so it is expected after
// normal and not in place of it.
Log marked(const std::string& text) {
  return {"fill 0096FFFF", "text 00FF0000", textAt(102, text)};
}

// Joins the steps in drawing order. The left log is taken by value, so it can be extended and
// returned without changing the caller's. As logs are compared as whole vectors, an extra, missing
// or swapped step fails the case.
Log operator+(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Chooses the function under test: drawGroupCell for Group, drawOverallCell for Overall.
enum class Grid { Group, Overall };

// One cell to draw and the full log expected for it. The members with defaults come last, so a
// case lists them only when it needs a mark or another division, and must then give each one
// before it too: setting markedGrid means writing col1Text, markedRow and markedOverallRow first.
struct Case {
  const char* name;
  Grid grid;
  int view;
  int col;
  int row;
  const char* text;  // UTF-8
  // An empty log means that the renderer must leave the cell alone, as for column 0 of a group
  // grid without a mark or a division shade.
  Log expected;
  // The text of column 1 in the same row, which decides the shade of column 0: exactly "2" shades
  // it, while "3" and "2 " do not.
  const char* col1Text = "3";
  // Read for group grids only; -1 marks no row.
  int markedRow = -1;
  // The separate mark of the cross-group grid. Neither mark shows in the other kind of grid, and
  // row 0 stays unmarked there even when this is 0.
  int markedOverallRow = -1;
  // The row mark appears only in the grid whose tag equals this value. The default 2 is the tag
  // draw gives its model, so 1 or 0 switches the mark off.
  int markedGrid = 2;
};

// Builds a fresh model, state and canvas for each case, so no colour or mark carries over from one
// case to the next, and returns everything the canvas recorded.
Log draw(const Case& c) {
  // The tag 2 must agree with the default of Case::markedGrid; otherwise the cases with a marked
  // row would expect a mark that is not drawn.
  GridModel model(2);
  model.setColCount(22);
  model.setRowCount(6);
  model.setDefaultColWidth(40);
  // When the case draws column 1 itself, its own text is the division text, and col1Text has no
  // place.
  if (c.col != 1) model.setCell(1, c.row, cp932(c.col1Text));
  model.setCell(c.col, c.row, cp932(c.text));
  CellDrawState state;
  state.viewMode = c.view;
  state.markedGrid = c.markedGrid;
  state.markedRow = c.markedRow;
  state.markedOverallRow = c.markedOverallRow;
  state.windowColor = kWindow;
  RecordingCanvas canvas;
  if (c.grid == Grid::Group)
    drawGroupCell(canvas, model, c.col, c.row, kRect, state);
  else
    drawOverallCell(canvas, model, c.col, c.row, kRect, state);
  return canvas.log;
}

class CellRendererTest : public ::testing::TestWithParam<Case> {};

TEST_P(CellRendererTest, DrawsTheStepsInOrder) {
  const Case& c = GetParam();
  // Compares the complete log, so the test fixes the order of the steps as well as their content.
  EXPECT_EQ(draw(c), c.expected);
}

// The x values follow from 8 pixels for each CP932 byte in a column 40 wide starting at 100.
// Centred, "12" takes 16, so x is 100 + (40 - 16) / 2 = 112; a kanji counts as two bytes, so "最低"
// takes 32 and starts at 104. To the right, 2 pixels stay free: 140 - 16 - 2 = 122 for "12", and
// 140 - 48 - 2 = 90 for "12,345", which begins left of the cell. A text as wide as the column or
// wider is not centred: "12345" takes all 40 and gets no second text step.
const Case kCases[] = {
    // Common steps (view 11 adds nothing in a group grid).
    {"BodyCellFlushLeft", Grid::Group, 11, 4, 3, "12", normal("12")},
    {"HeaderRowFromColumn1", Grid::Group, 11, 4, 0, "勝点", normal("勝点")},
    {"Column0LeftToTheGrid", Grid::Group, 11, 0, 3, "01 札幌", {}},
    {"MarkedRow", Grid::Group, 11, 4, 3, "12", normal("12") + marked("12"), "3", 3},
    {"MarkedRowColumn0", Grid::Group, 11, 0, 3, "01 札幌", marked("01 札幌"), "3", 3},
    {"MarkInAnotherGrid", Grid::Group, 11, 4, 3, "12", normal("12"), "3", 3, -1, 1},
    {"NoMarkedGrid", Grid::Group, 11, 4, 3, "12", normal("12"), "3", 3, -1, 0},
    {"DivisionTwo",
     Grid::Group,
     11,
     0,
     3,
     "01 札幌",
     {"fill 00C8D2D2", textAt(102, "01 札幌")},
     "2"},
    {"DivisionTwoWholeTextOnly", Grid::Group, 11, 0, 3, "01 札幌", {}, "2 "},
    {"DivisionTwoInMarkedRow", Grid::Group, 11, 0, 3, "01 札幌",
     marked("01 札幌") + Log{"fill 00C8D2D2", textAt(102, "01 札幌")}, "2", 3},
    // View 10.
    {"V10Centred", Grid::Group, 10, 4, 2, "12", normal("12") + Log{textAt(112, "12")}},
    {"V10CentredAndRuled", Grid::Group, 10, 3, 2, "12",
     normal("12") + Log{textAt(112, "12")} + rule(140, "000000FF")},
    {"V10AsWideAsColumn", Grid::Group, 10, 2, 2, "12345", normal("12345") + rule(140, "000000FF")},
    {"V10WiderThanColumn", Grid::Group, 10, 4, 2, "123456", normal("123456")},
    {"V10OddRoom", Grid::Group, 10, 4, 2, "1", normal("1") + Log{textAt(116, "1")}},
    {"V10Column0", Grid::Group, 10, 0, 2, "01 札幌", {}},
    // Views 20 to 23.
    {"V20Header", Grid::Group, 20, 5, 0, "第1\n節", normal("第1\n節") + header("第1\n節")},
    {"V20HeaderColumn0", Grid::Group, 21, 0, 0, "順位", header("順位")},
    {"V20Column2", Grid::Group, 22, 2, 3, "30",
     normal("30") + Log{textAt(112, "30")} + rule(140, "000000FF")},
    {"V20HeaderColumn2TooWide", Grid::Group, 20, 2, 0, "勝点\n計",
     normal("勝点\n計") + header("勝点\n計") + rule(140, "000000FF")},
    {"V23NotPlayed", Grid::Group, 23, 5, 3, "_甲府",
     normal("_甲府") + Log{"text 00FF6464", textAt(102, "_甲府")}},
    {"V23Played", Grid::Group, 23, 5, 3, "甲府_", normal("甲府_")},
    {"V22NoUnderscoreColour", Grid::Group, 22, 5, 3, "_甲府", normal("_甲府")},
    {"V23NotPlayedMarked", Grid::Group, 23, 5, 3, "_甲府",
     normal("_甲府") + marked("_甲府") + Log{"text 00FF6464", textAt(102, "_甲府")}, "3", 3},
    // View 30.
    {"V30RunWin", Grid::Group, 30, 5, 3, "3　",
     normal("3　") + Log{"fill 00BEFFBE", textAt(102, "3　")}},
    {"V30RunLoss", Grid::Group, 30, 20, 3, "0　",
     normal("0　") + Log{"fill 00DCDCFF", textAt(102, "0　")}},
    {"V30PlainWin", Grid::Group, 30, 5, 3, "3", normal("3")},
    {"V30PastColumn20", Grid::Group, 30, 21, 3, "3　", normal("3　")},
    {"V30HeaderRow", Grid::Group, 30, 5, 0, "3　", normal("3　")},
    {"V30Column2", Grid::Group, 30, 2, 3, "0　",
     normal("0　") + Log{textAt(108, "0　")} + rule(140, "000000FF") +
         Log{"fill 00DCDCFF", textAt(102, "0　")}},
    {"V30Column2Header", Grid::Group, 30, 2, 0, "勝点", normal("勝点") + rule(140, "000000FF")},
    {"V30RunWinMarked", Grid::Group, 30, 5, 3, "3　",
     normal("3　") + marked("3　") + Log{"fill 00BEFFBE", textAt(102, "3　")}, "3", 3},
    // View 40.
    {"V40RuleThenCentre", Grid::Group, 40, 6, 1, "12",
     normal("12") + rule(140, "000000FF") + Log{textAt(112, "12")}},
    {"V40Column1", Grid::Group, 40, 1, 1, "2", normal("2")},
    // View 50.
    {"V50HeaderNotCentred", Grid::Group, 50, 5, 0, "12", normal("12") + rule(140, "000000FF")},
    {"V50Centred", Grid::Group, 50, 8, 1, "12", normal("12") + Log{textAt(112, "12")}},
    {"V50Column4", Grid::Group, 50, 4, 1, "12", normal("12")},
    // Views 60 and 61.
    {"V60RedAndBlueRules", Grid::Group, 60, 3, 2, "12",
     normal("12") + Log{textAt(112, "12")} + rule(99, "000000FF") + rule(140, "00FF0000")},
    {"V60Header", Grid::Group, 60, 8, 0, "勝\n点",
     normal("勝\n点") + header("勝\n点") + rule(99, "000000FF") + rule(140, "00FF0000")},
    {"V61Centred", Grid::Group, 61, 3, 2, "12", normal("12") + Log{textAt(112, "12")}},
    {"V61Ruled", Grid::Group, 61, 4, 2, "12", normal("12") + rule(140, "000000FF")},
    // View 12: numbers to the right, headers and marks centred, rules after 勝点, 最大, 最低.
    {"V12Number", Grid::Group, 12, 3, 2, "12", normal("12") + Log{textAt(122, "12")}},
    {"V12NumberRuled", Grid::Group, 12, 4, 2, "12",
     normal("12") + Log{textAt(122, "12")} + rule(140, "000000FF")},
    {"V12Mark", Grid::Group, 12, 8, 2, "●", normal("●") + Log{textAt(112, "●")}},
    {"V12HeaderRuled", Grid::Group, 12, 6, 0, "最低",
     normal("最低") + Log{textAt(104, "最低")} + rule(140, "000000FF")},
    {"V12Division", Grid::Group, 12, 1, 2, "2", normal("2")},
    // Views 13 and 14: chances shaded by their size and centred, nothing shaded where empty.
    {"V13Certain", Grid::Group, 13, 5, 2, "100",
     normal("100") + Log{"fill 00FFB45A", "fillRect 100,50,140,72", textAt(108, "100")}},
    {"V13BelowOne", Grid::Group, 13, 8, 2, "<1",
     normal("<1") + Log{"fill 00FFFFFE", "fillRect 100,50,140,72", textAt(112, "<1")}},
    {"V13None", Grid::Group, 13, 8, 2, "", normal("") + Log{textAt(120, "")}},
    {"V13ExpectedPointsRuled", Grid::Group, 13, 3, 2, "36.6",
     normal("36.6") + Log{textAt(104, "36.6")} + rule(140, "000000FF")},
    {"V14Chance", Grid::Group, 14, 6, 2, "37",
     normal("37") + Log{"fill 00FFE3C2", "fillRect 100,50,140,72", textAt(112, "37")}},
    {"V14AwayFlushLeftRuled", Grid::Group, 14, 4, 2, "ab", normal("ab") + rule(140, "000000FF")},
    {"V14Score", Grid::Group, 14, 9, 2, "1-1", normal("1-1") + Log{textAt(108, "1-1")}},
    // Views 70 and 71.
    {"V70", Grid::Group, 70, 8, 2, "12",
     normal("12") + Log{textAt(112, "12")} + rule(140, "000000FF")},
    {"V70Header", Grid::Group, 70, 4, 0, "得\n点", normal("得\n点") + header("得\n点")},
    {"V71", Grid::Group, 71, 13, 2, "12",
     normal("12") + Log{textAt(112, "12")} + rule(140, "000000FF")},
    {"V71NoRule", Grid::Group, 71, 12, 2, "12", normal("12") + Log{textAt(112, "12")}},
    // View 80.
    {"V80", Grid::Group, 80, 3, 2, "12",
     normal("12") + Log{textAt(112, "12")} + rule(140, "000000FF")},
    {"V80Column1", Grid::Group, 80, 1, 2, "2", normal("2")},
    // Views 90 and 91.
    {"V90RightAligned", Grid::Group, 90, 5, 1, "9,876", normal("9,876") + Log{textAt(98, "9,876")}},
    {"V90TooWideStillRightAligned", Grid::Group, 90, 5, 1, "12,345",
     normal("12,345") + Log{textAt(90, "12,345")}},
    {"V90Header", Grid::Group, 90, 5, 0, "12", normal("12") + Log{textAt(112, "12")}},
    {"V91OnlyColumn2", Grid::Group, 91, 5, 1, "9,876", normal("9,876")},
    {"V91Column2", Grid::Group, 91, 2, 1, "9,876",
     normal("9,876") + Log{textAt(98, "9,876")} + rule(140, "000000FF")},
    {"V92InGroupGrid", Grid::Group, 92, 2, 1, "9,876", normal("9,876")},
    // Cross-group grid.
    {"OverallDivisionTwo",
     Grid::Overall,
     11,
     0,
     3,
     "01 札幌",
     {"fill 00C8DCDC", textAt(102, "01 札幌")},
     "2"},
    {"OverallMarkWinsOverDivision", Grid::Overall, 11, 0, 3, "01 札幌",
     Log{"fill 00C8DCDC", textAt(102, "01 札幌")} + marked("01 札幌"), "2", -1, 3},
    {"OverallMarkIgnoresGroupMark", Grid::Overall, 11, 0, 3, "01 札幌", {}, "3", 3},
    {"OverallRow0NeverMarked", Grid::Overall, 10, 4, 0, "12", normal("12"), "3", -1, 0},
    {"V11", Grid::Overall, 11, 1, 2, "2",
     normal("2") + Log{textAt(116, "2")} + rule(140, "000000FF")},
    {"V11Marked", Grid::Overall, 11, 5, 2, "12",
     normal("12") + marked("12") + Log{textAt(112, "12")}, "3", -1, 2},
    {"V92Average", Grid::Overall, 92, 2, 4, "9,876",
     normal("9,876") + Log{"text 00FF0000", textAt(98, "9,876")} + rule(140, "000000FF")},
    {"V92Home", Grid::Overall, 92, 3, 4, "9,876", normal("9,876") + Log{textAt(98, "9,876")}},
    {"V92Header", Grid::Overall, 92, 3, 0, "12", normal("12") + Log{textAt(112, "12")}},
    {"V92Column1", Grid::Overall, 92, 1, 4, "2", normal("2") + rule(140, "000000FF")},
    {"OverallOtherView", Grid::Overall, 30, 5, 3, "3　", normal("3　")},
};

// The case name becomes part of the test name, so each must be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cells, CellRendererTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A cell of a dragged range starts from the selection colours; the row mark and the view's own
// colours still come after it.
TEST(CellRendererSelection, SelectedCellsStartFromTheSelectionColours) {
  GridModel model(2);
  model.setColCount(22);
  model.setRowCount(6);
  model.setDefaultColWidth(40);
  model.setCell(4, 3, "12");
  // The full-width space after the 3 is what makes view 30 add its own fill; a plain "3" would get
  // none.
  model.setCell(3, 3, cp932("3　"));
  CellDrawState state;
  state.viewMode = 30;
  state.windowColor = kWindow;
  state.selected = true;
  state.selectedFill = 0x00D77800;
  state.selectedText = 0x00FFFFFF;
  // The selection replaces the colours of the first step and nothing else: the text still starts
  // at 100 and not at 102.
  const Log selected{"fill 00D77800", "text 00FFFFFF", textAt(100, "12")};
  // The state is captured by reference, so the mark set further down applies to later calls. Each
  // call has its own canvas and returns only its own steps.
  const auto draw = [&](int col, bool overall) {
    RecordingCanvas canvas;
    if (overall)
      drawOverallCell(canvas, model, col, 3, kRect, state);
    else
      drawGroupCell(canvas, model, col, 3, kRect, state);
    return canvas.log;
  };
  EXPECT_EQ(draw(4, false), selected);
  EXPECT_EQ(draw(4, true), selected);
  // The view's fill comes after the selection fill and no new text colour is set, so the run keeps
  // the selection's white text on the view's green.
  EXPECT_EQ(draw(3, false), (Log{"fill 00D77800", "text 00FFFFFF", textAt(100, "3　"),
                                 "fill 00BEFFBE", textAt(102, "3　")}));
  // Set only now, since the expectations above need a selected cell without a row mark.
  state.markedGrid = 2;
  state.markedRow = 3;
  EXPECT_EQ(draw(4, false), selected + marked("12"));
}

// My club's rows are marked wherever they stand, in any group grid and across the groups, by the
// club each row stands for and not by its text.
TEST(CellRenderer, MyClubsRowsAreMarkedInEveryGrid) {
  CellDrawState state;
  state.viewMode = kViewNoData;  // no view's own steps after the mark
  state.windowColor = kWindow;
  // The club is given in CP932, the same encoding as the name passed to setClubOfRow below, so
  // that the two can match.
  state.myClub = cp932("札幌");
  // Tags 1 and 4 go through drawGroupCell and 5 through drawOverallCell. One rule is thus checked
  // in both functions, with markedRow and markedOverallRow left at their defaults.
  for (const int tag : {1, 4, 5}) {
    GridModel model(tag);
    model.setColCount(5);
    model.setRowCount(4);
    model.setDefaultColWidth(40);
    model.setCell(4, 2, "12");
    model.setCell(4, 3, "12");
    model.setCell(0, 2, cp932("02 札幌"));  // the text alone marks nothing
    // Row 3 has no text in column 0, so its mark can come only from this link between row and
    // club.
    model.setClubOfRow(3, cp932("札幌"));
    const auto draw = [&](int row) {
      RecordingCanvas canvas;
      if (tag == 5)
        drawOverallCell(canvas, model, 4, row, kRect, state);
      else
        drawGroupCell(canvas, model, 4, row, kRect, state);
      return canvas.log;
    };
    // The mark reaches column 4, not just the club's name in column 0.
    EXPECT_EQ(draw(3), normal("12") + marked("12")) << tag;
    EXPECT_EQ(draw(2), normal("12")) << tag;
  }
}

}  // namespace
}  // namespace talvernix

namespace talvernix {
namespace {

// Gives a colour the form it has in the canvas log, eight upper-case digits with leading zeros:
// 0x00BEFFBE becomes "00BEFFBE". The cast is needed because %X takes an unsigned value.
std::string hexColour(TColor c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(c));
  return buf;
}

// Returns the first entry whose sample equals the given text, or null. The pointer leads into a
// static vector that the next call overwrites, so a caller must finish with one entry before
// asking for another.
const KeyEntry* keyEntry(int view, const std::string& sample) {
  static std::vector<KeyEntry> key;
  key = viewKey(view);
  for (const KeyEntry& e : key)
    if (e.sample == sample) return &e;
  return nullptr;
}

// The key's colours are the ones the cells are drawn in: a cell that shows the mark is drawn
// with the key entry's fill or text colour.
TEST(ViewKey, ColoursAreTheDrawnOnes) {
  // Ties a key entry to a cell that shows the same mark. One sample can need two cases: "行" is
  // checked once for its fill and once for its text colour.
  struct KeyCase {
    const char* sample;  // the key entry
    Case cell;           // a cell that shows it
    bool byFill;         // the colour is the fill (else the text)
  };
  // The cells reuse Case for draw alone. Their name and expected log stay empty because nothing
  // here reads them.
  const KeyCase cases[] = {
      {"クラブ名", {"", Grid::Group, kViewLatest, 0, 3, "03 仙台", {}, "2"}, true},
      {"クラブ名", {"", Grid::Overall, kViewOverall, 0, 3, "03 仙台", {}, "2"}, true},
      {"行", {"", Grid::Group, kViewLatest, 4, 3, "12", {}, "3", 3}, true},
      {"行", {"", Grid::Group, kViewLatest, 4, 3, "12", {}, "3", 3}, false},
      {"3", {"", Grid::Group, kViewResults, 5, 2, "3　", {}}, true},
      {"0", {"", Grid::Group, kViewResults, 5, 2, "0　", {}}, true},
      {"_相手", {"", Grid::Group, kViewFixtures, 5, 2, "_H.札幌", {}}, false},
      {"平均", {"", Grid::Overall, kViewAllClubsAttendance, 2, 2, "12,345", {}}, false},
  };
  for (const KeyCase& k : cases) {
    SCOPED_TRACE(std::string(k.sample) + " in view " + std::to_string(k.cell.view));
    const KeyEntry* entry = keyEntry(k.cell.view, k.sample);
    // Must be an ASSERT, as the entry is dereferenced just below; a missing entry therefore ends
    // the test and skips the remaining cases.
    ASSERT_NE(entry, nullptr);
    // Builds the log line to look for, such as "fill 00BEFFBE" for a fill of 0x00BEFFBE.
    const std::string colour =
        (k.byFill ? "fill " : "text ") + hexColour(k.byFill ? entry->fill : entry->text);
    const Log log = draw(k.cell);
    // Looks for the colour anywhere in the log; the order of the steps is left to
    // CellRendererTest.
    EXPECT_NE(std::find(log.begin(), log.end(), colour), log.end()) << colour;
  }
}

// Checks that the key holds the samples named for each view, without fixing their order or
// excluding others. Extra entries pass, so an entry that must be absent needs its own check, like
// the one for kViewLatest at the end.
TEST(ViewKey, ListsTheMarksAndTheColumnOrderOfItsView) {
  struct Expect {
    int view;
    std::vector<const char*> samples;
  };
  const Expect cases[] = {
      {kViewHomeAway, {"〇", "△", "▲", "◆"}},        // Home.Away
      {kViewCategoryMarks, {"〇", "△", "▲", "◆"}},   // 勝敗マーク表示
      {kViewHeadToHead, {"〇", "◆", "〇〇", "◆◆"}},  // 通算対戦成績
      {kViewResults, {"3", "0", "01～18"}},          // 勝敗一覧: game order, not matchday
      {kViewPoints, {"01～18"}},                     // 勝点一覧
      {kViewFixtures, {"_相手"}},                    // 節順対戦表示: not yet played
      {kViewPlaces, {"◎", "●"}},                     // 順位の可能性
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(e.view);
    for (const char* sample : e.samples) EXPECT_NE(keyEntry(e.view, sample), nullptr) << sample;
    const std::string text = viewKeyText(e.view);
    // The entry for J2 clubs is expected in the text of every view listed above, whatever marks
    // the view has itself.
    EXPECT_NE(text.find("J2のクラブ"), std::string::npos);
  }
  // Results columns name the game order, not the matchday, in the tooltip's words too.
  EXPECT_NE(viewKeyText(kViewResults).find("試合を行った順"), std::string::npos);
  EXPECT_EQ(keyEntry(kViewLatest, "01～18"), nullptr);  // 最新順位 has no game columns
  // A view number without a key gives an empty list.
  EXPECT_TRUE(viewKey(999).empty());
}

}  // namespace
}  // namespace talvernix
