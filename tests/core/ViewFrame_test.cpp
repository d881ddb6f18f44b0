// The shared operations of the group views: group selection, labels, match entries, clearing,
// column fitting and the digit width.
#include "views/ViewFrame.h"

#include <gtest/gtest.h>

#include "platform/Text.h"
#include "tests/core/ViewFixture.h"

namespace talvernix {
namespace {

using test::addClub;
using test::ViewFixture;

struct SelectCase {
  const char* name;
  int category;
  int k;
  int expectedCount;
  int expectedGridTag;  // 0: cursor unchanged
  int expectedListIndex;
  bool n5;
};

TEST(SelectGroup, SetsCursorsByCategory) {
  const SelectCase cases[] = {
      {"J2J3 group 1", kCategoryJ2J3, 1, 4, 1, 0, true},
      {"J2J3 group 4", kCategoryJ2J3, 4, 4, 4, 3, true},
      {"J1 EAST", kCategoryJ1, 1, 2, 1, 4, false},
      {"J1 WEST", kCategoryJ1, 2, 2, 2, 5, false},
      {"J1 group 3 changes nothing", kCategoryJ1, 3, 2, 0, -1, false},
      {"no category changes nothing", kCategoryNone, 1, 0, 0, -1, true},
  };
  for (const auto& c : cases) {
    ViewFixture f;
    f.ctx.category = c.category;
    EXPECT_EQ(selectGroup(f.ctx, c.k), c.expectedCount) << c.name;
    EXPECT_EQ(groupCount(f.ctx), c.expectedCount) << c.name;
    if (c.expectedGridTag == 0) {
      EXPECT_EQ(f.ctx.currentGrid, nullptr) << c.name;
      EXPECT_EQ(f.ctx.currentGroupList, nullptr) << c.name;
    } else {
      EXPECT_EQ(f.ctx.currentGrid, &f.grid(c.expectedGridTag)) << c.name;
      EXPECT_EQ(f.ctx.currentGroupList, &f.groups[c.expectedListIndex]) << c.name;
    }
    EXPECT_EQ(f.ctx.outcome.n5Enabled, c.n5) << c.name;
  }
}

TEST(WriteClubLabel, PositionNameAndDivision) {
  ViewFixture f;
  selectGroup(f.ctx, 1);
  const std::string longName(40, 'X');
  writeClubLabel(f.ctx, 0, TeamRecord("Alpha"));
  writeClubLabel(f.ctx, 9, TeamRecord(longName));
  writeClubLabel(f.ctx, 2, TeamRecord(cp932("秋田")));
  EXPECT_EQ(f.grid(1).cell(0, 1), "01 Alpha");
  EXPECT_EQ(f.grid(1).cell(1, 1), "1");
  EXPECT_EQ(f.grid(1).cell(0, 10), "10 " + longName);  // kept whole
  EXPECT_EQ(f.grid(1).cell(1, 3), "2");
}

TEST(BuildMatchEntries, PlayedGamesInDateOrder) {
  ViewFixture f;
  // Matchday 2 was put back to after matchday 3; matchday 4 is not played yet.
  const TeamRecord& t = addClub(f.groups, 0, "Alpha",
                                {{1, "Beta", 'H', 2, 1, -1, -1, kWin, 5000, "03/01"},
                                 {2, "Gamma", 'A', 0, 1, -1, -1, kLoss, 0, "04/20"},
                                 {3, cp932("秋田"), 'A', 1, 1, 4, 2, kPkWin, 0, "03/15"},
                                 {4, "Delta", 'H', -1, -1, -1, -1, kNoResult, 0, "05/01"}});
  buildMatchEntries(f.ctx, t, false);
  ASSERT_EQ(f.ctx.matchEntries.size(), 3u);
  EXPECT_EQ(f.ctx.matchEntries[0]->matchday, 1);
  EXPECT_EQ(f.ctx.matchEntries[1]->matchday, 3);
  EXPECT_EQ(f.ctx.matchEntries[2]->matchday, 2);
  const MatchEntry& e = *f.ctx.matchEntries[1];
  EXPECT_EQ(e.clubName, "Alpha");
  EXPECT_EQ(e.gameDate, "03/15");
  EXPECT_EQ(e.opponent, cp932("秋田"));
  EXPECT_EQ(e.opponentDivision, 2);
  EXPECT_EQ(e.homeAway, 'A');
  EXPECT_EQ(e.result, kPkWin);
  EXPECT_EQ(e.goalsFor, 1);
  EXPECT_EQ(e.goalsAgainst, 1);
  EXPECT_EQ(f.ctx.matchEntries[0]->attendance, 5000);
  EXPECT_EQ(f.ctx.matchEntries[0]->opponentDivision, 1);

  // Without append the list starts afresh; a club without games leaves it empty.
  buildMatchEntries(f.ctx, TeamRecord("Empty"), false);
  EXPECT_TRUE(f.ctx.matchEntries.empty());
}

TEST(BuildMatchEntries, AppendSortsAllClubsByNameThenDate) {
  ViewFixture f;
  const TeamRecord& b = addClub(f.groups, 0, "Bravo", {{1, "X", 'H', 1, 0, -1, -1, kWin}});
  const TeamRecord& a =
      addClub(f.groups, 0, "Alpha",
              {{1, "Y", 'A', 0, 1, -1, -1, kLoss}, {2, "Z", 'H', 1, 0, -1, -1, kWin}});
  buildMatchEntries(f.ctx, b, false);
  buildMatchEntries(f.ctx, a, true);
  ASSERT_EQ(f.ctx.matchEntries.size(), 3u);
  EXPECT_EQ(f.ctx.matchEntries[0]->opponent, "Y");
  EXPECT_EQ(f.ctx.matchEntries[1]->opponent, "Z");
  EXPECT_EQ(f.ctx.matchEntries[2]->opponent, "X");
}

TEST(CompareMatchEntries, BytewiseUnsignedThenMatchday) {
  auto entry = [](std::string club, std::string date, int matchday) {
    MatchEntry e;
    e.clubName = std::move(club);
    e.gameDate = std::move(date);
    e.matchday = matchday;
    return e;
  };
  EXPECT_LT(compareMatchEntries(entry("Z", "", 1), entry(cp932("秋田"), "", 1)), 0);  // 0x8F > 'Z'
  EXPECT_LT(compareMatchEntries(entry("Ab", "", 1), entry("Abc", "", 1)), 0);  // prefix first
  EXPECT_LT(compareMatchEntries(entry("A", "03/09", 9), entry("A", "03/10", 1)), 0);
  EXPECT_GT(compareMatchEntries(entry("A", "03/10", 5), entry("A", "03/10", 4)), 0);
  EXPECT_EQ(compareMatchEntries(entry("A", "03/10", 5), entry("A", "03/10", 5)), 0);
}

TEST(ClearGridCells, KeepsHeaderLabelsAndCellsBeyondTheBlock) {
  GridModel g;
  for (int r = 0; r <= 25; ++r)
    for (int c = 0; c <= 25; ++c) g.setCell(c, r, "v");
  clearGridCells(g);
  for (int r = 0; r <= 25; ++r)
    for (int c = 0; c <= 25; ++c) {
      const bool cleared = r >= 1 && r <= 24 && c >= 2 && c <= 24;
      EXPECT_EQ(g.cell(c, r), cleared ? "" : "v") << c << "," << r;
    }
}

TEST(FitColumnWidth, WidestTextOfTheShownRowsPlusTen) {
  ViewFixture f;  // 11 pixels a byte
  selectGroup(f.ctx, 1);
  GridModel& g = f.grid(1);
  g.setRowCount(3);
  g.setCell(4, 0, "ab");
  g.setCell(4, 2, "abcd");
  g.setCell(4, 3, "abcdefgh");  // beyond the row count
  fitColumnWidth(f.ctx, 4);
  EXPECT_EQ(g.colWidth(4), 44 + 10);
  fitColumnWidth(f.ctx, 5);  // empty column: at least 8
  EXPECT_EQ(g.colWidth(5), 8 + 10);
}

TEST(DigitWidth, FollowsTheFontOfTheFirstGrid) {
  ViewFixture f;
  EXPECT_EQ(digitWidth(f.ctx), 11);
  f.grid(1).setFontSize(19);
  f.grid(2).setFontSize(40);
  EXPECT_EQ(digitWidth(f.ctx), 9);
}

}  // namespace
}  // namespace talvernix
