// The game text parser: finds the game lines after the header line, splits their fields,
// reads the matchday and puts the games in order for accumulation.
#include "matchdata/GameParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/HalfWidth.h"
#include "platform/NumberReader.h"
#include "platform/Text.h"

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
};

const Texts& texts() {
  static const Texts t;
  return t;
}

constexpr std::string_view kPkPrefix = "(PK";

// The first tab at or after from, or the end of the line. Eight bytes at a time: fields are a
// few bytes long, so a library search per field costs more in calls than it saves.
size_t nextTab(std::string_view line, size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  constexpr std::uint64_t kTabs = kOnes * '\t';
  const size_t n = line.size();
  size_t i = from;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= n; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, line.data() + i, sizeof word);
      word ^= kTabs;  // a tab becomes a zero byte; the lowest flagged byte is the first zero
      if (const std::uint64_t zero = (word - kOnes) & ~word & kHighs; zero != 0)
        return i + static_cast<size_t>(std::countr_zero(zero) / 8);
    }
  }
  while (i < n && line[i] != '\t') ++i;
  return i;
}

bool isGameLine(std::string_view line, const Texts& t) {
  return line.starts_with(t.season) && line.find(t.playoff) == std::string_view::npos;
}

// Fields beyond the twentieth are dropped; a game without PK text gets the placeholder.
void splitGameLine(GameRecord& game) {
  // Field offsets are 32-bit: a longer line (it cannot come from a real page) is cut short.
  constexpr size_t kLongest = UINT32_MAX - 1;
  if (game.line.size() > kLongest) game.line = game.line.substr(0, kLongest);
  const std::string_view line = game.line;
  int k = 0;  // fields filled, the placeholder counted
  size_t p = 0;
  size_t start = 0;
  const size_t n = line.size();
  for (;;) {
    const size_t tab = nextTab(line, start);
    game.fieldStarts[p++] = static_cast<std::uint32_t>(start);
    ++k;
    if (tab == n || k == kGameFieldCount) {
      game.fieldStarts[p] = static_cast<std::uint32_t>(tab + 1);
      break;
    }
    start = tab + 1;
    if (k == kPkField && !line.substr(start).starts_with(kPkPrefix)) {
      game.pkInserted = true;
      ++k;
    }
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

// "第3節" -> 3: one double-byte character, then the number (full-width digits allowed), read
// from the half-width form of field 2 (0 when the line has no field 2).
int readMatchday(const GameRecord& game, KeptChars& keptChars) {
  constexpr int kMatchdayField = 2;
  if (game.fieldCount <= kMatchdayField) return 0;
  const std::string_view field = game.field(kMatchdayField);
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

// Puts the games in (matchday, serial) order. Serials follow the scan, so a stable pass by
// matchday gives that order; matchdays span a small range, so counting them is enough.
void sortByMatchday(std::vector<GameRecord>& games) {
  if (games.empty()) return;
  const auto [low, high] = std::minmax_element(
      games.begin(), games.end(),
      [](const GameRecord& a, const GameRecord& b) { return a.matchday < b.matchday; });
  const std::int64_t span = std::int64_t{high->matchday} - low->matchday + 1;
  if (span > 256) {
    std::sort(games.begin(), games.end(),
              [](const GameRecord& a, const GameRecord& b) { return compareGameOrder(a, b) < 0; });
    return;
  }
  const int first = low->matchday;
  std::vector<size_t> starts(static_cast<size_t>(span) + 1, 0);
  for (const GameRecord& g : games) ++starts[static_cast<size_t>(g.matchday - first) + 1];
  for (size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
  // Where each place's game comes from, then the games moved there in place, one copy each: a
  // second list of records for a long text would be fresh pages from the system on every parse.
  std::vector<size_t> from(games.size());
  for (size_t i = 0; i < games.size(); ++i)
    from[starts[static_cast<size_t>(games[i].matchday - first)]++] = i;
  for (size_t i = 0; i < games.size(); ++i) {
    if (from[i] == i) continue;
    const GameRecord carried = games[i];
    size_t hole = i;
    while (from[hole] != i) {
      const size_t next = from[hole];
      games[hole] = games[next];
      from[hole] = hole;
      hole = next;
    }
    games[hole] = carried;
    from[hole] = hole;
  }
}

std::vector<GameRecord> findGameLines(std::string_view gameText) {
  const Texts& t = texts();
  const std::string_view text = gameText.substr(0, gameText.find('\0'));
  std::vector<GameRecord> games;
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
      if (isGameLine(line, t)) {
        GameRecord& game = games.emplace_back();
        game.line = line;
        game.serial = serial++;
        splitGameLine(game);
        game.matchday = readMatchday(game, keptChars);
      }
    }
    lineStart = j + 1;
  }
  sortByMatchday(games);
  return games;
}

}  // namespace

GameList parseGameText(std::string_view gameText, MessageSink& messages) {
  const Texts& t = texts();
  GameList result;
  result.games = findGameLines(gameText);
  if (result.games.size() < 2) {
    messages.messageBox(t.noGames, t.noGamesCaption);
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
