// Views 10 and 11 on a hand-made season.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "tests/core/ViewFixture.h"
#include "views/ViewBuilder.h"
#include "views/ViewFrame.h"

namespace talvernix {
namespace {

using test::addClub;
using test::ViewFixture;

struct CellCase {
  int grid;
  int col;
  int row;
  const char* text;
};

void expectCells(ViewFixture& f, std::initializer_list<CellCase> cases) {
  for (const CellCase& c : cases)
    EXPECT_EQ(f.grid(c.grid).cell(c.col, c.row), c.text)
        << "grid " << c.grid << " col " << c.col << " row " << c.row;
}

// Alpha: 3-1 win, 1-1 PK win, 0-2 loss, a called-off game and a 1-1 without PK (no result).
// Beta: 1-3 loss, 1-1 PK loss, 0-2 loss.
void addEastA(ViewFixture& f) {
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
  expectCells(
      f, {
             {1, 0, 1, "01 Alpha"}, {1, 1, 1, "1"}, {1, 2, 1, "5"}, {1, 3, 1, "3"}, {1, 4, 1, "1"},
             {1, 5, 1, "1"},        {1, 6, 1, "0"}, {1, 7, 1, "1"}, {1, 8, 1, "4"}, {1, 9, 1, "4"},
             {1, 10, 1, "0"},       {1, 1, 2, "2"}, {1, 2, 2, "1"}, {1, 3, 2, "3"}, {1, 4, 2, "0"},
             {1, 5, 2, "0"},        {1, 6, 2, "1"}, {1, 7, 2, "2"}, {1, 8, 2, "2"}, {1, 9, 2, "6"},
             {1, 10, 2, "-4"},
         });
  EXPECT_EQ(f.grid(1).cell(0, 2), "02 " + cp932("秋田"));
  EXPECT_EQ(f.grid(1).rowCount(), 3);
  EXPECT_EQ(f.grid(1).colCount(), 11);
  EXPECT_EQ(f.grid(2).rowCount(), 1);  // an empty group
  EXPECT_EQ(f.ctx.outcome.legend, cp932(" 10  勝数～敗数：試合数"));
}

TEST(LatestStandings, J1FillsOnlyTheFirstTwoGrids) {
  ViewFixture f;
  addEastA(f);
  addClub(f.groups, 4, "East", {{1, "West", 'H', 2, 0, -1, -1, kWin}});
  addClub(f.groups, 5, "West", {{1, "East", 'A', 0, 2, -1, -1, kLoss}});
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
  EXPECT_EQ(f.grid(5).rowCount(), 3);
}

TEST(OverallRanking, CompareOverallKeys) {
  auto row = [](int points, int scored, int conceded, int attendance) {
    RankingRow r;
    r.points = points;
    r.goalsScored = scored;
    r.goalsConceded = conceded;
    r.averageAttendance = attendance;
    return r;
  };
  EXPECT_LT(compareOverall(row(30, 10, 20, 0), row(29, 50, 0, 0)), 0);
  EXPECT_LT(compareOverall(row(30, 10, 5, 0), row(30, 20, 16, 0)), 0);  // difference first
  EXPECT_LT(compareOverall(row(30, 12, 7, 0), row(30, 10, 5, 0)), 0);
  EXPECT_GT(compareOverall(row(30, 10, 5, 100), row(30, 10, 5, 200)), 0);
  EXPECT_EQ(compareOverall(row(30, 10, 5, 100), row(30, 10, 5, 100)), 0);
}

}  // namespace
}  // namespace talvernix
