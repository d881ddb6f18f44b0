/*
 * Checks how text becomes numbers against tables of inputs. readLong gives an empty optional when
 * no digit follows the optional blanks and sign, while atolInt gives 0 for such text; out-of-range
 * values stop at the limits of the type. scanScore and scanPk fill two ints and return whether
 * both were read.
 */
#include "platform/NumberReader.h"

#include <gtest/gtest.h>

#include <climits>

using namespace talvernix;

namespace {

TEST(NumberReader, ReadsLikeAtolAndSaysWhetherItRead) {
  struct Case {
    const char* text;
    std::optional<long> expected;
  };
  const std::vector<Case> cases = {
      {"123", 123},
      {"  -45x", -45},
      {"+7", 7},
      {"\t\r\n 12,345", 12},
      {"007", 7},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"- 1", std::nullopt},
      {"99999999999999999999999", LONG_MAX},
      {"-99999999999999999999999", LONG_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(readLong(c.text), c.expected) << c.text;
}

TEST(NumberReader, IntSaturatesAtItsRange) {
  EXPECT_EQ(readInt("2147483647"), INT_MAX);
  EXPECT_EQ(readInt("2147483648"), INT_MAX);
  EXPECT_EQ(readInt("99999999999"), INT_MAX);
  EXPECT_EQ(readInt("-2147483648"), INT_MIN);
  EXPECT_EQ(readInt("-99999999999"), INT_MIN);
  EXPECT_EQ(atolInt("x1"), 0);
  // The length of 4 keeps the NUL and the 3 inside the view, and reading must stop at the NUL: 12,
  // not 123. The literal is split because "\03" would be a single octal escape.
  EXPECT_EQ(atolInt(std::string_view("12\0"
                                     "3",
                                     4)),
            12);
}

TEST(NumberReader, ScansScoresAndPkTextsLikeSscanf) {
  struct Case {
    const char* text;
    bool pk;  // "(PK%d-%d)" rather than "%d-%d"
    bool read;
    int a, b;
  };
  const std::vector<Case> cases = {
      {"2-1", false, true, 2, 1},
      {"1-1 ", false, true, 1, 1},
      {" 3- 4", false, true, 3, 4},
      {"-1-2", false, true, -1, 2},
      {"99999999999-0", false, true, INT_MAX, 0},
      {"3 -4", false, false, 0, 0},
      {"x-y", false, false, 0, 0},
      {"3-", false, false, 0, 0},
      {"VS", false, false, 0, 0},
      {"", false, false, 0, 0},
      {"(PK5-4)", true, true, 5, 4},
      {"(PK0-0)", true, true, 0, 0},
      {"(PK10-9", true, true, 10, 9},
      {"(PK", true, false, 0, 0},
      {"(PK3-", true, false, 0, 0},
      {" (PK1-2)", true, false, 0, 0},
      {"(pk1-2)", true, false, 0, 0},
  };
  for (const Case& c : cases) {
    // No row expects -7, so an output left alone differs from one set to 0.
    int a = -7, b = -7;
    bool read = c.pk ? scanPk(c.text, a, b) : scanScore(c.text, a, b);
    EXPECT_EQ(read, c.read) << c.text;
    // Nothing is written unless both numbers were read.
    EXPECT_EQ(a, c.read ? c.a : -7) << c.text;
    EXPECT_EQ(b, c.read ? c.b : -7) << c.text;
  }
}

}  // namespace
