/*
 * Pins the stamp text, a date then unpadded seconds since midnight (14*3600 + 5*60 + 9 = 50709),
 * and the copy name and notice built from such values.
 */
#include "matchdata/TimeStamp.h"

#include <gtest/gtest.h>

#include "platform/Text.h"

using namespace talvernix;

namespace {

TEST(TimeStamp, DateAndSecondOfTheDay) {
  EXPECT_EQ(makeTimeStampText(2026, 3, 15, 14, 5, 9), "20260315_50709");
  EXPECT_EQ(makeTimeStampText(2026, 1, 2, 0, 0, 0), "20260102_0");
  EXPECT_EQ(makeTimeStampText(2026, 12, 31, 23, 59, 59), "20261231_86399");
  EXPECT_EQ(datedCopyName("20260315_50709"), "TX20260315_50709.j23");
  EXPECT_EQ(timeStampNoticeText(50709, ".J23"), "File名   日付_50709.J23");
}

}  // namespace
