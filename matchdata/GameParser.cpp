// The game text parser: finds the game lines after the header line, splits their fields,
// reads the matchday and puts the games in order for accumulation.
#include "matchdata/GameParser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "platform/BytePositions.h"
#include "platform/HalfWidth.h"
#include "platform/NumberReader.h"
#include "platform/Text.h"

namespace talvernix {
namespace {

struct Texts {
  std::string header = cp932("ｼｰｽﾞﾝ");
  std::string season = cp932("2026特別");
  std::string playoff = cp932("ﾌﾟﾚｰｵﾌﾗｳﾝﾄﾞ");
  // Messages are UTF-8.
  std::string noGames = "ゲームデータ（2026特別）がありません。\n\nWebから再取得してください";
  std::string noGamesCaption = "ゲームデータエラー";
  std::string lineCount = cp932(" 行数 ");
};

const Texts& texts() {
  static const Texts t;
  return t;
}

constexpr std::string_view kPkPrefix = "(PK";

bool isGameLine(std::string_view line, const Texts& t) {
  return line.starts_with(t.season) && line.find(t.playoff) == std::string_view::npos;
}

// Fields beyond the twentieth are dropped; a game without PK text gets the placeholder. The
// line starts at offset in the text whose tabs are given.
void splitGameLine(GameRecord& game, const BytePositions& tabs, size_t offset) {
  const std::string_view line = game.line;
  int k = 0;  // fields filled, the placeholder counted
  size_t p = 0;
  size_t start = 0;
  // Closes the field that ends at end (a tab, or the line's end); false once there are enough.
  auto close = [&](size_t end) {
    game.fieldStarts[p++] = static_cast<std::uint32_t>(start);
    if (++k == kGameFieldCount) {
      game.fieldStarts[p] = static_cast<std::uint32_t>(end + 1);
      return false;
    }
    start = end + 1;
    if (k == kPkField && !line.substr(start).starts_with(kPkPrefix)) {
      game.pkInserted = true;
      ++k;
    }
    return true;
  };
  bool open = true;
  tabs.visit(offset, offset + line.size(), [&](size_t tab) { return open = close(tab - offset); });
  if (open) {
    game.fieldStarts[p++] = static_cast<std::uint32_t>(start);
    game.fieldStarts[p] = static_cast<std::uint32_t>(line.size() + 1);
    ++k;
  }
  game.fieldCount = k;
}

bool isLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// Double-byte characters seen to keep their form under the half-width mapping ("第", "節"),
// so the matchday of most lines is read in place rather than mapping the field every time.
class KeptChars {
 public:
  bool kept(std::string_view pair) {
    const std::uint16_t code = codeOf(pair);
    for (size_t i = 0; i < count_; ++i)
      if (codes_[i] == code) return true;
    if (count_ == codes_.size() || toHalfWidth(pair) != pair) return false;
    codes_[count_++] = code;
    return true;
  }

 private:
  static std::uint16_t codeOf(std::string_view pair) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(pair[0]) << 8 |
                                      static_cast<unsigned char>(pair[1]));
  }
  std::array<std::uint16_t, 8> codes_{};
  size_t count_ = 0;
};

// A run of ASCII digits as a number; nine digits or fewer need no overflow test.
int readDigits(std::string_view digits) {
  if (digits.size() > 9) return atolInt(digits);
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// Field 2 of the line at offset in the text, empty when the line has none.
std::string_view matchdayField(std::string_view line, const BytePositions& tabs, size_t offset) {
  const size_t end = offset + line.size();
  const size_t first = tabs.next(offset);
  if (first >= end) return {};
  const size_t second = tabs.next(first + 1);
  if (second >= end) return {};
  const size_t third = std::min(tabs.next(second + 1), end);
  return line.substr(second + 1 - offset, third - second - 1);
}

// "第3節" -> 3: one double-byte character, then the number (full-width digits allowed), read
// from the half-width form of field 2 (0 when the line has no field 2).
int readMatchday(std::string_view field, KeptChars& keptChars) {
  // In place when the characters around the ASCII digits keep their form (so the mapped text
  // has the same bytes up to where the number ends).
  if (field.size() > 3 && isAsciiDigit(field[2]) &&
      isLeadByte(static_cast<unsigned char>(field[0])) && keptChars.kept(field.substr(0, 2))) {
    size_t digits = 2;
    while (digits < field.size() && isAsciiDigit(field[digits])) ++digits;
    if (digits == field.size() || !isLeadByte(static_cast<unsigned char>(field[digits])) ||
        (digits + 1 < field.size() && keptChars.kept(field.substr(digits, 2))))
      return readDigits(field.substr(2, digits - 2));
  }
  const std::string half = toHalfWidth(field);
  return half.size() > 2 ? atolInt(std::string_view(half).substr(2)) : 0;
}

// A game line as the scan finds it, before its fields are split.
struct FoundLine {
  std::string_view line;
  size_t offset = 0;  // where the line starts in the text
  int matchday = 0;
};

// The text up to its first NUL, and where its tabs stand: every line's fields are found from
// them, so the text is searched for tabs once rather than field by field.
struct ScannedText {
  explicit ScannedText(std::string_view gameText)
      : text(gameText.substr(0, gameText.find('\0'))), tabs(text, '\t') {}
  std::string_view text;
  BytePositions tabs;
};

std::vector<FoundLine> findGameLines(const ScannedText& scanned) {
  const Texts& t = texts();
  const std::string_view text = scanned.text;
  const BytePositions feeds(text, '\n');
  std::vector<FoundLine> found;
  // At most one game a line. Growing the list instead left freed copies that the allocator gave
  // back to the system and faulted in again at every parse of a ten-season text.
  found.reserve(feeds.count());
  KeptChars keptChars;
  bool headerSeen = false;
  size_t lineStart = 0;
  // The first byte is never a line end, so the first line is never taken for a header.
  for (size_t j = feeds.next(1); j != text.size(); j = feeds.next(j + 1)) {
    if (!headerSeen) {
      headerSeen = text.substr(j + 1).starts_with(t.header);
    } else {
      std::string_view line = text.substr(lineStart, j - lineStart);
      if (line.ends_with('\r')) line.remove_suffix(1);
      // Anything else after the header (play-off lines, page text, blank lines) is passed over.
      if (isGameLine(line, t)) {
        // Field offsets are 32-bit: a longer line (it cannot come from a real page) is cut short.
        constexpr size_t kLongest = UINT32_MAX - 1;
        if (line.size() > kLongest) line = line.substr(0, kLongest);
        const int matchday = readMatchday(matchdayField(line, scanned.tabs, lineStart), keptChars);
        found.push_back({line, lineStart, matchday});
      }
    }
    lineStart = j + 1;
  }
  return found;
}

// The found lines in (matchday, serial) order, as their indexes. Serials follow the scan, so a
// stable pass by matchday gives that order; matchdays span a small range, so counting them is
// enough.
std::vector<size_t> gameOrder(const std::vector<FoundLine>& found) {
  std::vector<size_t> order(found.size());
  if (found.empty()) return order;
  const auto [low, high] = std::minmax_element(
      found.begin(), found.end(),
      [](const FoundLine& a, const FoundLine& b) { return a.matchday < b.matchday; });
  const std::int64_t span = std::int64_t{high->matchday} - low->matchday + 1;
  if (span > 256) {
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return found[a].matchday < found[b].matchday; });
    return order;
  }
  const int first = low->matchday;
  std::vector<size_t> starts(static_cast<size_t>(span), 0);
  for (const FoundLine& f : found) ++starts[static_cast<size_t>(f.matchday - first)];
  size_t next = 0;
  for (size_t& start : starts) next += std::exchange(start, next);
  for (size_t i = 0; i < found.size(); ++i)
    order[starts[static_cast<size_t>(found[i].matchday - first)]++] = i;
  return order;
}

// The lines are found first, then split in game order straight into a list reserved at its
// final size, so each record is written once, where it stays: moving finished records into
// order, and growing the list, took a third of a long text's parse, and filling a list of empty
// records before splitting into them a fifth of a season's.
std::vector<GameRecord> readGameLines(std::string_view gameText) {
  const ScannedText scanned(gameText);
  const std::vector<FoundLine> found = findGameLines(scanned);
  std::vector<GameRecord> games;
  games.reserve(found.size());
  for (size_t i : gameOrder(found)) {
    GameRecord& game = games.emplace_back();
    game.line = found[i].line;
    game.serial = static_cast<int>(i + 1);
    game.matchday = found[i].matchday;
    splitGameLine(game, scanned.tabs, found[i].offset);
  }
  return games;
}

}  // namespace

void reportNoGames(MessageSink& messages) {
  messages.messageBox(texts().noGames, texts().noGamesCaption);
}

GameList parseGameText(std::string_view gameText, MessageSink& messages) {
  const Texts& t = texts();
  GameList result;
  result.games = readGameLines(gameText);
  if (result.games.size() < 2) {
    reportNoGames(messages);
    return result;
  }
  result.hasGames = true;
  result.statusText = t.lineCount + std::to_string(result.games.size());
  return result;
}

bool holdsGames(std::string_view gameText) {
  QuietMessageSink quiet;
  return parseGameText(gameText, quiet).hasGames;
}

}  // namespace talvernix
