// The game text parser: finds the game lines after the header line, splits their fields,
// reads the matchday and hands the sorted games to accumulation.
#include "matchdata/GameParser.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/HalfWidth.h"
#include "platform/NumberReader.h"
#include "platform/Text.h"
#include "standings/Accumulation.h"

namespace talvernix {
namespace {

struct Texts {
  std::string header = cp932("ｼｰｽﾞﾝ");
  std::string season = cp932("2026特別");
  std::string playoff = cp932("ﾌﾟﾚｰｵﾌﾗｳﾝﾄﾞ");
  std::string noGames =
      cp932("ゲームデータ（2026特別）がありません。\n\nWebから再取得してください");
  std::string noGamesCaption = cp932("ゲームデータエラー");
  std::string lineCount = cp932(" 行数 ");
  std::string asOf = cp932("現在");
};

const Texts& texts() {
  static const Texts t;
  return t;
}

constexpr std::string_view kPkPrefix = "(PK";
constexpr std::string_view kPkPlaceholder = "(PK0-0)";
constexpr int kPkField = 7;

bool isGameLine(std::string_view line, const Texts& t) {
  return line.starts_with(t.season) && line.find(t.playoff) == std::string_view::npos;
}

// Fields beyond the twentieth are dropped; a game without PK text gets the placeholder.
GameLine splitGameLine(std::string_view line) {
  GameLine game;
  int k = 0;
  size_t start = 0;
  const size_t n = line.size();
  for (;;) {
    size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) tab = n;
    game.fields[static_cast<size_t>(k++)] = line.substr(start, tab - start);
    if (tab == n || k == kGameFieldCount) break;
    start = tab + 1;
    if (k == kPkField && !line.substr(start).starts_with(kPkPrefix))
      game.fields[static_cast<size_t>(k++)] = kPkPlaceholder;
  }
  game.fieldCount = k;
  return game;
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

// "第3節" -> 3: one double-byte character, then the number (full-width digits allowed), read
// from the half-width form of the field.
int readMatchday(std::string_view line, KeptChars& keptChars) {
  constexpr int kMatchdayField = 2;
  const size_t n = line.size();
  size_t start = 0;
  for (int k = 0; k < kMatchdayField; ++k) {
    const size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) return 0;
    start = tab + 1;
  }
  size_t end = line.find('\t', start);
  if (end == std::string_view::npos) end = n;
  const std::string_view field = line.substr(start, end - start);
  // In place when the characters around the ASCII digits keep their form (so the mapped text
  // has the same bytes up to where the number ends).
  if (field.size() > 3 && isAsciiDigit(field[2]) &&
      isLeadByte(static_cast<unsigned char>(field[0])) && keptChars.kept(field.substr(0, 2))) {
    size_t digits = 2;
    while (digits < field.size() && isAsciiDigit(field[digits])) ++digits;
    if (digits == field.size() || !isLeadByte(static_cast<unsigned char>(field[digits])) ||
        (digits + 1 < field.size() && keptChars.kept(field.substr(digits, 2))))
      return atolInt(field.substr(2, digits - 2));
  }
  const std::string half = toHalfWidth(field);
  return half.size() > 2 ? atolInt(std::string_view(half).substr(2)) : 0;
}

// A game line found by the scan and not yet split: enough to put the games in order.
struct LineRef {
  std::string_view line;
  int serial = 0;
  int matchday = 0;
};

template <typename Game>
int compareOrder(const Game& a, const Game& b) {
  if (a.matchday != b.matchday) return a.matchday < b.matchday ? -1 : 1;
  if (a.serial != b.serial) return a.serial < b.serial ? -1 : 1;
  return 0;
}

std::vector<LineRef> findGameLines(std::string_view gameText) {
  const Texts& t = texts();
  const std::string_view text = gameText.substr(0, gameText.find('\0'));
  std::vector<LineRef> games;
  // Game lines are about a hundred bytes; reserving for them spares the copies of a growing
  // vector, which for a long text are fresh pages each time.
  games.reserve(text.size() / 128 + 16);
  KeptChars keptChars;
  bool headerSeen = false;
  size_t lineStart = 0;
  int serial = 1;
  // The first byte is never a line end, so the first line is never taken for a header.
  for (size_t j = text.find('\n', 1); j != std::string_view::npos; j = text.find('\n', j + 1)) {
    if (!headerSeen) {
      headerSeen = text.substr(j + 1).starts_with(t.header);
    } else {
      std::string_view line = text.substr(lineStart, j - lineStart);
      if (line.ends_with('\r')) line.remove_suffix(1);
      // Anything else after the header (play-off lines, page text, blank lines) is passed over.
      if (isGameLine(line, t)) games.push_back({line, serial++, readMatchday(line, keptChars)});
    }
    lineStart = j + 1;
  }
  // The results page lists the games by matchday already; (matchday, serial) is a strict order,
  // so skipping the sort then changes nothing.
  const auto before = [](const LineRef& a, const LineRef& b) { return compareOrder(a, b) < 0; };
  if (!std::is_sorted(games.begin(), games.end(), before))
    std::sort(games.begin(), games.end(), before);
  return games;
}

GameLine splitGameLine(const LineRef& ref) {
  GameLine game = splitGameLine(ref.line);
  game.serial = ref.serial;
  game.matchday = ref.matchday;
  return game;
}

}  // namespace

int compareGameOrder(const GameLine& a, const GameLine& b) {
  return compareOrder(a, b);
}
int compareGameOrder(const GameRecord& a, const GameRecord& b) {
  return compareOrder(a, b);
}

std::vector<GameLine> scanGameLines(std::string_view gameText) {
  const std::vector<LineRef> refs = findGameLines(gameText);
  std::vector<GameLine> games;
  games.reserve(refs.size());
  for (const LineRef& ref : refs) games.push_back(splitGameLine(ref));
  return games;
}

std::vector<GameRecord> readGameLines(std::string_view gameText) {
  const std::vector<LineRef> refs = findGameLines(gameText);
  // Each record is built once, in place: no split copy of every line is kept on the side.
  std::vector<GameRecord> records(refs.size());
  for (size_t i = 0; i < refs.size(); ++i) {
    const GameLine line = splitGameLine(refs[i]);
    GameRecord& record = records[i];
    for (int k = 0; k < line.fieldCount; ++k)
      record.fields[static_cast<size_t>(k)] = line.fields[static_cast<size_t>(k)];
    record.fieldCount = line.fieldCount;
    record.serial = line.serial;
    record.matchday = line.matchday;
  }
  return records;
}

ParseResult parseGameText(std::string_view gameText, GroupLists& groups, MessageSink& messages) {
  const Texts& t = texts();
  ParseResult result;
  const std::vector<LineRef> games = findGameLines(gameText);
  result.gameCount = static_cast<int>(games.size());
  if (games.size() < 2) {
    messages.messageBox(t.noGames, t.noGamesCaption);
    return result;
  }
  result.hasGames = true;
  result.statusText = t.lineCount + std::to_string(games.size());
  GameAccumulator accumulator(groups, messages);
  for (const LineRef& ref : games) accumulator.enter(splitGameLine(ref));
  result.dateLabel = accumulator.finish() + t.asOf;
  return result;
}

}  // namespace talvernix
