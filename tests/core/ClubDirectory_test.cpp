#include "matchdata/ClubDirectory.h"

#include <gtest/gtest.h>

#include "platform/Text.h"

using namespace talvernix;

namespace {

TEST(ClubDirectory, HoldsTheFortyClubsInOrder) {
  const ClubDirectory directory;
  ASSERT_EQ(directory.entries().size(), 40u);
  EXPECT_EQ(directory.entries().front(), cp932("FC大阪.3"));
  EXPECT_EQ(directory.entries()[31], cp932("栃木C.2"));
  EXPECT_EQ(directory.entries().back(), cp932("琉球.3"));
  int second = 0;
  for (const std::string& entry : directory.entries()) second += entry.back() == '2';
  EXPECT_EQ(second, 20);
}

TEST(ClubDirectory, DivisionOfAName) {
  struct Case {
    const char* name;
    int division;
  };
  const std::vector<Case> cases = {
      {"栃木C", 2},
      {"栃木SC", 3},
      {"FC大阪", 3},
      {"琉球", 3},
      {"甲府", 2},
      {"鹿児島", 3},
      {"横浜FC", 2},
      {"浦和", 1},    // a J1 club
      {"大阪", 1},    // not at the start of an entry
      {"甲府FC", 1},  // a longer form of a listed name
      {"横浜F・マリノス", 1},
      {"栃木", 0},  // the start of an entry: the byte after it is no digit
      {"", 0},      // matches the first entry; its second byte is no digit
  };
  const ClubDirectory directory;
  for (const Case& c : cases) EXPECT_EQ(directory.divisionOf(cp932(c.name)), c.division) << c.name;
}

}  // namespace
