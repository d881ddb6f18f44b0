/*
 * Follows text pasted from a results page: normalizePastedText turns cp932 text into the stored
 * form, and parseGameText reads games from that. A pk result on a line of its own is joined to the
 * line before it, so that both belong to one game.
 */
#include "matchdata/Paste.h"

#include <gtest/gtest.h>

#include "matchdata/GameParser.h"
#include "platform/Text.h"

using namespace talvernix;

namespace {

TEST(Paste, JoinsPkResultsToTheirGameLine) {
  struct Case {
    const char* name;
    std::string clipboard;  // UTF-8
    std::string stored;     // UTF-8
  };
  // The character before the pk text becomes a tab, even the "a" at position 1, and a CR before
  // that becomes a space. Text without a final line break gets CR LF, but empty text stays empty.
  const std::vector<Case> cases = {
      {"crlf before the pk text", "柏\t1-1\r\n(PK4-5)\t町田\r\n", "柏\t1-1 \t(PK4-5)\t町田\r\n"},
      {"full-width pk text", "柏\t１－１\r\n（ＰＫ４－５）\r\n", "柏\t1-1 \t(PK4-5)\r\n"},
      {"bare lf keeps the score", "1-1\n(PK4-5)\n", "1-1\t(PK4-5)\n"},
      {"pk at the very start", "(PK1-0)x", "(PK1-0)x\r\n"},
      {"pk at position 1", "a(PK1-0)", "\t(PK1-0)\r\n"},
      {"two pk results", "0-0\r\n(PK1-0)\r\n1-1\r\n(PK3-2)", "0-0 \t(PK1-0)\r\n1-1 \t(PK3-2)\r\n"},
      {"katakana", "シーズン\tグループ", "ｼｰｽﾞﾝ\tｸﾞﾙｰﾌﾟ\r\n"},
      {"empty", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(utf8(normalizePastedText(cp932(c.clipboard))), c.stored) << c.name;
  // Six bytes take in the NUL and "(PK", yet the text ends at the NUL.
  EXPECT_EQ(normalizePastedText(std::string_view("ab\0(PK", 6)), "ab\r\n");
}

TEST(Paste, APastedPageParsesWithItsPkResults) {
  const std::string page = cp932(
      "結果\r\nシーズン\t大会\r\n"
      "2026特別\t百年構想 EASTグループ\t第１節\t26/02/07\t14:00\t柏\t0-0\r\n（ＰＫ4-5）\t町田\t"
      "ｽﾀｼﾞｱﾑ\t11,000\r\n"
      "2026特別\t百年構想 EASTグループ\t第１節\t26/02/07\t14:00\t鹿島\t3-1\t浦和\tｽﾀｼﾞｱﾑ\t9\r\n");
  const std::string stored = normalizePastedText(page);
  QuietMessageSink sink;
  const auto games = parseGameText(stored, sink).games;
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].matchday, 1);
  // The space is what the joined line's CR turned into.
  EXPECT_EQ(games[0].field(6), "0-0 ");
  EXPECT_EQ(games[0].field(7), "(PK4-5)");
  EXPECT_EQ(utf8(games[0].field(8)), "町田");

  // A selection that ends at the last cell, without a line break: the last game still counts.
  const std::string cut = normalizePastedText(page.substr(0, page.size() - 2));
  const auto cutGames = parseGameText(cut, sink).games;  // the records view the text
  ASSERT_EQ(cutGames.size(), 2u);
  // This game has no pk text, yet its away club is field 8 as in the first game.
  EXPECT_EQ(utf8(cutGames[1].field(8)), "浦和");
}

}  // namespace
