/*
 * Compares the fast and the plain way of marking a byte in a text, then checks the positions read
 * back from a marked text. The helpers visited and stepped read the same range in two ways, by
 * callback and by repeated next calls, and each range case expects one list from both.
 */
#include "platform/BytePositions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace talvernix;

namespace {

// The positions visit reports in [from, to).
std::vector<size_t> visited(const BytePositions& positions, size_t from, size_t to) {
  std::vector<size_t> out;
  positions.visit(from, to, [&](size_t at) {
    out.push_back(at);
    return true;
  });
  return out;
}

// The same by next, one position after another.
std::vector<size_t> stepped(const BytePositions& positions, size_t from, size_t to) {
  std::vector<size_t> out;
  // The search resumes at at + 1 because next may return the very position it is given; next(at)
  // would repeat the same tab forever.
  for (size_t at = positions.next(from); at < to; at = positions.next(at + 1)) out.push_back(at);
  return out;
}

TEST(BytePositions, TheFastMarksMatchThePlainOnes) {
  // The fixed seed gives the same texts on every run, so the length printed on a failure is enough
  // to repeat it.
  std::mt19937 random(7);
  // Tabs, line ends, their high-bit look-alikes and CP932 bytes, in lengths around the 16- and
  // 64-byte steps of the fast form.
  const std::string alphabet = "\t\n\r\x89\x8A\x81\xBC ab";
  for (size_t length = 0; length < 200; ++length) {
    std::string text(length, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    for (char byte : {'\t', '\n', '\x89'})
      EXPECT_EQ(markByte(text, byte), markBytePlain(text, byte)) << length;
  }
}

TEST(BytePositions, FindsEachPositionOnceAcrossWords) {
  std::string text(200, 'x');
  // Tabs stand on both sides of the multiples of 64 (63 and 64, 127 and 128) and on the first and
  // last byte.
  const std::vector<size_t> tabs = {0, 1, 62, 63, 64, 127, 128, 150, 199};
  for (size_t at : tabs) text[at] = '\t';
  const BytePositions positions(text, '\t');

  struct Case {
    const char* name;
    size_t from, to;
    std::vector<size_t> expected;
  };
  const std::vector<Case> cases = {
      {"the whole text", 0, 200, tabs},
      {"from the middle of a word", 2, 200, {62, 63, 64, 127, 128, 150, 199}},
      {"to the end of a word", 0, 64, {0, 1, 62, 63}},
      {"up to a tab, leaving it out", 63, 150, {63, 64, 127, 128}},
      {"a range without tabs", 65, 127, {}},
      {"an empty range", 64, 64, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(visited(positions, c.from, c.to), c.expected) << c.name;
    EXPECT_EQ(stepped(positions, c.from, c.to), c.expected) << c.name;
  }
  EXPECT_EQ(positions.count(), tabs.size());
  // With no further match, next returns the text's length, also for a start beyond the end: 200
  // here, 0 for the empty text, 64 for the text without tabs.
  EXPECT_EQ(positions.next(200), 200u);
  EXPECT_EQ(positions.next(1000), 200u);
  EXPECT_EQ(BytePositions("", '\t').next(0), 0u);
  EXPECT_EQ(BytePositions(std::string(64, 'x'), '\t').next(3), 64u);

  std::vector<size_t> firstTwo;
  // Returning false ends the visit: the second call makes the size 2, so the tab at 62 is never
  // reported.
  positions.visit(0, 200, [&](size_t at) {
    firstTwo.push_back(at);
    return firstTwo.size() < 2;
  });
  EXPECT_EQ(firstTwo, (std::vector<size_t>{0, 1}));
}

}  // namespace
