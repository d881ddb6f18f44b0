#include "standings/GamesAsOf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "matchdata/GameData.h"
#include "matchdata/GameParser.h"
#include "platform/Text.h"
#include "standings/Accumulation.h"
#include "tests/core/RecordingSink.h"

using namespace talvernix;

namespace {

struct Game {
  std::string group;
  int matchday;
  std::string date;
  std::string home;
  std::string score;
  std::string pk;  // empty: no PK text on the page
  std::string away;
  std::string attendance = "4,321";
};

std::string line(const Game& g) {
  const std::string score = g.pk.empty() ? g.score : g.score + " \t" + g.pk;
  return "2026特別\t明治安田百年構想 " + g.group + "ｸﾞﾙｰﾌﾟ\t第" + std::to_string(g.matchday) +
         "節\t" + g.date + "\t14:00\t" + g.home + "\t" + score + "\t" + g.away + "\tｽﾀｼﾞｱﾑ\t" +
         g.attendance + "\tDAZN\r\n";
}

std::string text(const std::vector<Game>& games) {
  std::string t = "p\r\nｼｰｽﾞﾝ\t大会\r\n";
  for (const Game& g : games) t += line(g);
  return cp932(t);
}

// Serial = position + 1. EAST-A has a game of matchday 2 played on the Wednesday after matchday
// 3, all of matchday 3 called off, and a game of matchday 4 put off until after matchday 5;
// EAST-B has a game in hand on matchday 4 and plays no matchday 5; J1 plays matchday 1 only.
// The middle dates of matchdays 2 to 5 in J2J3: 02/14, 02/21, 02/28, 03/07.
const std::vector<Game> kSeason = {
    {"EAST-A", 1, "26/02/07(土)", "甲府", "2-1", "", "松本"},         // 1
    {"EAST-A", 1, "26/02/07(土)", "長野", "1-1", "(PK4-3)", "富山"},  // 2
    {"EAST-A", 2, "26/03/18(水)", "松本", "VS", "", "長野", ""},      // 3
    {"EAST-A", 2, "26/02/25(水)", "富山", "0-1", "", "甲府"},         // 4
    {"EAST-A", 3, "26/02/21(土)", "甲府", "中止", "", "長野", ""},    // 5
    {"EAST-A", 3, "26/02/21(土)", "松本", "中止", "", "富山", ""},    // 6
    {"EAST-A", 4, "26/02/28(土)", "甲府", "3-0", "", "富山"},         // 7
    {"EAST-A", 4, "26/03/11(水)", "長野", "2-2", "(PK5-4)", "松本"},  // 8
    {"EAST-A", 5, "26/03/07(土)", "松本", "1-0", "", "甲府"},         // 9
    {"EAST-A", 5, "26/03/08(日)", "富山", "0-2", "", "長野"},         // 10
    {"EAST-B", 1, "26/02/07(土)", "藤枝", "1-0", "", "沼津"},         // 11
    {"EAST-B", 1, "26/02/08(日)", "岐阜", "2-2", "(PK3-4)", "磐田"},  // 12
    {"EAST-B", 2, "26/02/14(土)", "沼津", "1-1", "(PK2-4)", "岐阜"},  // 13
    {"EAST-B", 2, "26/02/15(日)", "磐田", "0-3", "", "藤枝"},         // 14
    {"EAST-B", 3, "26/02/21(土)", "藤枝", "2-0", "", "岐阜"},         // 15
    {"EAST-B", 3, "26/02/22(日)", "沼津", "1-2", "", "磐田"},         // 16
    {"EAST-B", 4, "26/02/28(土)", "藤枝", "VS", "", "磐田", ""},      // 17
    {"EAST-B", 4, "26/03/01(日)", "岐阜", "1-0", "", "沼津"},         // 18
    {"EAST", 1, "26/02/07(土)", "鹿島", "1-0", "", "柏"},             // 19
    {"EAST", 2, "26/02/14(土)", "柏", "VS", "", "鹿島", ""},          // 20
};

std::set<int> countedSerials(const std::vector<GameRecord>& games, int matchday) {
  const std::vector<bool> counted = countedAfterMatchday(games, matchday);
  std::set<int> serials;
  for (size_t i = 0; i < games.size(); ++i)
    if (counted[i]) serials.insert(games[i].serial);
  return serials;
}

const GameRecord& bySerial(const std::vector<GameRecord>& games, int serial) {
  for (const GameRecord& g : games)
    if (g.serial == serial) return g;
  throw std::out_of_range("no such serial");
}

}  // namespace

TEST(GamesAsOf, GamesThatCountAfterEachMatchday) {
  RecordingSink sink;
  const std::string season = text(kSeason);
  const GameList parsed = parseGameText(season, sink);
  ASSERT_TRUE(parsed.hasGames);
  struct Case {
    const char* name;
    int matchday;
    std::set<int> counted;
  };
  const std::vector<Case> cases = {
      {"first matchday; J1 WEST goes by J1 EAST", 1, {1, 2, 11, 12, 19}},
      // EAST-A's game of matchday 2 was played after the middle date of matchday 3: put off, so
      // EAST-A's round 2 ends with EAST-B's.
      {"a game put off past the next round waits", 2, {1, 2, 11, 12, 13, 14, 19}},
      {"called off: the category's date; the game put off still waits",
       3,
       {1, 2, 11, 12, 13, 14, 15, 16, 19}},
      {"a game put off counts from the first round that ended after it; the one of matchday 4 "
       "played after matchday 5 waits",
       4,
       {1, 2, 4, 7, 11, 12, 13, 14, 15, 16, 18, 19}},
      {"the game put off still waits after the next matchday",
       5,
       {1, 2, 4, 7, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19}},
      {"a matchday nobody played: the round before",
       6,
       {1, 2, 4, 7, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(countedSerials(parsed.games, c.matchday), c.counted) << c.name;
}

// A game left out reads exactly as the same line with "VS" and no attendance would, from its own
// line; a game that counts, or that was not played anyway, is the parse's own record.
TEST(GamesAsOf, LeftOutGamesReadAsTheirVsLines) {
  RecordingSink sink;
  const std::string season = text(kSeason);
  const GameList parsed = parseGameText(season, sink);
  GamesAsOf asOf = [&] { return GamesAsOf(parsed.games, 3); }();
  const GamesAsOf moved = std::move(asOf);
  ASSERT_EQ(moved.games().size(), parsed.games.size());

  for (const int serial : {4, 8, 9, 18}) {  // 8: PK text; 18: beyond matchday 3
    Game g = kSeason[static_cast<size_t>(serial - 1)];
    g.score = "VS";
    g.pk.clear();
    g.attendance.clear();
    const std::string byHand = text({g, g});
    const GameList expected = parseGameText(byHand, sink);
    const GameRecord& want = expected.games.front();
    const GameRecord& got = bySerial(moved.games(), serial);
    EXPECT_EQ(got.matchday, want.matchday) << serial;
    EXPECT_TRUE(got.heldBack) << serial;
    for (int k = 0; k < kGameFieldCount; ++k)
      EXPECT_EQ(got.field(k), want.field(k)) << serial << " field " << k;
  }
  for (const int serial : {1, 2, 5, 17}) {
    EXPECT_EQ(bySerial(moved.games(), serial).line.data(),
              bySerial(parsed.games, serial).line.data())
        << serial;
  }
}

// The tables see a left-out game as one still to come, and the date label the last date counted.
TEST(GamesAsOf, AccumulatedAsGamesStillToPlay) {
  RecordingSink sink;
  const std::string season = text(kSeason);
  const GameList parsed = parseGameText(season, sink);
  GroupLists groups;
  const std::string label = accumulateGames(GamesAsOf(parsed.games, 3).games(), groups, sink);
  EXPECT_EQ(utf8(label), "26/02/22(日)現在");

  const TeamRecord* home = nullptr;
  for (const auto& team : groups[0])
    if (team->clubName == cp932("富山")) home = team.get();
  ASSERT_NE(home, nullptr);
  // Matchday 2 at home to 甲府, replayed after matchday 3: entered, not played.
  EXPECT_EQ(home->homeAway[2], 'H');
  EXPECT_EQ(home->opponent[2], cp932("甲府"));
  EXPECT_EQ(home->goalsFor[2], -1);
  EXPECT_EQ(home->result[2], kNoResult);
  EXPECT_EQ(home->attendance[2], 0);
  EXPECT_EQ(home->points[0], 1);  // the PK loss of matchday 1 only

  GroupLists latest;
  EXPECT_EQ(utf8(accumulateGames(parsed.games, latest, sink)), "26/03/11(水)現在");
  // The date label beside the box goes by the end of the round, not by the games counted.
  EXPECT_EQ(utf8(asOfDateLabel(parsed.games, 3, LeagueCategory::J2J3)), "26/02/22(日)現在");
  EXPECT_EQ(utf8(asOfDateLabel(parsed.games, 6, LeagueCategory::J2J3)), "26/03/08(日)現在");
  EXPECT_EQ(utf8(asOfDateLabel(parsed.games, 9, LeagueCategory::J1)), "26/02/07(土)現在");
  const std::string noGames = text({kSeason[2], kSeason[4]});
  EXPECT_EQ(utf8(asOfDateLabel(parseGameText(noGames, sink).games, 3, LeagueCategory::J2J3)),
            "0000000000現在");
}

TEST(GamesAsOf, PlayedMatchdaysOfACategory) {
  RecordingSink sink;
  std::vector<Game> games = kSeason;
  games.push_back({"WEST", 9, "26/04/04(土)", "神戸", "2-0", "", "京都"});
  games.push_back({"WEST", 10, "26/04/11(土)", "京都", "中止", "", "神戸", ""});
  games.push_back({"NORTH", 7, "26/03/21(土)", "A", "1-0", "", "B"});  // no such group
  const std::string season = text(games);
  const GameList parsed = parseGameText(season, sink);
  EXPECT_EQ(playedMatchdays(parsed.games, LeagueCategory::J2J3), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(playedMatchdays(parsed.games, LeagueCategory::J1), (std::vector<int>{1, 9}));
}

namespace {

struct Standing {
  int games = 0;
  int points = 0;
  bool operator==(const Standing&) const = default;
};

// Club name (UTF-8) -> its games played and points in the tables after the matchday (0: latest).
std::map<std::string, Standing> standingsAsOf(const std::vector<GameRecord>& games, int matchday,
                                              LeagueCategory category) {
  QuietMessageSink quiet;
  GroupLists groups;
  if (matchday > 0) {
    accumulateGames(GamesAsOf(games, matchday).games(), groups, quiet);
  } else {
    accumulateGames(games, groups, quiet);
  }
  const bool j1 = category == LeagueCategory::J1;
  std::map<std::string, Standing> table;
  for (int list = j1 ? 4 : 0; list < (j1 ? 6 : 4); ++list) {
    for (const auto& team : groups[list]) {
      Standing& s = table[utf8(team->clubName)];
      for (int m = 1; m <= kMatchdayCount; ++m)
        if (team->result[static_cast<size_t>(m)] != kNoResult) ++s.games;
      s.points = team->points[0];
    }
  }
  return table;
}

GameList parsedFile(const std::filesystem::path& path, std::string& text) {
  text = loadGameData(path).value();
  QuietMessageSink quiet;
  return parseGameText(text, quiet);
}

}  // namespace

// From one matchday to the next a club's games and points, and the date beside the box, never go
// down.
TEST(GamesAsOf, GamesAndPointsNeverGoDown) {
  const std::vector<std::filesystem::path> files = {
      std::filesystem::path(TALVERNIX_SAMPLES) / "GameData.J23",
      std::filesystem::path(TALVERNIX_TEST_DATA) / "asof_postponed.J23"};
  for (const auto& file : files) {
    std::string text;
    const GameList parsed = parsedFile(file, text);
    ASSERT_TRUE(parsed.hasGames) << file;
    for (const LeagueCategory category : {LeagueCategory::J1, LeagueCategory::J2J3}) {
      std::map<std::string, Standing> before;
      std::string dateBefore;
      for (int m = 1; m <= kMatchdayCount; ++m) {
        SCOPED_TRACE(file.filename().string() + (category == LeagueCategory::J1 ? " J1" : " J2J3") +
                     " matchday " + std::to_string(m));
        const auto now = standingsAsOf(parsed.games, m, category);
        for (const auto& [club, was] : before) {
          const auto found = now.find(club);
          ASSERT_NE(found, now.end()) << club;
          EXPECT_GE(found->second.games, was.games) << club;
          EXPECT_GE(found->second.points, was.points) << club;
        }
        const std::string date = asOfDateLabel(parsed.games, m, category);
        EXPECT_GE(date, dateBefore);
        before = now;
        dateBefore = date;
      }
    }
  }
}

// A hand-made season: EAST-A's 八戸 plays its game of matchday 2 after round 3, EAST-B's 福島 its
// game of matchday 4 after round 5 (EAST-B has no other game of matchday 4 played), and
// EAST-B alone plays matchday 6; J1 plays matchdays 1 and 5.
TEST(GamesAsOf, AGamePutOffPastTheNextRound) {
  std::string text;
  const GameList parsed =
      parsedFile(std::filesystem::path(TALVERNIX_TEST_DATA) / "asof_postponed.J23", text);
  ASSERT_TRUE(parsed.hasGames);
  struct Case {
    int matchday;
    Standing hachinohe;
    Standing fukushima;
    const char* j2j3Date;
    const char* j1Date;
  };
  const std::vector<Case> cases = {
      {1, {1, 0}, {1, 0}, "26/03/08(日)", "26/03/08(日)"},
      {2, {1, 0}, {2, 3}, "26/03/15(日)", "26/03/08(日)"},
      {3, {2, 0}, {3, 3}, "26/03/22(日)", "26/03/08(日)"},
      {4, {4, 3}, {3, 3}, "26/03/29(日)", "26/03/08(日)"},  // EAST-B goes by EAST-A's date
      {5, {5, 6}, {4, 3}, "26/04/08(水)", "26/04/04(土)"},  // the last game of matchday 5
      {6, {5, 6}, {6, 6}, "26/04/11(土)", "26/04/04(土)"},
      {7, {5, 6}, {6, 6}, "26/04/11(土)", "26/04/04(土)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("matchday " + std::to_string(c.matchday));
    const auto table = standingsAsOf(parsed.games, c.matchday, LeagueCategory::J2J3);
    EXPECT_EQ(table.at("八戸"), c.hachinohe);
    EXPECT_EQ(table.at("福島"), c.fukushima);
    EXPECT_EQ(utf8(asOfDateLabel(parsed.games, c.matchday, LeagueCategory::J2J3)),
              std::string(c.j2j3Date) + "現在");
    EXPECT_EQ(utf8(asOfDateLabel(parsed.games, c.matchday, LeagueCategory::J1)),
              std::string(c.j1Date) + "現在");
  }
  EXPECT_EQ(standingsAsOf(parsed.games, 6, LeagueCategory::J2J3),
            standingsAsOf(parsed.games, 0, LeagueCategory::J2J3));
}
