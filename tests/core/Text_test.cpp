#include "platform/Text.h"

#include <gtest/gtest.h>

#include <vector>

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

// Where several characters share a code, a code decodes to one of them and each of them encodes
// to the same code; NEC and IBM duplicates decode alike and encode to the NEC row.
TEST(Text, SharedCodesConvertAsTheWindowsCodePage) {
  struct Case {
    const char* code;
    const char* decoded;
    std::vector<const char*> alsoEncodedToIt;
  };
  const std::vector<Case> cases = {
      {"\x81\x60", "～", {"〜"}}, {"\x81\x7C", "－", {"−"}}, {"\x81\x61", "∥", {"‖"}},
      {"\x81\xCA", "￢", {"¬"}},  {"\x87\x54", "Ⅰ", {}},     {"\x81\xE6", "∵", {}},
      {"\x5C", "\\", {"¥"}},      {"\x7E", "~", {"‾"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8(c.code), c.decoded) << c.decoded;
    EXPECT_EQ(cp932(c.decoded), c.code) << c.decoded;
    for (const char* other : c.alsoEncodedToIt) EXPECT_EQ(cp932(other), c.code) << other;
  }
  EXPECT_EQ(utf8("\xFA\x4A"), "Ⅰ");  // IBM row
  EXPECT_EQ(utf8("\x87\x9A\xFA\x5B"), "∵∵");
  EXPECT_EQ(cp932("a\U000E0001b"), "ab");  // tag characters vanish, as they did through iconv
}
