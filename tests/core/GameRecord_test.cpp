// GameRecord owns its line and views its fields in it: copies and moves must keep every view on
// their own line (a short line sits inside the string object and changes address).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "matchdata/GameParser.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

std::string gameText(const std::string& home) {
  return cp932("p\r\nｼｰｽﾞﾝ\r\n2026特別\t百年構想 EAST-Aｸﾞﾙｰﾌﾟ\t第1節\t26/02/07(土)\t13:00\t" +
               home + "\t2-1\tB\tS\t1,000\tDAZN\r\n2026特別\tX\t第2\r\n");
}

TEST(GameRecord, CopiesAndMovesKeepTheirFieldsOnTheirOwnLine) {
  // A full line is heap-allocated; the second (14 bytes) fits in the string object itself.
  for (const std::string& home : {std::string("A"), std::string(40, 'L')}) {
    SCOPED_TRACE(home.size());
    std::vector<GameRecord> records = readGameLines(gameText(home));
    ASSERT_EQ(records.size(), 2u);
    for (GameRecord& original : records) {
      const GameRecord copy = original;
      ASSERT_EQ(copy.fieldCount, original.fieldCount);
      for (int k = 0; k < copy.fieldCount; ++k) {
        const auto i = static_cast<size_t>(k);
        EXPECT_EQ(copy.fields[i], original.fields[i]) << k;
        if (copy.fields[i] != "(PK0-0)") {
          EXPECT_GE(copy.fields[i].data(), copy.line.data()) << k;
          EXPECT_LE(copy.fields[i].data() + copy.fields[i].size(),
                    copy.line.data() + copy.line.size())
              << k;
        }
      }
      GameRecord moved = std::move(original);
      original.line.assign(15, 'x');  // overwrites a short line's bytes in place
      for (size_t k = 0; k < copy.fields.size(); ++k) EXPECT_EQ(moved.fields[k], copy.fields[k]);
    }
    EXPECT_EQ(records.size(), 2u);
  }
}

TEST(GameRecord, TheInsertedPkTextSurvivesACopy) {
  const std::vector<GameRecord> records = readGameLines(gameText("A"));
  GameRecord copy;
  copy = records[0];
  EXPECT_EQ(copy.fields[7], "(PK0-0)");
  EXPECT_EQ(copy.fields[5], "A");
  EXPECT_EQ(copy.fields[8], "B");
}

}  // namespace
}  // namespace talvernix
