// GameRecord views its fields in the text it was read from: every field but the inserted PK
// text lies inside its line, and a copy reads the same fields from the same text.
#include "matchdata/GameRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchdata/GameParser.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

// Three kinds of line: a full one without a PK text (11 fields, 12 with the placeholder), one that
// stops inside its matchday, and one with its own PK text (9 fields). Their matchdays 1, 2 and 3
// keep them in this order after sorting.
std::string gameText(const std::string& home) {
  return cp932("p\r\nｼｰｽﾞﾝ\r\n2026特別\t百年構想 EAST-Aｸﾞﾙｰﾌﾟ\t第1節\t26/02/07(土)\t13:00\t" +
               home + "\t2-1\tB\tS\t1,000\tDAZN\r\n2026特別\tX\t第2\r\n" +
               "2026特別\tY\t第3節\td\tk\tH\t1-1 \t(PK4-3)\tA\r\n");
}

std::vector<GameRecord> scan(std::string_view text) {
  QuietMessageSink sink;
  return parseGameText(text, sink).games;
}

TEST(GameRecord, FieldsAreViewsIntoTheirLine) {
  // Names of 1 and 40 letters place the fields after them at different offsets.
  for (const std::string& home : {std::string("A"), std::string(40, 'L')}) {
    SCOPED_TRACE(home.size());
    const std::string text = gameText(home);
    const std::vector<GameRecord> records = scan(text);
    ASSERT_EQ(records.size(), 3u);
    for (const GameRecord& record : records) {
      EXPECT_GE(record.line.data(), text.data());
      EXPECT_LE(record.line.data() + record.line.size(), text.data() + text.size());
      for (int k = 0; k < record.fieldCount; ++k) {
        const std::string_view f = record.field(k);
        // The placeholder is not part of the line, so comparing its address with the line's bounds
        // would mean nothing; its value is checked instead.
        if (record.pkInserted && k == kPkField) {
          EXPECT_EQ(f, "(PK0-0)");
          continue;
        }
        EXPECT_GE(f.data(), record.line.data()) << k;
        EXPECT_LE(f.data() + f.size(), record.line.data() + record.line.size()) << k;
      }
    }
    EXPECT_EQ(records[0].field(5), home);
    EXPECT_TRUE(records[0].pkInserted);
    EXPECT_FALSE(records[2].pkInserted);
    EXPECT_EQ(records[2].field(7), "(PK4-3)");
  }
}

TEST(GameRecord, FieldsBeyondTheLineAreEmpty) {
  const std::string text = gameText("A");
  const std::vector<GameRecord> records = scan(text);
  ASSERT_EQ(records.size(), 3u);
  const GameRecord& shortLine = records[1];  // "2026特別\tX\t第2"
  EXPECT_EQ(shortLine.fieldCount, 3);
  EXPECT_EQ(shortLine.field(1), "X");
  // 3 is the first index past the line's fields, and 7 shows that a line this short gets no PK
  // placeholder. 19 is the last index a record of twenty fields can have, and -1 and 20 lie
  // outside it on either side.
  for (int k : {-1, 3, 7, 8, 19, 20}) EXPECT_TRUE(shortLine.field(k).empty()) << k;
  EXPECT_EQ(records[0].fieldCount, 12);
  EXPECT_EQ(records[0].field(11), "DAZN");
  EXPECT_TRUE(records[0].field(12).empty());
  EXPECT_EQ(records[2].fieldCount, 9);
  EXPECT_EQ(records[2].field(8), "A");
}

TEST(GameRecord, ACopyReadsTheSameFields) {
  const std::string text = gameText("A");
  const std::vector<GameRecord> records = scan(text);
  GameRecord copy;
  // Assigned to an existing record on purpose, so that copy assignment is tested and not copy
  // construction.
  copy = records[0];
  for (int k = 0; k < kGameFieldCount; ++k) {
    EXPECT_EQ(copy.field(k), records[0].field(k)) << k;
    // Equal addresses show that the copy views the same text and holds no characters of its own,
    // so it too depends on the text staying alive.
    EXPECT_EQ(copy.field(k).data(), records[0].field(k).data()) << k;
  }
  EXPECT_EQ(copy.field(7), "(PK0-0)");
  EXPECT_EQ(copy.field(5), "A");
  EXPECT_EQ(copy.field(8), "B");
  EXPECT_EQ(compareGameOrder(copy, records[0]), 0);
}

}  // namespace
}  // namespace talvernix
