// The paste's clipboard read: how long it waits for an owner that is slow to hand out its text.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/qt/Clipboard.h"

namespace talvernix {
namespace {

// An owner that has handed out nothing yet: no formats and no text. The reader treats this as a
// reason to ask again, unless the clipboard is our own.
ClipboardAnswer noAnswer() {
  return {};
}
// The text format is announced even when the text is empty, which the reader takes for a slow
// owner unless the text is ours.
ClipboardAnswer textAnswer(const char* utf8, bool ours = false) {
  return {{QStringLiteral("text/plain")}, true, QString::fromUtf8(utf8), ours};
}
ClipboardAnswer imageAnswer() {
  return {{QStringLiteral("image/png")}, false, QString(), false};
}

// No value in the expected result means no text was found; an empty string means text was found
// and was empty. The table keeps the two apart.
struct Case {
  const char* name;
  std::vector<ClipboardAnswer> answers;  // one per request; the last repeats
  std::optional<std::string> expected;
  std::vector<int> waits;  // ms, in order
};

TEST(ClipboardRead, WaitsForASlowOwnerAndNeverForItsOwnText) {
  // Waits grow by 250 ms, and four of them mean five requests. In "empty then none" the empty text
  // seen first still decides the result after later requests bring nothing.
  const Case cases[] = {
      {"at once", {textAnswer("a\nb")}, std::string("a\nb"), {}},
      {"owner slow twice", {noAnswer(), textAnswer(""), textAnswer("試合")},
       std::string("試合"), {250, 500}},
      {"owner never answers", {noAnswer()}, std::nullopt, {250, 500, 750, 1000}},
      {"only empty text", {textAnswer("")}, std::string(), {250, 500, 750, 1000}},
      {"empty then none", {textAnswer(""), noAnswer()}, std::string(), {250, 500, 750, 1000}},
      {"no text format", {imageAnswer()}, std::nullopt, {}},
      {"our own empty text", {textAnswer("", true)}, std::string(), {}},
      {"ours, no answer", {ClipboardAnswer{{}, false, QString(), true}}, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::deque<ClipboardAnswer> answers(c.answers.begin(), c.answers.end());
    int requests = 0;
    std::vector<int> waits;
    const auto result = readClipboardText(
        [&] {
          ++requests;
          ClipboardAnswer a = answers.front();
          // The last answer is not removed, so it serves all further requests and the queue is not
          // empty when front() is called.
          if (answers.size() > 1) answers.pop_front();
          return a;
        },
        [&](int ms) { waits.push_back(ms); });
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(waits, c.waits);
    EXPECT_LE(requests, kClipboardAttempts);
  }
}

}  // namespace
}  // namespace talvernix
