#include "platform/Text.h"

#include <gtest/gtest.h>

using namespace talvernix;

TEST(Text, RoundTripsJapaneseThroughCp932) {
  const std::string header = cp932("ｼｰｽﾞﾝ");
  EXPECT_EQ(header, "\xBC\xB0\xBD\xDE\xDD");
  EXPECT_EQ(cp932("2026特別"), "2026\x93\xC1\x95\xCA");
  EXPECT_EQ(utf8(cp932("栃木SC　〇△▲◆")), "栃木SC　〇△▲◆");
  EXPECT_EQ(cp932("構"), "\x8D\x5C");
}

TEST(Text, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(cp932("a😀b"), "a?b");
  EXPECT_EQ(utf8("a\x85\x40"
                 "b"),
            "a?b");                // 0x8540 is unassigned in CP932
  EXPECT_EQ(utf8("x\x81"), "x?");  // a lead byte cut off at the end
}
