/*
 * Runs toHalfWidth over two tables of CP932 input and expected output, comparing whole strings and
 * naming the failing case. The first table is written as readable text and converted before the
 * call. The second spells out raw bytes, because it covers lone lead bytes and trail bytes that
 * look like ASCII.
 */
#include "platform/HalfWidth.h"

#include <gtest/gtest.h>

#include "platform/Text.h"

using namespace talvernix;

namespace {

struct Case {
  const char* name;
  std::string input;     // CP932
  std::string expected;  // CP932
};

// Both texts go through cp932, so the comparison is made on CP932 bytes, not on the encoding of
// this source.
Case u(const char* name, const char* in, const char* out) {
  return {name, cp932(in), cp932(out)};
}

TEST(HalfWidth, MapsFullWidthFormsAndLeavesTheRest) {
  // A voiced kana becomes two characters, the base and its mark: グ gives ｸﾞ.
  const std::vector<Case> cases = {
      u("digits", "第３節", "第3節"),
      u("letters and minus", "ＥＡＳＴ－Ａ", "EAST-A"),
      u("pk brackets", "（ＰＫ５－４）", "(PK5-4)"),
      u("ascii signs", "！＃＄％＆＊＋，．／：；＜＝＞？＠［］＾＿｀｛｜｝～＼",
        "!#$%&*+,./:;<=>?@[]^_`{|}~\\"),
      u("quotes from the ibm rows", "＂＇", "\"'"),
      u("ideographic space", "a　b", "a b"),
      u("katakana", "シーズン", "ｼｰｽﾞﾝ"),
      u("voiced and semi-voiced", "グループ", "ｸﾞﾙｰﾌﾟ"),
      u("play-off round", "プレーオフラウンド", "ﾌﾟﾚｰｵﾌﾗｳﾝﾄﾞ"),
      u("vu", "ヴ", "ｳﾞ"),
      u("ha row", "ハバパヒビピフブプヘベペホボポ", "ﾊﾊﾞﾊﾟﾋﾋﾞﾋﾟﾌﾌﾞﾌﾟﾍﾍﾞﾍﾟﾎﾎﾞﾎﾟ"),
      u("small kana", "ァィゥェォッャュョヲン", "ｧｨｩｪｫｯｬｭｮｦﾝ"),
      u("kana punctuation", "・「」、。ー゛゜", "･｢｣､｡ｰﾞﾟ"),
      u("no half-width form", "ヵヶヮヰヱ", "ヵヶヮヰヱ"),
      u("kanji, hiragana, symbols", "百年構想いわき〇△▲◆※", "百年構想いわき〇△▲◆※"),
      u("already half-width", "ｼｰｽﾞﾝ 2026\t(PK0-0)\r\n", "ｼｰｽﾞﾝ 2026\t(PK0-0)\r\n"),
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(toHalfWidth(c.input), c.expected) << c.name;
}

TEST(HalfWidth, NeverSplitsADoubleByteCharacter) {
  // "\xB1" and "0" are separate literals because a hex escape takes in all hex digits after it.
  const std::vector<Case> cases = {
      // Trail bytes in the ASCII range are no characters of their own.
      {"trail 0x5C", "\x8D\x5C", "\x8D\x5C"},                 // 構
      {"katakana with trail 0x5C", "\x83\x5C", "\xBF"},       // ソ -> ｿ
      {"trail 0x41 is no letter", "\x82\x60\x82\x81", "Aa"},  // Ａａ
      {"ibm duplicate of the quote", "\xEE\xFC", "\""},
      {"lone lead byte at the end", "ab\x82", "ab\x82"},
      {"lead byte before a line end", "\x82\r\n\x82\x4F",
       "\x82\r\n"
       "0"},
      {"half-width katakana bytes stay single", "\xB1\x82\x4F",
       "\xB1"
       "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(toHalfWidth(c.input), c.expected) << c.name;
}

}  // namespace
