// Home attendance per group (views 90 and 91) and across all clubs (view 92).
#include "views/AttendanceViews.h"

#include <gtest/gtest.h>

#include "platform/Text.h"
#include "tests/core/TallyFixture.h"
#include "views/ViewBuilder.h"

namespace talvernix::test {
namespace {

// The view's build as every view command ends: its grid shape, then its builder.
void build(ViewFixture& f, int view) {
  f.ctx.viewMode = view;
  showView(f.ctx, f.cache);
}

const CellCase kCells[] = {
    // View 90: home games only, in date order, without gaps; averages drop the fraction
    // (30,002 / 3); the game without a result (5,000 on matchday 7) is not listed.
    {90, 1, 0, 1, "01 いわき"},
    {90, 1, 2, 1, "10,000"},
    {90, 1, 3, 1, "10,000"},
    {90, 1, 4, 1, "10,001"},
    {90, 1, 5, 1, "10,001"},
    {90, 1, 6, 1, ""},
    // An attendance of 0 is shown and lowers the average: 22,000 / 4.
    {90, 1, 2, 2, "5,500"},
    {90, 1, 3, 2, "9,000"},
    {90, 1, 4, 2, "0"},
    {90, 1, 5, 2, "6,000"},
    {90, 1, 6, 2, "7,000"},
    {90, 1, 7, 2, ""},
    {90, 1, 2, 3, "8,000"},
    {90, 1, 3, 3, "8,000"},
    {90, 1, 4, 3, ""},
    {90, 1, 0, 4, "04 浦和"},
    {90, 1, 2, 4, ""},
    {90, 1, 3, 4, ""},
    {90, 2, 2, 1, "17,900"},
    {90, 2, 3, 1, "12,345"},
    {90, 2, 4, 1, "23,456"},
    // View 91: the opponents in place of the attendances, the same averages.
    {91, 1, 2, 1, "10,000"},
    {91, 1, 3, 1, "FC大阪"},
    {91, 1, 4, 1, "栃木C"},
    {91, 1, 5, 1, "浦和"},
    {91, 1, 6, 1, ""},
    {91, 1, 2, 2, "5,500"},
    {91, 1, 3, 2, "栃木C"},
    {91, 1, 4, 2, "いわき"},
    {91, 1, 6, 2, "Nowhere"},
    {91, 1, 2, 4, ""},
    // View 92: every club with a home game, highest average first; the listing of FC大阪
    // stops at its game with attendance 0; 浦和 (no home game) has no row.
    {92, 5, 0, 1, "01 湘南"},
    {92, 5, 1, 1, "2"},
    {92, 5, 2, 1, "17,900"},
    {92, 5, 3, 1, "12,345"},
    {92, 5, 4, 1, "23,456"},
    {92, 5, 5, 1, ""},
    {92, 5, 0, 2, "02 いわき"},
    {92, 5, 2, 2, "10,000"},
    {92, 5, 3, 2, "10,000"},
    {92, 5, 5, 2, "10,001"},
    {92, 5, 6, 2, ""},
    {92, 5, 0, 3, "03 栃木C"},
    {92, 5, 2, 3, "8,000"},
    {92, 5, 3, 3, "8,000"},
    {92, 5, 0, 4, "04 FC大阪"},
    {92, 5, 1, 4, "3"},
    {92, 5, 2, 4, "5,500"},
    {92, 5, 3, 4, "9,000"},
    {92, 5, 4, 4, ""},
    {92, 5, 5, 4, ""},
    {92, 5, 0, 5, ""},
};

TEST(AttendanceViews, CellsOfTheSmallSeason) {
  expectCells({90, 91, 92}, kCells, build);
}

TEST(AttendanceViews, LegendsAndTheCrossGroupGrid) {
  for (int view : {90, 91}) {
    TallyFixture f;
    build(f, view);
    EXPECT_EQ(f.ctx.outcome.legend, " 90 観客入場者数　Homeの試合日順　　") << view;
    EXPECT_FALSE(f.ctx.outcome.overallShown) << view;
  }
  TallyFixture f;
  build(f, 92);
  EXPECT_TRUE(f.ctx.outcome.legendSet);
  EXPECT_EQ(f.ctx.outcome.legend, " 92 全クラブの観客入場者数　Homeの試合日順　　");
  EXPECT_TRUE(f.ctx.outcome.overallShown);
  EXPECT_EQ(f.grid(5).rowCount(), 5);
  EXPECT_EQ(f.grid(5).colCount(), 13);
  ASSERT_EQ(f.cache.attendanceRows.size(), 4u);
  EXPECT_EQ(f.cache.attendanceRows[3]->homeAttendance, (std::vector<int>{9000, 0, 6000, 7000}));
}

TEST(AttendanceViews, AllClubsViewClearsWhatAnEarlierBuildLeft) {
  TallyFixture f;
  f.grid(5).setCell(8, 2, std::string_view("99,999"));
  f.grid(5).setCell(22, 4, std::string_view("99,999"));
  build(f, 92);
  EXPECT_EQ(f.grid(5).cell(8, 2), "");
  EXPECT_EQ(f.grid(5).cell(22, 4), "");
}

TEST(AttendanceViews, AllClubsViewWithoutResultsChangesNothing) {
  ViewFixture f;
  addClub(f.groups, 0, "Idle", {{1, "X", 'H', -1, -1, -1, -1, kNoResult, 0}});
  f.grid(5).setCell(0, 1, std::string_view("01 Before"));
  f.grid(5).setRowCount(7);
  f.cache.attendanceRows.push_back(std::make_unique<AttendanceRow>());
  build(f, 92);
  EXPECT_FALSE(f.ctx.outcome.legendSet);
  EXPECT_FALSE(f.ctx.outcome.overallShown);
  EXPECT_EQ(f.grid(5).cell(0, 1), "01 Before");
  EXPECT_EQ(f.grid(5).rowCount(), 7);
  EXPECT_TRUE(f.cache.attendanceRows.empty());
}

TEST(AttendanceViews, AllClubsViewKeepsEveryHomeGameOfANameInTwoGroups) {
  // The same name in two groups merges into one row of 36 home games.
  ViewFixture f;
  const std::string name(40, 'N');  // longer than any name the original could hold
  for (int group : {0, 1}) {
    TeamRecord& team = addClubWithResults(f.groups, group, name,
                                          {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    for (size_t m = 1; m <= 18; ++m) {
      team.homeAway[m] = 'H';
      team.attendance[m] = 1000 * group + static_cast<int>(m);
      if (group == 1) team.gameDate[m][1] = '4';  // its games come after the first group's
    }
  }
  build(f, 92);
  ASSERT_EQ(f.cache.attendanceRows.size(), 1u);
  EXPECT_EQ(f.cache.attendanceRows[0]->homeAttendance.size(), 36u);
  // (2 x 171 + 18 x 1000) / 36
  EXPECT_EQ(f.cache.attendanceRows[0]->averageAttendance, 509);
  EXPECT_EQ(f.grid(5).cell(0, 1), "01 " + name);
  EXPECT_EQ(f.grid(5).cell(3, 1), "1");
  EXPECT_EQ(f.grid(5).cell(22, 1), "1,002");  // the 20th home game, header "20"
  EXPECT_EQ(f.grid(5).cell(23, 1), "");
}

TEST(AttendanceViews, AllClubsViewStartsAFreshGameList) {
  ViewFixture f;
  auto ghost = std::make_unique<MatchEntry>();
  ghost->clubName = "Ghost";
  ghost->homeAway = 'H';
  ghost->result = kWin;
  ghost->attendance = 99999;
  f.cache.matchEntries.push_back(std::move(ghost));
  // The first group is empty, so no build of a game list starts without appending.
  addClub(f.groups, 1, "Real", {{1, "X", 'H', 1, 0, 0, 0, kWin, 4321}});
  build(f, 92);
  ASSERT_EQ(f.cache.attendanceRows.size(), 1u);
  EXPECT_EQ(f.cache.attendanceRows[0]->clubName, "Real");
  EXPECT_EQ(f.grid(5).cell(2, 1), "4,321");
}

TEST(AttendanceViews, AllClubsViewWithAwayGamesOnlyMakesNoRow) {
  ViewFixture f;
  addClub(f.groups, 0, "Away", {{1, "X", 'A', 1, 0, 0, 0, kWin}});
  build(f, 92);
  EXPECT_TRUE(f.cache.attendanceRows.empty());
  EXPECT_EQ(f.grid(5).cell(0, 1), "");
  EXPECT_EQ(f.grid(5).rowCount(), 1);
}

TEST(AttendanceViews, AllClubsViewUnderJ1RanksTheJ1Clubs) {
  TallyFixture f;
  addClub(f.groups, 4, cp932("鹿島"), {{1, cp932("浦和"), 'H', 2, 1, 0, 0, kWin, 30000}});
  addClub(f.groups, 5, cp932("神戸"), {{1, cp932("G大阪"), 'H', 1, 0, 0, 0, kWin, 20000}});
  addClub(f.groups, 5, cp932("G大阪"), {{2, cp932("神戸"), 'H', 1, 0, 0, 0, kWin, 40000}});
  f.ctx.category = kCategoryJ1;
  build(f, 92);
  EXPECT_EQ(utf8(f.grid(5).cell(0, 1)), "01 G大阪");
  EXPECT_EQ(utf8(f.grid(5).cell(0, 2)), "02 鹿島");
  EXPECT_EQ(utf8(f.grid(5).cell(0, 3)), "03 神戸");
  EXPECT_EQ(f.grid(5).cell(1, 3), "1");
  EXPECT_EQ(f.grid(5).rowCount(), 4);
}

TEST(AttendanceViews, CompareAverageAttendancePutsTheHighestFirst) {
  AttendanceRow low, high, same;
  low.averageAttendance = 5000;
  high.averageAttendance = 12000;
  same.averageAttendance = 5000;
  EXPECT_GT(compareAverageAttendance(low, high), 0);
  EXPECT_LT(compareAverageAttendance(high, low), 0);
  EXPECT_EQ(compareAverageAttendance(low, same), 0);
}

}  // namespace
}  // namespace talvernix::test
