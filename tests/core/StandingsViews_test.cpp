// Views 10 and 11 on a hand-made season.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "tests/core/ViewFixture.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

using test::addClub;
using test::addClubWithResults;
using test::ViewFixture;

// The tests in this namespace add clubs with hand-written games to a ViewFixture, call showView
// for view 10, 11 or kViewPlaces, and compare grid cells with values that can be worked out by
// hand. This record names one expected cell by grid tag, column and row, where row 0 is the
// header. Grids 1 to 4 hold the groups of the category and grid 5 the ranking across them. Further
// tests check compareOverall directly and how the places view adapts its columns to the group
// size.
struct CellCase {
  int grid;
  int col;
  int row;
  const char* text;
};

// The text is compared as stored, without conversion, so this helper suits ASCII texts; cells with
// Japanese text are checked separately through cp932.
void expectCells(ViewFixture& f, std::initializer_list<CellCase> cases) {
  for (const CellCase& c : cases)
    EXPECT_EQ(f.grid(c.grid).cell(c.col, c.row), c.text)
        << "grid " << c.grid << " col " << c.col << " row " << c.row;
}

// Alpha: 3-1 win, 1-1 PK win, 0-2 loss, a called-off game and a 1-1 without PK (no result).
// Beta: 1-3 loss, 1-1 PK loss, 0-2 loss.
void addEastA(ViewFixture& f) {
  // Each game lists matchday, opponent, home or away, goals for and against, penalties for and
  // against, result and, where given, attendance. A score of -1 means there is none.
  addClub(f.groups, 0, "Alpha",
          {{1, "Beta", 'H', 3, 1, -1, -1, kWin, 5000},
           {2, "Gamma", 'A', 1, 1, 4, 3, kPkWin},
           {3, cp932("秋田"), 'H', 0, 2, -1, -1, kLoss, 7000},
           {4, "Delta", 'A', -1, -1, -1, -1, kNoResult},
           {5, "Eps", 'H', 1, 1, -1, -1, kNoResult, 9000}});
  addClub(f.groups, 0, cp932("秋田"),
          {{1, "Alpha", 'A', 1, 3, -1, -1, kLoss},
           {2, "Gamma", 'H', 1, 1, 3, 4, kPkLoss},
           {3, "Alpha", 'A', 0, 2, -1, -1, kLoss}});
}

TEST(LatestStandings, CellsOfAGroup) {
  ViewFixture f;
  addEastA(f);
  f.ctx.viewMode = 10;
  showView(f.ctx, f.cache);
  // Alpha has 3 + 2 + 0 = 5 points from three games, with 3 + 1 + 0 = 4 goals scored and 1 + 1 + 2
  // = 4 conceded. The last 1-1 has no result and must not count, otherwise there would be four
  // games and 5 goals each way. The second club gets 1 point for its loss on penalties and a
  // difference of 2 - 6 = -4.
  expectCells(
      f, {
             {1, 0, 1, "01 Alpha"}, {1, 1, 1, "1"}, {1, 2, 1, "5"}, {1, 3, 1, "3"}, {1, 4, 1, "1"},
             {1, 5, 1, "1"},        {1, 6, 1, "0"}, {1, 7, 1, "1"}, {1, 8, 1, "4"}, {1, 9, 1, "4"},
             {1, 10, 1, "0"},       {1, 1, 2, "2"}, {1, 2, 2, "1"}, {1, 3, 2, "3"}, {1, 4, 2, "0"},
             {1, 5, 2, "0"},        {1, 6, 2, "1"}, {1, 7, 2, "2"}, {1, 8, 2, "2"}, {1, 9, 2, "6"},
             {1, 10, 2, "-4"},
         });
  EXPECT_EQ(f.grid(1).cell(0, 2), "02 " + cp932("秋田"));
  // A filled grid is cut to its clubs plus the header, so two clubs give 3 rows and an empty group
  // leaves 1.
  EXPECT_EQ(f.grid(1).rowCount(), 3);
  EXPECT_EQ(f.grid(1).colCount(), 11);
  EXPECT_EQ(f.grid(2).rowCount(), 1);  // an empty group
  EXPECT_EQ(f.ctx.outcome.legend, " 10  勝数～敗数：試合数");
}

TEST(LatestStandings, J1FillsOnlyTheFirstTwoGrids) {
  ViewFixture f;
  // Group 0 is filled as well, to show that its clubs stay out of the J1 tables, where groups 4
  // and 5 take grids 1 and 2.
  addEastA(f);
  addClub(f.groups, 4, "East", {{1, "West", 'H', 2, 0, -1, -1, kWin}});
  addClub(f.groups, 5, "West", {{1, "East", 'A', 0, 2, -1, -1, kLoss}});
  // This text must still be there afterwards: with J1, grid 3 is given its shape and headers, but
  // its club rows are neither written nor cleared.
  f.grid(3).setCell(2, 1, "old");
  f.ctx.category = kCategoryJ1;
  f.ctx.viewMode = 10;
  showView(f.ctx, f.cache);
  expectCells(f, {{1, 0, 1, "01 East"},
                  {1, 2, 1, "3"},
                  {1, 10, 1, "2"},
                  {1, 0, 2, ""},
                  {2, 0, 1, "01 West"},
                  {2, 10, 1, "-2"},
                  {3, 2, 1, "old"},
                  {3, 0, 1, ""}});
  EXPECT_EQ(f.grid(3).rowCount(), 11);  // shaped, not filled
  EXPECT_EQ(f.grid(3).colCount(), 11);
}

// Two clubs of different groups equal in points, goal difference and goals scored.
void addAcrossGroups(ViewFixture& f) {
  // East1 is added before East2 and both have 3 points from a 2-0 win, so order of entry alone
  // would list them the wrong way round. West1 also has 3 points but a difference of only 1, and
  // West2 has 2 points from penalties.
  addClub(f.groups, 0, "East1", {{1, "x", 'H', 2, 0, -1, -1, kWin, 3000}});
  addClub(f.groups, 0, "East3", {{1, "x", 'A', 0, 3, -1, -1, kLoss}});
  addClub(f.groups, 1, "East2", {{1, "x", 'H', 2, 0, -1, -1, kWin, 8000}});
  addClub(f.groups, 2, "West1", {{1, "x", 'A', 1, 0, -1, -1, kWin}});
  addClub(f.groups, 3, "West2", {{1, "x", 'H', 0, 0, 5, 4, kPkWin, 100}});
}

TEST(OverallRanking, RanksAllGroupsAndBreaksTiesByAttendance) {
  ViewFixture f;
  addAcrossGroups(f);
  f.ctx.viewMode = 11;
  showView(f.ctx, f.cache);
  // East2 leads East1 on average attendance, 8000 against 3000. West1 follows on goal difference,
  // West2 on points, and East3 is last with none.
  expectCells(f, {
                     {5, 0, 1, "01 East2"},
                     {5, 0, 2, "02 East1"},
                     {5, 0, 3, "03 West1"},
                     {5, 0, 4, "04 West2"},
                     {5, 0, 5, "05 East3"},
                     {5, 1, 1, "1"},
                     {5, 2, 1, "3"},
                     {5, 3, 1, "1"},
                     {5, 4, 1, "1"},
                     {5, 5, 4, "1"},
                     {5, 6, 4, "0"},
                     {5, 7, 5, "1"},
                     {5, 8, 1, "2"},
                     {5, 9, 5, "3"},
                     {5, 10, 5, "-3"},
                     {5, 10, 4, "0"},
                 });
  EXPECT_EQ(f.grid(5).rowCount(), 6);
  EXPECT_TRUE(f.ctx.outcome.overallShown);
  // The size is asserted first because the next line reads element 0. The rows stay in the cache
  // after the build, in ranked order.
  ASSERT_EQ(f.cache.rankingRows.size(), 5u);
  EXPECT_EQ(f.cache.rankingRows[0]->averageAttendance, 8000);
}

TEST(OverallRanking, J1RanksItsTwoGroupsTogether) {
  ViewFixture f;
  addAcrossGroups(f);
  addClub(f.groups, 4, "J1East", {{1, "J1West", 'H', 1, 2, -1, -1, kLoss}});
  addClub(f.groups, 5, "J1West", {{1, "J1East", 'A', 2, 1, -1, -1, kWin}});
  f.ctx.category = kCategoryJ1;
  f.ctx.viewMode = 11;
  showView(f.ctx, f.cache);
  expectCells(f, {{5, 0, 1, "01 J1West"}, {5, 0, 2, "02 J1East"}, {5, 10, 2, "-1"}});
  // Two J1 clubs and the header: the five clubs of groups 0 to 3 are in the data but must not be
  // ranked.
  EXPECT_EQ(f.grid(5).rowCount(), 3);
}

// A negative result places the first row ahead. The keys are points, goal difference, goals scored
// and average attendance, each used only when all earlier ones are equal.
TEST(OverallRanking, CompareOverallKeys) {
  auto row = [](int points, int scored, int conceded, int attendance) {
    RankingRow r;
    r.points = points;
    r.goalsScored = scored;
    r.goalsConceded = conceded;
    r.averageAttendance = attendance;
    return r;
  };
  // One point more outweighs a difference of -10 against +50.
  EXPECT_LT(compareOverall(row(30, 10, 20, 0), row(29, 50, 0, 0)), 0);
  // The differences are 5 and 4, so the first row leads although it scored 10 goals against 20.
  EXPECT_LT(compareOverall(row(30, 10, 5, 0), row(30, 20, 16, 0)), 0);  // difference first
  // Both differences are 5, which leaves the decision to goals scored, 12 against 10.
  EXPECT_LT(compareOverall(row(30, 12, 7, 0), row(30, 10, 5, 0)), 0);
  EXPECT_GT(compareOverall(row(30, 10, 5, 100), row(30, 10, 5, 200)), 0);
  EXPECT_EQ(compareOverall(row(30, 10, 5, 100), row(30, 10, 5, 100)), 0);
}

// EAST-A: Alpha has won all four of its games and cannot be caught; Beta and Gamma still meet
// twice, so each may end second or third.
void addDecidedGroup(ViewFixture& f) {
  // Each pair meets twice, so a club plays four games. Alpha ends on 4 x 3 = 12 points, while Beta
  // and Gamma have none and two games left, for at most 2 x 3 = 6.
  addClub(f.groups, 0, "Alpha",
          {{1, "Beta", 'H', 2, 0, -1, -1, kWin},
           {2, "Gamma", 'H', 2, 0, -1, -1, kWin},
           {3, "Beta", 'A', 1, 0, -1, -1, kWin},
           {4, "Gamma", 'A', 1, 0, -1, -1, kWin}});
  addClub(f.groups, 0, "Beta",
          {{1, "Alpha", 'A', 0, 2, -1, -1, kLoss}, {3, "Alpha", 'H', 0, 1, -1, -1, kLoss}});
  addClub(f.groups, 0, "Gamma",
          {{2, "Alpha", 'A', 0, 2, -1, -1, kLoss}, {4, "Alpha", 'H', 0, 1, -1, -1, kLoss}});
}

TEST(Places, DecidedAndOpenPlaces) {
  ViewFixture f;
  addDecidedGroup(f);
  f.ctx.viewMode = kViewPlaces;
  showView(f.ctx, f.cache);
  const std::string decided = cp932("◎"), open = cp932("●");
  // Columns 2 to 6 hold points, games left, greatest possible points, best place and worst place;
  // the places themselves start at column 7, so place n is in column 6 + n. Cells of places a club
  // cannot reach stay empty, as for Alpha in columns 8 and 9.
  expectCells(f, {{1, 7, 0, "1"},
                  {1, 9, 0, "3"},
                  {1, 0, 1, "01 Alpha"},
                  {1, 1, 1, "1"},
                  {1, 2, 1, "12"},
                  {1, 3, 1, "0"},
                  {1, 4, 1, "12"},
                  {1, 5, 1, "1"},
                  {1, 6, 1, "1"},
                  {1, 8, 1, ""},
                  {1, 9, 1, ""},
                  {1, 0, 2, "02 Beta"},
                  {1, 2, 2, "0"},
                  {1, 3, 2, "2"},
                  {1, 4, 2, "6"},
                  {1, 5, 2, "2"},
                  {1, 6, 2, "3"},
                  {1, 7, 2, ""}});
  EXPECT_EQ(f.grid(1).cell(0, 0), cp932("順.Team"));
  for (int col = 2; col <= 6; ++col) {
    const char* headers[] = {"勝点", "残", "最大", "最高", "最低"};
    EXPECT_EQ(f.grid(1).cell(col, 0), cp932(headers[col - 2])) << col;
  }
  // The decided mark is used where best and worst place are the same. Beta and Gamma can each end
  // second or third and get the open mark in both columns.
  EXPECT_EQ(f.grid(1).cell(7, 1), decided);
  for (int row : {2, 3}) {
    for (int col : {8, 9}) {
      EXPECT_EQ(f.grid(1).cell(col, row), open) << col << "," << row;
    }
  }
  // Seven leading columns and one for each of the three clubs, fewer than the 17 that setupGrids
  // gives this view.
  EXPECT_EQ(f.grid(1).colCount(), 10);
  EXPECT_EQ(f.grid(1).rowCount(), 4);
  EXPECT_EQ(f.grid(2).colCount(), 7);  // an empty group has no places
  EXPECT_EQ(f.ctx.outcome.title, "順位の可能性");
  EXPECT_TRUE(f.ctx.outcome.legend.starts_with(" 12 最高・最低"));
}

// The grid grows to the group's size, beyond the ten places of the shape and over the headers a
// wider view left, up to 16 clubs; a larger group shows its points without places.
TEST(Places, GroupSizesSetTheColumns) {
  ViewFixture f;
  for (int t = 0; t < 16; ++t) addClubWithResults(f.groups, 1, "S" + std::to_string(t), {kWin});
  for (int t = 0; t < 17; ++t) addClubWithResults(f.groups, 2, "L" + std::to_string(t), {kWin});
  // The points view runs first on the same grids, so its headers, such as "18" in column 20, are
  // still there and have to be replaced by place numbers.
  f.ctx.viewMode = kViewPoints;
  showView(f.ctx, f.cache);
  f.ctx.viewMode = kViewPlaces;
  showView(f.ctx, f.cache);

  GridModel& sixteen = f.grid(2);
  EXPECT_EQ(sixteen.colCount(), 7 + 16);
  EXPECT_EQ(sixteen.cell(16, 0), "10");
  EXPECT_EQ(sixteen.cell(22, 0), "16");
  // No game within the group is played: 30 games left each, every place open.
  EXPECT_EQ(sixteen.cell(3, 1), "30");
  // With 16 clubs there are 2 x 15 = 30 games left, and the 3 points already won make at most 3 +
  // 30 x 3 = 93.
  EXPECT_EQ(sixteen.cell(4, 1), "93");
  // All clubs are level, so even the one in the last row can still finish first, and the one in
  // the first row can still finish last.
  EXPECT_EQ(sixteen.cell(5, 16), "1");
  EXPECT_EQ(sixteen.cell(6, 1), "16");
  EXPECT_EQ(sixteen.cell(22, 16), cp932("●"));

  GridModel& large = f.grid(3);
  // Seventeen clubs are over the limit: the place columns are dropped, but points, games left (2 x
  // 16 = 32) and greatest possible points (3 + 96 = 99) are still shown.
  EXPECT_EQ(large.colCount(), 7);
  EXPECT_EQ(large.rowCount(), 18);
  EXPECT_EQ(large.cell(0, 17), "17 L16");
  EXPECT_EQ(large.cell(2, 17), "3");
  EXPECT_EQ(large.cell(3, 17), "32");
  EXPECT_EQ(large.cell(4, 17), "99");
  // Best and worst place must be empty too, and the loop runs past the column count so that no
  // mark stays behind in a column that is no longer shown.
  for (int col = 5; col <= 23; ++col) {
    EXPECT_EQ(large.cell(col, 1), "") << col;
  }
}

}  // namespace
}  // namespace talvernix
