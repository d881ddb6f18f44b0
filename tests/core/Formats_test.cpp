// "#,##0" number texts and the result marks.
#include "views/Formats.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/Text.h"

namespace talvernix {
namespace {

// 999 and 1000 stand on either side of the first comma, and -999 shows that the sign does not
// count as a digit. LLONG_MIN has no positive counterpart in long long, so a formatter that simply
// negated its argument would overflow there.
TEST(Formats, Thousands) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {12345, "12,345"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {LLONG_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(formatThousands(value), text) << value;
}

TEST(Formats, ResultMarksByCode) {
  const char* marks[] = {"◆", "▲", "△", "〇"};
  for (int code = 0; code <= 3; ++code) {
    EXPECT_EQ(resultMark(code).size(), 2u) << code;  // one full-width CP932 character
    EXPECT_EQ(utf8(resultMark(code)), marks[code]) << code;
  }
  // The codes just outside 0 to 3 give an empty text.
  EXPECT_EQ(resultMark(-1), "");
  EXPECT_EQ(resultMark(4), "");
}

}  // namespace
}  // namespace talvernix
