// The club page against a hand-worked group of four (club_page.J23): 札幌 won and lost on PK,
// 秋田's game of matchday 2 was put off until after matchday 3, 八戸 has played no game.
//
//   md date  home  score          away   after the tables of matchday 1 / 3 / 4 (latest):
//   1  03/07 札幌  1-1 (PK4-3)    秋田   札幌 2 (1st), 秋田 1 (2nd)
//   2  03/25 秋田  2-0            山形   counts from matchday 4: matchday 3 ended on 03/21
//   3  03/21 札幌  0-2            山形   山形 3, 札幌 2, 秋田 1
//   4  03/28 秋田  3-1            札幌   秋田 7, 山形 3, 札幌 2, 八戸 0
//   every game of 八戸, and 山形-秋田 (5), 山形-札幌 (6), still to play
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordingSink.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"
#include "season/SeasonOnShow.h"
#include "views/ViewTable.h"

namespace talvernix {
namespace {

const std::filesystem::path kClubData =
    std::filesystem::path(TALVERNIX_TEST_DATA) / "club_page.J23";

struct ClubPage {
  FixedTextMeasure measure;
  SeasonOnShow season{measure};
  RecordingSink sink;

  explicit ClubPage(const std::string& club, int asOf = 0) {
    EXPECT_TRUE(season.loadFile(kClubData, sink).loaded());
    season.setMyClub(cp932(club));
    season.chooseMatchday(asOf);
    season.setView(kViewClub);
    season.settleChances();
    season.build();
  }
  const GridModel& grid() const { return season.tableGrid(0); }
  // Columns from..to of a row, UTF-8, joined by '|'.
  std::string row(int r, int from = 0, int to = 7) const {
    std::string out;
    for (int c = from; c <= to; ++c) out += (c > from ? "|" : "") + utf8(grid().cell(c, r));
    return out;
  }
};

constexpr int kFirstGame = 8;

struct PageCase {
  const char* club;
  const char* standing;  // row 1
  const char* range;     // row 2, the places still open
  const char* form;      // row 3, column 1
  std::vector<const char*> games;
  std::vector<bool> toPlay;  // per game: the four chances are given
};

TEST(ClubPage, HandWorkedClubs) {
  const std::vector<PageCase> cases{
      {"秋田",
       "順位|1位|勝点|7|試合|3|残り|3",
       "最高|1位|最低|4位",
       "▲〇〇",
       {"1|03/07|A|札幌|1-1(PK3-4)|▲|1|2", "3|03/21|H|八戸||||",
        "2|03/25|H|山形|2-0|〇|7|1",  // put off: its points and place are those of matchday 4
        "4|03/28|H|札幌|3-1|〇|7|1", "5|04/04|A|山形||||", "6|04/11|A|八戸||||"},
       {false, true, false, false, true, true}},
      {"札幌",
       "順位|3位|勝点|2|試合|3|残り|3",
       "最高|1位|最低|4位",
       "△◆◆",
       {"1|03/07|H|秋田|1-1(PK4-3)|△|2|1", "2|03/14|A|八戸||||", "3|03/21|H|山形|0-2|◆|2|2",
        "4|03/28|A|秋田|1-3|◆|2|3", "5|04/04|H|八戸||||", "6|04/11|A|山形||||"},
       {false, true, false, false, true, true}},
      {"八戸",
       "順位|4位|勝点|0|試合|0|残り|6",
       "最高|1位|最低|4位",
       "",
       {"1|03/07|A|山形||||", "2|03/14|H|札幌||||", "3|03/21|A|秋田||||", "4|03/28|H|山形||||",
        "5|04/04|A|札幌||||", "6|04/11|H|秋田||||"},
       {true, true, true, true, true, true}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.club);
    const ClubPage page(c.club);
    EXPECT_EQ(page.row(0, 0, 1), std::string(c.club) + "|EAST-A");
    EXPECT_EQ(page.row(1), c.standing);
    EXPECT_EQ(page.row(2, 0, 3), c.range);
    EXPECT_EQ(page.row(3, 0, 1), std::string("直近5試合|") + c.form);
    EXPECT_EQ(page.row(4, 0, 4), "最終順位|1位|2位|3位|4位");
    EXPECT_EQ(page.row(7, 0, 11), "節|日付|H/A|相手|スコア|結果|勝点|順位|〇%|△%|▲%|◆%");
    ASSERT_EQ(page.grid().rowCount(), kFirstGame + static_cast<int>(c.games.size()));
    for (size_t g = 0; g < c.games.size(); ++g) {
      const int r = kFirstGame + static_cast<int>(g);
      EXPECT_EQ(page.row(r), c.games[g]);
      for (int k = 8; k <= 11; ++k)
        EXPECT_EQ(page.grid().cell(k, r).empty(), !c.toPlay[g]) << "game " << g << " col " << k;
    }
  }
}

// The chances read from the club's side, and they agree with views 13 and 14.
TEST(ClubPage, ChancesAreThoseOfTheChanceViews) {
  ClubPage page("八戸");
  const GridModel club = page.grid();
  page.season.setView(kViewGameChances);
  page.season.build();
  const GridModel& games = page.season.tableGrid(1);
  bool found = false;
  for (int r = 1; r < games.rowCount(); ++r) {
    // 山形-八戸 of matchday 1: 八戸 away, so its win is the home side's loss.
    if (games.cell(0, r) != "1" || utf8(games.cell(3, r)) != "山形") continue;
    found = true;
    EXPECT_EQ(club.cell(8, kFirstGame), games.cell(8, r));
    EXPECT_EQ(club.cell(9, kFirstGame), games.cell(7, r));
    EXPECT_EQ(club.cell(10, kFirstGame), games.cell(6, r));
    EXPECT_EQ(club.cell(11, kFirstGame), games.cell(5, r));
  }
  EXPECT_TRUE(found);
  page.season.setView(kViewPlaceChances);
  page.season.build();
  const GridModel& places = page.season.tableGrid(1);
  const int row = places.rowOfClub(cp932("八戸"));
  ASSERT_GE(row, 1);
  for (int p = 1; p <= 4; ++p) {
    const std::string share = places.cell(3 + p, row);
    EXPECT_EQ(club.cell(p, 5), share.empty() ? share : share + "%") << p;
  }
  EXPECT_EQ(club.cell(5, 2), places.cell(3, row));  // the expected points
}

// The page asks for the chances only with a club chosen, shows the rest while they are played
// out, and fills them in when they are taken.
TEST(ClubPage, ShowsTheRestUntilItsChancesAreTaken) {
  ClubPage none("");
  EXPECT_FALSE(none.season.buildSimulates());
  ClubPage page("秋田");
  page.season.setCategory(kCategoryJ1);
  page.season.setCategory(kCategoryJ2J3);
  page.season.chooseMatchday(3);  // chances not yet kept for these games
  page.season.build();
  EXPECT_TRUE(page.season.buildSimulates());
  EXPECT_TRUE(page.season.context().outcome.chancesPending);
  EXPECT_EQ(page.row(1), "順位|3位|勝点|1|試合|1|残り|5");
  EXPECT_EQ(page.row(2, 4, 5), "予想勝点|計算中…");
  EXPECT_EQ(page.row(kFirstGame + 1), "3|03/21|H|八戸||||");
  EXPECT_EQ(page.row(kFirstGame + 1, 8, 11), "|||");
  page.season.settleChances();
  page.season.build();
  EXPECT_FALSE(page.season.context().outcome.chancesPending);
  EXPECT_NE(page.row(2, 5, 5), "計算中…");
  EXPECT_NE(page.row(kFirstGame + 1, 8, 11), "|||");
}

TEST(ClubPage, AsOfAMatchdayTheLaterGamesAreStillToPlay) {
  const ClubPage page("秋田", 3);
  EXPECT_EQ(page.row(1), "順位|3位|勝点|1|試合|1|残り|5");
  EXPECT_EQ(page.row(kFirstGame), "1|03/07|A|札幌|1-1(PK3-4)|▲|1|2");
  EXPECT_EQ(page.row(kFirstGame + 1), "3|03/21|H|八戸||||");
  EXPECT_EQ(page.row(kFirstGame + 2), "2|03/25|H|山形||||");
  EXPECT_EQ(page.row(kFirstGame + 3), "4|03/28|H|札幌||||");
}

TEST(ClubPage, WithoutMyClubItSaysWhy) {
  const ClubPage none("");
  EXPECT_EQ(utf8(none.grid().cell(0, 1)),
            "マイクラブがありません。表のクラブの行をダブルクリックしてください");
  EXPECT_EQ(none.grid().rowCount(), 2);
  ClubPage other("浦和");
  EXPECT_EQ(utf8(other.grid().cell(0, 1)),
            "マイクラブはこのカテゴリーのグループにありません：浦和");
  other.season.setMyClub(cp932("山形"));
  other.season.build();
  EXPECT_EQ(other.row(1, 0, 3), "順位|2位|勝点|3");
}

// The copy is the grid as every view copies it.
TEST(ClubPage, CopiesAsText) {
  const ClubPage page("秋田");
  const std::string text = utf8(page.season.tableText(0));
  EXPECT_TRUE(text.starts_with("秋田\tEAST-A\t")) << text;
  EXPECT_NE(text.find("\r\n2\t03/25\tH\t山形\t2-0\t〇\t7\t1\t"), std::string::npos) << text;
}

}  // namespace
}  // namespace talvernix
