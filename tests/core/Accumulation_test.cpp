/*
 * Checks how pasted game text becomes club records, league totals and messages, and how clubs,
 * groups and attendances are read on the way. Most tests describe games with the Game builder.
 * parseInto then renders them as CP932 page text with a filler game at the end, parses that text
 * and accumulates the games into a Parsed, which keeps the group lists, the messages shown and the
 * date label for the assertions. The tests of the finder, the classifier and the attendance reader
 * call those functions directly. Club names and messages are written here in UTF-8, so lookups and
 * comparisons convert them.
 */
#include "standings/Accumulation.h"

#include <gtest/gtest.h>

#include <climits>

#include "matchdata/GameParser.h"
#include "platform/NumberReader.h"
#include "platform/Text.h"
#include "standings/TeamFinder.h"
#include "tests/core/RecordingSink.h"

using namespace talvernix;

namespace {

// One game line as page texts, not values, so a test can put malformed text in any field. The
// defaults make a played 2-1 home win on matchday 1 in EAST-A, and a test changes only the fields
// it is about.
struct Game {
  std::string matchday = "第1節";
  std::string home = "甲府";
  std::string score = "2-1";
  std::string pk;  // empty: the page had no PK text
  std::string away = "松本";
  std::string attendance = "12,345";
  std::string date = "26/02/07(土)";
  std::string group = "EAST-A";

  // Each setter returns the object itself, so calls can be chained on a temporary Game(). The
  // reference is valid only until the end of the full expression, so the game must be copied into
  // a vector or a return value there.
  Game& on(std::string v) {
    matchday = std::move(v);
    return *this;
  }
  Game& teams(std::string h, std::string a) {
    home = std::move(h);
    away = std::move(a);
    return *this;
  }
  // Leaving out the second argument clears a PK text set earlier, so score and PK text always
  // change together.
  Game& ends(std::string v, std::string p = "") {
    score = std::move(v);
    pk = std::move(p);
    return *this;
  }
  Game& crowd(std::string v) {
    attendance = std::move(v);
    return *this;
  }
  Game& dated(std::string v) {
    date = std::move(v);
    return *this;
  }
  // Only the part between the competition's name and the group mark; line() adds the text around
  // it.
  Game& in(std::string v) {
    group = std::move(v);
    return *this;
  }
};

// Returns UTF-8; the caller converts the text to CP932, as text() does for all its lines at once.
std::string line(const Game& g) {
  // A PK text sits behind a tab of its own, so a line with one has an extra field before the away
  // club, and the parser has to find the later fields in either layout.
  const std::string score = g.pk.empty() ? g.score : g.score + " \t" + g.pk;
  return "2026特別\t明治安田百年構想 " + g.group + "ｸﾞﾙｰﾌﾟ\t" + g.matchday + "\t" + g.date +
         "\t14:00\t" + g.home + "\t" + score + "\t" + g.away + "\tｽﾀｼﾞｱﾑ\t" + g.attendance +
         "\tDAZN\r\n";
}

// Two lines that are no games come first, then one line per game in the order given; that order
// matters to tests where a later game meets clubs or groups seen earlier.
std::string text(const std::vector<Game>& games) {
  std::string t = "p\r\nｼｰｽﾞﾝ\t大会\r\n";
  for (const Game& g : games) t += line(g);
  return cp932(t);
}

// A filler game on another matchday so that every text has two game lines.
Game filler() {
  // The filler has the default group, so F1 and F2 join list 0 and every count of that list
  // includes them. With the score VS it adds no result, no total and no played date.
  return Game().on("第18節").teams("F1", "F2").ends("VS");
}

// The outcome of one or more parses. The groups and messages carry over when the same object is
// passed to parseInto again, while the date label is replaced.
struct Parsed {
  GroupLists groups;
  RecordingSink sink;
  std::string dateLabel;

  // Looks in one list only, list 0 (EAST-A) unless told otherwise, so nullptr does not mean that
  // the club is missing from the other groups. Of records with equal names the first is returned.
  const TeamRecord* team(const std::string& name, int list = 0) const {
    for (const auto& t : groups[list])
      if (t->clubName == cp932(name)) return t.get();
    return nullptr;
  }
};

// Parses the text as the window does, then accumulates its games.
std::string accumulateText(const std::string& gameText, Parsed& p) {
  // The parse and the accumulation share one sink, so messages from the parse stand before those
  // from the accumulation in sink.shown.
  const GameList parsed = parseGameText(gameText, p.sink);
  return parsed.hasGames ? accumulateGames(parsed.games, p.groups, p.sink) : std::string();
}

// Works on a copy so that the filler can go last. Calling it twice with the same Parsed acts as a
// second paste over the existing records.
void parseInto(Parsed& p, const std::vector<Game>& games) {
  std::vector<Game> all = games;
  all.push_back(filler());
  p.dateLabel = utf8(accumulateText(text(all), p));
}

TEST(Accumulation, EntersTheResultForBothSides) {
  struct Case {
    const char* name;
    std::string score, pk;
    int homeResult, awayResult, homeGoals, awayGoals, homePk, awayPk, homeAttendance;
  };
  // The results are the ResultCode values, equal to the points: 3 win, 2 PK win, 1 PK loss, 0
  // loss, -1 none. A level score without PK text keeps its goals and attendance but has no result,
  // whereas a PK text that cannot be read discards the score as well, leaving goals at -1 and
  // attendance at 0.
  const std::vector<Case> cases = {
      {"win", "2-1", "", 3, 0, 2, 1, 0, 0, 12345},
      {"pk win", "1-1", "(PK5-4)", 2, 1, 1, 1, 5, 4, 12345},
      {"pk loss", "0-0", "(PK3-4)", 1, 2, 0, 0, 3, 4, 12345},
      {"level without pk text", "1-1", "", -1, -1, 1, 1, 0, 0, 12345},
      {"not yet played", "VS", "", -1, -1, -1, -1, -1, -1, 0},
      {"lower-case vs", "vs", "", -1, -1, -1, -1, -1, -1, 0},
      {"called off", "中止", "", -1, -1, -1, -1, -1, -1, 0},
      {"score not numbers", "x-y", "", -1, -1, -1, -1, -1, -1, 0},
      {"score cut short", "3-", "", -1, -1, -1, -1, -1, -1, 0},
      {"pk text cut short", "1-1", "(PK", -1, -1, -1, -1, -1, -1, 0},
  };
  // Every case starts from fresh records and uses matchday 2, so slot 2 holds the game itself and
  // slot 0 the totals.
  for (const Case& c : cases) {
    Parsed p;
    parseInto(p, {Game().on("第2節").ends(c.score, c.pk)});
    const TeamRecord* home = p.team("甲府");
    const TeamRecord* away = p.team("松本");
    ASSERT_TRUE(home && away) << c.name;
    EXPECT_EQ(home->result[2], c.homeResult) << c.name;
    EXPECT_EQ(away->result[2], c.awayResult) << c.name;
    EXPECT_EQ(home->goalsFor[2], c.homeGoals) << c.name;
    EXPECT_EQ(away->goalsFor[2], c.awayGoals) << c.name;
    EXPECT_EQ(home->pkFor[2], c.homePk) << c.name;
    EXPECT_EQ(away->pkFor[2], c.awayPk) << c.name;
    EXPECT_EQ(home->attendance[2], c.homeAttendance) << c.name;
    // The attendance belongs to the home side only; entering it for the away club too would
    // distort that club's home average.
    EXPECT_EQ(away->attendance[2], 0) << c.name;
    // Date, opponent and side are entered whether or not the game was played.
    EXPECT_EQ(home->gameDate[2], "02/07") << c.name;
    EXPECT_EQ(utf8(home->opponent[2]), "松本") << c.name;
    EXPECT_EQ(home->homeAway[2], 'H') << c.name;
    EXPECT_EQ(away->homeAway[2], 'A') << c.name;
    // Only games with a result count.
    const int points = c.homeResult < 0 ? 0 : c.homeResult;
    // With a single game the total equals the result code, and -1 has to count as 0 points instead
    // of being added.
    EXPECT_EQ(home->points[0], points) << c.name;
    // For the level score without PK text this expects 0 although goalsFor[2] is 1: the goals show
    // in the matchday slot but stay out of the total.
    EXPECT_EQ(home->goalsForTotal[0], c.homeResult < 0 ? 0 : c.homeGoals) << c.name;
  }
}

// The one-digit scores and PK texts read without the general reader must read as it does.
TEST(Accumulation, ScoresReadAsTheGeneralReaderReadsThem) {
  for (const char* score : {"2-1", "0-0", "2-1 ", "9-9", "2-1x", "10-2", "2-10", " 2-1", "+2-1",
                            "2--1", "2- 1", "2-+1", "2-x", "2-", "2", "-2-1", "2:1"}) {
    int home = -1;
    int away = -1;
    // The direct call supplies the expected values: what it reads must arrive in the record, and a
    // text it rejects must leave both slots at -1. The list mixes plain one-digit scores with near
    // misses such as 2-10, where stopping after one digit would give 2-1.
    const bool read = scanScore(score, home, away);
    Parsed p;
    parseInto(p, {Game().on("第2節").ends(score)});
    const TeamRecord* team = p.team("甲府");
    ASSERT_TRUE(team) << score;
    EXPECT_EQ(team->goalsFor[2], read ? home : -1) << score;
    EXPECT_EQ(team->goalsAgainst[2], read ? away : -1) << score;
  }
  for (const char* pk : {"(PK4-3)", "(PK0-0)", "(PK9-8) ", "(PK4-3", "(PK10-9)", "(PK4-12)",
                         "(PK 4-3)", "(PK+4-3)", "(PK4-)", "(PK4)", "(PK4:3)"}) {
    int home = -1;
    int away = -1;
    const bool read = scanPk(pk, home, away);
    Parsed p;
    // The score is level so that the shoot-out text matters. A rejected PK text leaves -1, unlike
    // an absent one, which gives 0.
    parseInto(p, {Game().on("第2節").ends("1-1", pk)});
    const TeamRecord* team = p.team("甲府");
    ASSERT_TRUE(team) << pk;
    EXPECT_EQ(team->pkFor[2], read ? home : -1) << pk;
    EXPECT_EQ(team->pkAgainst[2], read ? away : -1) << pk;
  }
}

TEST(Accumulation, TotalsRunMatchdayByMatchday) {
  Parsed p;
  // A wins 2-0, loses 1-3 and then draws 1-1 away without a PK text. Matchdays 1, 2 and 4 have no
  // game, which shows that totals start at 0 and are carried across gaps.
  parseInto(p, {Game().on("第3節").teams("A", "B").ends("2-0").crowd("12,345"),
                Game().on("第5節").teams("A", "B").ends("1-3").crowd("23,456"),
                Game().on("第6節").teams("B", "A").ends("1-1").crowd("5,000")});
  const TeamRecord* a = p.team("A");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->points[1], 0);
  EXPECT_EQ(a->goalDifference[2], 0);
  EXPECT_EQ(a->points[3], 3);
  EXPECT_EQ(a->points[4], 3);
  EXPECT_EQ(a->goalsAgainstTotal[5], 3);
  // 2-0 and 1-3 add up to 3 goals for and 3 against, so the difference falls from +2 back to 0.
  EXPECT_EQ(a->goalDifference[5], 0);
  EXPECT_EQ(a->points[6], 3);  // level without PK text: no result
  // 2 + 1; the goal of the 1-1 game is left out because that game has no result.
  EXPECT_EQ(a->goalsForTotal[0], 3);
  EXPECT_EQ(a->attendance[0], 17900);  // (12345 + 23456) / 2, the away game not counted
  // B's only home game has no result, so its attendance is not averaged.
  const TeamRecord* b = p.team("B");
  EXPECT_EQ(b->attendance[6], 5000);
  EXPECT_EQ(b->attendance[0], 0);
  EXPECT_EQ(b->points[0], 3);
}

TEST(Accumulation, LatestDateIsTheGreatestPlayedDate) {
  Parsed p;
  // The greatest date stands first in the text and on neither the lowest nor the highest matchday,
  // so neither text order nor matchday can yield it. The VS game has a later date but must not
  // count.
  parseInto(p, {Game().on("第2節").dated("26/03/01(日)"),
                Game().on("第1節").teams("A", "B").dated("26/02/28(土)"),
                Game().on("第3節").teams("C", "D").ends("VS").dated("26/04/01")});
  EXPECT_EQ(p.dateLabel, "26/03/01(日)現在");

  Parsed none;
  // Both this game and the filler are unplayed, so the label keeps its starting zeros.
  parseInto(none, {Game().ends("VS")});
  EXPECT_EQ(none.dateLabel, "0000000000現在");
}

TEST(Accumulation, ShortDateIsFiveBytesFromOffsetThree) {
  struct Case {
    const char* date;
    const char* shortDate;
  };
  // Skipping three bytes of 26/02 leaves only the two bytes 02, and a text shorter than the offset
  // must give an empty date rather than a read past its end.
  for (const Case& c :
       std::vector<Case>{{"26/02/07(土)", "02/07"}, {"26/02", "02"}, {"26", ""}, {"", ""}}) {
    Parsed p;
    parseInto(p, {Game().dated(c.date)});
    EXPECT_EQ(p.team("甲府")->gameDate[1], c.shortDate) << c.date;
  }
}

TEST(Accumulation, EachUnknownGroupTextIsReportedOnce) {
  Parsed p;
  std::vector<Game> games(200, Game().in("NORTH"));
  games.push_back(Game().in("SOUTH"));
  // NORTH comes back after SOUTH, so remembering only the last reported text would report it a
  // second time.
  games.push_back(Game().in("NORTH"));
  parseInto(p, games);
  ASSERT_EQ(p.sink.shown.size(), 1u + 2u);  // beyond the one naming the empty lists
  EXPECT_EQ(p.sink.shown[0].second, "明治安田百年構想 NORTHｸﾞﾙｰﾌﾟ");
  EXPECT_EQ(p.sink.shown[1].second, "明治安田百年構想 SOUTHｸﾞﾙｰﾌﾟ");
}

TEST(Accumulation, GamesThatCannotBeEnteredAreSkipped) {
  struct Case {
    const char* name;
    Game game;
    std::string message;  // beyond the one naming the empty lists, if any
  };
  const std::string outOfRange = "節が1～18の範囲にない試合は数えていません：1試合";
  // Every case is one bad game plus the filler, so the out-of-range message always counts one
  // game. A missing club name is skipped without a message.
  const std::vector<Case> cases = {
      {"matchday 0", Game().on("第0節"), outOfRange},  // counted by the parse
      {"matchday 19", Game().on("第19節"), outOfRange},
      {"no matchday", Game().on("第節"), outOfRange},
      {"empty home club", Game().teams("", "松本"), ""},
      {"empty away club", Game().teams("甲府", ""), ""},
      {"unknown group", Game().in("NORTH"), "カテゴリ-orグループのエラー  ListSW()"},
  };
  for (const Case& c : cases) {
    Parsed p;
    parseInto(p, {c.game});
    // Both clubs must be absent, also when only one name is empty: a game that cannot be entered
    // may not leave its named club behind.
    EXPECT_EQ(p.team("甲府"), nullptr) << c.name;
    EXPECT_EQ(p.team("松本"), nullptr) << c.name;
    EXPECT_EQ(p.groups[0].size(), 2u) << c.name;  // the filler's clubs only
    ASSERT_EQ(p.sink.shown.size(), 1 + (c.message.empty() ? 0u : 1u)) << c.name;
    if (!c.message.empty()) {
      EXPECT_EQ(p.sink.shown[0].first, c.message) << c.name;
    }
    if (c.name == std::string("unknown group")) {
      EXPECT_EQ(p.sink.shown[0].second, "明治安田百年構想 NORTHｸﾞﾙｰﾌﾟ");
    }
  }

  Parsed shortLine;
  // The first game line ends after the matchday field. The parse still returns it, giving 3 games,
  // but the accumulation must pass over it, so only A, B, C and D get records.
  const std::string t = cp932("p\r\nｼｰｽﾞﾝ\r\n2026特別\t百年構想 EAST-Aｸﾞﾙｰﾌﾟ\t第1節\r\n") +
                        cp932(line(Game().teams("A", "B")) + line(Game().teams("C", "D")));
  QuietMessageSink quiet;
  EXPECT_EQ(parseGameText(t, quiet).games.size(), 3u);
  accumulateText(t, shortLine);
  EXPECT_EQ(shortLine.groups[0].size(), 4u);
}

TEST(Accumulation, EmptyListsAreNamedInOneMessage) {
  Parsed p;
  // The inner braces make one game with the default texts. It fills EAST-A together with the
  // filler, so the other five lists are named, in list order.
  parseInto(p, {{}});
  ASSERT_EQ(p.sink.shown.size(), 1u);
  EXPECT_EQ(p.sink.shown[0].first,
            "次のグループにはチームデータがありません（表は空のままです）："
            "EAST-B、WEST-A、WEST-B、J1 EAST、J1 WEST");
  EXPECT_EQ(p.sink.shown[0].second, "チームデータエラー");
}

TEST(Accumulation, APasteUpdatesTheExistingRecords) {
  Parsed p;
  parseInto(p, {Game().on("第1節").ends("2-1"), Game().on("第2節").ends("0-1")});
  // The second paste replaces matchday 2, a 0-1 loss, with a 3-0 win and leaves matchday 1 out.
  parseInto(p, {Game().on("第2節").ends("3-0"), Game().on("第3節").ends("VS")});
  const TeamRecord* home = p.team("甲府");
  ASSERT_EQ(p.groups[0].size(), 4u);
  EXPECT_EQ(home->result[1], 3);  // kept from the first text
  EXPECT_EQ(home->result[2], 3);  // overwritten
  // 3 + 3 from the two slots. The totals must be computed anew from the matchdays; adding 6 to the
  // earlier total of 3 would give 9.
  EXPECT_EQ(home->points[0], 6);
}

TEST(Accumulation, LongNamesAndHugeNumbersStayWhole) {
  const std::string longName(40, 'L');
  Parsed p;
  // The goal counts and the attendance exceed an int and must be held at INT_MAX. The second game
  // then adds INT_MAX to a total already there, which would overflow without the same limit.
  parseInto(
      p, {Game().on("第1節").teams(longName, "松本").ends("99999999999-0").crowd("9,999,999,999"),
          Game().on("第2節").teams(longName, "松本").ends("99999999999-0")});
  const TeamRecord* t = p.team(longName);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->clubName.size(), 40u);
  EXPECT_EQ(t->goalsForTotal[0], INT_MAX);
  EXPECT_EQ(t->goalDifference[0], INT_MAX);
  EXPECT_EQ(t->attendance[1], INT_MAX);
  // 0 goals for minus INT_MAX against, which still fits in an int.
  EXPECT_EQ(p.team("松本")->goalDifference[0], -INT_MAX);
}

TEST(Accumulation, ManyClubsInOneGroupEachGetOneRecord) {
  std::vector<Game> games;
  // The second round meets the same 200 clubs again, well past the 32 names that TeamFinder
  // compares one by one. With the filler's two clubs the list must hold 202 records, not 402.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 100; ++i)
      games.push_back(Game()
                          .on(round ? "第2節" : "第1節")
                          .teams("H" + std::to_string(i), "A" + std::to_string(i)));
  Parsed p;
  parseInto(p, games);
  ASSERT_EQ(p.groups[0].size(), 202u);
  EXPECT_EQ(p.team("H99")->points[0], 6);
  EXPECT_EQ(p.team("A0")->result[2], 0);
}

// Clubs met again are found without the finder; names alike in length and in their first and
// last bytes or their first eight, and one name in two groups, must still each keep their own
// record.
TEST(Accumulation, ClubsMetAgainKeepTheirOwnRecords) {
  Parsed p;
  // AxB, AyB and AzB differ only in the middle byte, and the second game puts two of them in
  // EAST-B with home and away swapped. ClubName-1 and ClubName-2 agree in their first eight bytes
  // and their length, so only the last byte separates them.
  parseInto(p, {Game().on("第1節").teams("AxB", "AyB").ends("1-0"),
                Game().on("第1節").teams("AyB", "AxB").ends("2-0").in("EAST-B"),
                Game().on("第2節").teams("AyB", "AxB").ends("0-3"),
                Game().on("第3節").teams("AxB", "AzB").ends("4-0"),
                Game().on("第4節").teams("AzB", "AyB").ends("0-5"),
                Game().on("第1節").teams("ClubName-1", "ClubName-2").ends("1-0"),
                Game().on("第2節").teams("ClubName-2", "ClubName-1").ends("3-2")});
  EXPECT_EQ(p.team("ClubName-1")->points[0], 3);
  EXPECT_EQ(p.team("ClubName-2")->goalsFor[2], 3);
  EXPECT_EQ(p.team("ClubName-1")->goalsFor[2], 2);
  ASSERT_EQ(p.groups[0].size(), 7u);  // with the filler game's two clubs
  ASSERT_EQ(p.groups[1].size(), 2u);
  const TeamRecord* x = p.team("AxB");
  const TeamRecord* y = p.team("AyB");
  const TeamRecord* z = p.team("AzB");
  ASSERT_TRUE(x && y && z);
  // Slot 4 stays at -1 because AxB has no fourth game; goals in it, or a -1 in an earlier slot,
  // would mean that a game went to another club's record.
  EXPECT_EQ((std::vector<int>{x->goalsFor[1], x->goalsFor[2], x->goalsFor[3], x->goalsFor[4]}),
            (std::vector<int>{1, 3, 4, -1}));
  EXPECT_EQ((std::vector<int>{y->goalsFor[1], y->goalsFor[2], y->goalsFor[3], y->goalsFor[4]}),
            (std::vector<int>{0, 0, -1, 5}));
  EXPECT_EQ(z->points[0], 0);
  EXPECT_EQ(p.team("AyB", 1)->goalsFor[1], 2);
  EXPECT_EQ(p.team("AxB", 1)->goalsFor[1], 0);
}

// "EASTｸﾞﾙｰﾌﾟ" and "WESTｸﾞﾙｰﾌﾟ" are alike in length and in their last eight bytes.
TEST(Accumulation, CompetitionTextsAlikeAtTheEndKeepTheirGroups) {
  Parsed p;
  // In CP932 the six half-width characters of the mark take one byte each, so the shared eight
  // bytes are ST and the mark. The third game returns to EAST after WEST, so a group remembered
  // from the previous game must not be reused.
  parseInto(p, {Game().teams("E1", "E2").in("EAST"), Game().teams("W1", "W2").in("WEST"),
                Game().on("第2節").teams("E2", "E1").in("EAST")});
  ASSERT_EQ(p.groups[4].size(), 2u);
  ASSERT_EQ(p.groups[5].size(), 2u);
  EXPECT_TRUE(p.team("E1", 4) && p.team("W1", 5));
}

TEST(Accumulation, ClassifiesTheGroupOfACompetitionText) {
  struct Case {
    const char* text;
    GroupId id;
  };
  // The name must stand between the last 百年構想 before the mark and the mark itself, after a space
  // or an underscore, in capitals. Without either of the two, with them in reverse order or with
  // nothing between them there is no group. The word J1 is not needed for the two J1 groups.
  const std::vector<Case> cases = {
      {"明治安田J2･J3百年構想 EAST-Aｸﾞﾙｰﾌﾟ", kEastA},
      {"百年構想 EAST-Bｸﾞﾙｰﾌﾟ", kEastB},
      {"百年構想 WEST-Aｸﾞﾙｰﾌﾟ", kWestA},
      {"百年構想 WEST-Bｸﾞﾙｰﾌﾟ", kWestB},
      {"明治安田J1百年構想 EASTｸﾞﾙｰﾌﾟ", kJ1East},
      {"百年構想 WESTｸﾞﾙｰﾌﾟ", kJ1West},
      {"百年構想 百年構想_WEST-Bｸﾞﾙｰﾌﾟ 百年構想", kWestB},  // the last one before the mark
      {"百年構想 east-aｸﾞﾙｰﾌﾟ", kGroupNone},
      {"百年構想 NORTHｸﾞﾙｰﾌﾟ", kGroupNone},
      {"百年構想 EAST-A", kGroupNone},
      {"J1 EAST-Aｸﾞﾙｰﾌﾟ", kGroupNone},
      {"ｸﾞﾙｰﾌﾟ 百年構想 EAST", kGroupNone},
      {"百年構想ｸﾞﾙｰﾌﾟ", kGroupNone},
      {"", kGroupNone},
  };
  for (const Case& c : cases) EXPECT_EQ(classifyGroup(cp932(c.text)), c.id) << c.text;
}

TEST(Accumulation, FindOrAddTeamAppendsOnlyNamedClubs) {
  GroupList list;
  TeamFinder finder(list);
  TeamRecord* a = finder.findOrAddTeam("A");
  ASSERT_TRUE(a);
  TeamRecord* b = finder.findOrAddTeam("B");
  EXPECT_EQ(b, list[1].get());
  // The pointer from the first call still holds after B was appended: the list owns its records
  // through unique_ptr, so growing it moves the pointers and not the records.
  EXPECT_EQ(finder.findOrAddTeam("A"), a);
  EXPECT_EQ(finder.findOrAddTeam(""), nullptr);
  EXPECT_EQ(list.size(), 2u);
  // A new record starts with -1 for results, '0' for the side and 0 for attendance.
  EXPECT_EQ(a->result[5], -1);
  EXPECT_EQ(a->homeAway[5], '0');
  EXPECT_EQ(a->attendance[5], 0);
}

TEST(Accumulation, FindOrAddTeamFindsRecordsByTheirWholeName) {
  struct Case {
    const char* name;
    size_t clubs;  // in the list before the finder starts
  };
  // Long names share their first eight bytes; past 32 clubs the finder keeps an index.
  for (const Case& c : std::vector<Case>{{"few clubs", 3}, {"many clubs", 40}}) {
    GroupList list;
    for (size_t i = 0; i < c.clubs; ++i)
      list.push_back(std::make_unique<TeamRecord>("LongClubName" + std::to_string(i)));
    list.push_back(std::make_unique<TeamRecord>("LongClubName1"));  // a second record, never found
    TeamFinder finder(list);
    EXPECT_EQ(finder.findOrAddTeam("LongClubName1"), list[1].get()) << c.name;
    EXPECT_EQ(finder.findOrAddTeam("LongClubName2"), list[2].get()) << c.name;
    EXPECT_EQ(finder.findOrAddTeam("LongClubName0"), list[0].get()) << c.name;
    // This name is the beginning of every other one, so a match on the first eight bytes alone
    // would return a wrong record instead of adding one.
    TeamRecord* added = finder.findOrAddTeam("LongClubName");
    ASSERT_EQ(list.size(), c.clubs + 2) << c.name;
    EXPECT_EQ(added, list.back().get()) << c.name;
    EXPECT_EQ(finder.findOrAddTeam("LongClubName"), added) << c.name;
    // A record put in the list by someone else is found too.
    list.push_back(std::make_unique<TeamRecord>("X"));
    // The finder reads records it has not seen yet before it searches. The size check after this
    // shows that X was found and not added again.
    EXPECT_EQ(finder.findOrAddTeam("X"), list.back().get()) << c.name;
    EXPECT_EQ(list.size(), c.clubs + 3) << c.name;
  }
}

TEST(Accumulation, ParsesAttendanceTexts) {
  struct Case {
    const char* text;
    int number;
  };
  // Blanks and commas drop out, reading stops at the first other character that is no digit, and a
  // number too large becomes INT_MAX. The ten digits with nine commas fill the 19 bytes exactly.
  const std::vector<Case> cases = {
      {"12,345", 12345},
      {"", 0},
      {" 1 234 ", 1234},
      {"12,345人", 12345},
      {"abc", 0},
      {"-", 0},
      {"1,2,3,4,5,6,7,8,9,0", 1234567890},
      {"0000000000000000000123", 0},  // only the first 19 bytes are read
      {"99999999999", INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(parseAttendance(cp932(c.text)), c.number) << c.text;
  // Digit and comma texts are read in one pass; the rest by dropping blanks and commas and
  // reading the remainder as atol does. Both ways must agree.
  for (const char* text : {"12,345", "1", "0", "007", "123456789", "1234567890", "1,234,567,890",
                           "12 345", "12\t345", "+12", "-12", " -12", "\t12", "12-3", ",,,",
                           "1,2,3,4,5,6,7,8,9,0,1", "99,999,999,999", "2147483648"}) {
    std::string kept;
    // Only spaces and commas are dropped. A tab stays, so 12, a tab and 345 read as 12, while a
    // tab in front is skipped as leading white space. In the text with eleven digits and ten
    // commas the cut at 19 bytes removes the last digit.
    for (char c : std::string_view(text).substr(0, 19))
      if (c != ' ' && c != ',') kept += c;
    EXPECT_EQ(parseAttendance(text), atolInt(kept)) << text;
  }
}

}  // namespace
