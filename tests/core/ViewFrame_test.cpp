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

// One lookup by category and k. The grid tag counts from 1 as in ViewFixture::grid, while the list
// index counts from 0 in GroupLists and is -1 where no list is expected.
struct GroupCase {
  const char* name;
  int category;
  int k;
  int expectedCount;
  int expectedGridTag;  // 0: no such group
  int expectedListIndex;
};

// k counts from 1 within its category. Both categories fill the grids from the first one on, but
// the J1 lists come after the four J2J3 lists: J1 with k = 2 gives grid 2 and list index 4 + 1 =
// 5.
TEST(GroupOf, GridAndListByCategory) {
  const GroupCase cases[] = {
      {"J2J3 group 1", kCategoryJ2J3, 1, 4, 1, 0},
      {"J2J3 group 4", kCategoryJ2J3, 4, 4, 4, 3},
      {"J1 EAST", kCategoryJ1, 1, 2, 1, 4},
      {"J1 WEST", kCategoryJ1, 2, 2, 2, 5},
      {"J1 has no group 3", kCategoryJ1, 3, 2, 0, -1},
      {"J2J3 has no group 0", kCategoryJ2J3, 0, 4, 0, -1},
      {"no category has no group", kCategoryNone, 1, 0, 0, -1},
  };
  for (const auto& c : cases) {
    ViewFixture f;
    f.ctx.category = c.category;
    // The count can be asked of a context or of a bare category, and both must agree.
    EXPECT_EQ(groupCount(f.ctx), c.expectedCount) << c.name;
    EXPECT_EQ(groupCount(c.category), c.expectedCount) << c.name;
    GridModel* grid = groupGridOf(f.ctx.groupGrids, c.category, c.k);
    const GroupList* list = groupListOf(f.groups, c.category, c.k);
    // A k outside 1 to the group count gives null for grid and list alike, so a caller can test
    // either one.
    if (c.expectedGridTag == 0) {
      EXPECT_EQ(grid, nullptr) << c.name;
      EXPECT_EQ(list, nullptr) << c.name;
    } else {
      // Addresses are compared, because the lookup must hand out the context's own grid and list
      // for builders to write to and read from.
      EXPECT_EQ(grid, &f.grid(c.expectedGridTag)) << c.name;
      EXPECT_EQ(list, &f.groups[c.expectedListIndex]) << c.name;
    }
  }
}

// The position counts from 0 and lands one row lower, below the header: position 9 is written to
// row 10 as "10". Column 0 takes the two-digit position and the name, column 1 the division.
TEST(WriteClubLabel, PositionNameAndDivision) {
  ViewFixture f;
  const std::string longName(40, 'X');
  writeClubLabel(f.grid(1), f.clubs, f.cache, 0, TeamRecord("Alpha"));
  writeClubLabel(f.grid(1), f.clubs, f.cache, 9, TeamRecord(longName));
  // The division follows the club name: this club gets 2, where the made-up "Alpha" gets 1.
  writeClubLabel(f.grid(1), f.clubs, f.cache, 2, TeamRecord(cp932("秋田")));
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
  // Entries sort by the date text, not by matchday: "03/01", "03/15", "04/20" puts matchday 3
  // before 2. Matchday 4 has kNoResult and is left out, hence three entries.
  buildMatchEntries(f.clubs, f.cache, t, false);
  // ASSERT ends the test on a wrong size, before the indexing below could run past the end.
  ASSERT_EQ(f.cache.matchEntries.size(), 3u);
  EXPECT_EQ(f.cache.matchEntries[0]->matchday, 1);
  EXPECT_EQ(f.cache.matchEntries[1]->matchday, 3);
  EXPECT_EQ(f.cache.matchEntries[2]->matchday, 2);
  // The entry for matchday 3 gathers that slot of the record, plus the club's own name and the
  // opponent's division, which the record does not hold.
  const MatchEntry& e = *f.cache.matchEntries[1];
  EXPECT_EQ(e.clubName, "Alpha");
  EXPECT_EQ(e.gameDate, "03/15");
  EXPECT_EQ(e.opponent, cp932("秋田"));
  EXPECT_EQ(e.opponentDivision, 2);
  EXPECT_EQ(e.homeAway, 'A');
  EXPECT_EQ(e.result, kPkWin);
  EXPECT_EQ(e.goalsFor, 1);
  EXPECT_EQ(e.goalsAgainst, 1);
  EXPECT_EQ(f.cache.matchEntries[0]->attendance, 5000);
  EXPECT_EQ(f.cache.matchEntries[0]->opponentDivision, 1);

  // Without append the list starts afresh; a club without games leaves it empty.
  buildMatchEntries(f.clubs, f.cache, TeamRecord("Empty"), false);
  EXPECT_TRUE(f.cache.matchEntries.empty());
}

TEST(BuildMatchEntries, AppendSortsAllClubsByNameThenDate) {
  ViewFixture f;
  // This reference stays good after the next addClub, because the group list holds its records
  // through unique_ptr and only the pointers move when it grows.
  const TeamRecord& b = addClub(f.groups, 0, "Bravo", {{1, "X", 'H', 1, 0, -1, -1, kWin}});
  const TeamRecord& a =
      addClub(f.groups, 0, "Alpha",
              {{1, "Y", 'A', 0, 1, -1, -1, kLoss}, {2, "Z", 'H', 1, 0, -1, -1, kWin}});
  buildMatchEntries(f.clubs, f.cache, b, false);
  // Appending sorts the whole list again, not just the new part, so Alpha's two games move ahead
  // of the Bravo game already there.
  buildMatchEntries(f.clubs, f.cache, a, true);
  ASSERT_EQ(f.cache.matchEntries.size(), 3u);
  EXPECT_EQ(f.cache.matchEntries[0]->opponent, "Y");
  EXPECT_EQ(f.cache.matchEntries[1]->opponent, "Z");
  EXPECT_EQ(f.cache.matchEntries[2]->opponent, "X");
}

// The keys are the club name, then the date, then the matchday, each one used only when those
// before it are equal.
TEST(CompareMatchEntries, BytewiseUnsignedThenMatchday) {
  auto entry = [](std::string club, std::string date, int matchday) {
    MatchEntry e;
    e.clubName = std::move(club);
    e.gameDate = std::move(date);
    e.matchday = matchday;
    return e;
  };
  // Were the bytes compared as signed chars, 0x8F would be negative and the Japanese name would
  // sort before "Z".
  EXPECT_LT(compareMatchEntries(entry("Z", "", 1), entry(cp932("秋田"), "", 1)), 0);  // 0x8F > 'Z'
  EXPECT_LT(compareMatchEntries(entry("Ab", "", 1), entry("Abc", "", 1)), 0);  // prefix first
  // The earlier date wins even though its matchday, 9, is the higher one.
  EXPECT_LT(compareMatchEntries(entry("A", "03/09", 9), entry("A", "03/10", 1)), 0);
  EXPECT_GT(compareMatchEntries(entry("A", "03/10", 5), entry("A", "03/10", 4)), 0);
  EXPECT_EQ(compareMatchEntries(entry("A", "03/10", 5), entry("A", "03/10", 5)), 0);
}

TEST(ClearGridCells, KeepsHeaderLabelsAndCellsBeyondTheBlock) {
  GridModel g;
  // The fill runs from 0 to 25 on both axes, past the block on every side, so clearing a row or
  // column too many shows up.
  for (int r = 0; r <= 25; ++r)
    for (int c = 0; c <= 25; ++c) g.setCell(c, r, "v");
  clearGridCells(g);
  for (int r = 0; r <= 25; ++r)
    for (int c = 0; c <= 25; ++c) {
      // Row 0 holds the headers and columns 0 and 1 the labels of writeClubLabel; clearing starts
      // after them and stops at 24.
      const bool cleared = r >= 1 && r <= 24 && c >= 2 && c <= 24;
      EXPECT_EQ(g.cell(c, r), cleared ? "" : "v") << c << "," << r;
    }
}

TEST(FitColumnWidth, WidestTextOfTheShownRowsPlusTen) {
  ViewFixture f;  // 11 pixels a byte
  GridModel& g = f.grid(1);
  // Three rows means rows 0 to 2, so "abcd" is the widest at 4 * 11 = 44; counting row 3 would
  // give 88.
  g.setRowCount(3);
  g.setCell(4, 0, "ab");
  g.setCell(4, 2, "abcd");
  g.setCell(4, 3, "abcdefgh");  // beyond the row count
  fitColumnWidth(g, f.measure, 4);
  EXPECT_EQ(g.colWidth(4), 44 + 10);
  // The minimum of 8 applies to the text width before the 10 pixels are added, giving 18.
  fitColumnWidth(g, f.measure, 5);  // empty column: at least 8
  EXPECT_EQ(g.colWidth(5), 8 + 10);
}

// The width is half the font size, rounded down: 22 gives 11 and 19 gives 9. The second grid's 40
// would give 20, so it must not count.
TEST(DigitWidth, FollowsTheFontOfTheFirstGrid) {
  ViewFixture f;
  EXPECT_EQ(digitWidth(f.ctx), 11);
  f.grid(1).setFontSize(19);
  f.grid(2).setFontSize(40);
  EXPECT_EQ(digitWidth(f.ctx), 9);
}

}  // namespace
}  // namespace talvernix
