/*
 * Builds small game pages in UTF-8, converts them to CP932 and runs them through parseGameText,
 * then checks which games are found, their order, fields and matchdays, and the messages shown.
 * The records are views into the parsed text, so a test that reads fields has to keep that text in
 * a variable for as long as it uses them. Some tests pass the games on to accumulateGames, as a
 * caller does once hasGames is true. The last ones start from files read by loadGameData.
 */
#include "matchdata/GameParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "matchdata/GameData.h"
#include "platform/Text.h"
#include "standings/Accumulation.h"
#include "tests/core/RecordingSink.h"

using namespace talvernix;

namespace {

// Texts that should yield games put a line such as "p" before it, because a header on the very
// first line is not taken as one.
const std::string kHeader =
    "ｼｰｽﾞﾝ\t大会\t節\t試合日\tK/O時刻\tﾎｰﾑ\tｽｺｱ\tｱｳｪｲ\tｽﾀｼﾞｱﾑ\t入場者数\r\n";

// One game line in UTF-8, CR LF ended; pk empty means the page had no PK text.
std::string game(const std::string& matchday, const std::string& home, const std::string& away,
                 const std::string& score = "2-1", const std::string& pk = "") {
  // Without a PK text the line has 11 fields and the away club is field 7 until the parser inserts
  // its placeholder. With one, the score keeps a blank before the tab, as in "1-1 \t(PK4-3)", and
  // the away club is already field 8.
  std::string scoreFields = pk.empty() ? score : score + " \t" + pk;
  return "2026特別\t百年構想 EAST-Aｸﾞﾙｰﾌﾟ\t" + matchday + "\t26/02/07(土)\t14:00\t" + home + "\t" +
         scoreFields + "\t" + away + "\tｽﾀｼﾞｱﾑ\t1,000\tDAZN\r\n";
}

// The games of a text in game order, whether or not there are enough of them.
std::vector<GameRecord> scan(std::string_view text) {
  // The records returned point into the caller's text, so it must outlive them. Messages are not
  // checked here, and hasGames is dropped so that a single game can be seen too.
  QuietMessageSink sink;
  return parseGameText(text, sink).games;
}

// Home clubs of the games found, in list order.
std::vector<std::string> homes(const std::string& utf8Text) {
  const std::string text = cp932(utf8Text);  // the views point into it
  std::vector<std::string> out;
  for (const GameRecord& g : scan(text)) out.push_back(utf8(g.field(5)));
  return out;
}

using Homes = std::vector<std::string>;

TEST(GameParser, FindsTheGameLinesAfterTheHeader) {
  struct Case {
    const char* name;
    std::string text;
    Homes expected;
  };
  const std::vector<Case> cases = {
      {"page text before the header is skipped",
       "結果\r\n" + game("第1節", "X", "Y") + kHeader + game("第1節", "A", "B") +
           game("第1節", "C", "D"),
       {"A", "C"}},
      {"a repeated header is skipped",
       "p\r\n" + kHeader + game("第1節", "A", "B") + kHeader + game("第1節", "C", "D"),
       {"A", "C"}},
      {"the very first line is never a header",
       kHeader + game("第1節", "A", "B") + game("第1節", "C", "D"),
       {}},
      {"a play-off line is no game",
       "p\r\n" + kHeader + game("第1節", "A", "B") +
           "2026特別\tﾌﾟﾚｰｵﾌﾗｳﾝﾄﾞ\t決勝\t26/06/06\t14:00\tE\tVS\tF\r\n" + game("第1節", "C", "D"),
       {"A", "C"}},
      {"junk and blank lines between games are passed over",
       "p\r\n" + kHeader + game("第1節", "A", "B") + "ページの先頭へ\r\n\r\n\n" +
           game("第1節", "C", "D"),
       {"A", "C"}},
      {"the last line without LF is not read",
       "p\r\n" + kHeader + game("第1節", "A", "B") + game("第1節", "C", "D") +
           "2026特別\tx\t第1節\td\tk\tE\t1-0\tF",
       {"A", "C"}},
      {"the text ends at a NUL",
       "p\r\n" + kHeader + game("第1節", "A", "B") + std::string(1, '\0') + game("第1節", "C", "D"),
       {"A"}},
      {"games sort by matchday, then text order",
       "p\r\n" + kHeader + game("第2節", "A", "B") + game("第1節", "C", "D") +
           game("第2節", "E", "F") + game("第1節", "G", "H"),
       {"C", "G", "A", "E"}},
      {"matchdays far apart sort the same way",
       "p\r\n" + kHeader + game("第999節", "A", "B") + game("第1節", "C", "D") +
           game("第999節", "E", "F") + game("第節", "G", "H") + game("第1節", "I", "J"),
       {"G", "C", "I", "A", "E"}},
      {"empty text", "", {}},
      {"only a header", "p\r\n" + kHeader, {}},
      {"a lone LF", "\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(homes(c.text), c.expected) << c.name;
}

TEST(GameParser, LfOnlyLineEndsKeepTheLastByte) {
  std::string text = "p\n" + kHeader + game("第1節", "A", "B") + game("第1節", "C", "D");
  // With the CRs gone, a parser that always cut one byte before the LF would turn the last field
  // into "DAZ".
  std::erase(text, '\r');
  const std::string lfOnly = cp932(text);
  const auto games = scan(lfOnly);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].field(11), "DAZN");
  EXPECT_EQ(games[1].field(11), "DAZN");
}

TEST(GameParser, SplitsFieldsAndInsertsTheMissingPkText) {
  const std::string text =
      cp932("p\r\n" + kHeader + game("第1節", "甲府", "松本", "2-1") +
            game("第1節", "A", "B", "1-1", "(PK4-3)") + "2026特別\tx\t第1節\r\n" +
            "2026特別\t1\t第1節\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18\t19\t20\t2"
            "1\r\n");
  const auto games = scan(text);
  // All four lines carry matchday 1, so game order is text order and the indexes below follow the
  // lines. The line with three fields counts as a game as well.
  ASSERT_EQ(games.size(), 4u);
  EXPECT_EQ(games[0].field(6), "2-1");
  EXPECT_EQ(games[0].field(7), "(PK0-0)");
  EXPECT_EQ(utf8(games[0].field(8)), "松本");
  EXPECT_EQ(games[0].field(10), "1,000");
  EXPECT_EQ(games[0].fieldCount, 12);
  // The blank before the tab stays in the score, since fields are split at tabs and not trimmed.
  EXPECT_EQ(games[1].field(6), "1-1 ");
  EXPECT_EQ(games[1].field(7), "(PK4-3)");
  EXPECT_EQ(games[1].field(8), "B");
  EXPECT_EQ(games[2].fieldCount, 3);
  EXPECT_TRUE(games[2].field(5).empty());
  // Twenty fields at most, the placeholder counted.
  EXPECT_EQ(games[3].fieldCount, 20);
  // The line has 22 fields of its own. The placeholder at 7 moves the later ones up by one, so "7"
  // becomes field 8 and "18" becomes field 19, the last one kept; "19" to "21" are dropped.
  EXPECT_EQ(games[3].field(7), "(PK0-0)");
  EXPECT_EQ(games[3].field(19), "18");
}

TEST(GameParser, ReadsTheMatchdayAfterTheFirstCharacter) {
  struct Case {
    const char* field;
    int matchday;
  };
  // Digits are read in half or full width and end at the first other character, so "第12節第1日" gives
  // 12 and not 121. No digits give 0, and a number too large for an int stops at its maximum
  // instead of wrapping.
  const std::vector<Case> cases = {
      {"第3節", 3}, {"第３節", 3}, {"第12節第1日", 12}, {"第１８節", 18},
      {"第節", 0},  {"", 0},       {"第", 0},           {"第99999999999節", 2147483647},
  };
  for (const Case& c : cases) {
    const std::string text =
        cp932("p\r\n" + kHeader + game(c.field, "A", "B") + game(c.field, "C", "D"));
    const auto games = scan(text);
    ASSERT_EQ(games.size(), 2u) << c.field;
    EXPECT_EQ(games[0].matchday, c.matchday) << c.field;
  }
}

// Games of a matchday outside 1 to 18 are not entered: one message per parse counts them.
TEST(GameParser, GamesOutsideTheMatchdaysAreCountedInOneMessage) {
  // Matchdays 0 and 19 and the one without a number make the three games the message counts, while
  // 1 and 18 are the accepted ends of the range. All five still stay in the list of games.
  const std::string text =
      cp932("p\r\n" + kHeader + game("第1節", "A", "B") + game("第0節", "C", "D") +
            game("第19節", "E", "F") + game("第節", "G", "H") + game("第18節", "I", "J"));
  RecordingSink sink;
  EXPECT_EQ(parseGameText(text, sink).games.size(), 5u);
  EXPECT_EQ(sink.shown, (std::vector<std::pair<std::string, std::string>>{
                            {"節が1～18の範囲にない試合は数えていません：3試合", "ゲームデータ"}}));

  RecordingSink quiet;
  parseGameText(cp932("p\r\n" + kHeader + game("第1節", "A", "B") + game("第18節", "C", "D")),
                quiet);
  EXPECT_TRUE(quiet.shown.empty());
}

TEST(GameParser, GamesCarryTheirSerialAndMatchdayInGameOrder) {
  const std::string text =
      cp932("p\r\n" + kHeader + game("第2節", "A", "B") + game("第1節", "C", "D"));
  const auto records = scan(text);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].field(5), "C");
  // The serial is the place in the text, counted from 1: C is the second game there, though it
  // sorts first.
  EXPECT_EQ(records[0].serial, 2);
  EXPECT_EQ(records[1].matchday, 2);
  EXPECT_EQ(records[1].field(7), "(PK0-0)");
  // C comes later in the text, so only its lower matchday can put it first; the matchday is
  // compared before the serial.
  EXPECT_LT(compareGameOrder(records[0], records[1]), 0);
}

TEST(GameParser, FewerThanTwoGamesShowTheErrorAndLeaveTheRecords) {
  // The first text has its header on the first line and so yields no game, and the second yields
  // one, just below the minimum of two. The other two are raw bytes, given with their lengths
  // because a NUL inside a literal would cut the string short.
  const std::vector<std::string> texts = {
      cp932(kHeader), cp932("p\r\n" + kHeader + game("第1節", "A", "B")),
      std::string("\x81\xFF\x00\x0A\x0D\x09garbage", 13),
      std::string("\x0A\xBC\xB0\xBD\xDE\xDD\x0A\x82\x0A\xFF\xFE", 11)};
  for (const std::string& text : texts) {
    GroupLists groups;
    // parseGameText is not handed these lists, so only the call behind hasGames could change them.
    // This team shows that they stay as they were.
    groups[0].push_back(std::make_unique<TeamRecord>("kept"));
    RecordingSink sink;
    // As the window and the exporter do: nothing is accumulated without games.
    const GameList result = parseGameText(text, sink);
    if (result.hasGames) accumulateGames(result.games, groups, sink);
    EXPECT_FALSE(result.hasGames);
    EXPECT_LT(result.games.size(), 2u);  // what was found is kept
    EXPECT_TRUE(result.statusText.empty());
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].first,
              "ゲームデータ（2026特別）がありません。\n\nWebから再取得してください");
    EXPECT_EQ(sink.shown[0].second, "ゲームデータエラー");
    ASSERT_EQ(groups[0].size(), 1u);
    EXPECT_EQ(groups[0][0]->clubName, "kept");
  }
  // One game line is found, and no more.
  EXPECT_EQ(scan(texts[1]).size(), 1u);
}

TEST(GameParser, HugeInputsStayWholeAndLinear) {
  std::string longLine = game("第1節", std::string(100000, 'x'), "B");
  // The 100,000-letter club name must come back whole, with no fixed limit on the length of a
  // field or line.
  const std::string text = cp932("p\r\n" + kHeader + longLine + game("第1節", "C", "D"));
  const auto games = scan(text);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].field(5).size(), 100000u);

  const std::string oneGame = cp932(game("第5節", "A", "B"));
  std::string many = cp932("p\r\n" + kHeader);
  // Reserving first keeps the 100,000 appends from reallocating a growing string again and again.
  many.reserve(many.size() + oneGame.size() * 100000);
  for (int i = 0; i < 100000; ++i) many += oneGame;
  GroupLists groups;
  RecordingSink sink;
  const GameList result = parseGameText(many, sink);
  EXPECT_EQ(result.games.size(), 100000u);
  EXPECT_EQ(utf8(result.statusText), " 行数 100000");
  accumulateGames(result.games, groups, sink);
  // Every line names the same two clubs, so 100,000 games still make only two teams.
  ASSERT_EQ(groups[0].size(), 2u);
}

TEST(GameParser, ParsesASeasonFileIntoStandings) {
  const auto text = loadGameData(std::filesystem::path(TALVERNIX_TEST_DATA) / "parse_season.J23");
  ASSERT_TRUE(text.has_value());
  GroupLists groups;
  RecordingSink sink;
  // The text has to stay alive until accumulateGames is done, because the games it reads are views
  // into it.
  const GameList result = parseGameText(*text, sink);
  EXPECT_TRUE(result.hasGames);
  EXPECT_EQ(result.games.size(), 6u);
  EXPECT_EQ(utf8(result.statusText), " 行数 6");
  EXPECT_EQ(utf8(accumulateGames(result.games, groups, sink)), "26/02/14(土)現在");
  std::vector<std::string> order;
  for (const auto& team : groups[0]) order.push_back(utf8(team->clubName));
  EXPECT_EQ(order, (std::vector<std::string>{"いわき", "山形", "仙台", "秋田"}));
  EXPECT_EQ(groups[0][0]->points[0], 4);
  EXPECT_EQ(groups[0][0]->goalDifference[0], 3);
  EXPECT_EQ(groups[0][2]->attendance[0], 15234);
  // The other five lists are empty, and one message names them.
  EXPECT_EQ(sink.shown.size(), 1u);
}

// Cut at the NUL, the file would lose its games after it without a word.
TEST(GameData, RefusesAFileWithANulRatherThanCuttingIt) {
  const std::filesystem::path data(TALVERNIX_TEST_DATA);
  std::error_code error;
  EXPECT_FALSE(loadGameData(data / "parse_nul.J23", error).has_value());
  EXPECT_EQ(error, TextErrc::NulByte);

  // The error argument may be left out; a missing file and a folder both give no text.
  EXPECT_FALSE(loadGameData(data / "no_such_file.J23").has_value());
  EXPECT_FALSE(loadGameData(data).has_value());  // a folder
  EXPECT_EQ(noDataStatusText(), " ◆試合データがないのでWebから取得する");
}

TEST(GameData, AnEmptyFileLoadsAsAnEmptyText) {
  const auto path = std::filesystem::temp_directory_path() / "talvernix_core_empty.J23";
  std::ofstream(path).close();
  const auto text = loadGameData(path);
  // Removed before the assertions, since a failing ASSERT_TRUE leaves the test at once and would
  // leave the file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(text->empty());
}

}  // namespace
